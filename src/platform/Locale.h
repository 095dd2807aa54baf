// The user's language, for the first choice of the interface language.
//
// Linux back end: the user's locale (QLocale::system(), from LC_ALL,
// LC_MESSAGES and LANG).
#pragma once

namespace Platform {

// True when the user's locale is German, in any region.
bool UserLocaleIsGerman();

} // namespace Platform
