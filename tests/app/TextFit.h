// Whether the texts of a window fit their controls: a label or button whose
// text runs past its own edges, or a control cut off by the edges of the
// widgets that hold it.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// Why one widget's text does not show whole, empty when it does. Only
// widgets shown (visible to the window) with a text are judged.
inline QString clippedTextOf(const QWidget *widget)
{
    QString text;
    bool fits = true;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        text = label->text();
        const QSize wanted = label->sizeHint();
        fits = label->wordWrap()
                   ? label->heightForWidth(label->width()) <= label->height()
                   : wanted.width() <= label->width() && wanted.height() <= label->height();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        text = button->text();
        QString shown = text;
        shown.remove(QLatin1Char('&'));
        fits = button->fontMetrics().horizontalAdvance(shown) < button->width();
    }
    if (text.isEmpty())
        return QString();
    const QString name = widget->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
    if (!fits)
        return name + QStringLiteral(" runs past its own edges");
    // Every widget that holds it shows it whole.
    QRect rect = widget->rect();
    for (const QWidget *w = widget; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        rect.translate(w->pos());
        if (!w->parentWidget()->rect().contains(rect))
            return name + QStringLiteral(" is cut off by ") + w->parentWidget()->objectName();
    }
    return QString();
}

// The clipped texts of every widget of window that is shown.
inline QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window))
            continue;
        const QString why = clippedTextOf(widget);
        if (!why.isEmpty())
            clipped.append(why);
    }
    return clipped;
}
