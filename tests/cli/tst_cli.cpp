// quorvix-cli through the real executable.
#include "cli/CliRun.h"
#include "common/CLocaleScope.h"
#include "common/EngineFixture.h"
#include "common/FileFixture.h"
#include "common/SaveTargets.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs quorvix-cli with its standard output written straight into a file.
CliRun runCliIntoFile(const QStringList &arguments, const QByteArray &input, const QString &file)
{
    QProcess process;
    process.setStandardOutputFile(file);
    process.start(QStringLiteral(QUORVIX_BIN_DIR "/quorvix-cli"), arguments);
    if (!process.waitForStarted())
        return {-1, QString(), QStringLiteral("did not start")};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {-2, QString(), QStringLiteral("did not finish")};
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly))
        return {-4, QString(), QStringLiteral("no output file")};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -3,
            QString::fromUtf8(written.readAll()),
            QString::fromUtf8(process.readAllStandardError())};
}

const QString Length = QStringLiteral(QUORVIX_TEST_DATA "/length.xml");
const QString Misc = QStringLiteral(QUORVIX_TEST_DATA "/misc.xml");
const QString Words = QStringLiteral(QUORVIX_TEST_DATA "/words.xml");

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void convertsTheQuantityIntoTheTarget_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        const QStringList units{"--units", Length, "--units", Misc};
        QTest::newRow("feet and inches")
            << (units + QStringList{"--from", "m", "5 ft 3 in", "m"}) << "1.6002\n";
        QTest::newRow("mixed number")
            << (units + QStringList{"--from", "m", "1 1/2 in", "mm"}) << "38.1\n";
        QTest::newRow("negative quantity is no option")
            << (units + QStringList{"--from", "m", "-1 1/2 in", "in"}) << "-1.5\n";
        QTest::newRow("unit found across categories")
            << (units + QStringList{"2 h 15 min 30 s", "s"}) << "8130\n";
        QTest::newRow("target by name") << (units + QStringList{"1 mi", "foot"}) << "5280\n";
        QTest::newRow("target by abbreviation in other case")
            << (units + QStringList{"1 km", "MI"}) << "0.621371192237334\n";
        QTest::newRow("fahrenheit") << (units + QStringList{"-40 °C", "°F"}) << "-40\n";
        QTest::newRow("a difference of nearly equal values is 0")
            << (units + QStringList{"32 °F", "°C"}) << "0\n";
        QTest::newRow("double dash ends options")
            << (units + QStringList{"--from", "m", "--", "-3", "mm"}) << "-3000\n";
        QTest::newRow("all units of the category")
            << QStringList{"--units", Misc, "90 min"}
            << "5400\tsecond [s]\n90\tminute [min]\n1.5\thour [h]\n";
        // Unquoted words: the last is the target, the others the quantity.
        QTest::newRow("unquoted speed")
            << QStringList{"--units", Words, "65", "mph", "km/h"} << "104.60736\n";
        QTest::newRow("unquoted feet and inches")
            << QStringList{"--units", Words, "5", "ft", "3", "in", "m"} << "1.6002\n";
        QTest::newRow("unquoted with --from")
            << QStringList{"--units", Words, "--from", "m", "5", "ft", "3", "in", "mm"}
            << "1600.2\n";
        QTest::newRow("unquoted hours in words")
            << QStringList{"--units", Words, "2", "hours", "15", "minutes", "s"} << "8100\n";
    }

    void convertsTheQuantityIntoTheTarget()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, output);
        QCOMPARE(run.code, 0);
    }

    void aFailureEndsWithItsExitCodeAndMessage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QStringList units{"--units", Length, "--units", Misc};
        QTest::newRow("division by zero") << (units + QStringList{"--from", "m", "1/0 m", "m"}) << 1
                                          << "Floating point division by zero";
        QTest::newRow("ambiguous unit")
            << QStringList{"--units", Words, "1 pt", "pt"} << 2
            << "ambiguous unit \"pt\" in \"1 pt\": point [pt] (Length), pint [pt] (Volume)";
        QTest::newRow("ambiguous unit and no target")
            << QStringList{"--units", Words, "1 pt"} << 2 << "ambiguous unit \"pt\" in \"1 pt\"";
        QTest::newRow("empty quantity")
            << (units + QStringList{"--from", "degC", "", "K"}) << 2 << "no quantity";
        // Matches in another letter case only are taken when they are one
        // unit: a target does not pick among them.
        QTest::newRow("a case tie that a target does not settle")
            << QStringList{"--units", Words, "1 PA", "bar"} << 2
            << "ambiguous unit \"PA\" in \"1 PA\"";
        QTest::newRow("units of one category tying by case")
            << (units + QStringList{"4 MM", "m"}) << 2
            << "ambiguous unit \"MM\" in \"4 MM\": millimetre [mm] (Length), megametre [Mm] (Length)";
        QTest::newRow("no unit") << (units + QStringList{"4", "m"}) << 2 << "no unit recognised";
        QTest::newRow("unknown from")
            << (units + QStringList{"--from", "parsec", "4", "m"}) << 2 << "unknown unit parsec";
        QTest::newRow("target in other category")
            << (units + QStringList{"4 m", "s"}) << 2 << "cannot convert m (Length) into s (Time)";
        QTest::newRow("unknown option") << QStringList{"--frob"} << 2 << "unknown option --frob";
        QTest::newRow("missing value") << QStringList{"--from"} << 2 << "needs a value";
        QTest::newRow("two modes") << (units + QStringList{"--list", "4 m"}) << 2 << "choose one";
        QTest::newRow("unreadable units file")
            << QStringList{"--units", "/no/such/file.xml", "--list"} << 2 << "cannot read";
        QTest::newRow("unknown category") << (units + QStringList{"--category", "mass", "4 m", "m"})
                                          << 2 << "unknown category mass";
    }

    void aFailureEndsWithItsExitCodeAndMessage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.out, QString());
    }

    void aUnitWhoseDefinitionFailedExitsWithOneAndTheCause()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bad.xml"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(R"(<units><class id="c"><unit id="b"><abbr>b</abbr><base/></unit>
            <unit id="x"><abbr>x</abbr><definition>1/0 b</definition></unit></class></units>)");
        out.close();
        const CliRun run = runCli({"--units", file, "--from", "b", "3", "x"});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.err,
                 QStringLiteral("quorvix-cli: %1 line 2: the definition of \"x\" cannot be "
                                "resolved: Floating point division by zero\n"
                                "quorvix-cli: no value for x: Floating point division by zero\n")
                     .arg(file));
    }

    void aMalformedUnitFileIsReportedAndTheConversionGoesOn()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("units.xml"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("<units><class id=\"c\">\n<unit id=\"b\"><abbr>b</abbr><base/></unit>\n"
                  "<unit id=\"k\"><abbr>k</abbr><definition>1000 b</definition></unit>\n"
                  "</units>\n");
        out.close();
        const CliRun run = runCli({"--units", file, "--from", "b", "3 k", "b"});
        QCOMPARE(run.out, QStringLiteral("3000\n"));
        QCOMPARE(run.err, QStringLiteral("quorvix-cli: %1 line 4: mismatched tag: </units> "
                                         "where </class> was expected\n")
                              .arg(file));
        QCOMPARE(run.code, 0);
    }

    void batchGoesOnAfterAFailedLine()
    {
        const CliRun run = runCli({"--units", Length, "--units", Misc, "--batch"},
                               "5 ft 3 in\tm\n1/0 m\tm\nno tab here\n2 h\tmin\r\n");
        QCOMPARE(run.out, QStringLiteral("1.6002\nerror: Floating point division by zero\n"
                                         "error: no target unit\n120\n"));
        QCOMPARE(run.code, 1);
    }

    void listsDumpsAndSavesTheCatalogue()
    {
        CliRun run = runCli({"--units", Misc, "--list"});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.startsWith(
            QStringLiteral("time\tTime\n  s\tsecond [s]\ts\n  min\tminute [min]\tmin\n")));

        run = runCli({"--units", Misc, "--dump"});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains(
                     QStringLiteral("temperature\tdegC\tdegree Celsius [°C]\t1\t273.15\t1\t-\t-\n")),
                 qPrintable(run.out));
        run = runCli({"--units", Words, "--dump"});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains(QStringLiteral("fuel\tl100km\tlitre per 100 kilometres "
                                                 "[l/100km]\t100000000\t0\t1\t-\t-\treciprocal\n")),
                 qPrintable(run.out));
        QVERIFY(run.out.contains(
            QStringLiteral("fuel\tkml\tkilometre per litre [km/l]\t1000000\t0\t1\t-\t-\n")));
        QCOMPARE(run.out.count(QStringLiteral("reciprocal")), 1);

        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QCOMPARE(runCli({"--units", Length, "--save", saved}).code, 0);
        run = runCli({"--units", saved, "--from", "m", "5 ft 3 in", "m"});
        QCOMPARE(run.out, QStringLiteral("1.6002\n"));
        run = runCli({"--units", Length, "--save", dir.filePath(QStringLiteral("no/dir/x.xml"))});
        QCOMPARE(run.code, 1);
        QVERIFY(run.err.contains(QStringLiteral("Cannot create file")));
    }

    void aSaveIntoAPlaceThatIsNoOrdinaryFileWritesIntoIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error"); // followed by the path; empty for none
        QTest::addColumn<QString>("kindAfter");
        QTest::newRow("ordinary file") << "file" << 0 << ""
                                       << "file";
        QTest::newRow("fifo with a reader") << "fifo" << 0 << ""
                                            << "fifo";
        QTest::newRow("null device, as root") << "null" << 0 << ""
                                              << "character device";
        QTest::newRow("full device, as root") << "full" << 1 << "quorvix-cli: Cannot write file "
                                              << "character device";
        QTest::newRow("folder") << "folder" << 1 << "quorvix-cli: Cannot create file "
                                << "folder";
        QTest::newRow("link to an ordinary file") << "link to file" << 0 << ""
                                                  << "link";
        QTest::newRow("link to the null device, as root") << "link to null" << 0 << ""
                                                          << "link";
        QTest::newRow("link to standard output") << "link to output" << 0 << ""
                                                 << "link";
    }

    // Made in a temporary folder, also the links to standard output and the
    // devices, so that a save that replaced one would harm nothing.
    void aSaveIntoAPlaceThatIsNoOrdinaryFileWritesIntoIt()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        QFETCH(QString, error);
        QFETCH(QString, kindAfter);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        SaveTarget target;
        if (kind == QLatin1String("link to output")) {
            target.path = folder.filePath(QStringLiteral("stdout"));
            QVERIFY(QFile::link(QStringLiteral("/proc/self/fd/1"), target.path));
        } else {
            target = makeSaveTarget(folder, kind);
        }
        QVERIFY2(!target.path.isEmpty(), "cannot make it here (a device node needs root)");
        const QString nodeKind = fileKind(target.nodePath);
        const QByteArray document = catalogueFrom(readAll(Length))->saveToData();

        std::unique_ptr<FifoReader> reader;
        if (nodeKind == QLatin1String("fifo"))
            reader = std::make_unique<FifoReader>(target.nodePath);
        const CliRun run = runCli({"--units", Length, "--save", target.path});
        if (error.isEmpty())
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(run.err.startsWith(error + target.path), qPrintable(run.err));
        QCOMPARE(run.code, code);
        QCOMPARE(run.out.toUtf8(),
                 kind == QLatin1String("link to output") ? document : QByteArray());
        QCOMPARE(fileKind(target.path), kindAfter);
        if (!target.nodePath.isEmpty())
            QCOMPARE(fileKind(target.nodePath), nodeKind);
        if (reader)
            QCOMPARE(reader->received(), document);
        if (!target.contentPath.isEmpty())
            QCOMPARE(readAll(target.contentPath), document);
    }

    void theTargetsCategorySettlesATie_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("output");
        QTest::newRow("point in millimetres") << "1 pt"
                                              << "mm"
                                              << "0.352777777777778\n";
        QTest::newRow("pint in litres") << "1 pt"
                                        << "l"
                                        << "0.473176473\n";
    }

    void theTargetsCategorySettlesATie()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, target);
        QFETCH(QString, output);
        CliRun run = runCli({"--units", Words, quantity, target});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, output);
        QCOMPARE(run.code, 0);
        run = runCli({"--units", Words, "--batch"}, (quantity + '\t' + target + '\n').toUtf8());
        QCOMPARE(run.out, output);
        QCOMPARE(run.code, 0);
    }

    void shippedSymbolsConvertInEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("output");
        const struct
        {
            const char *quantity;
            const char *target;
            const char *output;
        } conversions[] = {
            {"65 mph", "km/h", "104.60736"}, {"3 t", "kg", "3000"},
            {"2 h 15 min", "s", "8100"},     {"1 Pa", "bar", "0.00001"},
            {"100 kn", "km/h", "185.2"},     {"30 s", "ms", "30000"},
            {"1 t", "kg", "1000"},           {"1 ms", "s", "0.001"},
            {"1 PS", "W", "735.49875"},      {"5 ft 3 in", "m", "1.6002"},
            {"1.5 km", "m", "1500"},         {"5ft3in", "cm", "160.02"},
        };
        for (const char *locale : {"C", GermanLocale}) {
            for (const auto &c : conversions)
                QTest::addRow("%s under %s", c.quantity, locale)
                    << QString::fromLatin1(locale) << QString::fromUtf8(c.quantity)
                    << QString::fromUtf8(c.target) << QString::fromUtf8(c.output) + '\n';
        }
        // A difference of nearly equal values is 0, not rounding noise.
        QTest::newRow("32 °F in °C")
            << "C" << QStringLiteral("32 °F") << QStringLiteral("°C") << "0\n";
        QTest::newRow("1 m -100 cm") << "C"
                                     << "1 m -100 cm"
                                     << "m"
                                     << "0\n";
    }

    // Without --units the shipped catalogue beside the executable is read.
    void shippedSymbolsConvertInEveryLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, quantity);
        QFETCH(QString, target);
        QFETCH(QString, output);
        const CliRun run = runCli({quantity, target}, QByteArray(), qPrintable(locale));
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, output);
        QCOMPARE(run.code, 0);
    }

    // Its output is for scripts: "." in every locale, read and written.
    void aGermanLocaleKeepsThePointInEveryMode()
    {
        const CLocaleScope probe(GermanLocale);
        QVERIFY2(probe.isActive(), "locale de_DE.UTF-8 missing: run scripts/deps.sh");

        CliRun run = runCli({"--units", Words, "1.5 km"}, QByteArray(), GermanLocale);
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.startsWith(QStringLiteral("1500\tMeter [m]\n1.5\tKilometer [km]\n")),
                 qPrintable(run.out));
        QVERIFY(run.out.contains(QStringLiteral("\n0.0015\tmegametre [Mm]\n")));
        QVERIFY(!run.out.contains(QLatin1Char(',')));

        run = runCli({"--units", Words, "--batch"}, "5 ft 3 in\tm\n8 l/100km\tmpg\n1,5 km\tm\n",
                     GermanLocale);
        // A decimal comma is not read here: the line says so, never 0.
        QCOMPARE(run.out, QStringLiteral("1.6002\n29.4018229166667\n"
                                         "error: cannot read \"1,5\" in \"1,5 km\"\n"));
        QCOMPARE(run.code, 1);

        run = runCli({"--units", Words, "--dump"}, QByteArray(), GermanLocale);
        QVERIFY2(run.out.contains(QStringLiteral("length\tft\tFuß [ft]\t0.3048\t0\t1\t-\t-\n")),
                 qPrintable(run.out));
        QVERIFY(run.out.contains(
            QStringLiteral("temperature\tdegC\tGrad Celsius [°C]\t1\t273.15\t1\t-\t-\n")));
    }

    void theOutputIsWholeInAPipeAndInAFile_data()
    {
        QByteArray manyLines;
        QString manyResults;
        for (int i = 0; i < 20000; ++i) {
            manyLines += QByteArray::number(i) + " m\tm\n";
            manyResults += QString::number(i) + QLatin1Char('\n');
        }
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        QTest::newRow("a long batch") << QStringList{"--units", Length, "--batch"} << manyLines
                                      << manyResults << 0 << QString();
        QTest::newRow("a long batch ending in an error")
            << QStringList{"--units", Length, "--batch"} << manyLines + "1 zz\tm\n"
            << manyResults + "error: cannot read \"zz\" in \"1 zz\"\n"
            << 1 << QString();
        QTest::newRow("one conversion")
            << QStringList{"--units", Length, "5 ft 3 in", "m"} << QByteArray()
            << QStringLiteral("1.6002\n") << 0 << QString();
        QTest::newRow("an unknown unit") << QStringList{"--units", Length, "5 zz", "m"}
                                         << QByteArray() << QStringLiteral("") << 2
                                         << QStringLiteral("quorvix-cli: cannot read \"zz\" in "
                                                           "\"5 zz\"\n");
        QTest::newRow("help") << QStringList{"--help"} << QByteArray() << QString() << 0
                              << QString();
    }

    // The program ends without tearing its catalogue down; what it printed
    // reaches a pipe and a file whole, with the same exit code.
    void theOutputIsWholeInAPipeAndInAFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, output);
        QFETCH(int, code);
        QFETCH(QString, error);
        const CliRun piped = runCli(arguments, input);
        QTemporaryDir dir;
        const CliRun filed = runCliIntoFile(arguments, input, dir.filePath(QStringLiteral("out")));
        QCOMPARE(piped.code, code);
        QCOMPARE(filed.code, code);
        if (!output.isNull()) // help: its text is checked elsewhere
            QCOMPARE(piped.out, output);
        QCOMPARE(filed.out, piped.out);
        QCOMPARE(piped.err, error);
        QCOMPARE(filed.err, error);
    }

    void helpExitsWithZero()
    {
        const CliRun run = runCli({"--help"});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.startsWith(QStringLiteral("Usage: quorvix-cli")));
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
