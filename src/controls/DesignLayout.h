// Windows are designed at 96 dots per inch: each control has a rectangle
// (left, top, width, height in the client area) and, where it shows a
// translated text, a Tag. A window lists these in a table and applies it
// once; the rectangles scale with the screen's logical dpi.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

#include <span>

class QWidget;

namespace quorvix {

class ColorGradient;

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
// Gives every named child of root its Tag only, for a window whose layout
// places the controls from the same table.
void applyDesignTags(QWidget *root, std::span<const DesignPlacement> placements);

// A new control of a window with its designed object name.
template <typename T> T *createNamed(QWidget *parent, const char *objectName)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(objectName));
    return widget;
}

// What the program's fixed-size dialogs share.
//
// The window flags of a dialog of a fixed, designed size.
Qt::WindowFlags designedDialogFlags();
// Sets one colour of a widget's palette.
void setPaletteColor(QWidget *widget, QPalette::ColorRole role, const QColor &color);
// Fills the widget's background with a plain colour.
void setBackgroundColor(QWidget *widget, const QColor &color);
// Fixes a window at its designed client size and places its controls from
// the design table, both scaled to the screen's dpi.
void placeDesignedWindow(QWidget *window, QSize clientSize,
                         std::span<const DesignPlacement> placements);
// The shadow strip under a dialog's header: from the dialog's colour to
// grey, right to left.
ColorGradient *createShadowStrip(QWidget *parent, const char *objectName, const QColor &color);
// The font of a dialog header's title.
QFont dialogTitleFont();

} // namespace quorvix
