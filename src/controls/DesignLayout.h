// Windows are designed at 96 dots per inch: each control has a rectangle
// (left, top, width, height in the client area) and, where it shows a
// translated text, a Tag. A window lists these in a table and applies it
// once; the rectangles scale with the screen's logical dpi.
#pragma once

#include <QRect>

#include <span>

class QWidget;

struct DesignPlacement
{
    const char *objectName;
    int tag; // string ID for the translation, 0 for none
    QRect rect;
};

inline constexpr qreal DesignDpi = 96.0;

// The logical horizontal dpi of the screen the widget is on (96 without one).
qreal logicalDpi(const QWidget *widget);

// A length or rectangle of the design, in pixels at dpi.
int scaledFromDesign(int pixels, qreal dpi);
QRect scaledFromDesign(const QRect &rect, qreal dpi);

// Gives every named child of root its scaled rectangle and its Tag. A name
// that no child of root has is a programming error: it is reported and
// passed over.
void applyDesignLayout(QWidget *root, std::span<const DesignPlacement> placements, qreal dpi);
