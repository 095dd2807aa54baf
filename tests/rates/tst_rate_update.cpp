// Rate updates over HTTP against a server on 127.0.0.1: what is asked,
// what is written and merged, and what every failure leaves behind.
#include "FeedServer.h"
#include "RateFixtures.h"
#include "catalogue/Catalogue.h"
#include "catalogue/DayCount.h"
#include "common/EngineFixture.h"
#include "rates/RateConverter.h"
#include "rates/RateUpdate.h"

#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray OldFile = "<units><class ref=\"currencies\"></class></units>\r\n";

// Limits short enough to try each of them in a moment.
const RequestLimits ShortLimits{400, 1500, 2 * 1024 * 1024};

FeedAnswer threeMebibytes(FeedAnswer::Delivery delivery)
{
    FeedAnswer answer = FeedAnswer::xml(QByteArray(3 * 1024 * 1024, ' '));
    answer.delivery = delivery;
    return answer;
}

// The NY FRB day a request asked for.
QDate requestedDay(const FeedRequest &request)
{
    const QString query = request.decodedQuery;
    return QDate::fromString(query.mid(query.indexOf(QLatin1String("FEXdate=")) + 8, 10),
                             QStringLiteral("yyyy-MM-dd"));
}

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

class RateUpdateTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<FeedServer> m_server;
    std::unique_ptr<RateUpdate> m_update;
    QStringList m_statuses;
    QStringList m_logged;

    QString folder() const { return m_temp->path() + QStringLiteral("/Quorvix/"); }
    QString rateFile() const { return folder() + QStringLiteral("currencies.xml"); }

    void makeUpdate(const RateFileLocation &location, const RequestLimits &limits = {})
    {
        m_update = std::make_unique<RateUpdate>(m_catalogue.get(), location);
        m_update->setFeedUrls({m_server->url(QStringLiteral("/stats/eurofxref-daily.xml")),
                               m_server->url(QStringLiteral("/fxrates/FXtoXML.cfm"))});
        m_update->setLimits(limits);
        connect(m_update.get(), &RateUpdate::statusChanged, this,
                [this](const QString &status) { m_statuses.append(status); });
        connect(m_update.get(), &RateUpdate::rateLogged, this,
                [this](const QString &line) { m_logged.append(line); });
    }

    // Runs an update to its end; returns whether it succeeded.
    bool run(RateFeed feed, QDate firstDay = QDate::currentDate())
    {
        QSignalSpy finished(m_update.get(), &RateUpdate::finished);
        m_update->start(feed, firstDay);
        if (!finished.wait(40000) || finished.size() != 1)
            return false;
        return finished.first().first().toBool();
    }

    QString usdDefinition() const
    {
        const Unit *usd =
            unitById(*m_catalogue, QStringLiteral("currencies"), QStringLiteral("USD"));
        return usd ? usd->definition() : QString();
    }

    void verifyNothingChanged(const QString &initialUsd)
    {
        QCOMPARE(fileBytes(rateFile()), OldFile);
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("currencies.xml")});
        QCOMPARE(usdDefinition(), initialUsd);
        QVERIFY(m_logged.isEmpty());
        QVERIFY(m_update->log().isEmpty());
        QCOMPARE(m_update->rateCount(), 0);
    }

