// The stored settings at start-up and on close: reading them, creating the
// catalogue in the chosen language, reading the favourites against it,
// writing them all back when the main window closes (and what a failure
// means in each storage mode), putting the chosen language in force, and
// the text form of the background colour.
//
// Stored values (SettingsGroup::Settings, see AppContext.h): "Language"
// (languageCode), "LanguageFile" (the file name without folder) and "Color"
// (colorToText).
#pragma once

#include "platform/SaveResult.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace quorvix {

class AppSettings;
class Catalogue;
class FavouriteList;
struct AppContext;
struct LoadProblem;
struct StorageMode;

// Start-up, in this order:
//
// Reads the stored settings into settings: the background colour (the
// default when none is stored) and, in the portable modes, the language
// ("Language" and "LanguageFile" of the settings file, when "Language" is
// not empty; in normal mode the first choice of the language has read
// them). A language file that the shipped data folder does not hold gives
// way to English.
void readStoredSettings(const AppContext &context, AppSettings &settings);
// Puts the settings' language in force and creates the catalogue in it,
// with "units.xml" of the data folder and the run's currency files
// (currencyFilesOf: the copy beside "units.xml", then the user's over it).
// What kept these files from reading cleanly goes to problems, when given
// (empty when they read cleanly).
std::unique_ptr<Catalogue> loadCatalogue(const AppContext &context, const AppSettings &settings,
                                         QList<LoadProblem> *problems = nullptr);
// Appends the stored favourites (SettingsGroup::Favourites) to favourites,
// matched against the catalogue by unit names.
void readStoredFavourites(const AppContext &context, const Catalogue &catalogue,
                          FavouriteList &favourites);

// What saving the settings does in a storage mode; decided here for every
// caller.
enum class SavePolicy
{
    // CD mode: nothing is written, and the save counts as done.
    WriteNothing,
    // Normal, mobile and U3 mode: everything is written; a failure comes
    // back with its cause. The main window then stays open and asks the
    // user: Retry, Close without saving, or Cancel.
    WriteAndReport
};
SavePolicy savePolicy(const StorageMode &mode);

// Writes the settings as the mode's policy says.
SaveResult saveSettings(const AppContext &context, const AppSettings &settings);
// Writes the favourites, then the settings (the favourites' group is
// rewritten once); when the favourites fail, the settings stay unwritten.
SaveResult saveSettings(const AppContext &context, const AppSettings &settings,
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
// examined, each character that is no hexadecimal digit counts as 0); any
// other length gives the default.
quint32 textToColor(const QString &text);

} // namespace quorvix
