// The stored settings at start-up and on close: reading them together with
// the unit files, writing them when the main window closes, putting the
// chosen language in force, and the text form of the background colour.
//
// Stored values (SettingsGroup::Settings, see AppContext.h): "Language"
// (languageCode), "LanguageFile" (the file name without folder) and "Color"
// (colorToText).
#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QtGlobal>

#include <memory>

class AppSettings;
class Catalogue;
class FavouriteList;
struct AppContext;
struct LoadProblem;

// Reads the stored settings into settings: the background colour (the
// default when none is stored) and, in the portable modes, the language
// ("Language" and "LanguageFile" of the settings file, when "Language" is
// not empty; in normal mode the first choice of the language has read
// them); a language file that the shipped data folder does not hold gives
// way to English. Then puts the language in force and creates the catalogue
// with "units.xml" of the data folder and the run's currency files
// (currencyFilesOf: the copy beside "units.xml", then the user's over it).
// What kept these files from reading cleanly goes to problems, when given
// (empty when they read cleanly).
std::unique_ptr<Catalogue> loadSettingsAndData(const AppContext &context, AppSettings &settings,
                                               QList<LoadProblem> *problems = nullptr);
// The same, then appends the stored favourites (SettingsGroup::Favorites)
// to favourites, matched against the catalogue just read.
std::unique_ptr<Catalogue> loadSettingsAndData(const AppContext &context, AppSettings &settings,
                                               FavouriteList &favourites,
                                               QList<LoadProblem> *problems = nullptr);

// Writes the settings (the main window's close handler calls it). Nothing
// in CD mode; a failure is dropped in the other portable modes and raises
// PlatformError in normal mode.
void saveSettings(const AppContext &context, const AppSettings &settings);
// Writes the favourites, then the settings, with the same rules (the
// favourites' group is rewritten once).
void saveSettings(const AppContext &context, const AppSettings &settings,
                  const FavouriteList &favourites);

// Puts the chosen language in force (an external file from the shipped data
// folder) and gives the catalogue the language's code for unit names.
void applyLanguage(const AppContext &context, const AppSettings &settings, Catalogue &catalogue);
// Applies the language again whenever settings' language changes. The
// context and the catalogue must outlive the connection (it ends with
// settings).
QMetaObject::Connection followLanguage(const AppContext &context, AppSettings &settings,
                                       Catalogue &catalogue);

// The default background colour: the system's button-face colour.
quint32 defaultBackgroundColor();
// "#" and two upper-case hexadecimal digits each for red, green and blue.
QString colorToText(quint32 color);
// The colour of a seven-character text (the first character is not
// examined, wrong digits count as 0); any other length gives the default.
quint32 textToColor(const QString &text);
int hexDigitValue(QChar c);
int hexToInt(const QString &text);