private slots:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_temp->path()).mkpath(QStringLiteral("Quorvix")));
        QFile old(rateFile());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(OldFile);
        old.close();
        m_catalogue = std::make_unique<Catalogue>();
        m_catalogue->loadFromData(shippedFile("units.xml"));
        m_catalogue->loadFromData(shippedFile("currencies.xml"));
        m_server = std::make_unique<FeedServer>();
        QVERIFY(m_server->listen());
        m_statuses.clear();
        m_logged.clear();
        makeUpdate({StorageMode::Normal, QString(), folder()});
    }

    void cleanup()
    {
        m_update.reset();
        m_server.reset();
        m_catalogue.reset();
        m_temp.reset();
    }

    void anEcbUpdateSavesTheFileAndMergesTheRates_data()
    {
        QTest::addColumn<QByteArray>("feed");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rates");
        QTest::addColumn<QString>("usd");
        QTest::addColumn<QDate>("date");
        QTest::newRow("2018-09-12") << ecbPublication("2018-09-12")
                                    << convertRateFeed(ecbPublication("2018-09-12")).document << 32
                                    << "1/1.1585 EUR" << QDate(2018, 9, 12);
        QTest::newRow("2026-05-28") << ecbPublication("2026-05-28") << shippedFile("currencies.xml")
                                    << 29 << "1/1.1617 EUR" << QDate(2026, 5, 28);
    }

    void anEcbUpdateSavesTheFileAndMergesTheRates()
    {
        QFETCH(QByteArray, feed);
        QFETCH(QByteArray, file);
        QFETCH(int, rates);
        QFETCH(QString, usd);
        QFETCH(QDate, date);
        m_server->answerAlways(FeedAnswer::xml(feed));
        const int units = m_catalogue->unitCount();

        QVERIFY(run(RateFeed::Ecb));
        QCOMPARE(fileBytes(rateFile()), file);
        QCOMPARE(m_update->rateCount(), rates);
        QCOMPARE(m_logged.size(), rates);
        QCOMPARE(m_update->log(), m_logged);
        QCOMPARE(
            m_logged.first(),
            QStringLiteral(" 1 EUR = %1 USD  (%2)").arg(usd.mid(2, 6), date.toString(Qt::ISODate)));
        QCOMPARE(m_statuses,
                 (QStringList{"Loading...", "Detecting Format...", "Converting Data...",
                              "Creating Unit Update File.", "Updating Units.", "Done."}));
        QCOMPARE(m_update->status(), QStringLiteral("Done."));
        QCOMPARE(m_update->failure(), QString());

        QCOMPARE(usdDefinition(), usd);
        const Unit *dollar =
            unitById(*m_catalogue, QStringLiteral("currencies"), QStringLiteral("USD"));
        QCOMPARE(dollar->time(), dayCountFromDate(date));
        QVERIFY(closeTo(dollar->factor(), 1 / usd.mid(2, 6).toDouble(), 1e-12L));
        QCOMPARE(m_catalogue->unitCount(), units);

        QCOMPARE(m_server->requests().size(), 1);
        const FeedRequest &request = m_server->requests().first();
        QCOMPARE(request.target, QByteArray("/stats/eurofxref-daily.xml"));
        QCOMPARE(request.header("Accept"), QByteArray("text/html, */*"));
        QCOMPARE(request.header("User-Agent"), QByteArray("Quorvix/" QUORVIX_VERSION));
    }

    void aFailedEcbUpdateNamesTheCauseAndChangesNothing_data()
    {
        QTest::addColumn<FeedAnswer>("answer");
        QTest::addColumn<QString>("cause");
        QTest::newRow("not found") << FeedAnswer::notFound() << "HTTP 404";
        QTest::newRow("an error page with 200")
            << FeedAnswer{200, htmlPage("Maintenance"), {}, FeedAnswer::Whole}
            << "no exchange rates in the answer";
        QTest::newRow("no currencies")
            << FeedAnswer::xml(ecbWithoutCurrencies()) << "no exchange rates in the answer";
        QTest::newRow("3 MiB announced") << threeMebibytes(FeedAnswer::Whole) << "answer too large";
        QTest::newRow("3 MiB unannounced")
            << threeMebibytes(FeedAnswer::WithoutLength) << "answer too large";
        QTest::newRow("silence") << FeedAnswer{200, {}, {}, FeedAnswer::Silence}
                                 << "timed out (0.4 s without progress)";
        QTest::newRow("a trickle past the total limit")
            << FeedAnswer{200, ecbPublication("2026-05-28"), {}, FeedAnswer::Trickle}
            << "timed out (1.5 s in all)";
        QTest::newRow("not modified, nowhere to go")
            << FeedAnswer{304, {}, {}, FeedAnswer::WithoutLength} << "HTTP 304";
    }

    void aFailedEcbUpdateNamesTheCauseAndChangesNothing()
    {
        QFETCH(FeedAnswer, answer);
        QFETCH(QString, cause);
        makeUpdate({StorageMode::Normal, QString(), folder()}, ShortLimits);
        m_server->answerAlways(answer);
        const QString usd = usdDefinition();

        QVERIFY(!run(RateFeed::Ecb));
        QVERIFY2(m_update->failure().startsWith(cause), qPrintable(m_update->failure()));
        QCOMPARE(m_update->status(), QStringLiteral("Failed: ") + m_update->failure());
        QCOMPARE(m_statuses.last(), m_update->status());
        verifyNothingChanged(usd);
    }

    void aRefusedConnectionNamesTheNetworkError()
    {
        FeedServer closed;
        QVERIFY(closed.listen());
        const QUrl nowhere = closed.url(QStringLiteral("/ecb.xml"));
        closed.close();
        m_update->setFeedUrls({nowhere, nowhere});
        const QString usd = usdDefinition();

        QVERIFY(!run(RateFeed::Ecb));
        QVERIFY2(m_update->failure().contains(QLatin1String("refused"), Qt::CaseInsensitive),
                 qPrintable(m_update->failure()));
        verifyNothingChanged(usd);
    }

    void aRedirectIsFollowed()
    {
        m_server->setHandler([](const FeedRequest &request) {
            if (request.path == "/stats/eurofxref-daily.xml")
                return FeedAnswer::redirect(302, "/moved/eurofxref-daily.xml");
            return FeedAnswer::xml(ecbPublication("2026-05-28"));
        });
        QVERIFY(run(RateFeed::Ecb));
        QCOMPARE(fileBytes(rateFile()), shippedFile("currencies.xml"));
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(m_server->requests().last().path, QByteArray("/moved/eurofxref-daily.xml"));
    }

    void aChainOfRedirectsEndsAfterThree()
    {
        // /stats/eurofxref-daily.xml sends to /1, /1 to /2, and so on.
        m_server->setHandler([](const FeedRequest &request) {
            const int hop = request.path.mid(1).toInt();
            return FeedAnswer::redirect(302, '/' + QByteArray::number(hop + 1));
        });
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::Ecb));
        QSet<QByteArray> asked;
        for (const FeedRequest &request : m_server->requests())
            asked.insert(request.path);
        QCOMPARE(asked, (QSet<QByteArray>{"/stats/eurofxref-daily.xml", "/1", "/2", "/3"}));
        QVERIFY2(m_update->failure().contains(QLatin1String("redirect"), Qt::CaseInsensitive),
                 qPrintable(m_update->failure()));
        verifyNothingChanged(usd);
    }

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

    void theFirstNyFrbRequestAsksForTheDayItStartsFrom()
    {
        m_server->answerAlways(FeedAnswer::xml(nyFrbPublication("2009-01-02")));
        QVERIFY(run(RateFeed::NyFrb, QDate(2009, 1, 2)));
        QCOMPARE(m_statuses.mid(0, 2), (QStringList{"Loading...", "Getting 2009-1-2"}));
        QCOMPARE(m_server->requests().size(), 1);
        const FeedRequest &request = m_server->requests().first();
        QCOMPARE(request.path, QByteArray("/fxrates/FXtoXML.cfm"));
        QCOMPARE(request.decodedQuery,
                 QStringLiteral("FEXdate=2009-01-02 00:00:00.0&FEXtime=1200"));
        QCOMPARE(request.header("Accept"), QByteArray("text/html, */*"));
    }

    void theNyFrbWalkGoesBackFromMondayToFriday()
    {
        const QDate friday(2026, 5, 29);
        m_server->setHandler([friday](const FeedRequest &request) {
            return FeedAnswer::xml(requestedDay(request) == friday ? nyFrbPublication("2026-05-29")
                                                                   : nyFrbWithoutSeries());
        });
        QVERIFY(run(RateFeed::NyFrb, QDate(2026, 6, 1)));

        QList<QDate> asked;
        for (const FeedRequest &request : m_server->requests())
            asked.append(requestedDay(request));
        QCOMPARE(asked, (QList<QDate>{{2026, 6, 1}, {2026, 5, 31}, {2026, 5, 30}, friday}));
        QStringList gettings = m_statuses;
        gettings.removeIf([](const QString &s) { return !s.startsWith(QLatin1String("Getting")); });
        QCOMPARE(gettings, (QStringList{"Getting 2026-6-1", "Getting 2026-5-31",
                                        "Getting 2026-5-30", "Getting 2026-5-29"}));
        QCOMPARE(m_update->status(), QStringLiteral("Done."));
        QCOMPARE(m_logged, convertRateFeed(nyFrbPublication("2026-05-29")).log);
        QCOMPARE(fileBytes(rateFile()), convertRateFeed(nyFrbPublication("2026-05-29")).document);

        const Unit *yen =
            unitById(*m_catalogue, QStringLiteral("currencies"), QStringLiteral("JPY"));
        QVERIFY(closeTo(yen->factor(), 1 / 159.42L / 1.1654L, 1e-12L));
        QCOMPARE(yen->time(), dayCountFromDate(friday));
    }

    void theNyFrbWalkEndsAfterTenDaysWithoutRates()
    {
        m_server->answerAlways(FeedAnswer::xml(nyFrbWithoutSeries()));
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::NyFrb, QDate(2026, 6, 1)));
        QCOMPARE(m_server->requests().size(), RateUpdate::MaxNyFrbRequests);
        QCOMPARE(requestedDay(m_server->requests().last()), QDate(2026, 5, 23));
        QCOMPARE(m_update->failure(), QStringLiteral("no exchange rates in the answer"));
        verifyNothingChanged(usd);
    }

    void theNyFrbWalkStopsAtAFailedRequest()
    {
        m_server->setHandler([](const FeedRequest &request) {
            if (requestedDay(request) == QDate(2026, 5, 31))
                return FeedAnswer::notFound();
            return FeedAnswer::xml(requestedDay(request) == QDate(2026, 6, 1)
                                       ? nyFrbWithoutSeries()
                                       : nyFrbPublication("2026-05-29"));
        });
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::NyFrb, QDate(2026, 6, 1)));
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(m_update->failure(), QStringLiteral("HTTP 404"));
        verifyNothingChanged(usd);
    }

    void theReadOnlyModeMergesTheRatesButWritesNothing()
    {
        const QString empty = m_temp->filePath(QStringLiteral("cd/"));
        makeUpdate({StorageMode::ReadOnly, empty, empty});
        m_server->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
        QVERIFY(run(RateFeed::Ecb));
        QCOMPARE(m_update->status(), QStringLiteral("Done."));
        QCOMPARE(usdDefinition(), QStringLiteral("1/1.1585 EUR"));
        QVERIFY(!QFileInfo::exists(empty));
        QCOMPARE(fileBytes(rateFile()), OldFile);
    }

    void aFolderThatCannotBeMadeIsReportedAfterTheMerge()
    {
        QFile blocker(m_temp->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        makeUpdate({StorageMode::Normal, QString(), blocker.fileName() + QStringLiteral("/Q/")});
        m_server->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
        QVERIFY(!run(RateFeed::Ecb));
        QVERIFY2(m_update->failure().startsWith(QLatin1String("cannot create the folder")),
                 qPrintable(m_update->failure()));
        QCOMPARE(m_update->status(), QStringLiteral("Failed: ") + m_update->failure());
        QCOMPARE(usdDefinition(), QStringLiteral("1/1.1585 EUR"));
        QCOMPARE(m_logged.size(), 32);
    }

    void aCancelledUpdateAbortsTheRequestAndWritesNothing()
    {
        m_server->answerAlways({200, {}, {}, FeedAnswer::Silence});
        const QString usd = usdDefinition();
        QSignalSpy received(m_server.get(), &FeedServer::requestReceived);
        QSignalSpy closed(m_server.get(), &FeedServer::connectionClosed);
        QSignalSpy finished(m_update.get(), &RateUpdate::finished);
        m_update->start(RateFeed::Ecb);
        QVERIFY(received.wait(10000));
        QVERIFY(m_update->isRunning());

        m_update->cancel();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(!m_update->isRunning());
        QCOMPARE(m_update->status(), QStringLiteral("Cancelled."));
        QCOMPARE(m_update->failure(), QStringLiteral("cancelled"));
        QVERIFY(closed.wait(10000));
        QCOMPARE(finished.size(), 1);
        verifyNothingChanged(usd);
    }
};

QTEST_GUILESS_MAIN(RateUpdateTest)
#include "tst_rate_update.moc"
