/*
 * Paints the dialog pictures in code with antialiasing: a product logo on white, and two pictures
 * on a transparent background. Shared helpers draw thick horizontal arrows and shaded figures, and
 * pick the largest font size that fits a caption into a width. Each picture is built fresh on
 * every call from fixed coordinates.
 */
#include "controls/Pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace quorvix {

namespace {

QPixmap transparentPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The largest font of at most maxPixels that fits text into width.
QFont fittingFont(const QString &text, int maxPixels, qreal width, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(bold);
    // Sizes go down one pixel at a time; if no size above 8 fits, the loop ends with the font at 9
    // pixels, even though the text is then wider than width.
    for (int pixels = maxPixels; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

// A thick arrow from `from` to `to` with its head at `to`.
void drawArrow(QPainter &painter, QPointF from, QPointF to, const QColor &color)
{
    // Only the horizontal order of the two ends decides which way the head points; the head itself
    // is always laid out horizontally.
    const qreal direction = to.x() > from.x() ? 1 : -1;
    const qreal head = 14;
    painter.setPen(QPen(color, 7, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops 8.4 pixels short of the tip. Its round cap adds 3.5, so the shaft ends 4.9
    // pixels before the tip, inside the 14-pixel-long head.
    painter.drawLine(from, to - QPointF(direction * head * 0.6, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const QPointF tip = to;
    const QPointF back = to - QPointF(direction * head, 0);
    painter.drawPolygon(QPolygonF{tip, back + QPointF(0, -10), back + QPointF(0, 10)});
}

// A figure: a round head over rounded shoulders.
void drawFigure(QPainter &painter, QPointF headCentre, qreal headRadius, const QColor &color)
{
    painter.setPen(QPen(Qt::white, 2));
    QLinearGradient shade(headCentre - QPointF(0, headRadius),
                          headCentre + QPointF(0, 5 * headRadius));
    shade.setColorAt(0, color.lighter(125));
    shade.setColorAt(1, color.darker(125));
    painter.setBrush(shade);
    const qreal shoulders = headRadius * 2.1;
    const QPointF bodyTop = headCentre + QPointF(0, headRadius * 1.35);
    QPainterPath body;
    // The body runs from the lower left shoulder, over a curve, to the lower right one, and is
    // closed by a straight bottom edge 2.6 head radii below its top.
    body.moveTo(bodyTop + QPointF(-shoulders, headRadius * 2.6));
    body.cubicTo(bodyTop + QPointF(-shoulders, 0), bodyTop + QPointF(shoulders, 0),
                 bodyTop + QPointF(shoulders, headRadius * 2.6));
    body.closeSubpath();
    painter.drawPath(body);
    // The head is drawn after the body so that it covers the top of the shoulders; the white
    // outline keeps overlapping figures apart.
    painter.drawEllipse(headCentre, headRadius, headRadius);
}

} // namespace

QPixmap productLogo()
{
    QPixmap pixmap(300, 107);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF tile(8, 10, 87, 87);
    QLinearGradient blue(tile.topLeft(), tile.bottomRight());
    blue.setColorAt(0, QColor(78, 150, 235));
    blue.setColorAt(1, QColor(22, 64, 168));
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawRoundedRect(tile, 16, 16);
    drawArrow(painter, {24, 41}, {80, 41}, Qt::white);
    drawArrow(painter, {79, 67}, {23, 67}, QColor(255, 214, 90));

    const QString name = QStringLiteral("Quorvix!");
    painter.setFont(fittingFont(name, 46, 186, true));
    painter.setPen(QColor(22, 52, 120));
    painter.drawText(QRectF(108, 12, 190, 58), Qt::AlignLeft | Qt::AlignVCenter, name);
    const QString words = QStringLiteral("unit converter");
    painter.setFont(fittingFont(words, 18, 186, false));
    painter.setPen(QColor(96, 104, 122));
    painter.drawText(QRectF(110, 68, 190, 26), Qt::AlignLeft | Qt::AlignVCenter, words);
    return pixmap;
}

QPixmap contributorsPicture()
{
    QPixmap pixmap = transparentPixmap(120, 126);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The two behind first, then the one in front.
    drawFigure(painter, {31, 38}, 14, QColor(236, 140, 40));
    drawFigure(painter, {89, 38}, 14, QColor(60, 160, 90));
    // For radius 17 at y 56, the body top is at 78.95 and its bottom at 123.15, just inside the
    // 126-pixel height.
    drawFigure(painter, {60, 56}, 17, QColor(40, 100, 200));
    return pixmap;
}

QPixmap preferencesPicture()
{
    QPixmap pixmap = transparentPixmap(150, 57);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor swatches[] = {QColor(230, 60, 50), QColor(250, 200, 40), QColor(60, 170, 90)};
    for (int i = 0; i < 3; ++i) {
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(swatches[i]);
        // The swatches are 22 pixels apart but 26 wide, so they overlap by 4 pixels; i % 2 drops
        // the middle one by 6 pixels.
        painter.drawRoundedRect(QRectF(14 + i * 22, 12 + (i % 2) * 6, 26, 26), 5, 5);
    }

    const QPointF centre(116, 27);
    const qreal radius = 23;
    // The gradient centre sits up and to the left of the globe's centre, with a radius of 36.8,
    // which makes the upper left lighter.
    QRadialGradient sea(centre - QPointF(8, 8), radius * 1.6);
    sea.setColorAt(0, QColor(130, 190, 250));
    sea.setColorAt(1, QColor(30, 90, 190));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sea);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 0.45, radius);
    painter.drawLine(centre - QPointF(0, radius), centre + QPointF(0, radius));
    painter.drawLine(centre - QPointF(radius, 0), centre + QPointF(radius, 0));
    // 0.87 and 0.5 are close to the cosine and sine of 30 degrees, so the parallels end on the
    // edge of the circle.
    painter.drawLine(centre + QPointF(-radius * 0.87, -radius * 0.5),
                     centre + QPointF(radius * 0.87, -radius * 0.5));
    painter.drawLine(centre + QPointF(-radius * 0.87, radius * 0.5),
                     centre + QPointF(radius * 0.87, radius * 0.5));
    return pixmap;
}

} // namespace quorvix
