#include "platform/SharedBlock.h"

#include "platform/FileErrors.h"
#include "platform/Folders.h"
#include "platform/PlatformError.h"

#include <QFile>

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvix {

namespace {

QString ProblemMessage(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Cannot use the instance block %1: %2").arg(fileName, reason);
}

QString SystemMessage(const QString &fileName, int error)
{
    return ProblemMessage(fileName, Platform::plainErrorText(error));
}

// Opens or creates the file; raises PlatformError when that fails or when
// the name belongs to something else than a plain file. The open never
// waits: a FIFO in its place is opened without blocking and then refused.
int OpenPrivateFile(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    int fd;
    do {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw PlatformError(SystemMessage(fileName, errno));
    struct stat status
    {
    };
    if (::fstat(fd, &status) < 0) {
        const int error = errno;
        ::close(fd);
        throw PlatformError(SystemMessage(fileName, error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        throw PlatformError(
            S_ISDIR(status.st_mode)
                ? SystemMessage(fileName, EISDIR)
                : ProblemMessage(fileName, QStringLiteral("It is not a plain file")));
    }
    return fd;
}

int LockFile(int fd, int operation)
{
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result < 0 && errno == EINTR);
    return result;
}

// Takes a lock (LOCK_EX or LOCK_SH) on the file, waiting at most
// TSharedBlock::LockWaitMs for another process to let go of it; raises
// PlatformError, naming the file, when it does not. flock has no time-out
// of its own, so the wait tries again at short intervals.
void LockFileWithin(int fd, int operation, const QString &fileName)
{
    QDeadlineTimer deadline(TSharedBlock::LockWaitMs);
    unsigned long pauseMs = 1;
    while (LockFile(fd, operation | LOCK_NB) < 0) {
        if (errno != EWOULDBLOCK)
            throw PlatformError(SystemMessage(fileName, errno));
        if (deadline.hasExpired())
            throw PlatformError(ProblemMessage(
                fileName, QStringLiteral("another process has held its lock for %1 seconds")
                              .arg(TSharedBlock::LockWaitMs / 1000)));
        QThread::msleep(pauseMs);
        pauseMs = qMin<unsigned long>(pauseMs * 2, 50);
    }
}

} // namespace

TSharedBlock::Guard::Guard(const TSharedBlock &block) : FFd(block.FLockFd)
{
    LockFileWithin(FFd, LOCK_EX, block.FFileName + QStringLiteral(".lock"));
}

TSharedBlock::Guard::~Guard()
{
    LockFile(FFd, LOCK_UN);
}

std::unique_ptr<TSharedBlock> TSharedBlock::Open(const QString &name, int size, bool *created)
{
    const QString folder = Platform::RuntimeFolder();
    if (folder.isEmpty())
        throw PlatformError(QStringLiteral("No runtime folder for %1").arg(name));

    std::unique_ptr<TSharedBlock> block(new TSharedBlock);
    block->FFileName = folder + QLatin1Char('/') + name;
    block->FSize = size;

    block->FLockFd = OpenPrivateFile(block->FFileName + QStringLiteral(".lock"));
    block->FFd = OpenPrivateFile(block->FFileName);

    // Every change of the lifetime locks happens under the companion lock,
    // so a newcomer never sees the block between two lock states.
    Guard guard(*block);
    const bool alone = LockFile(block->FFd, LOCK_EX | LOCK_NB) == 0;
    struct stat status;
    if (::fstat(block->FFd, &status) < 0)
        throw PlatformError(SystemMessage(block->FFileName, errno));
    if (alone || status.st_size < size) {
        // A file left from an earlier session, or one cut short by someone,
        // must not be mapped beyond its end.
        if (::ftruncate(block->FFd, alone ? 0 : status.st_size) < 0 ||
            ::ftruncate(block->FFd, size) < 0)
            throw PlatformError(SystemMessage(block->FFileName, errno));
    }
    void *view = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, block->FFd, 0);
    if (view == MAP_FAILED)
        throw PlatformError(SystemMessage(block->FFileName, errno));
    block->FData = static_cast<unsigned char *>(view);
    if (alone)
        std::memset(block->FData, 0, size_t(size));
    LockFileWithin(block->FFd, LOCK_SH, block->FFileName);
    if (created)
        *created = alone;
    return block;
}

TSharedBlock::~TSharedBlock()
{
    if (FData)
        ::munmap(FData, size_t(FSize));
    if (FFd >= 0)
        ::close(FFd); // drops this process's lifetime lock
    if (FLockFd >= 0)
        ::close(FLockFd);
}

} // namespace quorvix
