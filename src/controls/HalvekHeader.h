// A caption for section headings: the text at the upper left and, from one
// character height below the top down to the bottom edge, a band running
// from red at the left to the button face at the right. It takes no input:
// the control is disabled, so clicks go to its parent. The translation by
// tag gives it its caption and hint.
#pragma once

#include "language/TranslatableControl.h"

#include <QString>
#include <QWidget>

class QPainter;
class QRect;

namespace quorvix {

class HalvekHeader : public QWidget, public TranslatableControl
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit HalvekHeader(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // Stores the caption and repaints.
    void setText(const QString &text);

    void setCaption(const QString &caption) override { setText(caption); }
    void setHint(const QString &hint) override { setToolTip(hint); }

    // Where the band starts: the font's character height in pixels below the
    // top edge.
    int bandTop() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

// One line per pixel column of rect, from colorLeft in the left column
// towards colorRight: column x takes t = (x - left) / width, held as a float,
// each channel the nearest integer (halves to even) of
// left × (1 - t) + right × t. Colours are plain RGB (ColorValue.h). Unlike
// the linear painter this one paints at any colour depth.
void paintHeaderGradient(QPainter &painter, const QRect &rect, quint32 colorLeft,
                         quint32 colorRight);

} // namespace quorvix
