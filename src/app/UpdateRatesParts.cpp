#include "app/UpdateRatesParts.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace quorvix {

namespace {

const QColor HoverFill(215, 222, 242);
const QColor HoverOutline(110, 136, 208);

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A coin of diameter 22 in a 24 x 24 picture with a sign in its middle.
QPixmap coin(const QColor &light, const QColor &dark, const QString &sign)
{
    QImage image = transparentImage(24, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face(1.5, 1.5, 21, 21);
    QRadialGradient shine(QPointF(8, 7), 16);
    shine.setColorAt(0, light.lighter(135));
    shine.setColorAt(0.6, light);
    shine.setColorAt(1, dark);
    painter.setBrush(shine);
    painter.setPen(QPen(dark.darker(130), 1));
    painter.drawEllipse(face);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(light.lighter(150), 1));
    painter.drawEllipse(face.adjusted(2.5, 2.5, -2.5, -2.5));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    QPainterPath glyph;
    glyph.addText(0, 0, font, sign);
    const QRectF bounds = glyph.boundingRect();
    glyph.translate(face.center() - bounds.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark.darker(160));
    painter.drawPath(glyph);
    painter.end();
    return QPixmap::fromImage(image);
}

void paintGlobe(QPainter &painter, const QRectF &ball)
{
    QRadialGradient sea(ball.center() - QPointF(ball.width() / 5, ball.height() / 5),
                        ball.width() * 0.75);
    sea.setColorAt(0, QColor(150, 190, 245));
    sea.setColorAt(0.55, QColor(60, 110, 205));
    sea.setColorAt(1, QColor(25, 55, 140));
    painter.setBrush(sea);
    painter.setPen(QPen(QColor(25, 55, 140), 1));
    painter.drawEllipse(ball);

    // Meridians and parallels.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 1));
    const QPointF centre = ball.center();
    for (const qreal share : {0.35, 0.7}) {
        const qreal w = ball.width() * share;
        painter.drawEllipse(QRectF(centre.x() - w / 2, ball.top(), w, ball.height()));
    }
    painter.drawLine(QPointF(centre.x(), ball.top()), QPointF(centre.x(), ball.bottom()));
    for (const qreal share : {-0.3, 0.0, 0.3}) {
        const qreal y = centre.y() + share * ball.height();
        const qreal half = std::sqrt(std::max<qreal>(0, 0.25 - share * share)) * ball.width();
        painter.drawLine(QPointF(centre.x() - half, y), QPointF(centre.x() + half, y));
    }
}

} // namespace

ItemFrame::ItemFrame(QWidget *parent)
    : QWidget(parent), m_fillColor(166, 182, 226), m_outlineColor(192, 192, 192)
{
}

void ItemFrame::setFill(const QColor &color, Qt::BrushStyle style)
{
    m_fillColor = color;
    m_fillStyle = style;
    update();
}

void ItemFrame::setOutline(const QColor &color, Qt::PenStyle style)
{
    m_outlineColor = color;
    m_outlineStyle = style;
    update();
}

void ItemFrame::showHover(const QPoint &globalPoint)
{
    const QPoint point = mapFromGlobal(globalPoint);
    const bool inside = point.x() >= 0 && point.x() < width() && point.y() >= 0 &&
                        point.y() < height() && isEnabled();
    if (inside) {
        setFill(HoverFill, Qt::SolidPattern);
        setOutline(HoverOutline, Qt::SolidLine);
        return;
    }
    if (m_fillColor == Qt::white)
        return;
    setFill(Qt::white, Qt::NoBrush);
    setOutline(Qt::white, Qt::NoPen);
}

void ItemFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fillStyle != Qt::NoBrush)
        painter.fillRect(rect(), QBrush(m_fillColor, m_fillStyle));
    if (m_outlineStyle != Qt::NoPen) {
        painter.setPen(QPen(m_outlineColor, 0, m_outlineStyle));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

QPixmap ratesHeaderLogo()
{
    QImage image = transparentImage(150, 57);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft blue glow behind the globe that fades into the white band.
    QLinearGradient glow(0, 0, 86, 0);
    glow.setColorAt(0, QColor(225, 234, 252));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(QRect(0, 0, 86, 57), glow);
    paintGlobe(painter, QRectF(14.5, 8.5, 40, 40));
    painter.end();
    QPixmap logo = QPixmap::fromImage(image);
    // A euro coin in front of the globe's lower right.
    QPainter front(&logo);
    front.setRenderHint(QPainter::SmoothPixmapTransform);
    front.drawPixmap(QRect(44, 29, 24, 24), ecbItemIcon());
    return logo;
}

QPixmap ratesEmblem()
{
    QImage image = transparentImage(36, 14);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 14);
    face.setColorAt(0, QColor(120, 150, 220));
    face.setColorAt(1, QColor(40, 70, 160));
    painter.setBrush(face);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 35, 13), 6.5, 6.5);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 36, 14), Qt::AlignCenter, QStringLiteral("\u20AC$\u00A5"));
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap ecbItemIcon()
{
    return coin(QColor(240, 200, 80), QColor(170, 120, 20), QStringLiteral("\u20AC"));
}

QPixmap nyFrbItemIcon()
{
    return coin(QColor(140, 200, 140), QColor(50, 120, 60), QStringLiteral("$"));
}

} // namespace quorvix
