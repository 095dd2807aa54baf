// Rate updates over HTTP against a server on 127.0.0.1: what is asked,
// what is written and merged, and what every failure leaves behind.
#include "UpdateFixture.h"
#include "engine/DayCount.h"
#include "common/FileFixture.h"
#include "common/FullDisk.h"
#include "rates/RateConverter.h"

#include <QSet>

using namespace quorvix;

namespace {

// Limits short enough to try each of them in a moment.
const RequestLimits ShortLimits{1000, 2500, 2 * 1024 * 1024};

// Builds a 3 MiB body of spaces, above the 2 MiB cap in ShortLimits; delivery chooses whether the
// server announces the length or sends without it, so the cap is tried both ways.
FeedAnswer threeMebibytes(FeedAnswer::Delivery delivery)
{
    FeedAnswer answer = FeedAnswer::xml(QByteArray(3 * 1024 * 1024, ' '));
    answer.delivery = delivery;
    return answer;
}

} // namespace

class RateUpdateTest : public QObject, protected UpdateFixture
{
    Q_OBJECT

private slots:
    // Each test gets fresh fixture state from setUp and releases it in tearDown.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The 2018 row expects the converter's own document for that feed. The 2026 row expects the
    // shipped currencies.xml byte for byte, so an update from that day must reproduce the shipped
    // file exactly.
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
        // Counted before the run so the check afterwards shows the merge changed existing units
        // and added none.
        const int units = m_catalogue->unitCount();

        QVERIFY(run(RateFeed::Ecb));
        QCOMPARE(fileBytes(rateFile()), file);
        QCOMPARE(m_update->rateCount(), rates);
        QCOMPARE(m_logged.size(), rates);
        QCOMPARE(m_update->log(), m_logged);
        // usd.mid(2, 6) cuts the rate out of the definition: from "1/1.1585 EUR" it skips "1/" and
        // takes the six characters "1.1585", so the first log line must read " 1 EUR = 1.1585 USD
        // (2018-09-12)".
        QCOMPARE(
            m_logged.first(),
            QStringLiteral(" 1 EUR = %1 USD  (%2)").arg(usd.mid(2, 6), date.toString(Qt::ISODate)));
        // The full progress sequence, in order; a missing or reordered step fails the comparison.
        QCOMPARE(m_statuses,
                 (QStringList{"Loading...", "Detecting Format...", "Converting Data...",
                              "Creating Unit Update File.", "Updating Units.", "Done."}));
        QCOMPARE(m_update->status(), QStringLiteral("Done."));
        QCOMPARE(m_update->failure(), QString());

        QCOMPARE(usdDefinition(), usd);
        const Unit *dollar =
            unitById(*m_catalogue, QStringLiteral("currencies"), QStringLiteral("USD"));
        // The unit's time is the publication date as a day count, not the day of the run.
        QCOMPARE(dollar->time(), dayCountFromDate(date));
        // USD is defined as 1/1.1585 EUR, so its factor must be 1/1.1585 to within 1e-12.
        QVERIFY(closeTo(dollar->factor(), 1 / usd.mid(2, 6).toDouble(), 1e-12L));
        QCOMPARE(m_catalogue->unitCount(), units);

