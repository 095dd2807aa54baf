#include "platform/FileErrors.h"

#include "core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace quorvix {

namespace {

// Tries to create a new file in the folder, as a save would; 0 when that
// works, else the error number.
int createFailure(const QString &folder)
{
    const QByteArray probe =
        QFile::encodeName(folder + QStringLiteral("/.quorvix-write-test-%1").arg(::getpid()));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    ::close(fd);
    ::unlink(probe.constData());
    return 0;
}

} // namespace

namespace Platform {

QString plainErrorText(int error)
{
    return fileErrorText(error);
}

QString whyNotWritable(const QString &fileName)
{
    const QFileInfo file(fileName);
    if (file.isDir())
        return plainErrorText(EISDIR);
    if (file.exists() && !file.isWritable())
        return QStringLiteral("The file is read-only");
    // The first folder on the way that is not a folder, or that is missing
    // (it would have been created), decides.
    const QString folder = file.absolutePath();
    QString existing = folder;
    while (!QFileInfo::exists(existing) && existing != QDir::rootPath())
        existing = QFileInfo(existing).absolutePath();
    for (QString step = folder; step != QDir::rootPath(); step = QFileInfo(step).absolutePath()) {
        const QFileInfo info(step);
        if (info.exists() && !info.isDir())
            return plainErrorText(ENOTDIR);
    }
    if (const int error = createFailure(existing))
        return plainErrorText(error);
    // An empty file is made even on a full disk; its contents would not be.
    struct statvfs space;
    if (::statvfs(QFile::encodeName(existing).constData(), &space) == 0 && space.f_bavail == 0)
        return plainErrorText(ENOSPC);
    return QStringLiteral("The file could not be written");
}

} // namespace Platform

} // namespace quorvix
