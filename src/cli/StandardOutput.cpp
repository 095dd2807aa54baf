/*
 * Writes go straight to the descriptor without buffering, so each failure reaches the stream's
 * status, where writeFailure reads it.
 */
#include "cli/StandardOutput.h"

#include <QTextStream>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace quorvix {

DescriptorOutput::DescriptorOutput(int descriptor) : m_descriptor(descriptor)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 DescriptorOutput::readData(char *, qint64)
{
    return -1;
}

qint64 DescriptorOutput::writeData(const char *data, qint64 size)
{
    qint64 written = 0;
    while (written < size) {
        // A short write sends the rest again, and an interrupted one is retried. A write of
        // nothing counts as an error, so the loop cannot spin.
        const ssize_t count = ::write(m_descriptor, data + written, size_t(size - written));
        if (count > 0) {
            written += count;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        setErrorString(count < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                 : QStringLiteral("nothing was written"));
        return -1;
    }
    return written;
}

void reserveStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        // A descriptor that is open is left as it is, and so is one whose check fails for a reason
        // other than EBADF.
        if (::fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF)
            continue;
        const int opened = ::open("/dev/null", O_RDONLY);
        // open takes the lowest free descriptor, which is normally this one; if it is not, the
        // descriptor is moved there with dup2.
        if (opened >= 0 && opened != descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
}

QString writeFailure(const QTextStream &stream)
{
    if (stream.status() != QTextStream::WriteFailed)
        return QString();
    const QIODevice *device = stream.device();
    const QString reason = device ? device->errorString() : QString();
    return reason.isEmpty() ? QStringLiteral("write failed") : reason;
}

QString printable(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // For example, 0x1b becomes \x1b and 0x85 becomes \x85, while characters from 0xa0 up stay
        // as they are.
        if (code < 0x20 || (code >= 0x7f && code < 0xa0))
            result += QStringLiteral("\\x%1").arg(uint(code), 2, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

} // namespace quorvix
