#include "rates/RateFile.h"

#include "catalogue/WholeFile.h"

#include <QDir>

QString rateFileFolder(const RateFileLocation &location)
{
    switch (location.mode) {
    case RateStorageMode::Normal:
        return location.userDataFolder;
    case RateStorageMode::Mobile:
    case RateStorageMode::U3:
        return location.dataFolder;
    case RateStorageMode::ReadOnly:
        break;
    }
    return QString();
}

QString saveRateFile(const RateFileLocation &location, const QByteArray &document)
{
    if (location.mode == RateStorageMode::ReadOnly)
        return QString();
    const QString folder = rateFileFolder(location);
    // An unknown folder is not the file-system root.
    if (folder.isEmpty())
        return QStringLiteral("no data folder to save %1 in").arg(QLatin1String(RateFileName));
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
    const QString fileName = QDir(folder).filePath(QLatin1String(RateFileName));
    const WholeFileWrite written = replaceWholeFile(fileName, document);
    if (written.isWritten())
        return QString();
    return QStringLiteral("cannot save %1: %2")
        .arg(QDir::toNativeSeparators(fileName), written.problem);
}
