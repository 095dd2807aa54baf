// Folders of the user.
//
// Linux back end: the user's application-data folder is $XDG_DATA_HOME
// (applicationDataFolder() of catalogue/DataFolder.h); the runtime folder is
// $XDG_RUNTIME_DIR (or Qt's private fallback when it is unset). The
// program's own folders come from QCoreApplication and DataFolder.h.
//
// Every folder is returned without a trailing separator; an empty text
// means the folder cannot be determined.
#pragma once

#include <QString>

namespace quorvix {

namespace Platform {

// Shell folder numbers understood by SpecialFolderPath.
constexpr int CSIDL_APPDATA = 0x001A;
constexpr int CSIDL_LOCAL_APPDATA = 0x001C;

// A shell special folder, or the empty text for folders we do not know.
QString SpecialFolderPath(int csidl);
// The user's private runtime folder, created if needed.
QString RuntimeFolder();

} // namespace Platform

} // namespace quorvix
