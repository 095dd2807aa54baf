// The interface language: built-in German and English string tables,
// external language files ("*.lng"), the lookup of texts by string ID, the
// stored codes of the languages and the start-up choice.
//
// Every interface text is an integer string ID; the hint of a control whose
// caption has ID n has ID n + 1000. In a table "-" stands for the empty
// text. Exactly one language is in force at any time; the lookups read it.
// What the user chose is kept by AppSettings, and the application puts that
// choice in force.
#pragma once

#include <QByteArray>
#include <QString>

namespace quorvix {

enum class UiLanguage
{
    German,
    English,
    External // a language file
};

// The interface language chosen: a built-in table, or an external language
// file named without its folder. Choosing a built-in language keeps the
// file name; only an explicit choice replaces it.
struct LanguageChoice
{
    UiLanguage language = UiLanguage::English;
    QString fileName;

    friend bool operator==(const LanguageChoice &, const LanguageChoice &) = default;
};

// The stored "Language" code of a language: "deutsch", "english" or
// "<extern>".
QString languageCode(UiLanguage language);

// The choice a stored "Language" code and "LanguageFile" value make, starting
// from current: "deutsch" and "english" (compared exactly) choose their
// built-in table and leave the file name as it was; any other code chooses
// the external file fileName.
LanguageChoice chooseStoredLanguage(LanguageChoice current, const QString &code,
                                    const QString &fileName);

// The start-up choice: the stored "Language" value (the current user's, else
// the machine-wide one) with its "LanguageFile", else the user's locale
// (German in any region gives German), else English.
LanguageChoice initialLanguage();

// Flag pictures of the built-in languages, German first: 15 x 9 characters
// "0".."F" indexing the 16-colour palette, row by row from the top.
extern const QByteArray BuiltInFlags[2];
// The font character set of the language in force (DEFAULT_CHARSET).
constexpr int LanguageCharset = 1;

// Puts a language in force: a built-in table, or for External the table of
// the language file at filePath. A missing file, or one without a
// [Customizer] section, gives an empty table, so every lookup falls back to
// English. English is in force until this is first called.
void putLanguageInForce(UiLanguage language, const QString &filePath = QString());
UiLanguage languageInForce();

// The text of an ID for a caption; an unknown ID gives the marker "<ID>".
QString langText(int id);
// The text of an ID for a hint; an unknown ID gives one blank while a
// built-in language is in force.
QString langHint(int id);

// The catalogue's language code: string 6 of the language in force.
QString catalogueLanguage();

// Decodes a table text from UTF-8; a malformed sequence becomes the
// replacement character U+FFFD, and the rest of the text stays.
QString decodeLangText(const QByteArray &text);

} // namespace quorvix
