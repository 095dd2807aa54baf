#include "controls/GradientPainter.h"

#include "controls/ColorValue.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRect>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quorvix {

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;

// The depth a ScopedColorDepth fixes; 0 asks the screen.
int g_fixedColorDepth = 0;

// nearest(x): halves go to the even neighbour, the default rounding mode.
// Values beyond the range of int are held at its ends; not a number gives 0.
qint64 nearest(long double x)
{
    const long double rounded = std::nearbyint(x);
    if (std::isnan(rounded))
        return 0;
    return qint64(std::clamp<long double>(rounded, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max()));
}

// The low 8 bits of an integral value, as two's complement would keep them.
quint32 lowByte(long double integral)
{
    long double rest = std::fmod(integral, 256.0L);
    if (rest < 0)
        rest += 256;
    return quint32(rest);
}

struct Pixel
{
    qint64 x;
    qint64 y;
};

// Fills the pixels from first to last (inclusive, one row or one column)
// that lie inside bounds.
void fillRun(QPainter &painter, Pixel first, Pixel last, const QRect &bounds, const QColor &color)
{
    const qint64 left = std::max<qint64>(std::min(first.x, last.x), bounds.left());
    const qint64 right = std::min<qint64>(std::max(first.x, last.x), bounds.right());
    const qint64 top = std::max<qint64>(std::min(first.y, last.y), bounds.top());
    const qint64 bottom = std::min<qint64>(std::max(first.y, last.y), bounds.bottom());
    if (left <= right && top <= bottom)
        painter.fillRect(QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom))),
                         color);
}

// A one-pixel line from `from` towards `to`, leaving out `to` itself: one
// pixel per step along the longer axis, the other coordinate rounded to the
// nearest pixel (halves away from `from`). Pixels that share a row (or a
// column) are filled together; only those inside bounds are drawn.
void drawLine(QPainter &painter, Pixel from, Pixel to, const QRect &bounds, const QColor &color)
{
    const bool alongX = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
    const qint64 major = alongX ? to.x - from.x : to.y - from.y;
    const qint64 minor = alongX ? to.y - from.y : to.x - from.x;
    const qint64 steps = std::abs(major);
    const qint64 majorSign = major < 0 ? -1 : 1;
    const qint64 minorSign = minor < 0 ? -1 : 1;
    const auto pixelAt = [&](qint64 step, qint64 offset) {
        const qint64 along = majorSign * step;
        const qint64 across = minorSign * offset;
        return alongX ? Pixel{from.x + along, from.y + across}
                      : Pixel{from.x + across, from.y + along};
    };
    qint64 runStart = 0;
    qint64 runOffset = 0;
    for (qint64 step = 1; step <= steps; ++step) {
        const qint64 offset =
            step < steps ? (2 * step * std::abs(minor) + steps) / (2 * steps) : -1;
        if (offset == runOffset)
            continue;
        fillRun(painter, pixelAt(runStart, runOffset), pixelAt(step - 1, runOffset), bounds, color);
        runStart = step;
        runOffset = offset;
    }
}

struct Edges
{
    qint64 left, top, right, bottom, width, height;
};

Edges edgesOf(const QRect &rect)
{
    return {rect.x(),
            rect.y(),
            qint64(rect.x()) + rect.width(),
            qint64(rect.y()) + rect.height(),
            rect.width(),
            rect.height()};
}

// Angle 0: one line per row, colorFrom in the top row.
void paintRows(QPainter &painter, const QRect &rect, quint32 colorFrom, quint32 colorTo)
{
    const Edges e = edgesOf(rect);
    for (qint64 y = e.top; y < e.bottom; ++y) {
        const float t = float((long double)(y - e.top) / e.height);
        drawLine(painter, {e.left, y}, {e.right, y}, rect,
                 toQColor(mixColors(colorFrom, colorTo, t)));
    }
}

// Angle 90: one line per column from the right, colorFrom at the right edge.
void paintColumns(QPainter &painter, const QRect &rect, quint32 colorFrom, quint32 colorTo)
{
    const Edges e = edgesOf(rect);
    for (qint64 x = e.right - 1; x >= e.left; --x) {
        const float t = float((long double)(e.right - x) / e.width);
        drawLine(painter, {x, e.top}, {x, e.bottom}, rect,
                 toQColor(mixColors(colorFrom, colorTo, t)));
    }
}

// Tilts up to 45 degrees either way: lines from the right edge to the left
// one, moving down half a pixel each.
void paintShallow(QPainter &painter, const QRect &rect, float angle, float theta, quint32 colorFrom,
                  quint32 colorTo)
{
    const Edges e = edgesOf(rect);
    const float d = float(std::tan((long double)theta) * e.width);
    const float length = float(std::fabs((long double)d) + e.height);
    const qint64 count = nearest(2.0L * length);
    for (qint64 i = 0; i <= count; ++i) {
        const float t = float(std::min((long double)i / length / 2, 1.0L));
        const QColor color = toQColor(mixColors(colorFrom, colorTo, t));
        const long double y = e.top + i / 2.0L;
        if (angle > 0)
            drawLine(painter, {e.right, nearest(y)}, {e.left, nearest(y - d)}, rect, color);
        else
            drawLine(painter, {e.right, nearest(y + d)}, {e.left, nearest(y)}, rect, color);
    }
}

