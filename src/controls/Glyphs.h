// The glyphs of the speed buttons, drawn in code, and the speed buttons
// themselves: tool buttons that never take the focus.
#pragma once

#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

namespace quorvix {

// A small black triangle pointing down (9 x 9), for buttons that open a
// menu.
QIcon triangleGlyph();
// Two curved blue arrows chasing each other round a circle (16 x 16).
QIcon swapGlyph();

enum class SpeedButtonLook
{
    Raised,
    Flat
};

// A button that does not take the focus from the field being typed in.
QToolButton *createSpeedButton(QWidget *parent, const QString &objectName, SpeedButtonLook look);

// Shows the triangle to the right of the button's caption.
void setMenuGlyph(QToolButton *button);
// Shows only the swap glyph.
void setSwapGlyph(QToolButton *button);

} // namespace quorvix
