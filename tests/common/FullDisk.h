// A real full disk for the tests: a small tmpfs mounted on a folder and
// filled to the last byte, unmounted again with the object. Mounting needs
// root (CI runs the tests as root); the tests that use it say so in their
// names and fail, never skip, when the mount cannot be made.
//
// Also: a call run on a thread of its own with a time limit, for readers
// that must not hang on a FIFO or an endless device.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <sys/mount.h>
#include <thread>
#include <type_traits>
#include <unistd.h>

class FullDisk
{
public:
    // Mounts a tmpfs of sizeKiB on folder (made when missing). error() is
    // empty when that worked.
    FullDisk(const QString &folder, int sizeKiB = 64) : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(sizeKiB) + "k,mode=0755";
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                    options.constData()) != 0) {
            m_error = QStringLiteral("cannot mount a tmpfs on %1 (root needed): %2")
                          .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    QString error() const { return m_error; }

    // Fills what is left of the disk with a file of its own; true when the
    // disk then takes no further byte.
    bool fill()
    {
        const QByteArray path = QFile::encodeName(m_folder + QStringLiteral("/.filler"));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(512, 'f');
        for (qsizetype size = block.size(); size > 0; size /= 2) {
            while (::write(fd, block.constData(), size_t(size)) == size) {
            }
        }
        const bool full = ::write(fd, "f", 1) < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QString m_folder;
    QString m_error;
    bool m_mounted = false;
};

// Runs call on a thread of its own and waits at most limitMs for it. A call
// that has not returned by then ends the whole test program with a failure
// message, since a hung thread cannot be stopped.
template <typename Call>
auto withinTimeLimit(int limitMs, const char *what, Call call)
{
    std::packaged_task<std::invoke_result_t<Call>()> task(std::move(call));
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    if (result.wait_for(std::chrono::milliseconds(limitMs)) != std::future_status::ready) {
        std::fprintf(stderr, "FAIL! %s did not return within %d ms\n", what, limitMs);
        std::_Exit(1);
    }
    return result.get();
}
