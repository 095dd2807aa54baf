// Rate requests over TLS against a server on 127.0.0.1 with a certificate
// made for the test by openssl.
#include "UpdateFixture.h"

#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

namespace {

// A server configuration for 127.0.0.1 with a fresh self-signed
// certificate made by openssl; the certificate stays null without openssl.
QSslConfiguration serverTls(const QString &folder, QSslCertificate &certificate)
{
    const QString keyFile = folder + QStringLiteral("/key.pem");
    const QString certificateFile = folder + QStringLiteral("/certificate.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-keyout", keyFile, "-out", certificateFile, "-days", "2", "-subj",
                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0)
        return QSslConfiguration();
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certificateFile);
    const QSslKey key(fileBytes(keyFile), QSsl::Ec);
    if (certificates.size() != 1 || key.isNull())
        return QSslConfiguration();
    certificate = certificates.first();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

// Trusts a certificate as an authority for the requests made while it
// lives.
class TrustedCertificate
{
public:
    explicit TrustedCertificate(const QSslCertificate &certificate)
        : m_saved(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = m_saved;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustedCertificate() { QSslConfiguration::setDefaultConfiguration(m_saved); }

private:
    const QSslConfiguration m_saved;
};

} // namespace

class RateTlsTest : public QObject, protected UpdateFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void anHttpsFeedIsFetchedOverTls()
    {
        QSslCertificate certificate;
        const QSslConfiguration tls = serverTls(m_temp->path(), certificate);
        if (certificate.isNull())
            QSKIP("openssl made no certificate");
        FeedServer secure;
        QVERIFY(secure.listenTls(tls));
        secure.answerAlways(FeedAnswer::xml(ecbPublication("2026-05-28")));
        const TrustedCertificate trusted(certificate);
        m_update->setFeedUrls({secure.url(QStringLiteral("/ecb.xml")), QUrl()});
        QVERIFY(run(RateFeed::Ecb));
        QCOMPARE(fileBytes(rateFile()), shippedFile("currencies.xml"));
        QCOMPARE(secure.requests().size(), 1);
    }

    void anUntrustedCertificateFailsTheRequest()
    {
        QSslCertificate certificate;
        const QSslConfiguration tls = serverTls(m_temp->path(), certificate);
        if (certificate.isNull())
            QSKIP("openssl made no certificate");
        FeedServer secure;
        QVERIFY(secure.listenTls(tls));
        secure.answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
        m_update->setFeedUrls({secure.url(QStringLiteral("/ecb.xml")), QUrl()});
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::Ecb));
        QVERIFY2(m_update->failure().contains(QLatin1String("certificate"), Qt::CaseInsensitive),
                 qPrintable(m_update->failure()));
        QVERIFY(secure.requests().isEmpty());
        verifyNothingChanged(usd);
    }

    void anUntrustedCertificateEndsTheNyFrbWalkAtOnce()
    {
        QSslCertificate certificate;
        const QSslConfiguration tls = serverTls(m_temp->path(), certificate);
        QVERIFY2(!certificate.isNull(), "openssl made no certificate");
        FeedServer secure;
        QVERIFY(secure.listenTls(tls));
        secure.answerAlways(FeedAnswer::xml(nyFrbPublication("2026-05-29")));
        m_update->setFeedUrls({QUrl(), secure.url(QStringLiteral("/fxrates/FXtoXML.cfm"))});
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::NyFrb, QDate(2026, 6, 1)));
        QVERIFY2(m_update->failure().contains(QLatin1String("certificate"), Qt::CaseInsensitive),
                 qPrintable(m_update->failure()));
        // One day asked for: the walk did not go on to the day before.
        QStringList gettings = m_statuses;
        gettings.removeIf([](const QString &s) { return !s.startsWith(QLatin1String("Getting")); });
        QCOMPARE(gettings, QStringList{"Getting 2026-6-1"});
        verifyNothingChanged(usd);
    }

    void aRedirectFromHttpsToHttpIsNotFollowed()
    {
        QSslCertificate certificate;
        const QSslConfiguration tls = serverTls(m_temp->path(), certificate);
        if (certificate.isNull())
            QSKIP("openssl made no certificate");
        FeedServer secure;
        QVERIFY(secure.listenTls(tls));
        secure.answerAlways(
            FeedAnswer::redirect(302, m_server->url(QStringLiteral("/ecb.xml")).toEncoded()));
        m_server->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
        const TrustedCertificate trusted(certificate);
        m_update->setFeedUrls({secure.url(QStringLiteral("/ecb.xml")), QUrl()});
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::Ecb));
        QCOMPARE(secure.requests().size(), 1);
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY2(m_update->failure().contains(QLatin1String("redirect"), Qt::CaseInsensitive),
                 qPrintable(m_update->failure()));
        verifyNothingChanged(usd);
    }
};

QTEST_GUILESS_MAIN(RateTlsTest)
#include "tst_rate_tls.moc"
