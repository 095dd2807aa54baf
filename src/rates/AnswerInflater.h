// Unpacking a compressed HTTP answer ("Content-Encoding: gzip" or
// "deflate") with a bound on what it unpacks to, so that a small answer
// cannot grow into gigabytes.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace quorvix {

class AnswerInflater
{
public:
    AnswerInflater();
    ~AnswerInflater();
    AnswerInflater(const AnswerInflater &) = delete;
    AnswerInflater &operator=(const AnswerInflater &) = delete;

    // Whether the content coding is one this class unpacks.
    static bool handles(const QByteArray &contentEncoding);

    // Unpacks the next piece of the answer onto out, stopping as soon as
    // out holds more than limit bytes. False, with the reason in error, for
    // data that is no gzip or zlib stream or is broken.
    bool add(const QByteArray &data, QByteArray &out, qsizetype limit, QString &error);
    // Whether the stream's end, with its check sum, has come.
    bool isFinished() const { return m_finished; }

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
    bool m_finished = false;
};

} // namespace quorvix
