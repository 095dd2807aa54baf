/*
 * Draws the speed-button glyphs into transparent pixmaps at run time and sets up the tool buttons
 * that show them. createSpeedButton makes a button that never takes the focus. setMenuGlyph or
 * setSwapGlyph then gives it an icon whose icon size equals the pixmap size, so the glyph is shown
 * unscaled.
 */
#include "controls/Glyphs.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace quorvix {

namespace {

constexpr int TriangleSize = 9;
constexpr int SwapSize = 16;

} // namespace

QIcon triangleGlyph()
{
    QPixmap pixmap(TriangleSize, TriangleSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The apex at (4.5, 6.5) lies under a base running from x 1 to 8 on row 3, so the triangle
    // points down and sits centred in the 9-pixel square.
    const QPointF points[3] = {{1.0, 3.0}, {8.0, 3.0}, {4.5, 6.5}};
    painter.drawPolygon(points, 3);
    return QIcon(pixmap);
}

QIcon swapGlyph()
{
    QPixmap pixmap(SwapSize, SwapSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0, 64, 200);
    painter.setPen(QPen(blue, 1.8, Qt::SolidLine, Qt::RoundCap));
    const QRectF circle(2.5, 2.5, 11.0, 11.0);
    // Angles are in sixteenths of a degree, counted anticlockwise from three o'clock. This arc
    // runs from 20 to 160 degrees and the next from 200 to 340, leaving 40-degree gaps at left and
    // right for the heads.
    painter.drawArc(circle, 20 * 16, 140 * 16);
    painter.drawArc(circle, 200 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    // Heads at the ends of the two arcs (160 and 340 degrees).
    const QPointF left[3] = {{0.5, 6.0}, {5.0, 6.0}, {2.7, 9.5}};
    const QPointF right[3] = {{15.5, 10.0}, {11.0, 10.0}, {13.3, 6.5}};
    painter.drawPolygon(left, 3);
    painter.drawPolygon(right, 3);
    return QIcon(pixmap);
}

QToolButton *createSpeedButton(QWidget *parent, const QString &objectName, SpeedButtonLook look)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(look == SpeedButtonLook::Flat);
    return button;
}

void setMenuGlyph(QToolButton *button)
{
    button->setIcon(triangleGlyph());
    button->setIconSize(QSize(TriangleSize, TriangleSize));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Right to left puts the glyph after the caption.
    button->setLayoutDirection(Qt::RightToLeft);
}

void setSwapGlyph(QToolButton *button)
{
    button->setIcon(swapGlyph());
    button->setIconSize(QSize(SwapSize, SwapSize));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

} // namespace quorvix
