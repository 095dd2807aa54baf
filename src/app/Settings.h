// Storage modes, folders and the settings store of the program.
//
// The command line and "U3_APP_DATA_PATH" fix the storage mode for the
// whole run: normal (settings in the user's settings store, currency data
// in the user's data folder) or portable (data and settings in one data
// folder, settings in "quorvix.ini"); "-cd" is portable and writes nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class Catalogue;

// Mode flags, set during start-up only.
extern bool MobileMode; // "-mobile": data and settings beside the program
extern bool U3Mode;     // "U3_APP_DATA_PATH": data and settings in that folder
extern bool CDMode;     // "-cd": like "-mobile", and nothing is ever written

// Folders, each ending with "/"; fixed once SetUpFolders has run.
extern QString ProgramFolder;
extern QString DataFolder;
extern QString UserDataFolder; // empty in portable mode

// The main window's background colour: red in the lowest byte, then green,
// then blue.
extern quint32 BackgroundColor;

// The key of the settings store and the name of the portable settings file.
extern const QString SettingsKeyPath;  // "Software\Halvek\Quorvix"
extern const QString SettingsFileName; // "quorvix.ini"

// Shell folder numbers for GetSpecialFolderPath.
constexpr int CSIDL_APPDATA = 0x001A;

bool PortableMode();

// Reads the arguments (without the program name) from first to last.
// Returns true when "-stop" was found; the arguments after it are not read.
bool ReadCommandLine(const QStringList &arguments);
// "U3_APP_DATA_PATH": a non-empty value sets U3Mode and clears MobileMode.
void ReadEnvironment();
// Fixes ProgramFolder, DataFolder and UserDataFolder from the mode flags.
void SetUpFolders();

// Reads the settings and creates the catalogue with "units.xml" and at
// most one "currencies.xml".
std::unique_ptr<Catalogue> LoadSettingsAndData();
// Writes the settings (the main window's close handler calls it). Nothing
// in CDMode; errors are dropped in portable mode and raise PlatformError
// in normal mode.
void SaveSettings();

// The default background colour: the system's button-face colour.
quint32 DefaultBackgroundColor();
QString ColorToText(quint32 color);
quint32 TextToColor(const QString &text);
int HexDigitValue(QChar c);
int HexToInt(const QString &text);
// A shell special folder without a trailing separator, or the empty text.
QString GetSpecialFolderPath(int csidl);
