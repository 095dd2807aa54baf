#include "core/CurrencyFiles.h"

#include "core/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace quorvix {

namespace {

// The file in a folder; empty for an unknown folder.
QString fileIn(const QString &folder)
{
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(QLatin1String(CurrencyFileName));
}

// A folder right below the root is what an unknown application-data folder
// gives ("/Quorvix/"): no place for the user's data.
bool isKnownUserFolder(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    return !folder.isEmpty() && !QDir(clean).isRoot() && !QDir(QFileInfo(clean).path()).isRoot();
}

} // namespace

QStringList CurrencyFiles::toRead() const
{
    QStringList files;
    if (!shipped.isEmpty())
        files.append(shipped);
    if (!user.isEmpty() && QDir::cleanPath(user) != QDir::cleanPath(shipped))
        files.append(user);
    return files;
}

QString CurrencyFiles::target() const
{
    return mode.writesNothing() ? QString() : user;
}

CurrencyFiles currencyFiles(const StorageMode &mode, const QString &dataFolder,
                            const QString &userDataFolder)
{
    CurrencyFiles files;
    files.mode = mode;
    files.shipped = fileIn(dataFolder);
    if (mode.portable())
        files.user = files.shipped;
    else if (isKnownUserFolder(userDataFolder))
        files.user = fileIn(userDataFolder);
    return files;
}

CurrencyFiles normalModeCurrencyFiles(const QString &dataFolder)
{
    return currencyFiles(StorageMode{}, dataFolder, userDataFolderIn(applicationDataFolder()));
}

QString userDataFolderIn(const QString &applicationDataFolder)
{
    return applicationDataFolder + QStringLiteral("/Quorvix/");
}

} // namespace quorvix
