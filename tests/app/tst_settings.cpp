// Storage modes, folders, the settings store in both places, and the data
// loaded at start-up.
#include "app/Settings.h"
#include "catalogue/Catalogue.h"
#include "language/Language.h"
#include "platform/PlatformError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &fileName, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

void CopyFixture(const char *name, const QString &target)
{
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    QVERIFY(QFile::copy(QStringLiteral(QUORVIX_TEST_DATA "/app/") + QLatin1String(name), target));
}

// Every file below a folder with its contents.
QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        files.insert(name, ReadAll(name));
    }
    return files;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void colorToText_data();
    void colorToText();
    void textToColor_data();
    void textToColor();
    void hexToInt_data();
    void hexToInt();

    void commandLine_data();
    void commandLine();
    void u3PathWinsOverMobile();
    void anEmptyU3PathCountsAsUnset();
    void foldersFollowTheMode_data();
    void foldersFollowTheMode();

    void normalModeRoundTripsThroughTheSettingsStore();
    void portableModeRoundTripsThroughTheIniFile();
    void cdModeReadsTheU3FolderAndWritesNothing();
    void portableLanguageBeatsTheMachineSetting();
    void currencyFileChoice_data();
    void currencyFileChoice();
    void aMissingUnitsFileLeavesTheCatalogueEmpty();
    void portableSaveErrorsAreDropped();
    void normalModeSaveErrorsRaise();

private:
    QString UserConfigFile() const { return FConfig.filePath(u"Halvek/Quorvix.conf"_qs); }
    QTemporaryDir FConfig;
    QTemporaryDir FSystemConfig;
    QTemporaryDir FData;
    std::unique_ptr<QTemporaryDir> FWork;
};

void TestSettings::initTestCase()
{
    QVERIFY(FConfig.isValid() && FSystemConfig.isValid() && FData.isValid());
    // Before the first QSettings: its folders are read once per process.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FConfig.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(FData.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, FSystemConfig.path());
}

void TestSettings::init()
{
    MobileMode = U3Mode = CDMode = false;
    qunsetenv("U3_APP_DATA_PATH");
    QDir(FConfig.path()).removeRecursively();
    QDir().mkpath(FConfig.path());
    QDir(FSystemConfig.path()).removeRecursively();
    QDir().mkpath(FSystemConfig.path());
    FWork = std::make_unique<QTemporaryDir>();
    ProgramFolder = DataFolder = FWork->path() + u"/program/"_qs;
    UserDataFolder = FWork->path() + u"/user/Quorvix/"_qs;
    QDir().mkpath(DataFolder);
    LoadLanguage(1, QString());
    LanguageFileName.clear();
}

void TestSettings::colorToText_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("red lowest byte first") << quint32(0x563412) << u"#123456"_qs;
    QTest::newRow("white") << quint32(0xFFFFFF) << u"#FFFFFF"_qs;
    QTest::newRow("classic button face") << quint32(212 | 208 << 8 | 200 << 16) << u"#D4D0C8"_qs;
    QTest::newRow("black") << quint32(0) << u"#000000"_qs;
}

void TestSettings::colorToText()
{
    QFETCH(quint32, color);
    QFETCH(QString, text);
    QCOMPARE(ColorToText(color), text);
}

void TestSettings::textToColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("color");
    const quint32 blue = 0xFF0000;
    QTest::newRow("upper case") << u"#0000FF"_qs << blue;
    QTest::newRow("lower case") << u"#0000ff"_qs << blue;
    QTest::newRow("first character not examined") << u"x0000FF"_qs << blue;
    QTest::newRow("wrong characters count as 0") << u"#G1ZZ0F"_qs << quint32(0x0F0001);
    QTest::newRow("too short") << u"#00F"_qs << DefaultBackgroundColor();
    QTest::newRow("empty") << QString() << DefaultBackgroundColor();
}

void TestSettings::textToColor()
{
    QFETCH(QString, text);
    QFETCH(quint32, color);
    QCOMPARE(TextToColor(text), color);
}

void TestSettings::hexToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("digits and letters") << u"1aF"_qs << 0x1AF;
    QTest::newRow("other characters are 0") << u"g1"_qs << 1;
    QTest::newRow("empty") << QString() << 0;
}

void TestSettings::hexToInt()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(HexToInt(text), value);
}

