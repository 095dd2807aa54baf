// quorvix-cli --update-rates as a real process against a feed server on
// 127.0.0.1, with the user's data folder in a temporary folder.
#include "FeedServer.h"
#include "RateFolder.h"
#include "common/FullDisk.h"
#include "common/SaveTargets.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The outcome of one CLI run: its exit code or a negative value from runCli, both output streams
// and the time taken.
struct Run
{
    // The exit code, or -1 if the program did not start, -2 if it outlived the time limit and was
    // killed, and -3 if it crashed.
    int code;
    QString out;
    QString err;
    // Milliseconds from the start to the finish, or to the kill.
    qint64 msecs;
};

// What --update-rates ecb prints for tests/data/ecb's 2018-09-12
// publication: its 32 rates as the ECB published them, in its order.
const char EcbLog20180912[] = " 1 EUR = 1.1585 USD  (2018-09-12)\n"
                              " 1 EUR = 129.13 JPY  (2018-09-12)\n"
                              " 1 EUR = 1.9558 BGN  (2018-09-12)\n"
                              " 1 EUR = 25.590 CZK  (2018-09-12)\n"
                              " 1 EUR = 7.4594 DKK  (2018-09-12)\n"
                              " 1 EUR = 0.89028 GBP  (2018-09-12)\n"
                              " 1 EUR = 325.73 HUF  (2018-09-12)\n"
                              " 1 EUR = 4.3099 PLN  (2018-09-12)\n"
                              " 1 EUR = 4.6380 RON  (2018-09-12)\n"
                              " 1 EUR = 10.4740 SEK  (2018-09-12)\n"
                              " 1 EUR = 1.1277 CHF  (2018-09-12)\n"
                              " 1 EUR = 132.10 ISK  (2018-09-12)\n"
                              " 1 EUR = 9.6328 NOK  (2018-09-12)\n"
                              " 1 EUR = 7.4350 HRK  (2018-09-12)\n"
                              " 1 EUR = 80.1609 RUB  (2018-09-12)\n"
                              " 1 EUR = 7.3781 TRY  (2018-09-12)\n"
                              " 1 EUR = 1.6268 AUD  (2018-09-12)\n"
                              " 1 EUR = 4.7859 BRL  (2018-09-12)\n"
                              " 1 EUR = 1.5137 CAD  (2018-09-12)\n"
                              " 1 EUR = 7.9588 CNY  (2018-09-12)\n"
                              " 1 EUR = 9.0934 HKD  (2018-09-12)\n"
                              " 1 EUR = 17174.76 IDR  (2018-09-12)\n"
                              " 1 EUR = 4.1524 ILS  (2018-09-12)\n"
                              " 1 EUR = 83.6705 INR  (2018-09-12)\n"
                              " 1 EUR = 1307.37 KRW  (2018-09-12)\n"
                              " 1 EUR = 22.1760 MXN  (2018-09-12)\n"
                              " 1 EUR = 4.8037 MYR  (2018-09-12)\n"
                              " 1 EUR = 1.7772 NZD  (2018-09-12)\n"
                              " 1 EUR = 62.640 PHP  (2018-09-12)\n"
                              " 1 EUR = 1.5945 SGD  (2018-09-12)\n"
                              " 1 EUR = 37.981 THB  (2018-09-12)\n"
                              " 1 EUR = 17.4368 ZAR  (2018-09-12)\n";

// The user's currencies.xml after the NY FRB day of nyFrbPublication(): the
// file format of the shipped data/currencies.xml with the day's three
// rates, each against the currency the feed quotes it in.
const char NyFrbFile20260529[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<units xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"rovudaruvadaz1.xsd\">\r\n"
    "<class ref=\"currencies\">\r\n"
    "<unit ref=\"USD\"><abbr>USD</abbr><definition>1/1.1654 EUR</definition>"
    "<time>2026-05-29</time></unit>\r\n"
    "<unit ref=\"JPY\"><abbr>JPY</abbr><definition>1/159.42 USD</definition>"
    "<time>2026-05-29</time></unit>\r\n"
    "<unit ref=\"GBP\"><abbr>GBP</abbr><definition>1.3478 USD</definition>"
    "<time>2026-05-29</time></unit>\r\n"
    "</class>\r\n"
    "</units>\r\n";

} // namespace

