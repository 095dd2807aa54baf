// Where the currency unit file "currencies.xml" lies and which copy wins,
// for the window's start-up, quorvix-cli and the rate update alike. The
// engine reads them (loadCurrencyFiles in catalogue/UnitFileReading.h).
//
// Two copies may exist. The shipped copy lies beside "units.xml" and is
// read first; the user's copy, which every rate update rewrites, is merged
// over it, so that a currency the user's copy lacks keeps its shipped rate.
// Normal mode keeps the user's copy in the user data folder. The portable
// modes have one copy, in their data folder, which an update rewrites; the
// read-only mode ("-cd") never writes it.
#pragma once

#include "core/StorageMode.h"

#include <QString>
#include <QStringList>

namespace quorvix {

inline constexpr char CurrencyFileName[] = "currencies.xml";

struct CurrencyFiles
{
    // Normal mode: the shipped copy in the data folder, the user's in the
    // user data folder. Portable modes: one copy in the data folder, never
    // written in CD mode.
    StorageMode mode;
    QString shipped; // read first; empty when the data folder is unknown
    QString user;    // merged over it; empty when its folder is unknown

    // The files to read, in this order: the shipped copy, then the user's
    // when it is another file.
    QStringList toRead() const;
    // The copy a rate update rewrites: the user's; empty in CD mode and
    // when its folder is unknown.
    QString target() const;
};

// The currency files of a storage mode: the one rule for where they lie
// and which copy wins. dataFolder is the folder "units.xml" is read from;
// userDataFolder is normal mode's folder for the user's data
// (userDataFolderIn), where a folder right below the file-system root
// counts as unknown (the application-data folder was). Folders may end
// with "/" or not.
CurrencyFiles currencyFiles(const StorageMode &mode, const QString &dataFolder,
                            const QString &userDataFolder);

// Normal mode's currency files of the user running the program, for the
// programs without a storage mode of their own (quorvix-cli): the shipped
// copy in dataFolder, the user's in the user data folder of
// applicationDataFolder() (DataFolder.h).
CurrencyFiles normalModeCurrencyFiles(const QString &dataFolder);

// Normal mode's folder for the user's data: "Quorvix/" in the user's
// application-data folder, ending with "/".
QString userDataFolderIn(const QString &applicationDataFolder);

} // namespace quorvix
