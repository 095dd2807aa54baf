// The pictures the dialogs show, drawn in code at their designed sizes.
#pragma once

#include <QPixmap>

namespace quorvix {

// The product logo on white, 300 x 107: a blue tile with two arrows trading
// places beside the name "Quorvix!" and the words "unit converter".
QPixmap productLogo();

// The contributors' picture, 120 x 126 on a transparent ground: three
// figures side by side.
QPixmap contributorsPicture();

// The picture of the preferences' header band, 150 x 57 on a transparent
// ground: a globe and three colour swatches.
QPixmap preferencesPicture();

} // namespace quorvix
