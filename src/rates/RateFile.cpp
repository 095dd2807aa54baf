#include "rates/RateFile.h"

#include <QDir>
#include <QSaveFile>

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
    QSaveFile file(QDir(folder).filePath(QLatin1String(RateFileName)));
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() ||
        !file.commit()) {
        return QStringLiteral("cannot save %1: %2")
            .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
    }
    return QString();
}
