/*
 * Holds one zlib inflate stream behind a pointer and feeds it each piece of the answer. add()
 * unpacks through a fixed buffer onto the caller's output until the piece is used up, the stream
 * ends or the output passes the limit.
 */
#include "rates/AnswerInflater.h"

#include <zlib.h>

#include <array>

namespace quorvix {

struct AnswerInflater::Stream
{
    z_stream z{};
    // False when inflateInit2 failed; add() then refuses every piece, and the destructor skips
    // inflateEnd.
    bool ready = false;
};

AnswerInflater::AnswerInflater() : m_stream(std::make_unique<Stream>())
{
    // 15 + 32: the largest window, with a gzip or a zlib header told apart
    // by zlib itself.
    m_stream->ready = inflateInit2(&m_stream->z, 15 + 32) == Z_OK;
}

AnswerInflater::~AnswerInflater()
{
    if (m_stream->ready)
        inflateEnd(&m_stream->z);
}

bool AnswerInflater::handles(const QByteArray &contentEncoding)
{
    const QByteArray coding = contentEncoding.trimmed().toLower();
    return coding == "gzip" || coding == "x-gzip" || coding == "deflate";
}

bool AnswerInflater::add(const QByteArray &data, QByteArray &out, qsizetype limit, QString &error)
{
    if (!m_stream->ready) {
        error = QStringLiteral("cannot unpack the answer: out of memory");
        return false;
    }
    z_stream &z = m_stream->z;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    std::array<char, 16384> buffer;
    // What follows the stream's end is passed over.
    while (z.avail_in > 0 && !m_finished && out.size() <= limit) {
        z.next_out = reinterpret_cast<Bytef *>(buffer.data());
        z.avail_out = uInt(buffer.size());
        const int result = inflate(&z, Z_NO_FLUSH);
        out.append(buffer.data(), qsizetype(buffer.size() - z.avail_out));
        if (result == Z_STREAM_END) {
            m_finished = true;
        } else if (result != Z_OK) {
            error = QStringLiteral("cannot unpack the answer: %1")
                        .arg(z.msg ? QString::fromLatin1(z.msg) : QStringLiteral("broken data"));
            return false;
        }
    }
    return true;
}

} // namespace quorvix
