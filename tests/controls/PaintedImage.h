// Images for the painter tests: a canvas filled with a colour that no
// gradient of the tests produces, so that untouched pixels stand out.
#pragma once

#include "controls/ColorValue.h"

#include <QImage>
#include <QRect>

using namespace quorvix;

inline constexpr QRgb Untouched = 0xFFFF00FF; // magenta

inline QImage untouchedCanvas(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Untouched);
    return image;
}

// The colour value of one pixel.
inline quint32 colorAt(const QImage &image, int x, int y)
{
    const QRgb pixel = image.pixel(x, y);
    return rgbColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// True when no pixel outside area was painted.
inline bool untouchedOutside(const QImage &image, const QRect &area)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!area.contains(x, y) && image.pixel(x, y) != Untouched)
                return false;
        }
    }
    return true;
}

// The number of untouched pixels inside area.
inline int untouchedInside(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == Untouched ? 1 : 0;
    }
    return count;
}
