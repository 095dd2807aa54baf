// The status line of the currency-update dialog: the update's progress
// texts in the language in force, broken into lines that fit the line's
// width.
#pragma once

#include <QString>

class QFont;
class QPaintDevice;

namespace quorvix {

// The status text of a rate update in the language in force. The update
// speaks fixed English texts ("Loading...", "Getting 2009-1-2", ...,
// "Done.", "Failed: " and the cause); each is replaced by its text in the
// language, with the date or the cause kept as it stands. Any other text is
// returned unchanged.
QString translatedRateStatus(const QString &status);

// The text broken into lines no wider than width, in font as drawn on
// device: at blanks where it can, else anywhere (a long path); lines are
// joined by "\n", and removing those gives the text back. A text that
// needs more than maxLines lines loses part of its middle to an ellipsis,
// keeping its start and its end (the cause of a failure).
QString wrappedToWidth(const QString &text, const QFont &font, const QPaintDevice *device,
                       int width, int maxLines);

} // namespace quorvix