void TestSettings::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<bool>("cd");
    QTest::newRow("none") << QStringList() << false << false << false;
    QTest::newRow("stop ends the reading")
        << QStringList{u"-stop"_qs, u"-mobile"_qs} << true << false << false;
    QTest::newRow("words before stop count")
        << QStringList{u"-cd"_qs, u"-stop"_qs} << true << false << true;
    QTest::newRow("capitals are ignored")
        << QStringList{u"-MOBILE"_qs, u"-Stop"_qs} << false << false << false;
    QTest::newRow("mobile and cd together")
        << QStringList{u"-mobile"_qs, u"-cd"_qs} << false << true << true;
    QTest::newRow("other arguments ignored")
        << QStringList{u"file.xml"_qs, u"--mobile"_qs, u"-cd"_qs} << false << false << true;
}

void TestSettings::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, stop);
    QFETCH(bool, mobile);
    QFETCH(bool, cd);
    QCOMPARE(ReadCommandLine(arguments), stop);
    QCOMPARE(MobileMode, mobile);
    QCOMPARE(CDMode, cd);
}

void TestSettings::u3PathWinsOverMobile()
{
    qputenv("U3_APP_DATA_PATH", QFile::encodeName(FWork->path()));
    ReadCommandLine({u"-mobile"_qs, u"-cd"_qs});
    ReadEnvironment();
    QVERIFY(U3Mode);
    QVERIFY(!MobileMode);
    QVERIFY(CDMode);
    SetUpFolders();
    QCOMPARE(DataFolder, FWork->path() + u'/');
}

void TestSettings::anEmptyU3PathCountsAsUnset()
{
    qputenv("U3_APP_DATA_PATH", "");
    ReadCommandLine({u"-mobile"_qs});
    ReadEnvironment();
    QVERIFY(!U3Mode);
    QVERIFY(MobileMode);
}

void TestSettings::foldersFollowTheMode_data()
{
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<bool>("portable");
    QTest::newRow("normal") << false << false;
    QTest::newRow("mobile") << true << true;
}

void TestSettings::foldersFollowTheMode()
{
    QFETCH(bool, mobile);
    QFETCH(bool, portable);
    MobileMode = mobile;
    SetUpFolders();
    QCOMPARE(ProgramFolder, QStringLiteral(QUORVIX_TEST_BIN_DIR "/"));
    // The build's bin folder holds the shipped data, as an installed
    // program's folder does.
    QCOMPARE(DataFolder, ProgramFolder);
    QCOMPARE(UserDataFolder, portable ? QString() : FData.path() + u"/Quorvix/"_qs);
}

void TestSettings::normalModeRoundTripsThroughTheSettingsStore()
{
    std::unique_ptr<Catalogue> catalogue = LoadSettingsAndData();
    QCOMPARE(BackgroundColor, DefaultBackgroundColor());
    QVERIFY2(!QFile::exists(UserConfigFile()), "reading must not create the key");

    BackgroundColor = 0x563412;
    LoadLanguage(0, QString());
    SaveSettings();
    QSettings stored(UserConfigFile(), QSettings::IniFormat);
    QCOMPARE(stored.value(u"Language"_qs).toString(), u"deutsch"_qs);
    QCOMPARE(stored.value(u"LanguageFile"_qs).toString(), QString());
    QCOMPARE(stored.value(u"Color"_qs).toString(), u"#123456"_qs);
    QVERIFY(!QFile::exists(DataFolder + SettingsFileName));

    BackgroundColor = 0;
    LoadLanguage(1, QString());
    catalogue = LoadSettingsAndData();
    QCOMPARE(BackgroundColor, quint32(0x563412));
    QCOMPARE(UILanguage, quint8(1)); // the language is read by InitLanguage
    InitLanguage();
    QCOMPARE(UILanguage, quint8(0));
}

void TestSettings::portableModeRoundTripsThroughTheIniFile()
{
    MobileMode = true;
    BackgroundColor = 0x563412;
    LoadLanguage(0, QString());
    SaveSettings();
    QCOMPARE(ReadAll(DataFolder + SettingsFileName),
             QByteArray("[Settings]\r\nLanguage=deutsch\r\nLanguageFile=\r\nColor=#123456\r\n"));
    QVERIFY(!QFile::exists(UserConfigFile()));

    BackgroundColor = 0;
    LoadLanguage(1, QString());
    const auto catalogue = LoadSettingsAndData();
    QCOMPARE(BackgroundColor, quint32(0x563412));
    QCOMPARE(UILanguage, quint8(0));
    QCOMPARE(catalogue->language(), u"de"_qs);
}

