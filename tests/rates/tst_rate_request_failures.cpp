// Compressed answers and what a failed rate request says of redirects off
// the web and of answers that cannot be unpacked, against a server on
// 127.0.0.1.
#include "UpdateFixture.h"

#include <array>

namespace {

// The CRC-32 of IEEE 802.3, as the gzip trailer holds it (RFC 1952, 8).
quint32 crc32(const QByteArray &data)
{
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ uchar(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// The data as a gzip member (RFC 1952): a fixed header, the deflate
// stream that qCompress wraps (after its 4-byte length and the 2-byte
// zlib header, before the 4-byte Adler-32, RFC 1950), CRC-32 and size.
QByteArray gzip(const QByteArray &data)
{
    const QByteArray zlib = qCompress(data, 9).mid(4);
    const QByteArray deflate = zlib.mid(2, zlib.size() - 6);
    return QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10) + deflate +
           littleEndian32(crc32(data)) + littleEndian32(quint32(data.size()));
}

FeedAnswer compressedAnswer(const QByteArray &coding, const QByteArray &body)
{
    return {
        200, body, {{"Content-Type", "text/xml"}, {"Content-Encoding", coding}}, FeedAnswer::Whole};
}

} // namespace

class RateRequestFailuresTest : public QObject, protected UpdateFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void aRedirectOffTheWebIsRefusedAndSaysSo_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::newRow("file") << QByteArray("file:///etc/passwd");
        QTest::newRow("ftp") << QByteArray("ftp://127.0.0.1/eurofxref-daily.xml");
        QTest::newRow("data") << QByteArray("data:text/xml,%3Cunits%2F%3E");
    }

    void aRedirectOffTheWebIsRefusedAndSaysSo()
    {
        QFETCH(QByteArray, location);
        m_server->answerAlways(FeedAnswer::redirect(302, location));
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::Ecb));
        QCOMPARE(m_update->failure(), QStringLiteral("redirect to a non-HTTP address refused"));
        QCOMPARE(m_server->requests().size(), 1);
        verifyNothingChanged(usd);
    }

    void aCompressedAnswerIsUnpacked_data()
    {
        QTest::addColumn<QByteArray>("coding");
        QTest::addColumn<QByteArray>("body");
        const QByteArray feed = ecbPublication("2026-05-28");
        QTest::newRow("gzip") << QByteArray("gzip") << gzip(feed);
        // HTTP's "deflate" is the zlib format (RFC 9110, 8.4.1.2).
        QTest::newRow("deflate") << QByteArray("deflate") << qCompress(feed).mid(4);
    }

    void aCompressedAnswerIsUnpacked()
    {
        QFETCH(QByteArray, coding);
        QFETCH(QByteArray, body);
        m_server->answerAlways(compressedAnswer(coding, body));
        QVERIFY2(run(RateFeed::Ecb), qPrintable(m_update->failure()));
        QCOMPARE(fileBytes(rateFile()), shippedFile("currencies.xml"));
        QCOMPARE(m_server->requests().first().header("accept-encoding"),
                 QByteArray("gzip, deflate"));
    }

    void anAnswerThatCannotBeUnpackedSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("coding");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("failure");
        // 64 MiB of blanks pack into some 64 KiB, far beyond the 2 MiB an
        // answer may hold.
        QTest::newRow("a gzip bomb")
            << QByteArray("gzip") << gzip(QByteArray(64 * 1024 * 1024, ' '))
            << "answer too large when unpacked";
        const QByteArray packed = gzip(ecbPublication("2026-05-28"));
        QByteArray badHeader = packed;
        badHeader[0] = 'x';
        // zlib's own text for a stream that is neither gzip nor zlib.
        QTest::newRow("no gzip stream") << QByteArray("gzip") << badHeader
                                        << "cannot unpack the answer: incorrect header check";
        QByteArray badSum = packed;
        badSum[badSum.size() - 8] = char(~badSum[badSum.size() - 8]);
        QTest::newRow("a wrong check sum")
            << QByteArray("gzip") << badSum << "cannot unpack the answer: incorrect data check";
        QTest::newRow("cut short") << QByteArray("gzip") << packed.left(packed.size() / 2)
                                   << "cannot unpack the answer: it ends early";
        QTest::newRow("an unknown coding")
            << QByteArray("br") << packed << "answer in an unknown encoding: br";
    }

    void anAnswerThatCannotBeUnpackedSaysWhy()
    {
        QFETCH(QByteArray, coding);
        QFETCH(QByteArray, body);
        QFETCH(QString, failure);
        m_server->answerAlways(compressedAnswer(coding, body));
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::Ecb));
        QCOMPARE(m_update->failure(), failure);
        verifyNothingChanged(usd);
    }
};

QTEST_GUILESS_MAIN(RateRequestFailuresTest)
#include "tst_rate_request_failures.moc"
