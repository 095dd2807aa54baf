// Where the shipped data files of an installation lie: "units.xml",
// "currencies.xml" and the language files. The window's start-up and
// quorvix-cli both find them here.
#pragma once

#include <QString>

namespace quorvix {

// The folder with the shipped data of a program whose executable lies in
// programFolder, the first of these that holds "units.xml":
//  1. the program folder itself (a build, or a program unpacked into one
//     folder);
//  2. "../share/quorvix" beside the program's bin folder (an installed
//     program, wherever its prefix was moved);
//  3. the folder the build was configured to install the data into.
// When none holds it, the program folder; without a program folder, the
// configured one. Returned without a trailing separator.
QString shippedDataFolder(const QString &programFolder);

// The same for the running executable (QCoreApplication::applicationDirPath());
// the application object must exist.
QString shippedDataFolder();

// The folder the build was configured to install the data into.
QString configuredDataFolder();

// The user's application-data folder, where normal mode keeps the user's
// own data: $XDG_DATA_HOME, else ~/.local/share (QStandardPaths'
// GenericDataLocation). Returned without a trailing separator; empty when
// it cannot be determined.
QString applicationDataFolder();

} // namespace quorvix
