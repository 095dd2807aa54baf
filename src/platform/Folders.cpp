#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef QUORVIX_INSTALLED_DATA_DIR
#define QUORVIX_INSTALLED_DATA_DIR "/usr/local/share/quorvix"
#endif

namespace Platform {

QString ProgramFolder()
{
    // /proc/self/exe names the executable even before (or without) an
    // application object.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    const QString target = exe.canonicalFilePath();
    if (!target.isEmpty())
        return QFileInfo(target).absolutePath();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString InstalledDataFolder()
{
    // <prefix>/bin/quorvix finds <prefix>/share/quorvix wherever the prefix
    // was moved; else the prefix the build was configured for.
    const QString relative = QDir::cleanPath(ProgramFolder() + QStringLiteral("/../share/quorvix"));
    if (QFileInfo(relative).isDir())
        return relative;
    return QStringLiteral(QUORVIX_INSTALLED_DATA_DIR);
}

QString ShippedDataFolder()
{
    const QString program = ProgramFolder();
    if (QFileInfo::exists(program + QStringLiteral("/units.xml")))
        return program;
    const QString installed = InstalledDataFolder();
    if (QFileInfo(installed).isDir())
        return installed;
    return program;
}

QString SpecialFolderPath(int csidl)
{
    switch (csidl) {
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    default:
        return QString();
    }
}

QString RuntimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

} // namespace Platform
