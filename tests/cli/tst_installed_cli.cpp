// quorvix-cli installed into a prefix of its own finds the shipped data in
// <prefix>/share/quorvix, wherever the prefix lies, with nothing from the
// build folder, the environment or the working directory to help it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class InstalledCliTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void anInstalledCliConvertsWithTheDataOfItsPrefix();
    void aMovedPrefixStillFindsItsData();
    void theLanguageFilesAreInstalledBesideTheUnits();

private:
    // Runs prefix/bin/quorvix-cli with a bare environment in a working
    // directory of its own; returns the exit code and the standard output.
    QPair<int, QByteArray> RunInstalled(const QString &prefix, const QStringList &arguments);

    QTemporaryDir FRoot;
    QString FPrefix;
};

void InstalledCliTest::initTestCase()
{
    QVERIFY(FRoot.isValid());
    FPrefix = FRoot.filePath(QStringLiteral("prefix"));
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(QUORVIX_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(QUORVIX_BUILD_DIR),
                   QStringLiteral("--prefix"), FPrefix});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
    QVERIFY(QFile::exists(FPrefix + QStringLiteral("/bin/quorvix-cli")));
    QVERIFY(QFile::exists(FPrefix + QStringLiteral("/share/quorvix/units.xml")));
    // Nothing beside the installed program: the data must come from share.
    QVERIFY(!QFile::exists(FPrefix + QStringLiteral("/bin/units.xml")));
}

QPair<int, QByteArray> InstalledCliTest::RunInstalled(const QString &prefix,
                                                      const QStringList &arguments)
{
    const QString home = FRoot.filePath(QStringLiteral("home"));
    const QString elsewhere = FRoot.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(home);
    QDir().mkpath(elsewhere);
    QProcessEnvironment environment; // nothing inherited
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(elsewhere);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(prefix + QStringLiteral("/bin/quorvix-cli"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, QByteArray()};
    return {process.exitCode(), process.readAllStandardOutput()};
}

void InstalledCliTest::anInstalledCliConvertsWithTheDataOfItsPrefix()
{
    const auto [code, out] = RunInstalled(FPrefix, {QStringLiteral("5 ft"), QStringLiteral("m")});
    QCOMPARE(out, QByteArray("1.524\n"));
    QCOMPARE(code, 0);
}

void InstalledCliTest::aMovedPrefixStillFindsItsData()
{
    const QString moved = FRoot.filePath(QStringLiteral("moved"));
    QVERIFY(QDir().rename(FPrefix, moved));
    const auto [code, out] = RunInstalled(moved, {QStringLiteral("5 ft"), QStringLiteral("m")});
    QVERIFY(QDir().rename(moved, FPrefix));
    QCOMPARE(out, QByteArray("1.524\n"));
    QCOMPARE(code, 0);
}

void InstalledCliTest::theLanguageFilesAreInstalledBesideTheUnits()
{
    const QStringList shipped = QDir(QStringLiteral(QUORVIX_SOURCE_DIR "/data"))
                                    .entryList({QStringLiteral("*.lng")}, QDir::Files);
    QVERIFY(!shipped.isEmpty());
    for (const QString &name : shipped)
        QVERIFY2(QFile::exists(FPrefix + QStringLiteral("/share/quorvix/") + name),
                 qPrintable(name));
}

QTEST_GUILESS_MAIN(InstalledCliTest)
#include "tst_installed_cli.moc"