// Angles between 45 and 135: lines from the top edge to the bottom one,
// moving left half a pixel each.
void paintSteep(QPainter &painter, const QRect &rect, float angle, float theta, quint32 colorFrom,
                quint32 colorTo)
{
    const Edges e = edgesOf(rect);
    const float d = float((1.0L / std::tan((long double)theta)) * e.height);
    const float length = float(std::fabs((long double)d) + e.width);
    const qint64 count = nearest(2.0L * length);
    for (qint64 i = 0; i <= count; ++i) {
        const float t = float(std::min((long double)i / length / 2, 1.0L));
        const QColor color = toQColor(mixColors(colorFrom, colorTo, t));
        const long double x = e.right - i / 2.0L;
        if (angle < 90)
            drawLine(painter, {nearest(x), e.top}, {nearest(x + d), e.bottom}, rect, color);
        else
            drawLine(painter, {nearest(x - d), e.top}, {nearest(x), e.bottom}, rect, color);
    }
}

} // namespace

quint32 mixColors(quint32 a, quint32 b, float t)
{
    if (!std::isfinite(t))
        return a & 0xFFFFFFu;
    const float rest = float(1.0L - t);
    quint32 mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const long double channel =
            ((a >> shift) & 255) * (long double)rest + ((b >> shift) & 255) * (long double)t;
        mixed |= lowByte(std::nearbyint(channel)) << shift;
    }
    return mixed;
}

quint32 mixColorsEased(quint32 a, quint32 b, float shape, float t)
{
    float eased;
    if (!(t > 0))
        eased = 0;
    else if (t >= 1)
        eased = 1;
    else if (shape > 0)
        eased = float(std::pow((long double)t, (long double)shape));
    else
        eased = float(1.0L - std::pow(1.0L - t, -(long double)shape));
    return mixColors(a, b, eased);
}

void paintLinearGradient(QPainter &painter, const QRect &rect, float angle, quint32 colorFrom,
                         quint32 colorTo)
{
    if (displayColorDepth() < 15)
        return;
    if (rect.width() <= 0 || rect.height() <= 0 || !std::isfinite(angle))
        return;
    // Whole turns change nothing; taking them off first keeps the half turns
    // below few, however large the angle.
    angle = std::fmod(angle, 360.0f);
    while (angle > 135) {
        angle = float(angle - 180.0L);
        std::swap(colorFrom, colorTo);
    }
    while (angle <= -45) {
        angle = float(angle + 180.0L);
        std::swap(colorFrom, colorTo);
    }
    const float theta = float(angle * Pi / 180);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (angle == 0) {
        paintRows(painter, rect, colorFrom, colorTo);
    } else if (angle == 90) {
        paintColumns(painter, rect, colorFrom, colorTo);
    } else {
        painter.setClipRect(rect, Qt::IntersectClip);
        if (angle <= 45)
            paintShallow(painter, rect, angle, theta, colorFrom, colorTo);
        else
            paintSteep(painter, rect, angle, theta, colorFrom, colorTo);
    }
    painter.restore();
}

void paintRadialGradient(QPainter &painter, const QRect &rect, quint32 outerColor,
                         quint32 centerColor)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(outerColor));
    painter.drawRect(rect);

    const qint64 cx = rect.x() + 2 * qint64(rect.width()) / 3;
    const qint64 cy = rect.y() + 2 * qint64(rect.height()) / 3;
    const long double fullWidth = std::nearbyint(1.7L * rect.width());
    const long double fullHeight = std::nearbyint(1.7L * rect.height());
    // t grows by 0.01 and is held as a float: 101 ellipses, the last at t
    // just below 1.
    for (float t = 0; t <= 1; t = float(t + 0.01L)) {
        const long double k = 1.0L - t;
        const qint64 x1 = nearest(cx - k * fullWidth / 2);
        const qint64 y1 = nearest(cy - k * fullHeight / 2);
        const qint64 x2 = nearest(cx + k * fullWidth / 2);
        const qint64 y2 = nearest(cy + k * fullHeight / 2);
        painter.setBrush(toQColor(mixColorsEased(outerColor, centerColor, -3, t)));
        painter.drawEllipse(QRect(int(x1), int(y1), int(x2 - x1), int(y2 - y1)));
    }
    painter.restore();
}

int displayColorDepth()
{
    if (g_fixedColorDepth > 0)
        return g_fixedColorDepth;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return screen->depth();
    }
    return 32;
}

ScopedColorDepth::ScopedColorDepth(int bitsPerPixel) : m_previous(g_fixedColorDepth)
{
    g_fixedColorDepth = bitsPerPixel;
}

ScopedColorDepth::~ScopedColorDepth()
{
    g_fixedColorDepth = m_previous;
}

} // namespace quorvix
