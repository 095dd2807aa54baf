// Rate requests over TLS against a server on 127.0.0.1 with a certificate
// made for the test by openssl.
#include "UpdateFixture.h"

#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>

namespace {

// A certificate for 127.0.0.1 and its key, made afresh by openssl; error()
// says why not when that failed. openssl is a test dependency
// (scripts/deps.sh), so a missing one fails the tests.
class TestCertificate
{
public:
    explicit TestCertificate(const QString &folder)
    {
        const QString keyFile = folder + QStringLiteral("/key.pem");
        const QString certificateFile = folder + QStringLiteral("/certificate.pem");
        QProcess openssl;
        // -nodes leaves the key file unencrypted so QSslKey can load it without a passphrase, and
        // the subjectAltName IP entry is what lets a client match the certificate against the
        // address 127.0.0.1.
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-keyout", keyFile, "-out", certificateFile, "-days", "2", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        // waitForFinished is false both when openssl cannot be started and when it runs past 30 s,
        // and errorString() explains either case. A crash or a nonzero exit code leaves openssl's
        // own message on standard error instead, so both texts go into the error.
        if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
            openssl.exitCode() != 0) {
            m_error = QStringLiteral("openssl made no certificate: ") + openssl.errorString() +
                      QLatin1Char(' ') + QString::fromLocal8Bit(openssl.readAllStandardError());
            return;
        }
        // fromPath reads PEM by default. Exactly one certificate is expected, so an empty or
        // unreadable file fails here rather than later in a handshake.
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certificateFile);
        // The key type must be Ec to match -newkey ec; a mismatch or a malformed file gives a null
        // key.
        m_key = QSslKey(fileBytes(keyFile), QSsl::Ec);
        if (certificates.size() != 1 || m_key.isNull()) {
            m_error = QStringLiteral("openssl's certificate or key cannot be read");
            return;
        }
        m_certificate = certificates.first();
    }

    QString error() const { return m_error; }
    QSslCertificate certificate() const { return m_certificate; }

    // A server configuration that presents the certificate.
    QSslConfiguration serverConfiguration() const
    {
        // Starting from the default configuration keeps its protocol and cipher settings; only the
        // identity is replaced.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(m_certificate);
        configuration.setPrivateKey(m_key);
        // VerifyNone stops the server from asking the client for a certificate of its own.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        return configuration;
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
    QString m_error;
};

// Trusts a certificate as an authority for the requests made while it
// lives.
class TrustedCertificate
{
public:
    // Copies the current process-wide default, adds the certificate as an authority and installs
    // the copy, so requests set up after this point trust it.
    explicit TrustedCertificate(const QSslCertificate &certificate)
        : m_saved(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = m_saved;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    // Restoring the saved default withdraws the trust, so a later test that makes no
    // TrustedCertificate finds the certificate untrusted again.
    ~TrustedCertificate() { QSslConfiguration::setDefaultConfiguration(m_saved); }

private:
    const QSslConfiguration m_saved;
};

} // namespace

class RateTlsTest : public QObject, protected UpdateFixture
{
    Q_OBJECT

    // One certificate for the whole run, and a TLS feed server presenting it
    // for each test beside the fixture's plain one.
    QTemporaryDir m_certificateFolder;
    // Made once in initTestCase and shared by every test, so openssl runs only once per run.
    std::unique_ptr<TestCertificate> m_tls;
    // Made in init and destroyed in cleanup, so each test gets a freshly made server with its own
    // request list.
    std::unique_ptr<FeedServer> m_secure;

private slots:
    void initTestCase()
    {
        QVERIFY(m_certificateFolder.isValid());
        // A failed certificate stops the whole run here instead of failing every test at the
        // handshake.
        m_tls = std::make_unique<TestCertificate>(m_certificateFolder.path());
        QVERIFY2(m_tls->error().isEmpty(), qPrintable(m_tls->error()));
    }

    void init()
    {
        setUp();
        m_secure = std::make_unique<FeedServer>();
        // listenTls needs the certificate, which is why initTestCase must have succeeded first.
        QVERIFY(m_secure->listenTls(m_tls->serverConfiguration()));
    }

    void cleanup()
    {
        // The TLS server goes first, the reverse of the order in init.
        m_secure.reset();
        tearDown();
    }

    void anHttpsFeedIsFetchedOverTls()
    {
        m_secure->answerAlways(FeedAnswer::xml(ecbPublication("2026-05-28")));
        // Declared before run so the trust covers the whole request and is dropped when the test
        // returns.
        const TrustedCertificate trusted(m_tls->certificate());
        // The first address serves the ECB feed and the second the NY FRB feed; the one not used
        // stays empty.
        m_update->setFeedUrls({m_secure->url(QStringLiteral("/ecb.xml")), QUrl()});
        QVERIFY(run(RateFeed::Ecb));
        QCOMPARE(fileBytes(rateFile()), shippedFile("currencies.xml"));
        QCOMPARE(m_secure->requests().size(), 1);
    }

    // With no TrustedCertificate the self-signed certificate is rejected, and the failure text
    // names the certificate.
    void anUntrustedCertificateFailsTheRequest()
    {
        m_secure->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
        m_update->setFeedUrls({m_secure->url(QStringLiteral("/ecb.xml")), QUrl()});
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::Ecb));
        QVERIFY2(m_update->failure().contains(QLatin1String("certificate"), Qt::CaseInsensitive),
                 qPrintable(m_update->failure()));
        // The handshake fails before any HTTP request reaches the server, so none is recorded.
        QVERIFY(m_secure->requests().isEmpty());
        verifyNothingChanged(usd);
    }

    // A certificate error is not treated as a day without rates: the walk from 2026-06-01 stops
    // after that single day.
    void anUntrustedCertificateEndsTheNyFrbWalkAtOnce()
    {
        m_secure->answerAlways(FeedAnswer::xml(nyFrbPublication("2026-05-29")));
        m_update->setFeedUrls({QUrl(), m_secure->url(QStringLiteral("/fxrates/FXtoXML.cfm"))});
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::NyFrb, QDate(2026, 6, 1)));
        QVERIFY2(m_update->failure().contains(QLatin1String("certificate"), Qt::CaseInsensitive),
                 qPrintable(m_update->failure()));
        // One day asked for: the walk did not go on to the day before.
        QStringList gettings = m_statuses;
        // Only the "Getting ..." progress lines count the days asked for.
        gettings.removeIf([](const QString &s) { return !s.startsWith(QLatin1String("Getting")); });
        QCOMPARE(gettings, QStringList{"Getting 2026-6-1"});
        verifyNothingChanged(usd);
    }

    void aRedirectFromHttpsToHttpIsNotFollowed()
    {
        // The Location is the plain HTTP server's absolute address, so following it would drop
        // from TLS to plain HTTP.
        m_secure->answerAlways(
            FeedAnswer::redirect(302, m_server->url(QStringLiteral("/ecb.xml")).toEncoded()));
        m_server->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
        const TrustedCertificate trusted(m_tls->certificate());
        m_update->setFeedUrls({m_secure->url(QStringLiteral("/ecb.xml")), QUrl()});
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::Ecb));
        // One request to the TLS server and none to the plain one shows that the redirect was
        // refused, not followed and then failed.
        QCOMPARE(m_secure->requests().size(), 1);
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY2(m_update->failure().contains(QLatin1String("redirect"), Qt::CaseInsensitive),
                 qPrintable(m_update->failure()));
        verifyNothingChanged(usd);
    }
};

QTEST_GUILESS_MAIN(RateTlsTest)
#include "tst_rate_tls.moc"
