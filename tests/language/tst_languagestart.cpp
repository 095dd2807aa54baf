// The first language of a run: stored settings (machine-wide, then the
// current user's), else the user's locale, else English. Each case runs a
// fresh process with its own locale variables and settings folders, and
// with its program folder holding the shipped data and the language files.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

void WriteFile(const QString &fileName, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

class TestLanguageStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theFirstLanguageComesFromTheStoredSettingsElseTheLocale_data();
    void theFirstLanguageComesFromTheStoredSettingsElseTheLocale();

private:
    QTemporaryDir FProgram;
};

void TestLanguageStart::initTestCase()
{
    QVERIFY(FProgram.isValid());
    QVERIFY(QFile::copy(QStringLiteral(QUORVIX_TEST_BIN_DIR "/language_probe"),
                        FProgram.filePath(QStringLiteral("language_probe"))));
    QVERIFY(QFile::copy(QStringLiteral(QUORVIX_TEST_DATA "/language/francais.lng"),
                        FProgram.filePath(QStringLiteral("francais.lng"))));
    QVERIFY(QFile::copy(QStringLiteral(QUORVIX_TEST_DATA "/app/units.xml"),
                        FProgram.filePath(QStringLiteral("units.xml"))));
}

void TestLanguageStart::theFirstLanguageComesFromTheStoredSettingsElseTheLocale_data()
{
    QTest::addColumn<QByteArray>("user");    // the user's stored settings
    QTest::addColumn<QByteArray>("machine"); // the machine-wide ones
    QTest::addColumn<QStringList>("locale"); // NAME=value pairs
    QTest::addColumn<QString>("language");   // its stored code
    QTest::addColumn<QString>("text1");

    const QStringList english{u"LANG=en_US.UTF-8"_qs};
    const QStringList german{u"LANG=de_DE.UTF-8"_qs};

    QTest::newRow("locale German in Austria")
        << QByteArray() << QByteArray() << QStringList{u"LANG=de_AT.UTF-8"_qs} << u"deutsch"_qs
        << u"deutsch"_qs;
    QTest::newRow("locale German in Switzerland via LC_ALL")
        << QByteArray() << QByteArray()
        << QStringList{u"LANG=en_US.UTF-8"_qs, u"LC_ALL=de_CH.UTF-8"_qs} << u"deutsch"_qs
        << u"deutsch"_qs;
    QTest::newRow("locale English")
        << QByteArray() << QByteArray() << english << u"english"_qs << u"english"_qs;
    QTest::newRow("locale Italian")
        << QByteArray() << QByteArray() << QStringList{u"LANG=it_IT.UTF-8"_qs} << u"english"_qs
        << u"english"_qs;
    QTest::newRow("LC_ALL beats LANG")
        << QByteArray() << QByteArray()
        << QStringList{u"LANG=de_DE.UTF-8"_qs, u"LC_ALL=en_GB.UTF-8"_qs} << u"english"_qs
        << u"english"_qs;
    QTest::newRow("C locale") << QByteArray() << QByteArray() << QStringList{u"LANG=C"_qs}
                              << u"english"_qs << u"english"_qs;
    QTest::newRow("stored deutsch beats the locale")
        << QByteArray("Language=deutsch\nLanguageFile=francais.lng\n") << QByteArray() << english
        << u"deutsch"_qs << u"deutsch"_qs;
    QTest::newRow("machine-wide value when the user has none")
        << QByteArray() << QByteArray("Language=english\n") << german << u"english"_qs
        << u"english"_qs;
    QTest::newRow("user value replaces machine-wide one")
        << QByteArray("Language=english\n") << QByteArray("Language=deutsch\n") << german
        << u"english"_qs << u"english"_qs;
    QTest::newRow("stored external file")
        << QByteArray("Language=<extern>\nLanguageFile=francais.lng\n") << QByteArray() << german
        << u"<extern>"_qs << u"Français"_qs;
    QTest::newRow("file name from the machine key when the user has no key")
        << QByteArray() << QByteArray("Language=<extern>\nLanguageFile=francais.lng\n") << german
        << u"<extern>"_qs << u"Français"_qs;
    QTest::newRow("empty stored value falls through to the locale")
        << QByteArray("Language=\n") << QByteArray("Language=english\n") << german << u"deutsch"_qs
        << u"deutsch"_qs;
    QTest::newRow("value over 255 characters counts as missing")
        << QByteArray("Language=" + QByteArray(256, 'x') + "\n") << QByteArray() << german
        << u"deutsch"_qs << u"deutsch"_qs;
}

void TestLanguageStart::theFirstLanguageComesFromTheStoredSettingsElseTheLocale()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, machine);
    QFETCH(QStringList, locale);
    QFETCH(QString, language);
    QFETCH(QString, text1);

    QTemporaryDir userConfig;
    QTemporaryDir systemConfig;
    if (!user.isEmpty())
        WriteFile(userConfig.filePath(u"Halvek/Quorvix.conf"_qs), "[General]\n" + user);
    if (!machine.isEmpty())
        WriteFile(systemConfig.filePath(u"Halvek/Quorvix.conf"_qs), "[General]\n" + machine);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &pair : locale)
        environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    environment.insert(u"XDG_CONFIG_HOME"_qs, userConfig.path());
    environment.insert(u"QUORVIX_PROBE_SYSTEM_CONFIG"_qs, systemConfig.path());

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(FProgram.filePath(u"language_probe"_qs), {});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    QVERIFY(lines.size() >= 4);
    QCOMPARE(lines.at(0), language);
    QCOMPARE(lines.at(2), text1);
    if (language == u"<extern>"_qs) {
        QCOMPARE(lines.at(1), u"francais.lng"_qs);
        QCOMPARE(lines.at(3), u"fr"_qs);
    }
}

QTEST_GUILESS_MAIN(TestLanguageStart)
#include "tst_languagestart.moc"
