// Parts of the currency-update dialog: the frame of a clickable start item
// with its hover look, and the dialog's pictures (drawn in code).
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace quorvix {

// A rectangle with a fill and a one-pixel outline, each drawn or not.
// Around a start item it shows whether the pointer is on the item.
class ItemFrame : public QWidget
{
    Q_OBJECT

public:
    explicit ItemFrame(QWidget *parent = nullptr);

    QColor fillColor() const { return m_fillColor; }
    Qt::BrushStyle fillStyle() const { return m_fillStyle; }
    QColor outlineColor() const { return m_outlineColor; }
    Qt::PenStyle outlineStyle() const { return m_outlineStyle; }

    void setFill(const QColor &color, Qt::BrushStyle style);
    void setOutline(const QColor &color, Qt::PenStyle style);

    // The look for the pointer at a point of the screen. Inside the frame
    // (its first row and column included, its last excluded) and with the
    // frame enabled: a light blue box with a blue outline. Outside: nothing
    // drawn, so that what lies below shows through.
    void showHover(const QPoint &globalPoint);
    bool isHighlighted() const { return m_fillStyle != Qt::NoBrush; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fillColor;
    Qt::BrushStyle m_fillStyle = Qt::SolidPattern;
    QColor m_outlineColor;
    Qt::PenStyle m_outlineStyle = Qt::SolidLine;
};

// The pictures of the dialog, at their designed sizes.
QPixmap ratesHeaderLogo(); // 150 x 57: a globe with a coin, fading out to the right
QPixmap ratesEmblem();     // 36 x 14: a small badge with three currency signs
QPixmap ecbItemIcon();     // 24 x 24: a euro coin
QPixmap nyFrbItemIcon();   // 24 x 24: a dollar coin

} // namespace quorvix
