/*
 * Runs a callback when a left button is released inside the watched widget, by filtering that
 * widget's events; the watcher is the widget's child, so it is deleted with it.
 */
#include "controls/ClickWatcher.h"

#include <QMouseEvent>
#include <QWidget>

namespace quorvix {

ClickWatcher::ClickWatcher(QWidget *widget, std::function<void()> onClick)
    : QObject(widget), m_onClick(std::move(onClick))
{
    widget->installEventFilter(this);
}

bool ClickWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto *widget = static_cast<QWidget *>(watched);
        if (mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint()))
            m_onClick();
    }
    // Every event passes on, so the widget still handles the release itself.
    return QObject::eventFilter(watched, event);
}

} // namespace quorvix
