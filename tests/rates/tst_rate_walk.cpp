// The NY FRB walk over HTTP against a server on 127.0.0.1: the days asked
// for, their queries and progress texts, and where the walk stops.
#include "UpdateFixture.h"
#include "engine/DayCount.h"
#include "rates/RateConverter.h"

using namespace quorvix;

namespace {

// The NY FRB day a request asked for.
QDate requestedDay(const FeedRequest &request)
{
    // Takes the ten characters after "FEXdate=", which is eight characters long: from
    // "FEXdate=2009-01-02 00:00:00.0&FEXtime=1200" it reads "2009-01-02".
    const QString query = request.decodedQuery;
    return QDate::fromString(query.mid(query.indexOf(QLatin1String("FEXdate=")) + 8, 10),
                             QStringLiteral("yyyy-MM-dd"));
}

} // namespace

class RateWalkTest : public QObject, protected UpdateFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void theFirstNyFrbRequestAsksForTheDayItStartsFrom()
    {
        m_server->answerAlways(FeedAnswer::xml(nyFrbPublication("2009-01-02")));
        QVERIFY(run(RateFeed::NyFrb, QDate(2009, 1, 2)));
        // The status shows the day unpadded ("2009-1-2"), while the query carries it zero-padded,
        // followed by a time and FEXtime=1200.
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
        // Only the Friday gets a publication; every other day answers with a feed without series,
        // which counts as a day without rates.
        m_server->setHandler([friday](const FeedRequest &request) {
            return FeedAnswer::xml(requestedDay(request) == friday ? nyFrbPublication("2026-05-29")
                                                                   : nyFrbWithoutSeries());
        });
        QVERIFY(run(RateFeed::NyFrb, QDate(2026, 6, 1)));

        QList<QDate> asked;
        for (const FeedRequest &request : m_server->requests())
            asked.append(requestedDay(request));
        // From Monday 2026-06-01 the walk goes back one day at a time, Sunday and Saturday
        // included, and stops at the first day with rates.
        QCOMPARE(asked, (QList<QDate>{{2026, 6, 1}, {2026, 5, 31}, {2026, 5, 30}, friday}));
        QStringList gettings = m_statuses;
        gettings.removeIf([](const QString &s) { return !s.startsWith(QLatin1String("Getting")); });
        QCOMPARE(gettings, (QStringList{"Getting 2026-6-1", "Getting 2026-5-31",
                                        "Getting 2026-5-30", "Getting 2026-5-29"}));
        QCOMPARE(m_update->status(), QStringLiteral("Done."));
        // The log and the saved file equal what the converter alone makes from Friday's
        // publication.
        QCOMPARE(m_logged, convertRateFeed(nyFrbPublication("2026-05-29")).log);
        QCOMPARE(fileBytes(rateFile()), convertRateFeed(nyFrbPublication("2026-05-29")).document);

        const Unit *yen =
            unitById(*m_catalogue, QStringLiteral("currencies"), QStringLiteral("JPY"));
        // JPY is quoted per USD and USD per EUR, so one yen is 1/159.42 USD, which is
        // 1/159.42/1.1654 EUR.
        QVERIFY(closeTo(yen->factor(), 1 / 159.42L / 1.1654L, 1e-12L));
        QCOMPARE(yen->time(), dayCountFromDate(friday));
    }

    void theNyFrbWalkEndsAfterTenDaysWithoutRates()
    {
        m_server->answerAlways(FeedAnswer::xml(nyFrbWithoutSeries()));
        const QString usd = usdDefinition();
        // Every day lacks series, so only the request limit ends the walk.
        QVERIFY(!run(RateFeed::NyFrb, QDate(2026, 6, 1)));
        QCOMPARE(m_server->requests().size(), RateUpdate::MaxNyFrbRequests);
        // Ten requests from 2026-06-01 end at 2026-05-23, nine days earlier, and the failure is
        // that of the last day.
        QCOMPARE(requestedDay(m_server->requests().last()), QDate(2026, 5, 23));
        QCOMPARE(m_update->failure(), QStringLiteral("no exchange rates in the answer"));
        verifyNothingChanged(usd);
    }

    void aDayAnsweredWithNotFoundIsADayWithoutRates()
    {
        // Sunday and Saturday are not there at all; Friday is.
        m_server->setHandler([](const FeedRequest &request) {
            const QDate day = requestedDay(request);
            if (day == QDate(2026, 5, 31) || day == QDate(2026, 5, 30))
                return FeedAnswer::notFound();
            return FeedAnswer::xml(day == QDate(2026, 6, 1) ? nyFrbWithoutSeries()
                                                            : nyFrbPublication("2026-05-29"));
        });
        QVERIFY(run(RateFeed::NyFrb, QDate(2026, 6, 1)));
        // A 404 does not stop the walk: it goes on through Sunday and Saturday to Friday, four
        // requests in all.
        QCOMPARE(m_server->requests().size(), 4);
        QCOMPARE(requestedDay(m_server->requests().last()), QDate(2026, 5, 29));
        QCOMPARE(m_update->status(), QStringLiteral("Done."));
        QCOMPARE(fileBytes(rateFile()), convertRateFeed(nyFrbPublication("2026-05-29")).document);
    }

    void aWalkOfDaysNotFoundEndsAfterTenWithThatCause()
    {
        m_server->answerAlways(FeedAnswer::notFound());
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::NyFrb, QDate(2026, 6, 1)));
        // With every day answering 404 the walk also stops at the limit, and it reports the last
        // day's cause.
        QCOMPARE(m_server->requests().size(), RateUpdate::MaxNyFrbRequests);
        QCOMPARE(requestedDay(m_server->requests().last()), QDate(2026, 5, 23));
        QCOMPARE(m_update->failure(), QStringLiteral("HTTP 404"));
        verifyNothingChanged(usd);
    }

    void anyOtherFailureEndsTheWalk_data()
    {
        QTest::addColumn<FeedAnswer>("answer");
        QTest::addColumn<QString>("cause");
        // Statuses other than 404, and time-outs, are not days without rates.
        QTest::newRow("server error")
            << FeedAnswer{500, htmlPage("Error"), {}, FeedAnswer::Whole} << "HTTP 500";
        QTest::newRow("forbidden")
            << FeedAnswer{403, htmlPage("No"), {}, FeedAnswer::Whole} << "HTTP 403";
        QTest::newRow("time-out") << FeedAnswer{200, {}, {}, FeedAnswer::Silence}
                                  << "timed out (1 s without progress)";
    }

    void anyOtherFailureEndsTheWalk()
    {
        QFETCH(FeedAnswer, answer);
        QFETCH(QString, cause);
        // One second without progress lets the silent row time out quickly, before the 2.5 s total
        // limit.
        makeUpdate(userFiles(), {1000, 2500, 2 * 1024 * 1024});
        // The first day has no rates; the day before fails.
        m_server->setHandler([answer](const FeedRequest &request) {
            return requestedDay(request) == QDate(2026, 6, 1)
                       ? FeedAnswer::xml(nyFrbWithoutSeries())
                       : answer;
        });
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::NyFrb, QDate(2026, 6, 1)));
        // June 1 had no rates and May 31 failed, so there are exactly two requests; the walk does
        // not go on to May 30.
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(m_update->failure(), cause);
        verifyNothingChanged(usd);
    }

    void aRefusedConnectionEndsTheWalk()
    {
        FeedServer closed;
        QVERIFY(closed.listen());
        const QUrl nowhere = closed.url(QStringLiteral("/fxrates/FXtoXML.cfm"));
        closed.close();
        // Both addresses point at the closed port, so whichever feed is used meets a refused
        // connection.
        m_update->setFeedUrls({nowhere, nowhere});
        const QString usd = usdDefinition();
        QVERIFY(!run(RateFeed::NyFrb, QDate(2026, 6, 1)));
        QVERIFY2(m_update->failure().contains(QLatin1String("refused"), Qt::CaseInsensitive),
                 qPrintable(m_update->failure()));
        QStringList gettings = m_statuses;
        gettings.removeIf([](const QString &s) { return !s.startsWith(QLatin1String("Getting")); });
        QCOMPARE(gettings, QStringList{"Getting 2026-6-1"});
        verifyNothingChanged(usd);
    }
};

QTEST_GUILESS_MAIN(RateWalkTest)
#include "tst_rate_walk.moc"
