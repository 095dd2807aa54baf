// quorvix-cli's exit codes and messages when its output cannot be written,
// when a unit has no value, and what its error lines show of the input.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

struct Run
{
    int code;
    QByteArray out;
    QString err;
};

const QString Cli = QStringLiteral(QUORVIX_BIN_DIR "/quorvix-cli");
const QString Length = QStringLiteral(QUORVIX_TEST_DATA "/length.xml");
const QString Failing = QStringLiteral(QUORVIX_TEST_DATA "/failing.xml");
const QString RatesMissing = QStringLiteral(QUORVIX_TEST_DATA "/rates_missing.xml");

// Runs the program to its end, its standard output into outputFile when
// one is given.
Run run(const QString &program, const QStringList &arguments, const QByteArray &input = {},
        const QString &outputFile = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    // A group of its own, so that a run that does not end is ended whole,
    // a shell's pipeline included.
    process.setChildProcessModifier([] { ::setsid(); });
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {-1, {}, QStringLiteral("did not start")};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        ::kill(-pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
        return {-2, {}, QStringLiteral("did not finish")};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -3,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

// Runs a shell script with quorvix-cli as $0 and the arguments after it.
Run runShell(const QString &script, const QStringList &arguments)
{
    return run(QStringLiteral("/bin/sh"), QStringList{"-c", script, Cli} + arguments);
}

} // namespace

class CliExitsTest : public QObject
{
    Q_OBJECT

private slots:
    void aFailedWriteToStandardOutputExitsWithOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("conversion") << QStringList{"--units", Length, "1 m", "ft"} << QByteArray();
        QTest::newRow("every unit") << QStringList{"--units", Length, "1 m"} << QByteArray();
        QTest::newRow("list") << QStringList{"--units", Length, "--list"} << QByteArray();
        QTest::newRow("dump") << QStringList{"--units", Length, "--dump"} << QByteArray();
        QTest::newRow("batch") << QStringList{"--units", Length, "--batch"}
                               << QByteArray("1 m\tft\n2 m\tft\n");
        QTest::newRow("help") << QStringList{"--help"} << QByteArray();
    }

    void aFailedWriteToStandardOutputExitsWithOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QVERIFY2(QFileInfo::exists(QStringLiteral("/dev/full")), "/dev/full is missing");
        const Run result = run(Cli, arguments, input, QStringLiteral("/dev/full"));
        QCOMPARE(result.code, 1);
        QVERIFY2(result.err.endsWith(QLatin1String(
                     "quorvix-cli: cannot write to standard output: No space left on device\n")),
                 qPrintable(result.err));
    }

    void aClosedStandardOutputExitsWithOne()
    {
        const Run result =
            runShell(QStringLiteral("exec \"$0\" \"$@\" >&-"), {"--units", Length, "1 m", "ft"});
        QCOMPARE(result.code, 1);
        QVERIFY2(result.err.endsWith(QLatin1String(
                     "quorvix-cli: cannot write to standard output: Bad file descriptor\n")),
                 qPrintable(result.err));
    }

    // With SIGPIPE ignored the writes after the reader has gone fail; the
    // batch stops there instead of reading its endless input.
    void aBatchStopsAtTheFirstFailedWrite()
    {
        const Run result = runShell(
            QStringLiteral("trap '' PIPE; yes '1 m\tft' | { \"$0\" --units \"$1\" --batch; "
                           "echo \"exit $?\" >&2; } | head -n 1"),
            {Length});
        // 1 m is 1/0.3048 ft (the international foot, NIST SP 811 B.8).
        QCOMPARE(result.out, QByteArray("3.28083989501312\n"));
        QVERIFY2(result.err.contains(QLatin1String(
                     "quorvix-cli: cannot write to standard output: Broken pipe\nexit 1\n")),
                 qPrintable(result.err));
    }

    void aUnitWithoutARateSaysSoBothWays_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("into it") << QStringList{"1 EUR", "GBP"};
        QTest::newRow("out of it") << QStringList{"1 GBP", "EUR"};
        QTest::newRow("out of it, named with --from") << QStringList{"--from", "GBP", "1", "EUR"};
        QTest::newRow("into every unit") << QStringList{"--from", "GBP", "1"};
    }

    void aUnitWithoutARateSaysSoBothWays()
    {
        QFETCH(QStringList, arguments);
        const Run result = run(Cli, QStringList{"--units", RatesMissing} + arguments);
        QCOMPARE(result.err, QStringLiteral("quorvix-cli: no rate for GBP\n"));
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.code, 1);
    }

    void theDumpListsEveryUnitWhenOneFailed()
    {
        const Run result = run(Cli, {"--units", Failing, "--dump"});
        QCOMPARE(result.out, QByteArray("c\tb\t [b]\t1\t0\t1\t-\t-\n"
                                        "c\tx\t [x]\t0\t0\t0\t-\t-\n"
                                        "c\tk\t [k]\t2\t0\t1\t-\t-\n"));
        QVERIFY2(result.err.endsWith(
                     QLatin1String("quorvix-cli: c x: Floating point division by zero\n")),
                 qPrintable(result.err));
        QVERIFY2(!result.err.contains(QLatin1String("Recursive")), qPrintable(result.err));
        QCOMPARE(result.code, 0);
    }

    void batchErrorLinesShowControlCharactersEscaped_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("escape sequence in the quantity")
            << QByteArray("1 \x1b[2Jzz\tft") << QByteArray("1 \\x1b[2Jzz");
        QTest::newRow("bell in the target") << QByteArray("1 m\tf\x07t") << QByteArray("f\\x07t");
        QTest::newRow("C1 control in the target")
            << QByteArray("1 m\tf\xc2\x9bt") << QByteArray("f\\x9bt");
        QTest::newRow("a tab after the target")
            << QByteArray("1 m\tft\tx") << QByteArray("ft\\x09x");
    }

    void batchErrorLinesShowControlCharactersEscaped()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, shown);
        const Run result = run(Cli, {"--units", Length, "--batch"}, line + "\n1 m\tmm\n");
        QVERIFY2(result.out.startsWith("error: "), result.out.constData());
        QVERIFY2(result.out.contains(shown), result.out.constData());
        QVERIFY2(result.out.endsWith("\n1000\n"), result.out.constData());
        for (const char c : result.out) {
            const uchar u = uchar(c);
            QVERIFY2(u >= 0x20 || c == '\n', result.out.toPercentEncoding().constData());
        }
        QVERIFY(!result.out.contains("\xc2\x9b"));
        QCOMPARE(result.code, 1);
    }

    void aFolderGivenAsUnitFileSaysSo()
    {
        QTemporaryDir folder;
        const Run result = run(Cli, {"--units", folder.path(), "1 m", "ft"});
        QCOMPARE(
            result.err,
            QStringLiteral("quorvix-cli: %1 is a folder, not a unit file\n").arg(folder.path()));
        QCOMPARE(result.code, 2);
    }
};

QTEST_GUILESS_MAIN(CliExitsTest)
#include "tst_cli_exits.moc"
