// The languages the user can choose: the two built-in ones and every
// language file ("*.lng") in the folder the program reads them from, each
// with its display text and its flag.
#pragma once

#include "language/Language.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

namespace quorvix {

struct LanguageEntry
{
    // "deutsch" and "english" for the built-in languages; for a file the
    // name of its key 1 of [Customizer] followed by the file name in
    // parentheses ("Nederlands (nl.lng)").
    QString displayText;
    QImage flag; // null when the language has none
    // What choosing the entry puts in force; a built-in language without a
    // file name.
    LanguageChoice choice;
};

// The colour of a flag character: "0".."9" and "A".."F" index the 16-colour
// palette (0 black, 1 maroon, ..., D fuchsia, E aqua, F white); any other
// character, lower-case letters included, is black.
QRgb flagColor(char c);
// The colour that a flag leaves transparent.
inline constexpr QRgb FlagTransparentColor = 0xFFFF00FF;

// A 15 x 9 picture of a flag given as 135 characters, row by row from the
// top; a null image for any other length.
QImage MakeFlagBitmap(const QByteArray &pixels);
// The flag as drawn: fuchsia pixels transparent.
QImage transparentFlag(const QImage &flag);

// The entry of one language file, named without its folder. A file that
// cannot be read is listed by its name alone, " (name)", without a flag.
LanguageEntry languageFileEntry(const QString &folder, const QString &fileName);

// German and English, then every "*.lng" file of folder (the extension in
// any letter case), sorted by display text in the user's locale, case
// ignored.
QVector<LanguageEntry> availableLanguages(const QString &folder);

// Whether the language list of folder offers fileName (a "*.lng" file of
// that folder, named without the folder).
bool isListedLanguageFile(const QString &folder, const QString &fileName);

// The choice itself when the list of folder offers it; English, without a
// file, for a language file that the list does not offer (the lookups show
// English texts then).
LanguageChoice offeredLanguage(const QString &folder, const LanguageChoice &choice);

// The index of the entry that puts choice in force, or -1.
int indexOfLanguage(const QVector<LanguageEntry> &entries, const LanguageChoice &choice);

} // namespace quorvix
