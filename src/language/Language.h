// The interface language: built-in German and English string tables,
// external language files ("*.lng"), the lookup of texts by string ID and
// the start-up choice of the language.
//
// Every interface text is an integer string ID; the hint of a control whose
// caption has ID n has ID n + 1000. In a table "-" stands for the empty
// text. Exactly one language is in force once InitLanguage has run.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// 0 = German table, 1 = English table, 2 = external language file;
// 255 until InitLanguage has chosen.
extern quint8 UILanguage;
// File name (without folder) of the external language file in force.
extern QString LanguageFileName;
// "deutsch", "english", "<extern>", indexed by UILanguage.
extern const QString LanguageCodes[3];
// Flag pictures of the built-in languages, German first: 15 x 9 characters
// "0".."F" indexing the 16-colour palette, row by row from the top.
extern const QByteArray BuiltInFlags[2];
// The font character set of the language in force (DEFAULT_CHARSET).
constexpr int LanguageCharset = 1;

// The text of an ID for a caption; an unknown ID gives the marker "<ID>".
QString GetLangText(int id);
// The text of an ID for a hint; an unknown ID gives one blank while a
// built-in language is in force.
QString GetLangHint(int id);

// Puts a language in force: 0 or 1 a built-in table, 2 the external file
// named fileName in the language folder.
void LoadLanguage(quint8 language, const QString &fileName);
// Puts in force the language named by a stored "Language" code and
// "LanguageFile" value.
void SelectLanguage(const QString &code, const QString &fileName);
// The start-up choice: the stored setting (machine-wide, then the current
// user's), else the user's locale (German in any region gives German),
// else English.
void InitLanguage();

// The folder that holds the language files: the program's folder (or, for
// an installed program, its data folder).
QString LanguageFolder();
// Reads an external language file from a full path and puts it in force
// under fileName; LoadLanguage(2, name) is this with the language folder.
void LoadLanguageFromPath(const QString &path, const QString &fileName);

// The catalogue's language code: string 6 of the language in force.
QString CatalogueLanguage();

// Decodes a table text from UTF-8: sequences of one to three bytes; a text
// with a malformed sequence decodes to the empty text.
QString DecodeLangText(const QByteArray &text);
