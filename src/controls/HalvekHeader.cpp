/*
 * Paints a section heading: a colour band filled by paintHeaderGradient from a fixed red to the
 * palette's button face, with the caption drawn over it in the active window-text colour. setText
 * stores the caption and schedules a repaint. paintEvent works out the band from the current font
 * and screen on every paint.
 */
#include "controls/HalvekHeader.h"

#include "controls/ColorValue.h"
#include "controls/DialogFont.h"
#include "controls/GradientPainter.h"

#include <QPainter>
#include <QScreen>

#include <cmath>

namespace quorvix {

namespace {

constexpr quint32 BandRed = rgbColor(255, 0, 0);

int mixChannel(int left, int right, float t)
{
    const float rest = float(1.0L - t);
    const long double value = left * (long double)rest + right * (long double)t;
    // The mix is rounded in the default mode, halves to even, and cut to its low 8 bits. For
    // example, 255 and 0 at t = 0.5 give 127.5, which becomes 128.
    return int(std::nearbyint(value)) & 255;
}

} // namespace

HalvekHeader::HalvekHeader(QWidget *parent) : QWidget(parent)
{
    setEnabled(false);
}

void HalvekHeader::setText(const QString &text)
{
    m_text = text;
    update();
}

int HalvekHeader::bandTop() const
{
    // Without a screen, 96 dots per inch are assumed.
    const qreal dpiY = screen() ? screen()->logicalDotsPerInchY() : 96.0;
    return -DialogFont::fromSystemFont(font(), dpiY).height();
}

void HalvekHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect band = rect().adjusted(0, bandTop(), 0, 0);
    // At 8 bits per pixel or fewer, plain red replaces the gradient.
    if (displayColorDepth() > 8) {
        paintHeaderGradient(painter, band, BandRed, colorToRgb(SystemColor::ButtonFace, palette()));
    } else if (!band.isEmpty()) {
        painter.fillRect(band, toQColor(BandRed));
    }

    // The control is disabled only to let clicks through; its text keeps
    // the colour of an enabled one.
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    // Indents the caption by two thirds of the font height, for example 10 pixels for a 15-pixel
    // font.
    const QRect textArea = rect().adjusted(fontMetrics().height() * 2 / 3, 0, 0, 0);
    // Without Qt::TextShowMnemonic an ampersand is shown as it stands.
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop, m_text);
}

void paintHeaderGradient(QPainter &painter, const QRect &rect, quint32 colorLeft,
                         quint32 colorRight)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    for (int column = 0; column < rect.width(); ++column) {
        // t runs from 0 in the left column to (width - 1) / width in the right one, so colorRight
        // itself is never reached; for width 4 the values are 0, 0.25, 0.5 and 0.75.
        const float t = float((long double)column / rect.width());
        const QColor color(mixChannel(redOf(colorLeft), redOf(colorRight), t),
                           mixChannel(greenOf(colorLeft), greenOf(colorRight), t),
                           mixChannel(blueOf(colorLeft), blueOf(colorRight), t));
        painter.fillRect(QRect(rect.left() + column, rect.top(), 1, rect.height()), color);
    }
}

} // namespace quorvix
