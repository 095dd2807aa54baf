/*
 * Finds the folder with the shipped data by probing candidate folders for "units.xml", with a
 * build-time install path as the last candidate, and gives the user's generic data location with
 * trailing separators removed.
 */
#include "core/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef QUORVIX_INSTALLED_DATA_DIR
// Used when the build defines no install folder of its own.
#define QUORVIX_INSTALLED_DATA_DIR "/usr/local/share/quorvix"
#endif

namespace quorvix {

namespace {

bool holdsShippedData(const QString &folder)
{
    return QFileInfo::exists(QDir(folder).filePath(QStringLiteral("units.xml")));
}

} // namespace

QString configuredDataFolder()
{
    return QStringLiteral(QUORVIX_INSTALLED_DATA_DIR);
}

QString shippedDataFolder(const QString &programFolder)
{
    const QString configured = QDir::cleanPath(configuredDataFolder());
    // Without a program folder nothing relative may be tried: that would be
    // the working directory.
    if (programFolder.isEmpty())
        return configured;
    const QString program = QDir::cleanPath(programFolder);
    const QString candidates[] = {
        program,
        QDir::cleanPath(program + QStringLiteral("/../share/quorvix")),
        configured,
    };
    // The program folder comes first, so a build's own data wins over an installed copy.
    for (const QString &folder : candidates) {
        if (holdsShippedData(folder))
            return folder;
    }
    return program;
}

QString shippedDataFolder()
{
    return shippedDataFolder(QCoreApplication::applicationDirPath());
}

QString applicationDataFolder()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The size check keeps a root "/" whole; "/home/u/.local/share/" becomes
    // "/home/u/.local/share".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace quorvix
