// The storage mode (catalogue/StorageMode.h) and the folders of one run of
// the program, settled at start-up from the command line, the environment
// and the folders the platform gives, and fixed from then on. The entry
// point owns the one AppContext and hands it to whatever needs it.
//
// Normal mode keeps the settings in the user's settings store and the
// currency data in the user's data folder. The portable modes keep data
// and settings in one data folder, the settings in "quorvix.ini"; "-cd"
// is portable and writes nothing.
#pragma once

#include "core/CurrencyFiles.h"
#include "core/StorageMode.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quorvix {

class SettingsStorage;

// The key of the settings store and the name of the portable settings file.
extern const QString SettingsKeyPath;  // "Software\Halvek\Quorvix"
extern const QString SettingsFileName; // "quorvix.ini"

// What the command line asks for.
struct CommandLine
{
    bool stop = false; // "-stop": close every registered instance and end
    StorageMode mode;
};

// Reads the arguments (without the program name) from first to last, each
// compared as a whole and case-sensitively with "-stop", "-mobile" and
// "-cd"; others are ignored. "-stop" ends the reading.
CommandLine readCommandLine(const QStringList &arguments);

// The value of "U3_APP_DATA_PATH" applied to a mode: a non-empty path sets
// U3 mode and clears mobile mode.
StorageMode readEnvironment(StorageMode mode, const QString &u3Path);

// The folders the platform gives the program.
struct PlatformFolders
{
    QString program;         // the folder of the executable
    QString shippedData;     // where the shipped data lies (DataFolder.h)
    QString applicationData; // the user's application-data folder, or empty

    // The running program's; the application object must exist.
    static PlatformFolders ofThisProgram();
};

struct AppContext
{
    StorageMode mode;
    // Folders, each ending with "/".
    QString programFolder;
    QString shippedDataFolder; // "units.xml" and the language files as shipped
    QString dataFolder;        // "units.xml", "quorvix.ini" and the portable data
    QString userDataFolder;    // the user's currency data; empty in portable mode

    QString settingsFile() const { return dataFolder + SettingsFileName; }
};

// Settles the folders for a mode: the data folder is the U3 path in U3
// mode, the program folder in the other portable modes and the shipped
// data folder in normal mode; the user's data folder is "Quorvix" in the
// application-data folder, in normal mode only.
AppContext makeAppContext(StorageMode mode, const QString &u3Path, const PlatformFolders &folders);

// The run's currency files (core/CurrencyFiles.h): in normal mode the
// copy beside "units.xml" and the user's in the user data folder; in the
// portable modes the data folder's, never written in CD mode.
CurrencyFiles currencyFilesOf(const AppContext &context);

// The groups of stored settings.
enum class SettingsGroup
{
    Settings, // "Language", "LanguageFile", "Color"
    Favourites
};

// Opens a group of the stored settings for the run's mode. Normal mode: the
// user's settings store, the key SettingsKeyPath for Settings and its
// subkey "Favorites". Portable modes: the section of the group's name in
// the settings file, opened read-only in CD mode. Writing gives a
// SaveResult (SettingsStorage::commit); what a failure means is the
// application's decision (savePolicy in app/Settings.h). The favourites are
// Unicode text in both places (UTF-8 in the settings file).
std::unique_ptr<SettingsStorage> openSettingsStorage(const AppContext &context,
                                                     SettingsGroup group);

} // namespace quorvix