void TestSettings::cdModeReadsTheU3FolderAndWritesNothing()
{
    const QString u3 = FWork->path() + u"/u3"_qs;
    WriteAll(u3 + u"/quorvix.ini"_qs, "[Settings]\r\nLanguage=deutsch\r\nColor=#0000FF\r\n");
    CopyFixture("units.xml", u3 + u"/units.xml"_qs);
    qputenv("U3_APP_DATA_PATH", QFile::encodeName(u3));
    ReadCommandLine({u"-cd"_qs});
    ReadEnvironment();
    SetUpFolders();

    const auto catalogue = LoadSettingsAndData();
    QCOMPARE(BackgroundColor, quint32(0xFF0000));
    QCOMPARE(UILanguage, quint8(0));
    QVERIFY(catalogue->findCategory(u"currencies"_qs));

    const auto before = Snapshot(FWork->path());
    const auto configBefore = Snapshot(FConfig.path());
    BackgroundColor = 0x123456;
    LoadLanguage(1, QString());
    SaveSettings();
    QCOMPARE(Snapshot(FWork->path()), before);
    QCOMPARE(Snapshot(FConfig.path()), configBefore);
    QVERIFY(configBefore.isEmpty());
}

void TestSettings::portableLanguageBeatsTheMachineSetting()
{
    WriteAll(FSystemConfig.filePath(u"Halvek/Quorvix.conf"_qs), "[General]\nLanguage=deutsch\n");
    InitLanguage();
    QCOMPARE(UILanguage, quint8(0));

    MobileMode = true;
    WriteAll(DataFolder + SettingsFileName, "[Settings]\r\nLanguage=english\r\n");
    const auto catalogue = LoadSettingsAndData();
    QCOMPARE(UILanguage, quint8(1));
    QCOMPARE(catalogue->language(), u"en"_qs);
}

void TestSettings::currencyFileChoice_data()
{
    QTest::addColumn<bool>("portable");
    QTest::addColumn<bool>("userCopy");
    QTest::addColumn<bool>("programCopy");
    QTest::addColumn<QString>("loaded"); // the currency that came in, if any

    QTest::newRow("normal: the user's copy wins") << false << true << true << u"USD"_qs;
    QTest::newRow("normal: the program's copy as fallback") << false << false << true << u"GBP"_qs;
    QTest::newRow("normal: none") << false << false << false << QString();
    QTest::newRow("portable: the data folder's copy") << true << true << true << u"GBP"_qs;
    QTest::newRow("portable: the user's copy is never read") << true << true << false << QString();
}

void TestSettings::currencyFileChoice()
{
    QFETCH(bool, portable);
    QFETCH(bool, userCopy);
    QFETCH(bool, programCopy);
    QFETCH(QString, loaded);

    MobileMode = portable;
    CopyFixture("units.xml", DataFolder + u"units.xml"_qs);
    if (userCopy)
        CopyFixture("currencies-user.xml", UserDataFolder + u"currencies.xml"_qs);
    if (programCopy)
        CopyFixture("currencies-program.xml", DataFolder + u"currencies.xml"_qs);

    const auto catalogue = LoadSettingsAndData();
    const Category *currencies = catalogue->findCategory(u"currencies"_qs);
    QVERIFY(currencies);
    QCOMPARE(currencies->count(), loaded.isEmpty() ? 1 : 2);
    if (!loaded.isEmpty())
        QCOMPARE(currencies->unit(1)->id(), loaded);
}

void TestSettings::aMissingUnitsFileLeavesTheCatalogueEmpty()
{
    const auto catalogue = LoadSettingsAndData();
    QCOMPARE(catalogue->count(), 0);
}

void TestSettings::portableSaveErrorsAreDropped()
{
    MobileMode = true;
    DataFolder = FWork->path() + u"/no-such-folder/"_qs;
    SaveSettings();
    QVERIFY(!QFile::exists(DataFolder + SettingsFileName));
}

void TestSettings::normalModeSaveErrorsRaise()
{
    // A plain file where the maker's folder belongs: even root cannot write.
    WriteAll(FConfig.filePath(u"Halvek"_qs), "not a folder");
    QVERIFY_THROWS_EXCEPTION(PlatformError, SaveSettings());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