class RatesCliTest : public QObject
{
    Q_OBJECT

private:
    // A new temporary folder per test serves as the data home, so every test starts without a user
    // rate file.
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<FeedServer> m_server;

    // The user rate file that the CLI reads and writes beneath the data home.
    QString rateFile() const { return m_temp->filePath(QStringLiteral("Quorvix/currencies.xml")); }

    // Runs quorvix-cli while this process's event loop serves the feeds;
    // its standard output goes into outputFile when one is given.
    Run runCli(const QStringList &arguments, const QString &outputFile = QString(),
               int limitMs = 60000)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The C locale keeps system messages such as "No space left on device" in English.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        // XDG_DATA_HOME puts the CLI's data folder in the temporary folder instead of the user's
        // own.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_temp->path());
        // These two variables point both feeds at the test server in this process.
        environment.insert(QStringLiteral("QUORVIX_ECB_URL"),
                           m_server->url(QStringLiteral("/eurofxref-daily.xml")).toString());
        environment.insert(QStringLiteral("QUORVIX_NYFRB_URL"),
                           m_server->url(QStringLiteral("/FXtoXML.cfm")).toString());
        QProcess process;
        process.setProcessEnvironment(environment);
        if (!outputFile.isEmpty())
            process.setStandardOutputFile(outputFile);
        // Waiting on the spy spins this process's event loop so the server can answer;
        // waitForFinished would block that loop while the CLI waits on its request.
        QSignalSpy finished(&process, &QProcess::finished);
        QElapsedTimer clock;
        clock.start();
        process.start(QStringLiteral(QUORVIX_BIN_DIR "/quorvix-cli"), arguments);
        if (!process.waitForStarted())
            return {-1, QString(), QStringLiteral("did not start"), 0};
        // Standard input is closed at once, so the CLI finds it empty instead of waiting on it.
        process.closeWriteChannel();
        if (!finished.wait(limitMs)) {
            // A run past the limit is killed and reaped, so no process outlives the test.
            process.kill();
            process.waitForFinished();
            return {-2, QString(), QStringLiteral("did not finish"), clock.elapsed()};
        }
        // A crash has no meaningful exit code, so it is mapped to -3.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -3,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError()), clock.elapsed()};
    }

    // Writes OldRateFile into the data folder so that a test can check it survives a failure.
    void writeOldFile() { QVERIFY(writeOldRateFile(m_temp->filePath(QStringLiteral("Quorvix")))); }

