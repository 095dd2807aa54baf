// The user's language as the system's locale gives it (QLocale::system(),
// from LC_ALL, LC_MESSAGES and LANG): the first choice of the interface
// language at start-up, and the language of the unit names quorvix-cli
// reads and writes.
#pragma once

#include <QChar>
#include <QString>

namespace quorvix {

// True when the user's locale is German, in any region.
bool userLocaleIsGerman();

// The catalogue's language code for the user's locale: "de" for German,
// else "en".
QString userLocaleCatalogueLanguage();

// The decimal separator of the user's numbers: the first character of the
// locale's decimal point, "." when it has none.
QChar userDecimalSeparator();

} // namespace quorvix
