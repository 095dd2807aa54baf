// Turning rate feeds into the currency unit file, the file's folder by
// storage mode, saving it, and merging it into a catalogue.
#include "RateFixtures.h"
#include "engine/Catalogue.h"
#include "engine/DayCount.h"
#include "common/EngineFixture.h"
#include "rates/RateConverter.h"
#include "rates/RateFeeds.h"
#include "rates/RateFile.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvix;

namespace {

QList<QByteArray> unitLines(const QByteArray &document)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : document.split('\n')) {
        if (line.startsWith("<unit "))
            lines.append(line.trimmed());
    }
    return lines;
}

QByteArray ecbDocument(const QByteArray &cubes)
{
    return "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\">"
           "<Cube><Cube time='2026-05-28'>" +
           cubes + "</Cube></Cube></gesmes:Envelope>";
}

// A catalogue whose currency category has the euro as its base, as the
// shipped one has.
std::unique_ptr<Catalogue> euroCatalogue()
{
    return catalogueFrom("<units><class id=\"currencies\"><name lang=\"en\">Currencies</name>"
                         "<unit id=\"EUR\"><name lang=\"en\">euro</name><abbr>EUR</abbr><base/>"
                         "</unit></class></units>");
}

} // namespace

class RateConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void theDocumentForThe2026PublicationIsTheShippedCurrencyFile()
    {
        const QByteArray shipped = shippedFile("currencies.xml");
        QVERIFY(shipped.contains("\r\n"));
        QCOMPARE(convertRateFeed(ecbPublication("2026-05-28")).document, shipped);
    }

    void anEcbPublicationCountsItsCubesAndWritesOneLinePerCurrency_data()
    {
        QTest::addColumn<QByteArray>("feed");
        QTest::addColumn<int>("elements");
        QTest::addColumn<int>("rates");
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QString>("firstLog");
        QTest::addColumn<QByteArray>("firstLine");
        QTest::newRow("2018-09-12")
            << ecbPublication("2018-09-12") << 34 << 32 << QByteArray("2018-09-12")
            << " 1 EUR = 1.1585 USD  (2018-09-12)"
            << QByteArray("<unit ref=\"USD\"><abbr>USD</abbr><definition>"
                          "1/1.1585 EUR</definition><time>2018-09-12"
                          "</time></unit>");
        QTest::newRow("2026-05-28")
            << ecbPublication("2026-05-28") << 31 << 29 << QByteArray("2026-05-28")
            << " 1 EUR = 1.1617 USD  (2026-05-28)"
            << QByteArray("<unit ref=\"USD\"><abbr>USD</abbr><definition>"
                          "1/1.1617 EUR</definition><time>2026-05-28"
                          "</time></unit>");
    }

    void anEcbPublicationCountsItsCubesAndWritesOneLinePerCurrency()
    {
        QFETCH(QByteArray, feed);
        QFETCH(int, elements);
        QFETCH(int, rates);
        QFETCH(QByteArray, date);
        QFETCH(QString, firstLog);
        QFETCH(QByteArray, firstLine);
        const RateConversion conversion = convertRateFeed(feed);
        QCOMPARE(conversion.elementCount, elements);
        QCOMPARE(conversion.rateCount, rates);
        QCOMPARE(conversion.log.size(), rates);
        QCOMPARE(conversion.log.first(), firstLog);
        const QList<QByteArray> lines = unitLines(conversion.document);
        QCOMPARE(lines.size(), rates);
        QCOMPARE(lines.first(), firstLine);
        for (const QByteArray &line : lines)
            QVERIFY2(line.endsWith("<time>" + date + "</time></unit>"), line.constData());
        QVERIFY(conversion.document.startsWith(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<units xmlns:xsi=\"http://www.w3.org/"
            "2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"rovudaruvadaz1.xsd\">\r\n"
            "<class ref=\"currencies\">\r\n<unit ref="));
        QVERIFY(conversion.document.endsWith("</unit>\r\n</class>\r\n</units>\r\n"));
    }

    void aDefinitionTakesTheDirectionOfItsBase_data()
    {
        QTest::addColumn<QString>("quote");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("log");
        QTest::newRow("against the euro")
            << "USD"
            << "EUR"
            << QByteArray("<unit ref=\"USD\"><abbr>USD</abbr><definition>1/1.3920 EUR"
                          "</definition><time>2009-01-02</time></unit>")
            << " 1 EUR = 1.3920 USD  (2009-01-02)";
        QTest::newRow("yen per dollar")
            << "JPY"
            << "USD"
            << QByteArray("<unit ref=\"JPY\"><abbr>JPY</abbr><definition>1/1.3920 USD"
                          "</definition><time>2009-01-02</time></unit>")
            << " 1 USD = 1.3920 JPY  (2009-01-02)";
        QTest::newRow("dollars per pound")
            << "USD"
            << "GBP"
            << QByteArray("<unit ref=\"GBP\"><abbr>GBP</abbr><definition>1.3920 USD"
                          "</definition><time>2009-01-02</time></unit>")
            << " 1 GBP = 1.3920 USD  (2009-01-02)";
        QTest::newRow("euros per dollar")
            << "EUR"
            << "USD"
            << QByteArray("<unit ref=\"USD\"><abbr>USD</abbr><definition>1.3920 EUR"
                          "</definition><time>2009-01-02</time></unit>")
            << " 1 USD = 1.3920 EUR  (2009-01-02)";
    }

    void aDefinitionTakesTheDirectionOfItsBase()
    {
        QFETCH(QString, quote);
        QFETCH(QString, base);
        QFETCH(QByteArray, line);
        QFETCH(QString, log);
        const RateEntry entry{quote, QStringLiteral("1.3920"), base, QStringLiteral("2009-01-02")};
        QVERIFY(isAcceptableRate(entry));
        QCOMPARE(rateUnitLine(entry), line);
        QCOMPARE(rateLogLine(entry), log);
    }

    void anEntryWithoutADateWritesAnEmptyTime()
    {
        const RateConversion conversion =
            convertRateFeed("<Cube><Cube currency='USD' rate='1.1'/></Cube>");
        QCOMPARE(conversion.log, QStringList{QStringLiteral(" 1 EUR = 1.1 USD  ()")});
        QCOMPARE(unitLines(conversion.document),
                 QList<QByteArray>{"<unit ref=\"USD\"><abbr>USD</abbr><definition>1/1.1 EUR"
                                   "</definition><time></time></unit>"});
    }

    void anUnusableEntryIsSkippedButCounted_data()
    {
        QTest::addColumn<QByteArray>("cube");
        QTest::newRow("no currency") << QByteArray("<Cube rate='1.5'/>");
        QTest::newRow("no rate") << QByteArray("<Cube currency='USD'/>");
        QTest::newRow("empty rate") << QByteArray("<Cube currency='USD' rate=''/>");
        QTest::newRow("lower-case code") << QByteArray("<Cube currency='usd' rate='1.5'/>");
        QTest::newRow("two letters") << QByteArray("<Cube currency='US' rate='1.5'/>");
        QTest::newRow("four letters") << QByteArray("<Cube currency='USDX' rate='1.5'/>");
        QTest::newRow("markup in the code") << QByteArray("<Cube currency='&lt;U&gt;' rate='1'/>");
        QTest::newRow("the euro against itself") << QByteArray("<Cube currency='EUR' rate='1'/>");
        QTest::newRow("zero") << QByteArray("<Cube currency='USD' rate='0.000'/>");
        QTest::newRow("negative") << QByteArray("<Cube currency='USD' rate='-1.5'/>");
        QTest::newRow("exponent") << QByteArray("<Cube currency='USD' rate='1e3'/>");
        QTest::newRow("comma") << QByteArray("<Cube currency='USD' rate='1,5'/>");
        QTest::newRow("blank") << QByteArray("<Cube currency='USD' rate=' 1.5'/>");
        QTest::newRow("point first") << QByteArray("<Cube currency='USD' rate='.5'/>");
        QTest::newRow("point last") << QByteArray("<Cube currency='USD' rate='5.'/>");
        QTest::newRow("a fraction") << QByteArray("<Cube currency='USD' rate='1/2'/>");
        QTest::newRow("markup in the rate")
            << QByteArray("<Cube currency='USD' rate='1&lt;/definition&gt;'/>");
        QTest::newRow("date without padding")
            << QByteArray("<Cube time='2026-5-28'><Cube currency='USD' rate='1.5'/></Cube>");
        QTest::newRow("day that does not exist")
            << QByteArray("<Cube time='2026-02-30'><Cube currency='USD' rate='1.5'/></Cube>");
        QTest::newRow("markup in the date")
            << QByteArray("<Cube time='&lt;b&gt;'><Cube currency='USD' rate='1.5'/></Cube>");
        // A definition reads 255 characters of a number: these rates would
        // read as 0 and as 1E254.
        QTest::newRow("a small rate cut to zero")
            << "<Cube currency='USD' rate='0." + QByteArray(400, '0') + "1'/>";
        QTest::newRow("a large rate cut short")
            << "<Cube currency='USD' rate='1" + QByteArray(300, '0') + "'/>";
    }

    void aLongRateIsTakenWhenTheCutDropsOnlyZeros()
    {
        const RateConversion conversion = convertRateFeed("<Cube><Cube currency='USD' rate='1.25" +
                                                          QByteArray(300, '0') + "'/></Cube>");
        QCOMPARE(conversion.rateCount, 1);
        Catalogue catalogue;
        catalogue.loadFromData(R"(<units><class id="currencies"><unit id="EUR"><abbr>EUR</abbr>)"
                               R"(<base/></unit></class></units>)");
        catalogue.loadFromData(conversion.document);
        const Unit *usd = unitById(catalogue, QStringLiteral("USD"));
        QVERIFY(usd && usd->isResolved());
        QCOMPARE_CLOSE(usd->factor(), 0.8L); // 1/1.25
    }

    void anUnusableEntryIsSkippedButCounted()
    {
        QFETCH(QByteArray, cube);
        const QByteArray feed = "<Cube>" + cube + "</Cube>";
        const RateConversion conversion = convertRateFeed(feed);
        QCOMPARE(conversion.elementCount, feed.count("<Cube"));
        QCOMPARE(conversion.rateCount, 0);
        QVERIFY(conversion.log.isEmpty());
        QVERIFY(unitLines(conversion.document).isEmpty());
        QCOMPARE(conversion.document, convertRateFeed(QByteArray()).document);
    }

    void theLatestPublicationDateHoldsForTheCubesThatFollow()
    {
        const RateConversion conversion = convertRateFeed(ecbDocument(
            "<Cube currency='USD' rate='1.1'/></Cube><Cube time=''><Cube currency='JPY' "
            "rate='160'/></Cube><Cube time='2026-05-29'><Cube currency='GBP' rate='0.86'/>"));
        QCOMPARE(conversion.log,
                 (QStringList{" 1 EUR = 1.1 USD  (2026-05-28)", " 1 EUR = 160 JPY  (2026-05-28)",
                              " 1 EUR = 0.86 GBP  (2026-05-29)"}));
    }

    void anNyFrbDocumentGivesOneRatePerSeries()
    {
        const RateConversion conversion = convertRateFeed(nyFrbPublication("2026-05-29"));
        QCOMPARE(conversion.elementCount, 3);
        QCOMPARE(conversion.rateCount, 3);
        QCOMPARE(conversion.log, (QStringList{" 1 EUR = 1.1654 USD  (2026-05-29)",
                                              " 1 USD = 159.42 JPY  (2026-05-29)",
                                              " 1 GBP = 1.3478 USD  (2026-05-29)"}));
        QCOMPARE(unitLines(conversion.document),
                 (QList<QByteArray>{"<unit ref=\"USD\"><abbr>USD</abbr><definition>1/1.1654 EUR"
                                    "</definition><time>2026-05-29</time></unit>",
                                    "<unit ref=\"JPY\"><abbr>JPY</abbr><definition>1/159.42 USD"
                                    "</definition><time>2026-05-29</time></unit>",
                                    "<unit ref=\"GBP\"><abbr>GBP</abbr><definition>1.3478 USD"
                                    "</definition><time>2026-05-29</time></unit>"}));
    }

    void documentsWithoutRatesCountOnlyWhatTheyHold_data()
    {
        QTest::addColumn<QByteArray>("feed");
        QTest::addColumn<int>("elements");
        QTest::newRow("nothing") << QByteArray() << 0;
        QTest::newRow("an error page") << htmlPage("404 Not Found") << 0;
        QTest::newRow("not XML") << QByteArray("Service unavailable\n") << 0;
        QTest::newRow("an NY FRB day without series") << nyFrbWithoutSeries() << 0;
        QTest::newRow("an NY FRB series without a value")
            << nyFrbDocument({{"USD", "EUR", "2026-05-29", ""}}) << 1;
        QTest::newRow("an NY FRB series cut short")
            << nyFrbPublication("2026-05-29")
                   .left(nyFrbPublication("2026-05-29").indexOf("</frbny:Series>"))
            << 0;
        QTest::newRow("ECB cubes without currencies") << ecbWithoutCurrencies() << 2;
        QTest::newRow("a zero byte ends the document")
            << QByteArray("<Cube>") + '\0' + QByteArray("<Cube currency='USD' rate='1.1'/></Cube>")
            << 1;
    }

    void documentsWithoutRatesCountOnlyWhatTheyHold()
    {
        QFETCH(QByteArray, feed);
        QFETCH(int, elements);
        const RateConversion conversion = convertRateFeed(feed);
        QCOMPARE(conversion.elementCount, elements);
        QCOMPARE(conversion.rateCount, 0);
        QVERIFY(conversion.log.isEmpty());
        QVERIFY(unitLines(conversion.document).isEmpty());
    }

    void theNyFrbRequestNamesTheDayInItsQueryAndStatus_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("status");
        QTest::newRow("2009-01-02")
            << QDate(2009, 1, 2) << "FEXdate=2009%2D01%2D02%2000%3A00%3A00%2E0&FEXtime=1200"
            << "Getting 2009-1-2";
        QTest::newRow("2026-12-31")
            << QDate(2026, 12, 31) << "FEXdate=2026%2D12%2D31%2000%3A00%3A00%2E0&FEXtime=1200"
            << "Getting 2026-12-31";
    }

    void theNyFrbRequestNamesTheDayInItsQueryAndStatus()
    {
        QFETCH(QDate, day);
        QFETCH(QString, query);
        QFETCH(QString, status);
        QCOMPARE(nyFrbQuery(day), query);
        QCOMPARE(nyFrbProgressText(day), status);
        const QUrl url =
            nyFrbDayUrl(QUrl(QStringLiteral("https://example.org/fx/FXtoXML.cfm")), day);
        QCOMPARE(url.path(), QStringLiteral("/fx/FXtoXML.cfm"));
        QCOMPARE(QUrl::fromPercentEncoding(url.query(QUrl::FullyEncoded).toLatin1()),
                 QUrl::fromPercentEncoding(query.toLatin1()));
    }

    void aFeedAddressKeepsItsOwnQuery()
    {
        const QUrl url = nyFrbDayUrl(QUrl(QStringLiteral("http://127.0.0.1:9/fx?source=noon")),
                                     QDate(2009, 1, 2));
        QCOMPARE(QUrl::fromPercentEncoding(url.query(QUrl::FullyEncoded).toLatin1()),
                 QStringLiteral("source=noon&FEXdate=2009-01-02 00:00:00.0&FEXtime=1200"));
    }

    void theEnvironmentOverridesTheFeedAddresses()
    {
        qputenv("QUORVIX_ECB_URL", "http://127.0.0.1:9/ecb.xml");
        qputenv("QUORVIX_NYFRB_URL", "http://127.0.0.1:9/nyfrb");
        const RateFeedUrls overridden = RateFeedUrls::configured();
        qunsetenv("QUORVIX_ECB_URL");
        qunsetenv("QUORVIX_NYFRB_URL");
        QCOMPARE(overridden.ecb, QUrl(QStringLiteral("http://127.0.0.1:9/ecb.xml")));
        QCOMPARE(overridden.nyFrb, QUrl(QStringLiteral("http://127.0.0.1:9/nyfrb")));
        const RateFeedUrls built = RateFeedUrls::configured();
        QCOMPARE(built.ecb.scheme(), QStringLiteral("https"));
        QCOMPARE(built.nyFrb.scheme(), QStringLiteral("https"));
        QCOMPARE(ecbTermsOfUseUrl().scheme(), QStringLiteral("https"));
        QCOMPARE(nyFrbTermsOfUseUrl().scheme(), QStringLiteral("https"));
        QCOMPARE(rateUserAgent(), QByteArray("Quorvix/" QUORVIX_VERSION));
    }

    void savingCreatesTheFolderAndReplacesTheFileWhole()
    {
        QTemporaryDir temp;
        const QString folder = temp.filePath(QStringLiteral("a/b/Quorvix/"));
        const CurrencyFiles files = currencyFiles(StorageMode{}, QString(), folder);
        const QByteArray first = convertRateFeed(ecbPublication("2026-05-28")).document;
        QCOMPARE(saveRateFile(files, first), QString());
        // The first save has nothing to merge with: the feed's document.
        QCOMPARE(fileBytes(folder + QStringLiteral("currencies.xml")), first);
        QCOMPARE(saveRateFile(files, first), QString());
        QCOMPARE(fileBytes(folder + QStringLiteral("currencies.xml")), first);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("currencies.xml")});
    }

    void savingMergesIntoTheCurrenciesAlreadySaved()
    {
        QTemporaryDir temp;
        const QString folder = temp.filePath(QStringLiteral("Quorvix/"));
        const CurrencyFiles files = currencyFiles(StorageMode{}, QString(), folder);
        // 32 currencies of 2018, then three of a NY FRB day.
        QCOMPARE(saveRateFile(files, convertRateFeed(ecbPublication("2018-09-12")).document),
                 QString());
        QCOMPARE(saveRateFile(files, convertRateFeed(nyFrbPublication("2026-05-29")).document),
                 QString());

        auto catalogue = euroCatalogue();
        QCOMPARE(catalogue->loadFromFile(folder + QStringLiteral("currencies.xml")).message,
                 QString());
        const Category *currencies = catalogue->findCategory(QStringLiteral("currencies"));
        // EUR of the catalogue and the 32 currencies of the ECB (USD, JPY
        // and GBP among them); the NY FRB adds none.
        QCOMPARE(currencies->count(), 33);
        const auto unit = [&](const char *code) {
            return currencies->findUnit(QLatin1String(code));
        };
        // The feed's currencies take its rates and date (NY FRB, 2026-05-29).
        QCOMPARE(unit("USD")->definition(), QStringLiteral("1/1.1654 EUR"));
        QCOMPARE(unit("JPY")->definition(), QStringLiteral("1/159.42 USD"));
        QCOMPARE(unit("GBP")->definition(), QStringLiteral("1.3478 USD"));
        QCOMPARE(unit("GBP")->time(), dayCountFromDate(QDate(2026, 5, 29)));
        // Every other one keeps its rate and date (ECB, 2018-09-12).
        QCOMPARE(unit("CHF")->definition(), QStringLiteral("1/1.1277 EUR"));
        QCOMPARE(unit("CHF")->time(), dayCountFromDate(QDate(2018, 9, 12)));
        QCOMPARE(unit("CHF")->abbreviations().count(), 1);
        QCOMPARE(unit("USD")->abbreviations().count(), 1);
    }

    void theReadOnlyModeSavesNothing()
    {
        QTemporaryDir temp;
        const CurrencyFiles files =
            currencyFiles(StorageMode{.cd = true}, temp.path() + QLatin1Char('/'), QString());
        QCOMPARE(saveRateFile(files, "<units/>"), QString());
        QVERIFY(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    void aFailedSaveSaysWhyAndLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("cause");
        QTest::newRow("unknown folder") << ""
                                        << "no data folder to save currencies.xml in";
        QTest::newRow("folder under a file") << "file/Quorvix/"
                                             << "cannot create the folder";
        QTest::newRow("the file is a folder") << "occupied/"
                                              << "cannot save";
    }

    void aFailedSaveSaysWhyAndLeavesTheOldFile()
    {
        QFETCH(QString, folder);
        QFETCH(QString, cause);
        QTemporaryDir temp;
        QFile blocker(temp.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(QDir(temp.path()).mkpath(QStringLiteral("occupied/currencies.xml")));
        const QString path = folder.isEmpty() ? QString() : temp.filePath(folder);
        const QString failure = saveRateFile(
            currencyFiles(StorageMode{}, temp.path() + QLatin1Char('/'), path), "<units/>");
        QVERIFY2(failure.startsWith(cause), qPrintable(failure));
        QVERIFY(QFileInfo(temp.filePath(QStringLiteral("occupied/currencies.xml"))).isDir());
        QCOMPARE(fileBytes(temp.filePath(QStringLiteral("file"))), QByteArray());
        QVERIFY(!QFileInfo::exists(temp.filePath(QStringLiteral("currencies.xml"))));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/Quorvix/currencies.xml")));
    }

    void theDocumentMergesIntoTheCatalogueFromAJustWrittenStream()
    {
        auto catalogue = euroCatalogue();
        const QByteArray document = convertRateFeed(nyFrbPublication("2026-05-29")).document;
        QBuffer stream;
        QVERIFY(stream.open(QIODevice::ReadWrite));
        stream.write(document);
        QCOMPARE(stream.pos(), document.size());
        catalogue->loadFromStream(stream);

        const Unit *usd = unitById(*catalogue, QStringLiteral("currencies"), QStringLiteral("USD"));
        const Unit *jpy = unitById(*catalogue, QStringLiteral("currencies"), QStringLiteral("JPY"));
        const Unit *gbp = unitById(*catalogue, QStringLiteral("currencies"), QStringLiteral("GBP"));
        QVERIFY(usd && jpy && gbp);
        QVERIFY(closeTo(usd->factor(), 1 / 1.1654L));
        QVERIFY(closeTo(jpy->factor(), 1 / 159.42L / 1.1654L));
        QVERIFY(closeTo(gbp->factor(), 1.3478L / 1.1654L));
        QCOMPARE(usd->time(), dayCountFromDate(QDate(2026, 5, 29)));
        QCOMPARE(usd->abbreviation(), QStringLiteral("USD"));
    }
};

QTEST_GUILESS_MAIN(RateConversionTest)
#include "tst_rate_conversion.moc"
