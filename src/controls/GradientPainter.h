// Gradient painting: two colour mixers, a linear gradient at any angle drawn
// as a fan of one-pixel lines, and a radial background of shrinking filled
// ellipses.
//
// Colours are plain RGB values (ColorValue.h; the high byte is ignored), so
// resolve system colours before passing them. "Nearest" below rounds halves
// to the even neighbour; values called single are held as float, all other
// arithmetic runs in long double.
#pragma once

#include <QtGlobal>

class QPainter;
class QRect;

namespace quorvix {

// Each of red, green and blue: nearest(a × (1 − t) + b × t), where 1 − t is
// first stored as a float; the result channel is the low 8 bits of that
// integer. t = 0 gives a, t = 1 gives b; a t that is not a finite number
// gives a.
quint32 mixColors(quint32 a, quint32 b, float t);

// mixColors with an eased fraction: 0 for t ≤ 0 (or not a number), 1 for
// t ≥ 1, otherwise t to the power shape when shape > 0, else
// 1 − (1 − t) to the power −shape. Shape −3 leaves a fast and approaches b
// slowly.
quint32 mixColorsEased(quint32 a, quint32 b, float shape, float t);

// A two-colour gradient inside rect (right and bottom edges excluded), in
// the direction of angle degrees: 0 runs from colorFrom in the top row
// towards colorTo in the bottom row, 90 from colorFrom at the right edge
// towards colorTo at the left edge. The angle is first reduced by whole
// turns, then brought into (−45, 135] by half turns, each of which exchanges
// the two colours. The axis-parallel angles draw one line per row or column;
// any other angle draws two lines per pixel of sweep, clipped to rect. Like
// every line here, a line leaves out its end point, so at tilts of up to 45
// degrees, whose lines end in the left column, that column stays unpainted.
//
// Paints nothing when the display has fewer than 15 bits per pixel, when
// rect has no area, or when the angle is infinite or not a number. The
// painter's state is restored afterwards.
void paintLinearGradient(QPainter &painter, const QRect &rect, float angle, quint32 colorFrom,
                         quint32 colorTo);

// Fills rect with outerColor, then draws 101 filled ellipses without outline
// around the point at two thirds of the width and height, the first 1.7
// times as wide and high as rect, each smaller and closer to centerColor
// (mixColorsEased with shape −3). The ellipses are not clipped to rect.
// Paints nothing when rect has no area. The painter's state is restored.
void paintRadialGradient(QPainter &painter, const QRect &rect, quint32 outerColor,
                         quint32 centerColor);

// The display's colour depth in bits per pixel as the linear painter sees
// it: the primary screen's depth (32 without a screen), unless a
// ScopedColorDepth fixes another one.
int displayColorDepth();

// Fixes the depth displayColorDepth() reports while the object lives.
class ScopedColorDepth
{
public:
    explicit ScopedColorDepth(int bitsPerPixel);
    ~ScopedColorDepth();
    ScopedColorDepth(const ScopedColorDepth &) = delete;
    ScopedColorDepth &operator=(const ScopedColorDepth &) = delete;

private:
    int m_previous;
};

} // namespace quorvix
