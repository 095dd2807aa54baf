#include "platform/Folders.h"

#include "core/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace quorvix {

namespace Platform {

QString SpecialFolderPath(int csidl)
{
    switch (csidl) {
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA:
        return applicationDataFolder();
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

} // namespace quorvix
