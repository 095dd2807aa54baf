// The user's language, for the first choice of the interface language, and
// the decimal separator of the user's numbers.
//
// Linux back end: the user's locale (QLocale::system(), from LC_ALL,
// LC_MESSAGES and LANG).
#pragma once

#include <QChar>

namespace Platform {

// True when the user's locale is German, in any region.
bool UserLocaleIsGerman();

// The decimal separator of the user's locale: the first character of its
// decimal point, "." when it has none.
QChar UserDecimalSeparator();

} // namespace Platform
