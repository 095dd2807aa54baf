// Makes any widget clickable: runs an action for a left click on it (the
// button pressed on the widget and released over it).
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace quorvix {

class ClickWatcher : public QObject
{
public:
    // Watches the widget for as long as it exists.
    ClickWatcher(QWidget *widget, std::function<void()> onClick);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_onClick;
};

} // namespace quorvix
