// Where the currency unit file "currencies.xml" is stored, and storing it.
#pragma once

#include <QByteArray>
#include <QString>

// The program's storage modes as far as the rate file is concerned.
enum class RateStorageMode
{
    Normal,   // the user's data folder
    Mobile,   // "-mobile": the data folder beside the program
    U3,       // a U3 smart drive: the data folder the drive names
    ReadOnly, // "-cd": nothing is written
};

// The storage mode with the program's folders, each ending with "/" (or
// empty when unknown).
struct RateFileLocation
{
    RateStorageMode mode = RateStorageMode::Normal;
    QString dataFolder;     // the portable modes' folder
    QString userDataFolder; // normal mode's folder
};

// The folder "currencies.xml" goes to: the data folder in the portable
// modes that write, the user data folder in normal mode, empty when
// nothing is to be written.
QString rateFileFolder(const RateFileLocation &location);

// Replaces "currencies.xml" in the location's folder atomically, creating
// the folder with its parents. Returns the empty text on success, else why
// nothing was written. Writes nothing, successfully, in the read-only mode.
QString saveRateFile(const RateFileLocation &location, const QByteArray &document);

inline constexpr char RateFileName[] = "currencies.xml";
