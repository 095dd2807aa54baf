// quorvix-cli through the real executable, in the test program's own home,
// and the two tables the quantity-reading tests share: rows converted
// (quantity, target, output) and rows refused (quantity, target, message,
// exit code).
#pragma once

#include <QProcess>
#include <QTest>

struct CliRun
{
    int code = -1;
    QString out;
    QString err;
};

// Runs quorvix-cli under the given locale (LC_ALL and LANG), with input on
// its standard input.
inline CliRun runCli(const QStringList &arguments, const QByteArray &input = QByteArray(),
                     const char *locale = "C")
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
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

// A row of the converted table: QUANTITY TARGET prints the output alone and
// exits 0.
inline void checkConvertedRow(const char *locale = "C")
{
    QFETCH(QString, quantity);
    QFETCH(QString, target);
    QFETCH(QString, output);
    const CliRun result = runCli({quantity, target}, QByteArray(), locale);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out, output + QLatin1Char('\n'));
    QCOMPARE(result.code, 0);
}

// A row of the refused table: QUANTITY TARGET prints nothing, the message
// on standard error, and exits with the row's code.
inline void checkRefusedRow(const char *locale = "C")
{
    QFETCH(QString, quantity);
    QFETCH(QString, target);
    QFETCH(QString, message);
    QFETCH(int, code);
    const CliRun result = runCli({quantity, target}, QByteArray(), locale);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err, QStringLiteral("quorvix-cli: ") + message + QLatin1Char('\n'));
    QCOMPARE(result.code, code);
}
