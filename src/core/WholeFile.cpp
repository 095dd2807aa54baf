#include "core/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace quorvix {

namespace {

// Links are followed at most this deep, as the system's own lookup does.
constexpr int MaxLinkDepth = 40;
// One read or write call moves at most this much.
constexpr qint64 ChunkSize = 1 << 20;

// Closes a descriptor when it goes out of scope, unless released.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now; the error number of a failed close, else 0.
    int close()
    {
        const int fd = std::exchange(m_fd, -1);
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

private:
    int m_fd;
};

QString sizeText(qint64 size)
{
    if (size >= 1024 * 1024 && size % (1024 * 1024) == 0)
        return QStringLiteral("%1 MiB").arg(size / (1024 * 1024));
    return QStringLiteral("%1 bytes").arg(size);
}

WholeFileRead refused(const QString &problem)
{
    WholeFileRead result;
    result.status = WholeFileRead::Refused;
    result.problem = problem;
    return result;
}

// Why a file of this kind is not read, or the empty text for a regular one.
QString kindProblem(mode_t mode)
{
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return fileErrorText(EISDIR);
    return QStringLiteral("it is not a regular file");
}

// Reads to the end of a regular file; false (with errno) on a failed read.
bool readAll(int fd, qint64 maxSize, QByteArray &data)
{
    for (;;) {
        const qint64 room = std::min<qint64>(ChunkSize, maxSize + 1 - data.size());
        if (room <= 0)
            return true;
        const qsizetype before = data.size();
        data.resize(before + room);
        const ssize_t got = ::read(fd, data.data() + before, size_t(room));
        if (got < 0 && errno == EINTR) {
            data.resize(before);
            continue;
        }
        data.resize(before + std::max<ssize_t>(got, 0));
        if (got < 0)
            return false;
        if (got == 0)
            return true;
    }
}

// Writes all of data; 0, or the error number of the failed write.
int writeAll(int fd, const QByteArray &data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 part = std::min<qint64>(ChunkSize, data.size() - done);
        const ssize_t written = ::write(fd, data.constData() + done, size_t(part));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        done += written;
    }
    return 0;
}

// The file a replacement of fileName takes the place of: fileName itself or
// the end of the chain of links it starts. Empty for a chain without end.
QString linkedFile(const QString &fileName)
{
    QString path = fileName;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            return info.absoluteFilePath();
        path = info.symLinkTarget();
    }
    return QString();
}

// A name beside target that is free now, for the new file.
QByteArray freeNameBeside(const QByteArray &folder, const QByteArray &base)
{
    static std::atomic<int> counter = 0; // only makes names distinct
    for (;;) {
        const QByteArray name = folder + "/." + base + ".new-" + QByteArray::number(::getpid()) +
                                '-' + QByteArray::number(++counter);
        struct stat st;
        if (::lstat(name.constData(), &st) != 0 && errno == ENOENT)
            return name;
    }
}

// No mode: the new file keeps the one it was created with.
constexpr int CreatedMode = -1;

// Fills a new file with data and brings it to the disk; 0 or the error.
int fillNewFile(Descriptor &fd, const QByteArray &data, int mode)
{
    if (mode != CreatedMode && ::fchmod(fd.get(), mode_t(mode)) != 0)
        return errno;
    if (const int error = writeAll(fd.get(), data))
        return error;
    if (::fsync(fd.get()) != 0)
        return errno;
    return 0;
}

// Writes data into a new file of its own in folder and gives it a name
// there (in newName): an unnamed file linked in once it is whole, so that
// a crash halfway leaves nothing behind, or a named one where the file
// system has no unnamed files. 0, or the error number.
int writeNewFile(const QByteArray &folder, const QByteArray &base, const QByteArray &data, int mode,
                 QByteArray &newName, bool &created)
{
    newName = freeNameBeside(folder, base);
    Descriptor unnamed(::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (unnamed.get() >= 0) {
        created = true;
        if (const int error = fillNewFile(unnamed, data, mode))
            return error;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(unnamed.get());
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, newName.constData(),
                     AT_SYMLINK_FOLLOW) == 0)
            return unnamed.close();
        if (errno != ENOENT)
            return errno;
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return errno;
    }
    Descriptor named(
        ::open(newName.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (named.get() < 0)
        return errno;
    created = true;
    int error = fillNewFile(named, data, mode);
    if (const int closeError = named.close(); !error)
        error = closeError;
    if (error)
        ::unlink(newName.constData());
    return error;
}

// The data of a rename are on the disk only once its folder is.
void syncFolder(const QByteArray &folder)
{
    Descriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

} // namespace

QString fileErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Permission denied");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("The disk is full");
    case EROFS:
        return QStringLiteral("The disk is read-only");
    case EISDIR:
        return QStringLiteral("It is a folder, not a file");
    case ENOTDIR:
        return QStringLiteral("A part of its path is a file, not a folder");
    case ENOENT:
        return QStringLiteral("Its folder does not exist");
    case EFBIG:
        return QStringLiteral("The file is too large for the disk");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

WholeFileRead readWholeFile(const QString &fileName, qint64 maxSize)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat st;
    if (::stat(path.constData(), &st) != 0) {
        if (errno == ENOENT) {
            WholeFileRead missing;
            missing.problem = QStringLiteral("file not found");
            return missing;
        }
        return refused(fileErrorText(errno));
    }
    if (const QString problem = kindProblem(st.st_mode); !problem.isEmpty())
        return refused(problem);
    // Without waiting: what turned into a FIFO or a device since is refused
    // below, not read.
    Descriptor fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return refused(fileErrorText(errno));
    if (::fstat(fd.get(), &st) != 0)
        return refused(fileErrorText(errno));
    if (const QString problem = kindProblem(st.st_mode); !problem.isEmpty())
        return refused(problem);
    const QString tooLarge = QStringLiteral("it is larger than %1").arg(sizeText(maxSize));
    if (st.st_size > maxSize)
        return refused(tooLarge);
    WholeFileRead result;
    result.data.reserve(qsizetype(st.st_size));
    if (!readAll(fd.get(), maxSize, result.data))
        return refused(fileErrorText(errno));
    if (result.data.size() > maxSize)
        return refused(tooLarge);
    result.status = WholeFileRead::Read;
    return result;
}

WholeFileWrite replaceWholeFile(const QString &fileName, const QByteArray &data)
{
    WholeFileWrite result;
    const QString target = linkedFile(fileName);
    if (target.isEmpty()) {
        result.problem = fileErrorText(ELOOP);
        return result;
    }
    const QByteArray path = QFile::encodeName(target);
    // A new file takes the user's default mode, a replacement the mode of
    // the file it replaces.
    int mode = CreatedMode;
    struct stat st;
    if (::stat(path.constData(), &st) == 0) {
        result.problem = kindProblem(st.st_mode);
        if (!result.problem.isEmpty())
            return result;
        mode = int(st.st_mode & 07777);
    }
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray newName;
    if (const int error = writeNewFile(folder, QFile::encodeName(info.fileName()), data, mode,
                                       newName, result.created)) {
        result.problem = fileErrorText(error);
        return result;
    }
    if (::rename(newName.constData(), path.constData()) != 0) {
        result.problem = fileErrorText(errno);
        ::unlink(newName.constData());
        return result;
    }
    syncFolder(folder);
    return result;
}

} // namespace quorvix
