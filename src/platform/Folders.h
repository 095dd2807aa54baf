// Folders of the program and of the user.
//
// Linux back end: the program folder is the folder of the running
// executable; the installed data folder is <prefix>/share/quorvix (found
// from the executable's bin folder, else the configured prefix); the
// user's application-data folder is $XDG_DATA_HOME (QStandardPaths'
// GenericDataLocation); the runtime folder is $XDG_RUNTIME_DIR (or Qt's
// private fallback when it is unset).
//
// Every folder is returned without a trailing separator; an empty text
// means the folder cannot be determined.
#pragma once

#include <QString>

namespace Platform {

// Shell folder numbers understood by SpecialFolderPath.
constexpr int CSIDL_APPDATA = 0x001A;
constexpr int CSIDL_LOCAL_APPDATA = 0x001C;

QString ProgramFolder();
QString InstalledDataFolder();
// The folder that holds the shipped data ("units.xml", language files):
// the program folder when "units.xml" lies there, else the installed data
// folder when it exists, else the program folder.
QString ShippedDataFolder();
// A shell special folder, or the empty text for folders we do not know.
QString SpecialFolderPath(int csidl);
// The user's private runtime folder, created if needed.
QString RuntimeFolder();

} // namespace Platform
