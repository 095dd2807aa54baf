#include "app/BackgroundPanel.h"

#include "app/AppSettings.h"
#include "controls/ColorValue.h"
#include "controls/GradientPainter.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace quorvix {

namespace {

constexpr quint32 White = rgbColor(255, 255, 255);
// The gradient's centre lies this much higher than in the visible area.
constexpr int GradientOverhang = 30;

int nearestByte(long double value)
{
    // Halves go to the even neighbour (the default rounding mode).
    return int(std::nearbyint(value)) & 255;
}

} // namespace

QImage lightBulbPicture()
{
    return QImage(QStringLiteral(":/app/pictures/bulb.png"));
}

QImage tintedPicture(const QImage &source, quint32 color)
{
    const int red = redOf(color);
    const int green = greenOf(color);
    const int blue = blueOf(color);
    const float toWhiteRed = float(255 - red);
    const float toWhiteGreen = float(255 - green);
    const float toWhiteBlue = float(255 - blue);

    const QImage grey = source.convertToFormat(QImage::Format_RGB32);
    QImage tinted(grey.size(), QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(grey.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(tinted.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const long double g = qRed(from[x]) / 255.0L;
            to[x] = qRgb(nearestByte(toWhiteRed * g + red), nearestByte(toWhiteGreen * g + green),
                         nearestByte(toWhiteBlue * g + blue));
        }
    }
    return tinted;
}

QImage withTransparentBackground(const QImage &picture)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    if (result.isNull())
        return result;
    const QRgb background = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (line[x] == background)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return result;
}

BackgroundPanel::BackgroundPanel(const AppSettings &settings, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_source(lightBulbPicture())
{
    // The picture is the first child, so that every control lies above it.
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setScaledContents(true);
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&settings, &AppSettings::backgroundColorChanged, this, qOverload<>(&QWidget::update));
}

QRect BackgroundPanel::gradientRect() const
{
    QRect area = rect();
    area.setTop(-GradientOverhang);
    return area;
}

void BackgroundPanel::paintEvent(QPaintEvent *)
{
    const quint32 color = colorToRgb(m_settings.backgroundColor());
    // Tinting runs pixel by pixel, so only for a colour it has not been
    // done for; the gradient is painted every time.
    if (m_tintedFor != color)
        tintPicture(color);
    QPainter painter(this);
    paintRadialGradient(painter, gradientRect(), White, color);
}

void BackgroundPanel::tintPicture(quint32 color)
{
    m_tintedFor = color;
    m_picture->setPixmap(
        QPixmap::fromImage(withTransparentBackground(tintedPicture(m_source, color))));
}

} // namespace quorvix