private slots:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<FeedServer>();
        QVERIFY(m_server->listen());
    }

    // The server goes before the temporary folder, the reverse of the order in init.
    void cleanup()
    {
        m_server.reset();
        m_temp.reset();
    }

    void anEcbUpdateSavesTheRatesThatTheConverterThenUses()
    {
        m_server->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
        // The update prints one log line per rate in the feed's order, matching EcbLog20180912
        // exactly.
        const Run update = runCli({"--update-rates", "ecb"});
        QCOMPARE(update.err, QString());
        QCOMPARE(update.code, 0);
        QCOMPARE(update.out, QString::fromLatin1(EcbLog20180912));

        const QByteArray file = fileBytes(rateFile());
        QCOMPARE(file.count("<unit "), 32);
        // All 32 units carry the publication date, each on its own CRLF-ended line.
        QCOMPARE(file.count("<time>2018-09-12</time></unit>\r\n"), 32);

        // A second process reads the saved file, so 1 EUR converts at the updated 1.1585.
        const Run convert = runCli({"1 EUR", "USD"});
        QCOMPARE(convert.err, QString());
        QCOMPARE(convert.out, QStringLiteral("1.1585\n"));
        QCOMPARE(convert.code, 0);
    }

    void ratesWhoseLinesCannotBeWrittenEndWithOne()
    {
        QVERIFY2(QFileInfo::exists(QStringLiteral("/dev/full")), "/dev/full is missing");
        m_server->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
        // Opening /dev/full works but every write to it fails with ENOSPC, so only the printing
        // fails.
        const Run update = runCli({"--update-rates", "ecb"}, QStringLiteral("/dev/full"));
        QCOMPARE(update.err, QStringLiteral("quorvix-cli: cannot write to standard output: "
                                            "No space left on device\n"));
        // A failed write to standard output ends with 1 even though the rates were updated.
        QCOMPARE(update.code, 1);
        // The rates themselves were saved.
        QCOMPARE(fileBytes(rateFile()).count("<unit "), 32);
    }

    void anNyFrbUpdateWalksBackFromTheGivenDay()
    {
        m_server->setHandler([](const FeedRequest &request) {
            // Only the query for 2026-05-29 gets rates; the later days in the walk lack series.
            const bool friday =
                request.decodedQuery.startsWith(QLatin1String("FEXdate=2026-05-29"));
            return FeedAnswer::xml(friday ? nyFrbPublication("2026-05-29") : nyFrbWithoutSeries());
        });
        const Run update = runCli({"--update-rates", "nyfrb", "--date", "2026-06-01"});
        QCOMPARE(update.err, QString());
        QCOMPARE(update.code, 0);
        // Each line quotes its pair as the feed does: EUR in USD, USD in JPY and GBP in USD.
        QCOMPARE(update.out, QStringLiteral(" 1 EUR = 1.1654 USD  (2026-05-29)\n"
                                            " 1 USD = 159.42 JPY  (2026-05-29)\n"
                                            " 1 GBP = 1.3478 USD  (2026-05-29)\n"));
        // Going back from June 1 to May 29 takes four requests.
        QCOMPARE(m_server->requests().size(), 4);
        QCOMPARE(m_server->requests().first().decodedQuery,
                 QStringLiteral("FEXdate=2026-06-01 00:00:00.0&FEXtime=1200"));
        QCOMPARE(fileBytes(rateFile()), QByteArray(NyFrbFile20260529));

        const Run convert = runCli({"1 GBP", "USD"});
        // GBP is saved as 1.3478 USD, so 1 GBP converts to exactly that.
        QCOMPARE(convert.out, QStringLiteral("1.3478\n"));
    }

    void anNyFrbUpdateKeepsEveryOtherCurrencysRate_data()
    {
        QTest::addColumn<bool>("earlierEcbUpdate");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("euros");
        // 100 / rate: the shipped data/currencies.xml (ECB, 2026-05-28: CHF
        // 0.9167, SEK 10.8215) and tests/data/ecb 2018-09-12 (CHF 1.1277,
        // SEK 10.4740).
        QTest::newRow("CHF over the shipped rates") << false << "100 CHF"
                                                    << "109.086942293008";
        QTest::newRow("SEK over the shipped rates") << false << "100 SEK"
                                                    << "9.24086309661322";
        QTest::newRow("CHF after an ECB update") << true << "100 CHF"
                                                 << "88.6760663296976";
        QTest::newRow("SEK after an ECB update") << true << "100 SEK"
                                                 << "9.54745083062822";
    }

    void anNyFrbUpdateKeepsEveryOtherCurrencysRate()
    {
        QFETCH(bool, earlierEcbUpdate);
        QFETCH(QString, quantity);
        QFETCH(QString, euros);
        // The optional earlier ECB update replaces the shipped rates, giving a second baseline for
        // CHF and SEK.
        if (earlierEcbUpdate) {
            m_server->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
            QCOMPARE(runCli({"--update-rates", "ecb"}).code, 0);
        }
        // The value before the NY FRB update; the same value after it shows that CHF and SEK kept
        // their rates.
        QCOMPARE(runCli({quantity, "EUR"}).out, euros + QLatin1Char('\n'));

        // A NY FRB day of three currencies: USD, JPY and GBP.
        m_server->answerAlways(FeedAnswer::xml(nyFrbPublication("2026-05-29")));
        // This publication names only USD, JPY and GBP, so the CHF and SEK conversions must come
        // out as before.
        const Run update = runCli({"--update-rates", "nyfrb", "--date", "2026-05-29"});
        QCOMPARE(update.err, QString());
        QCOMPARE(update.code, 0);

        const Run convert = runCli({quantity, "EUR"});
        QCOMPARE(convert.err, QString());
        QCOMPARE(convert.out, euros + QLatin1Char('\n'));
        QCOMPARE(convert.code, 0);
        // The feed's own rates are in force: 1 EUR = 1.1654 USD.
        QCOMPARE(runCli({"1 EUR", "USD"}).out, QStringLiteral("1.1654\n"));
    }

    void anEmptyUserFileKeepsTheShippedRatesAndSaysSo()
    {
        // The data folder is made by hand, since no update has created it.
        QVERIFY(QDir(m_temp->path()).mkpath(QStringLiteral("Quorvix")));
        QFile empty(rateFile());
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        const Run convert = runCli({"100 CHF", "EUR"});
        // 109.086942293008 is the shipped CHF rate (100 / 0.9167), so the empty user file was
        // passed over.
        QCOMPARE(convert.out, QStringLiteral("109.086942293008\n"));
        QCOMPARE(convert.err,
                 QStringLiteral("quorvix-cli: %1: the file is empty\n").arg(rateFile()));
        // The empty file is reported but is no error: the exit code stays 0.
        QCOMPARE(convert.code, 0);
    }

    void aFailedUpdateExitsWithItsCauseAndKeepsTheFile_data()
    {
        QTest::addColumn<FeedAnswer>("answer");
        QTest::addColumn<QString>("cause");
        QTest::newRow("not found") << FeedAnswer::notFound() << "HTTP 404";
        QTest::newRow("no currencies")
            << FeedAnswer::xml(ecbWithoutCurrencies()) << "no exchange rates in the answer";
        QTest::newRow("3 MiB") << FeedAnswer::xml(QByteArray(3 * 1024 * 1024, 'x'))
                               << "answer too large";
        // The CLI's own idle limit is 15 s, longer than in the in-process tests.
        QTest::newRow("silence") << FeedAnswer{200, {}, {}, FeedAnswer::Silence}
                                 << "timed out (15 s without progress)";
    }

    void aFailedUpdateExitsWithItsCauseAndKeepsTheFile()
    {
        QFETCH(FeedAnswer, answer);
        QFETCH(QString, cause);
        writeOldFile();
        m_server->answerAlways(answer);
        const Run update = runCli({"--update-rates", "ecb"});
        QCOMPARE(update.code, 1);
        QVERIFY2(update.err.contains(cause), qPrintable(update.err));
        QCOMPARE(update.out, QString());
        // 35 s is well below runCli's 60 s limit, so the update's own limits ended the run.
        QVERIFY2(update.msecs < 35000, qPrintable(QString::number(update.msecs)));
        QCOMPARE(fileBytes(rateFile()), OldRateFile);
        // Only currencies.xml is left: a failed update leaves no other file in the folder.
        QCOMPARE(QDir(m_temp->filePath(QStringLiteral("Quorvix"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("currencies.xml")});
    }

    void asRootAnUpdateOnAFullDiskExitsWithTheCauseAndKeepsTheFile()
    {
        // FullDisk makes the data folder itself the full disk; writeOldFile writes into it before
        // fill() takes the remaining space.
        FullDisk disk(m_temp->filePath(QStringLiteral("Quorvix")));
        QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
        writeOldFile();
        QVERIFY(disk.fill());
        m_server->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
        const Run update = runCli({"--update-rates", "ecb"});
        QCOMPARE(update.code, 1);
        // The text starts by saying that no rates were saved and ends with the file name and the
        // disk-full cause.
        QVERIFY2(update.err.startsWith(QStringLiteral("quorvix-cli: no exchange rates saved: "
                                                      "cannot save ")) &&
                     update.err.endsWith(QStringLiteral("currencies.xml: The disk is full\n")),
                 qPrintable(update.err));
        QCOMPARE(fileBytes(rateFile()), OldRateFile);
        QCOMPARE(QDir(m_temp->filePath(QStringLiteral("Quorvix"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("currencies.xml")});
    }

    void aCurrencyFileThatIsNoRegularFileIsPassedOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo without a writer") << "fifo";
        QTest::newRow("link to /dev/zero") << "/dev/zero";
        QTest::newRow("link to /dev/urandom") << "/dev/urandom";
    }

    // Run with a time limit: a reader that waited for the FIFO's writer or
    // read the device to its end would not finish.
    void aCurrencyFileThatIsNoRegularFileIsPassedOver()
    {
        QFETCH(QString, kind);
        QVERIFY(QDir(m_temp->path()).mkpath(QStringLiteral("Quorvix")));
        // makeFifo makes a named pipe with no writer, which an ordinary open for reading would
        // wait on.
        if (kind == QLatin1String("fifo"))
            QVERIFY(makeFifo(rateFile()));
        else
            QVERIFY(QFile::link(kind, rateFile()));
        // A 15 s limit instead of the default 60 s makes a hang fail quickly.
        const Run convert = runCli({"1 m", "ft"}, QString(), 15000);
        QCOMPARE(convert.code, 0);
        // 1 m = 1/0.3048 ft (the international foot, NIST SP 811 B.9).
        QCOMPARE(convert.out, QStringLiteral("3.28083989501312\n"));
        // The file is named and passed over, and the conversion itself still ends with code 0.
        QCOMPARE(convert.err, "quorvix-cli: " + rateFile() +
                                  ": the file cannot be read: it is not a regular file\n");
    }

    void aMistakenCommandIsAUsageError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown feed") << QStringList{"--update-rates", "imf"};
        QTest::newRow("no feed") << QStringList{"--update-rates"};
        // A date is refused for the ECB feed, here given in the option=value form.
        QTest::newRow("date for the ECB") << QStringList{"--update-rates=ecb", "--date=2026-06-01"};
        // 30 February is no real day.
        QTest::newRow("no such day")
            << QStringList{"--update-rates", "nyfrb", "--date", "2026-02-30"};
        // The date must be zero-padded as YYYY-MM-DD.
        QTest::newRow("day unpadded")
            << QStringList{"--update-rates", "nyfrb", "--date", "2026-6-1"};
        // An update cannot be combined with a conversion.
        QTest::newRow("with a conversion") << QStringList{"--update-rates", "ecb", "1 EUR"};
    }

    void aMistakenCommandIsAUsageError()
    {
        QFETCH(QStringList, arguments);
        writeOldFile();
        const Run run = runCli(arguments);
        // Usage errors exit with 2, apart from the 1 of a failed update.
        QCOMPARE(run.code, 2);
        QVERIFY(run.err.startsWith(QLatin1String("quorvix-cli: ")));
        // The command is rejected before any request is made, and the old file stays as it was.
        QVERIFY(m_server->requests().isEmpty());
        QCOMPARE(fileBytes(rateFile()), OldRateFile);
    }

    void theHelpNamesTheCommand()
    {
        const Run run = runCli({"--help"});
        QCOMPARE(run.code, 0);
        // The help must show the usage line and the variable for the ECB address.
        QVERIFY(run.out.contains(
            QLatin1String("quorvix-cli --update-rates ecb|nyfrb [--date YYYY-MM-DD]")));
        QVERIFY(run.out.contains(QLatin1String("QUORVIX_ECB_URL")));
    }
};

// QTEST_GUILESS_MAIN gives main a QCoreApplication, so the event loop the feed server needs exists
// without a GUI.
QTEST_GUILESS_MAIN(RatesCliTest)
#include "tst_rates_cli.moc"
