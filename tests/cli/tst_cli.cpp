// quorvix-cli through the real executable.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int code;
    QString out;
    QString err;
};

Run runCli(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVIX_BIN_DIR "/quorvix-cli"), arguments);
    if (!process.waitForStarted())
        return {-1, QString(), QStringLiteral("did not start")};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {-2, QString(), QStringLiteral("did not finish")};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -3,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

const QString Length = QStringLiteral(QUORVIX_TEST_DATA "/length.xml");
const QString Misc = QStringLiteral(QUORVIX_TEST_DATA "/misc.xml");

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void converts_data()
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
        QTest::newRow("empty quantity")
            << (units + QStringList{"--from", "degC", "", "K"}) << "273.15\n";
        QTest::newRow("double dash ends options")
            << (units + QStringList{"--from", "m", "--", "-3", "mm"}) << "-3000\n";
        QTest::newRow("all units of the category")
            << QStringList{"--units", Misc, "90 min"}
            << "5400\tsecond [s]\n90\tminute [min]\n1.5\thour [h]\n";
    }

    void converts()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        const Run run = runCli(arguments);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, output);
        QCOMPARE(run.code, 0);
    }

    void failsWithItsExitCode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QStringList units{"--units", Length, "--units", Misc};
        QTest::newRow("division by zero") << (units + QStringList{"--from", "m", "1/0 m", "m"}) << 1
                                          << "Floating point division by zero";
        QTest::newRow("ambiguous unit")
            << (units + QStringList{"4 MM", "m"}) << 2 << "megametre [Mm]";
        QTest::newRow("no unit") << (units + QStringList{"4", "m"}) << 2 << "no unit recognised";
        QTest::newRow("unknown from")
            << (units + QStringList{"--from", "parsec", "4", "m"}) << 2 << "unknown unit parsec";
        QTest::newRow("target in other category")
            << (units + QStringList{"4 m", "s"}) << 2 << "unknown unit s";
        QTest::newRow("unknown option") << QStringList{"--frob"} << 2 << "unknown option --frob";
        QTest::newRow("missing value") << QStringList{"--from"} << 2 << "needs a value";
        QTest::newRow("two modes") << (units + QStringList{"--list", "4 m"}) << 2 << "choose one";
        QTest::newRow("unreadable units file")
            << QStringList{"--units", "/no/such/file.xml", "--list"} << 2 << "cannot read";
        QTest::newRow("unknown category") << (units + QStringList{"--category", "mass", "4 m", "m"})
                                          << 2 << "unknown category mass";
    }

    void failsWithItsExitCode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Run run = runCli(arguments);
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.out, QString());
    }

    void recursiveDefinitionExitsWithOne()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bad.xml"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(R"(<units><class id="c"><unit id="b"><abbr>b</abbr><base/></unit>
            <unit id="x"><abbr>x</abbr><definition>1/0 b</definition></unit></class></units>)");
        out.close();
        const Run run = runCli({"--units", file, "--from", "b", "3", "x"});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.err, QStringLiteral("quorvix-cli: Recursive definition\n"));
    }

    void batchGoesOnAfterAFailedLine()
    {
        const Run run = runCli({"--units", Length, "--units", Misc, "--batch"},
                               "5 ft 3 in\tm\n1/0 m\tm\nno tab here\n2 h\tmin\r\n");
        QCOMPARE(run.out, QStringLiteral("1.6002\nerror: Floating point division by zero\n"
                                         "error: no target unit\n120\n"));
        QCOMPARE(run.code, 1);
    }

    void listsDumpsAndSaves()
    {
        Run run = runCli({"--units", Misc, "--list"});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.startsWith(
            QStringLiteral("time\tTime\n  s\tsecond [s]\ts\n  min\tminute [min]\tmin\n")));

        run = runCli({"--units", Misc, "--dump"});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains(
                     QStringLiteral("temperature\tdegC\tdegree Celsius [°C]\t1\t273.15\t1\t-\n")),
                 qPrintable(run.out));

        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QCOMPARE(runCli({"--units", Length, "--save", saved}).code, 0);
        run = runCli({"--units", saved, "--from", "m", "5 ft 3 in", "m"});
        QCOMPARE(run.out, QStringLiteral("1.6002\n"));
        run = runCli({"--units", Length, "--save", dir.filePath(QStringLiteral("no/dir/x.xml"))});
        QCOMPARE(run.code, 1);
        QVERIFY(run.err.contains(QStringLiteral("Cannot create file")));
    }

    void helpExitsWithZero()
    {
        const Run run = runCli({"--help"});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.startsWith(QStringLiteral("Usage: quorvix-cli")));
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