        QCOMPARE(m_server->requests().size(), 1);
        const FeedRequest &request = m_server->requests().first();
        // A single request to the ECB feed's path, with exactly these Accept and User-Agent
        // headers; the User-Agent carries the build's version macro.
        QCOMPARE(request.target, QByteArray("/stats/eurofxref-daily.xml"));
        QCOMPARE(request.header("Accept"), QByteArray("text/html, */*"));
        QCOMPARE(request.header("User-Agent"), QByteArray("Quorvix/" QUORVIX_VERSION));
    }

    // Each cause only has to be a prefix of the failure text, which may go on with details.
    void aFailedEcbUpdateNamesTheCauseAndChangesNothing_data()
    {
        QTest::addColumn<FeedAnswer>("answer");
        QTest::addColumn<QString>("cause");
        QTest::newRow("not found") << FeedAnswer::notFound() << "HTTP 404";
        // A 200 status alone is not success: an HTML page without rates fails like a feed without
        // currencies.
        QTest::newRow("an error page with 200")
            << FeedAnswer{200, htmlPage("Maintenance"), {}, FeedAnswer::Whole}
            << "no exchange rates in the answer";
        QTest::newRow("no currencies")
            << FeedAnswer::xml(ecbWithoutCurrencies()) << "no exchange rates in the answer";
        QTest::newRow("3 MiB announced") << threeMebibytes(FeedAnswer::Whole) << "answer too large";
        // Without an announced length the size cap must still end in the same failure.
        QTest::newRow("3 MiB unannounced")
            << threeMebibytes(FeedAnswer::WithoutLength) << "answer too large";
        // Silence sends nothing, so the 1000 ms idle limit of ShortLimits ends the request.
        QTest::newRow("silence") << FeedAnswer{200, {}, {}, FeedAnswer::Silence}
                                 << "timed out (1 s without progress)";
        // A trickle keeps bytes arriving, so the idle limit never fires and the 2500 ms total
        // limit does.
        QTest::newRow("a trickle past the total limit")
            << FeedAnswer{200, ecbPublication("2026-05-28"), {}, FeedAnswer::Trickle}
            << "timed out (2.5 s in all)";
        // A 304 counts as a failure, and its status is named as the cause.
        QTest::newRow("not modified, nowhere to go")
            << FeedAnswer{304, {}, {}, FeedAnswer::WithoutLength} << "HTTP 304";
    }

    void aFailedEcbUpdateNamesTheCauseAndChangesNothing()
    {
        QFETCH(FeedAnswer, answer);
        QFETCH(QString, cause);
        // Short limits make the time-out rows end within seconds rather than at the default
        // limits.
        makeUpdate(userFiles(), ShortLimits);
        m_server->answerAlways(answer);
        const QString usd = usdDefinition();

        QVERIFY(!run(RateFeed::Ecb));
        QVERIFY2(m_update->failure().startsWith(cause), qPrintable(m_update->failure()));
        // The status is the failure behind "Failed: ", and it is also the last progress text
        // emitted.
        QCOMPARE(m_update->status(), QStringLiteral("Failed: ") + m_update->failure());
        QCOMPARE(m_statuses.last(), m_update->status());
        // The USD definition read before the run is the reference that shows nothing changed.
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

    void onlyWebAddressesAreFetched()
    {
        // A file: URL is refused even though it names a valid publication, and the failure text
        // carries the scheme.
        m_update->setFeedUrls({QUrl::fromLocalFile(QStringLiteral(
                                   QUORVIX_TEST_DATA "/ecb/eurofxref-daily-2018-09-12.xml")),
                               QUrl()});
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::Ecb));
        QVERIFY2(m_update->failure().startsWith(QLatin1String("not a web address: file:")),
                 qPrintable(m_update->failure()));
        verifyNothingChanged(usd);
    }

    void aRedirectIsFollowed()
    {
        // Only the feed's default path redirects, with a relative Location; any other path, the
        // target included, answers with the 2026 publication.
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
            // For "/stats/eurofxref-daily.xml" the text after the first slash is no number, so
            // toInt gives 0 and the answer points to "/1"; "/1" gives 1 and points to "/2", and so
            // on.
            const int hop = request.path.mid(1).toInt();
            return FeedAnswer::redirect(302, '/' + QByteArray::number(hop + 1));
        });
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::Ecb));
        QSet<QByteArray> asked;
        for (const FeedRequest &request : m_server->requests())
            asked.insert(request.path);
        // A set ignores order and repeats: the first path and three followed redirects are asked
        // for and "/4" never is, so the fourth redirect ends the run.
        QCOMPARE(asked, (QSet<QByteArray>{"/stats/eurofxref-daily.xml", "/1", "/2", "/3"}));
        QVERIFY2(m_update->failure().contains(QLatin1String("redirect"), Qt::CaseInsensitive),
                 qPrintable(m_update->failure()));
        verifyNothingChanged(usd);
    }

    void theReadOnlyModeMergesTheRatesButWritesNothing()
    {
        const QString empty = m_temp->filePath(QStringLiteral("cd/"));
        // In the cd storage mode, with a folder that does not exist, the rates are merged into the
        // catalogue, yet the folder is not created and the rate file keeps OldRateFile.
        makeUpdate(currencyFiles(StorageMode{.cd = true}, empty, QString()));
        m_server->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
        QVERIFY(run(RateFeed::Ecb));
        QCOMPARE(m_update->status(), QStringLiteral("Done."));
        QCOMPARE(usdDefinition(), QStringLiteral("1/1.1585 EUR"));
        QVERIFY(!QFileInfo::exists(empty));
        QCOMPARE(fileBytes(rateFile()), OldRateFile);
    }

    void aFolderThatCannotBeMadeIsReportedAfterTheMerge()
    {
        // An ordinary file named blocker makes any folder path beneath it impossible to create.
        QFile blocker(m_temp->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        makeUpdate(
            currencyFiles(StorageMode{}, QString(), blocker.fileName() + QStringLiteral("/Q/")));
        m_server->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
        QVERIFY(!run(RateFeed::Ecb));
        QVERIFY2(m_update->failure().startsWith(QLatin1String("cannot create the folder")),
                 qPrintable(m_update->failure()));
        QCOMPARE(m_update->status(), QStringLiteral("Failed: ") + m_update->failure());
        // The merge happened before saving failed: USD has the new rate and all 32 rates were
        // logged.
        QCOMPARE(usdDefinition(), QStringLiteral("1/1.1585 EUR"));
        QCOMPARE(m_logged.size(), 32);
    }

    void asRootAFullDiskIsReportedInTheStatusAndKeepsTheOldRateFile()
    {
        const QString disk = m_temp->filePath(QStringLiteral("disk"));
        FullDisk full(disk);
        // error() must be empty before the disk is used at all.
        QVERIFY2(full.error().isEmpty(), qPrintable(full.error()));
        const QString file = disk + QStringLiteral("/currencies.xml");
        // The old file is written before fill(), so it exists while no space is left for a new
        // one.
        writeAll(file, OldRateFile);
        QVERIFY(full.fill());
        makeUpdate(currencyFiles(StorageMode{}, QString(), disk + QLatin1Char('/')));
        m_server->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
        QVERIFY(!run(RateFeed::Ecb));
        QCOMPARE(m_update->failure(), QStringLiteral("cannot save %1: The disk is full").arg(file));
        QCOMPARE(m_update->status(), QStringLiteral("Failed: ") + m_update->failure());
        QCOMPARE(fileBytes(file), OldRateFile);
        // Only currencies.xml remains, so a failed save leaves no partial or temporary file beside
        // it.
        QCOMPARE(QDir(disk).entryList(QDir::Files), QStringList{QStringLiteral("currencies.xml")});
    }

    void aCancelledUpdateAbortsTheRequestAndWritesNothing()
    {
        // A silent answer keeps the request open, so cancel() finds it in flight.
        m_server->answerAlways({200, {}, {}, FeedAnswer::Silence});
        const QString usd = usdDefinition();
        QSignalSpy received(m_server.get(), &FeedServer::requestReceived);
        QSignalSpy closed(m_server.get(), &FeedServer::connectionClosed);
        QSignalSpy finished(m_update.get(), &RateUpdate::finished);
        m_update->start(RateFeed::Ecb);
        // Waiting for the request's arrival proves the update is mid-request, neither not yet
        // started nor already done.
        QVERIFY(received.wait(10000));
        QVERIFY(m_update->isRunning());

        m_update->cancel();
        // finished is emitted once, with false, before cancel() returns.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(!m_update->isRunning());
        QCOMPARE(m_update->status(), QStringLiteral("Cancelled."));
        QCOMPARE(m_update->failure(), QStringLiteral("cancelled"));
        // The server then sees the connection closed, and no second finished follows.
        QVERIFY(closed.wait(10000));
        QCOMPARE(finished.size(), 1);
        verifyNothingChanged(usd);
    }
};

QTEST_GUILESS_MAIN(RateUpdateTest)
#include "tst_rate_update.moc"
