// Storage modes, folders, the stored settings in both places, the language
// put in force, and the data loaded at start-up.
#include "app/AppSettings.h"
#include "app/Settings.h"
#include "engine/Catalogue.h"
#include "common/FileFixture.h"
#include "common/TestHome.h"
#include "language/Language.h"
#include "platform/AppContext.h"
#include "platform/PlatformError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvix;

namespace {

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
        files.insert(name, readAll(name));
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

    void colourTextIsHashAndUpperCaseRedGreenBlue_data();
    void colourTextIsHashAndUpperCaseRedGreenBlue();
    void aColourTextOfSevenCharactersGivesItsColourElseTheDefault_data();
    void aColourTextOfSevenCharactersGivesItsColourElseTheDefault();

    void theCommandLineSetsTheModesUntilStop_data();
    void theCommandLineSetsTheModesUntilStop();
    void aU3PathWinsOverMobileAndBecomesTheDataFolder();
    void anEmptyU3PathCountsAsUnset();
    void theFoldersFollowTheMode_data();
    void theFoldersFollowTheMode();

    void normalModeRoundTripsThroughTheSettingsStore();
    void portableModeRoundTripsThroughTheIniFile();
    void cdModeReadsTheU3FolderAndWritesNothing();
    void portableLanguageBeatsTheMachineSetting();
    void aStoredLanguageFileIsReadFromTheShippedDataFolder();
    void aMissingLanguageFileGivesEnglishStoredAsSuch();
    void aLanguageChangedAtRunTimeIsPutInForceAndNamesTheUnits();
    void theShippedCurrencyFileIsReadFirstAndTheUsersOverIt_data();
    void theShippedCurrencyFileIsReadFirstAndTheUsersOverIt();
    void anEmptyUserCurrencyFileKeepsTheShippedRatesAndIsNoticed();
    void aMissingUnitsFileLeavesTheCatalogueEmpty();
    void portableSaveErrorsComeBackWithTheirCause();
    void normalModeSaveErrorsComeBackWithTheirCause();

private:
    QString UserConfigFile() const { return FConfig.filePath(u"Halvek/Quorvix.conf"_qs); }
    QString ProgramFolder() const { return FWork->path() + u"/program/"_qs; }
    // A run whose program, with its shipped data, lies in the work folder.
    AppContext Context(StorageMode mode, const QString &u3Path = QString()) const;

    const TestFolder FConfig{"XDG_CONFIG_HOME"};
    const TestFolder FSystemConfig{TestSystemConfigVariable};
    const TestFolder FData{"XDG_DATA_HOME"};
    std::unique_ptr<QTemporaryDir> FWork;
};

void TestSettings::initTestCase()
{
    QVERIFY(FConfig.isValid() && FSystemConfig.isValid() && FData.isValid());
}

void TestSettings::init()
{
    QVERIFY(FConfig.clear() && FSystemConfig.clear() && FData.clear());
    FWork = std::make_unique<QTemporaryDir>();
    QDir().mkpath(ProgramFolder());
    putLanguageInForce(UiLanguage::English);
}

AppContext TestSettings::Context(StorageMode mode, const QString &u3Path) const
{
    PlatformFolders folders;
    folders.program = ProgramFolder();
    folders.shippedData = ProgramFolder();
    folders.applicationData = FWork->path() + u"/user"_qs;
    return makeAppContext(mode, u3Path, folders);
}

void TestSettings::colourTextIsHashAndUpperCaseRedGreenBlue_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("red lowest byte first") << quint32(0x563412) << u"#123456"_qs;
    QTest::newRow("white") << quint32(0xFFFFFF) << u"#FFFFFF"_qs;
    QTest::newRow("classic button face") << quint32(212 | 208 << 8 | 200 << 16) << u"#D4D0C8"_qs;
    QTest::newRow("black") << quint32(0) << u"#000000"_qs;
}

void TestSettings::colourTextIsHashAndUpperCaseRedGreenBlue()
{
    QFETCH(quint32, color);
    QFETCH(QString, text);
    QCOMPARE(colorToText(color), text);
}

void TestSettings::aColourTextOfSevenCharactersGivesItsColourElseTheDefault_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("color");
    const quint32 blue = 0xFF0000;
    QTest::newRow("upper case") << u"#0000FF"_qs << blue;
    QTest::newRow("lower case") << u"#0000ff"_qs << blue;
    QTest::newRow("first character not examined") << u"x0000FF"_qs << blue;
    QTest::newRow("wrong characters count as 0") << u"#G1ZZ0F"_qs << quint32(0x0F0001);
    // Red 0x1A, green 0xF2, blue 0xB3, read digit by digit.
    QTest::newRow("mixed case") << u"#1aF2b3"_qs << quint32(0xB3F21A);
    QTest::newRow("a letter beyond F is 0, the digit after it counts")
        << u"#g10000"_qs << quint32(0x000001);
    QTest::newRow("too short") << u"#00F"_qs << defaultBackgroundColor();
    QTest::newRow("empty") << QString() << defaultBackgroundColor();
}

void TestSettings::aColourTextOfSevenCharactersGivesItsColourElseTheDefault()
{
    QFETCH(QString, text);
    QFETCH(quint32, color);
    QCOMPARE(textToColor(text), color);
}

void TestSettings::theCommandLineSetsTheModesUntilStop_data()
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

void TestSettings::theCommandLineSetsTheModesUntilStop()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, stop);
    QFETCH(bool, mobile);
    QFETCH(bool, cd);
    const CommandLine commandLine = readCommandLine(arguments);
    QCOMPARE(commandLine.stop, stop);
    QCOMPARE(commandLine.mode.mobile, mobile);
    QCOMPARE(commandLine.mode.cd, cd);
    QVERIFY(!commandLine.mode.u3);
}

void TestSettings::aU3PathWinsOverMobileAndBecomesTheDataFolder()
{
    const QString u3 = FWork->path();
    const StorageMode mode = readEnvironment(readCommandLine({u"-mobile"_qs, u"-cd"_qs}).mode, u3);
    QVERIFY(mode.u3);
    QVERIFY(!mode.mobile);
    QVERIFY(mode.cd);
    const AppContext context = Context(mode, u3);
    QCOMPARE(context.dataFolder, u3 + u'/');
    QCOMPARE(context.settingsFile(), u3 + u"/quorvix.ini"_qs);
    QCOMPARE(context.userDataFolder, QString());
}

void TestSettings::anEmptyU3PathCountsAsUnset()
{
    const StorageMode mode = readEnvironment(readCommandLine({u"-mobile"_qs}).mode, QString());
    QVERIFY(!mode.u3);
    QVERIFY(mode.mobile);
}

void TestSettings::theFoldersFollowTheMode_data()
{
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<bool>("portable");
    QTest::newRow("normal") << false << false;
    QTest::newRow("mobile") << true << true;
}

void TestSettings::theFoldersFollowTheMode()
{
    QFETCH(bool, mobile);
    QFETCH(bool, portable);
    StorageMode mode;
    mode.mobile = mobile;
    QCOMPARE(mode.portable(), portable);
    const AppContext context = makeAppContext(mode, QString(), PlatformFolders::ofThisProgram());
    QCOMPARE(context.programFolder, QStringLiteral(QUORVIX_TEST_BIN_DIR "/"));
    // Without shipped data beside it or in an installed prefix, the test
    // program's folder stands for the data folder too.
    QCOMPARE(context.shippedDataFolder, context.programFolder);
    QCOMPARE(context.dataFolder, context.programFolder);
    QCOMPARE(context.userDataFolder, portable ? QString() : FData.path() + u"/Quorvix/"_qs);
}

void TestSettings::normalModeRoundTripsThroughTheSettingsStore()
{
    const AppContext context = Context({});
    AppSettings settings;
    readStoredSettings(context, settings);
    std::unique_ptr<Catalogue> catalogue = loadCatalogue(context, settings);
    QCOMPARE(settings.backgroundColor(), defaultBackgroundColor());
    QVERIFY2(!QFile::exists(UserConfigFile()), "reading must not create the key");

    settings.setBackgroundColor(0x563412);
    settings.setLanguage({UiLanguage::German, QString()});
    QVERIFY(saveSettings(context, settings));
    QSettings stored(UserConfigFile(), QSettings::IniFormat);
    QCOMPARE(stored.value(u"Language"_qs).toString(), u"deutsch"_qs);
    QCOMPARE(stored.value(u"LanguageFile"_qs).toString(), QString());
    QCOMPARE(stored.value(u"Color"_qs).toString(), u"#123456"_qs);
    QVERIFY(!QFile::exists(context.settingsFile()));

    AppSettings reread;
    reread.setBackgroundColor(0);
    reread.setLanguage({UiLanguage::English, QString()});
    readStoredSettings(context, reread);
    catalogue = loadCatalogue(context, reread);
    QCOMPARE(reread.backgroundColor(), quint32(0x563412));
    // In normal mode the language is read by the first choice, not here.
    QCOMPARE(reread.language().language, UiLanguage::English);
    QCOMPARE(initialLanguage().language, UiLanguage::German);
}

void TestSettings::portableModeRoundTripsThroughTheIniFile()
{
    const AppContext context = Context({.mobile = true});
    AppSettings settings;
    settings.setBackgroundColor(0x563412);
    settings.setLanguage({UiLanguage::German, QString()});
    QVERIFY(saveSettings(context, settings));
    QCOMPARE(readAll(context.settingsFile()),
             QByteArray("[Settings]\r\nLanguage=deutsch\r\nLanguageFile=\r\nColor=#123456\r\n"));
    QVERIFY(!QFile::exists(UserConfigFile()));

    AppSettings reread;
    reread.setBackgroundColor(0);
    reread.setLanguage({UiLanguage::English, QString()});
    readStoredSettings(context, reread);
    const auto catalogue = loadCatalogue(context, reread);
    QCOMPARE(reread.backgroundColor(), quint32(0x563412));
    QCOMPARE(reread.language().language, UiLanguage::German);
    QCOMPARE(languageInForce(), UiLanguage::German);
    QCOMPARE(catalogue->language(), u"de"_qs);
}

void TestSettings::cdModeReadsTheU3FolderAndWritesNothing()
{
    const QString u3 = FWork->path() + u"/u3"_qs;
    writeAll(u3 + u"/quorvix.ini"_qs, "[Settings]\r\nLanguage=deutsch\r\nColor=#0000FF\r\n");
    CopyFixture("units.xml", u3 + u"/units.xml"_qs);
    const AppContext context = Context(readEnvironment(readCommandLine({u"-cd"_qs}).mode, u3), u3);

    AppSettings settings;
    readStoredSettings(context, settings);
    const auto catalogue = loadCatalogue(context, settings);
    QCOMPARE(settings.backgroundColor(), quint32(0xFF0000));
    QCOMPARE(settings.language().language, UiLanguage::German);
    QVERIFY(catalogue->findCategory(u"currencies"_qs));

    const auto before = Snapshot(FWork->path());
    const auto configBefore = Snapshot(FConfig.path());
    settings.setBackgroundColor(0x123456);
    settings.setLanguage({UiLanguage::English, QString()});
    QVERIFY(saveSettings(context, settings));
    QCOMPARE(Snapshot(FWork->path()), before);
    QCOMPARE(Snapshot(FConfig.path()), configBefore);
    QVERIFY(configBefore.isEmpty());
    // Nor is anything waiting in the settings store to be written later.
    QVERIFY(QSettings(UserConfigFile(), QSettings::IniFormat).allKeys().isEmpty());

    // The same save in portable mode from that folder does write there:
    // the snapshots above would have seen it.
    PlatformFolders folders;
    folders.program = folders.shippedData = u3;
    QVERIFY(saveSettings(makeAppContext({.mobile = true}, QString(), folders), settings));
    QVERIFY(Snapshot(FWork->path()) != before);
}

void TestSettings::portableLanguageBeatsTheMachineSetting()
{
    writeAll(FSystemConfig.filePath(u"Halvek/Quorvix.conf"_qs), "[General]\nLanguage=deutsch\n");
    AppSettings settings;
    settings.setLanguage(initialLanguage());
    QCOMPARE(settings.language().language, UiLanguage::German);

    const AppContext context = Context({.mobile = true});
    writeAll(context.settingsFile(), "[Settings]\r\nLanguage=english\r\n");
    readStoredSettings(context, settings);
    const auto catalogue = loadCatalogue(context, settings);
    QCOMPARE(settings.language().language, UiLanguage::English);
    QCOMPARE(languageInForce(), UiLanguage::English);
    QCOMPARE(catalogue->language(), u"en"_qs);
}

void TestSettings::aStoredLanguageFileIsReadFromTheShippedDataFolder()
{
    const AppContext context = Context({.mobile = true});
    QVERIFY(QFile::copy(QStringLiteral(QUORVIX_TEST_DATA "/language/francais.lng"),
                        context.shippedDataFolder + u"francais.lng"_qs));
    writeAll(context.settingsFile(),
             "[Settings]\r\nLanguage=<extern>\r\nLanguageFile=francais.lng\r\n");

    AppSettings settings;
    readStoredSettings(context, settings);
    const auto catalogue = loadCatalogue(context, settings);
    QCOMPARE(settings.language(), (LanguageChoice{UiLanguage::External, u"francais.lng"_qs}));
    QCOMPARE(languageInForce(), UiLanguage::External);
    QCOMPARE(langText(1), u"Français"_qs);
    QCOMPARE(catalogue->language(), u"fr"_qs);

    // Saved afresh: the file read above is gone first.
    QVERIFY(QFile::remove(context.settingsFile()));
    settings.setBackgroundColor(0x563412);
    QVERIFY(saveSettings(context, settings));
    QCOMPARE(readAll(context.settingsFile()),
             QByteArray("[Settings]\r\nLanguage=<extern>\r\nLanguageFile=francais.lng\r\n"
                        "Color=#123456\r\n"));
}

void TestSettings::aMissingLanguageFileGivesEnglishStoredAsSuch()
{
    const AppContext context = Context({.mobile = true});
    writeAll(context.settingsFile(),
             "[Settings]\r\nLanguage=<extern>\r\nLanguageFile=no-such-language.lng\r\n");

    AppSettings settings;
    readStoredSettings(context, settings);
    const auto catalogue = loadCatalogue(context, settings);
    // English, as the texts show it and the preferences list it.
    QCOMPARE(settings.language(), (LanguageChoice{UiLanguage::English, QString()}));
    QCOMPARE(languageInForce(), UiLanguage::English);
    QCOMPARE(langText(1000), u"&File"_qs);
    QCOMPARE(langHint(4200), u"Select Input Unit"_qs);
    QCOMPARE(catalogue->language(), u"en"_qs);

    QVERIFY(saveSettings(context, settings));
    QVERIFY(readAll(context.settingsFile()).contains("Language=english\r\n"));
    QVERIFY(readAll(context.settingsFile()).contains("LanguageFile=\r\n"));
}

void TestSettings::aLanguageChangedAtRunTimeIsPutInForceAndNamesTheUnits()
{
    const AppContext context = Context({});
    AppSettings settings;
    readStoredSettings(context, settings);
    const auto catalogue = loadCatalogue(context, settings);
    QCOMPARE(catalogue->language(), u"en"_qs);
    followLanguage(context, settings, *catalogue);

    settings.setLanguage({UiLanguage::German, QString()});
    QCOMPARE(languageInForce(), UiLanguage::German);
    QCOMPARE(langText(1810), u"Über..."_qs);
    QCOMPARE(catalogue->language(), u"de"_qs);
}

void TestSettings::theShippedCurrencyFileIsReadFirstAndTheUsersOverIt_data()
{
    QTest::addColumn<bool>("portable");
    QTest::addColumn<bool>("userCopy");
    QTest::addColumn<bool>("programCopy");
    QTest::addColumn<QStringList>("loaded"); // the currencies that came in, in order

    QTest::newRow("normal: the user's copy over the shipped one")
        << false << true << true << QStringList{u"GBP"_qs, u"USD"_qs};
    QTest::newRow("normal: the shipped copy alone")
        << false << false << true << QStringList{u"GBP"_qs};
    QTest::newRow("normal: the user's copy alone")
        << false << true << false << QStringList{u"USD"_qs};
    QTest::newRow("normal: none") << false << false << false << QStringList();
    QTest::newRow("portable: the data folder's copy")
        << true << true << true << QStringList{u"GBP"_qs};
    QTest::newRow("portable: the user's copy is never read")
        << true << true << false << QStringList();
}

void TestSettings::theShippedCurrencyFileIsReadFirstAndTheUsersOverIt()
{
    QFETCH(bool, portable);
    QFETCH(bool, userCopy);
    QFETCH(bool, programCopy);
    QFETCH(QStringList, loaded);

    const AppContext context = Context({.mobile = portable});
    const QString userDataFolder = Context({}).userDataFolder;
    CopyFixture("units.xml", context.dataFolder + u"units.xml"_qs);
    if (userCopy)
        CopyFixture("currencies-user.xml", userDataFolder + u"currencies.xml"_qs);
    if (programCopy)
        CopyFixture("currencies-program.xml", context.dataFolder + u"currencies.xml"_qs);

    AppSettings settings;
    QList<LoadProblem> problems;
    readStoredSettings(context, settings);
    const auto catalogue = loadCatalogue(context, settings, &problems);
    QCOMPARE(problems.size(), 0);
    const Category *currencies = catalogue->findCategory(u"currencies"_qs);
    QVERIFY(currencies);
    QStringList ids;
    for (int i = 1; i < currencies->count(); ++i)
        ids << currencies->unit(i)->id();
    QCOMPARE(ids, loaded);
}

void TestSettings::anEmptyUserCurrencyFileKeepsTheShippedRatesAndIsNoticed()
{
    const AppContext context = Context({});
    CopyFixture("units.xml", context.dataFolder + u"units.xml"_qs);
    CopyFixture("currencies-program.xml", context.dataFolder + u"currencies.xml"_qs);
    writeAll(context.userDataFolder + u"currencies.xml"_qs, QByteArray());

    AppSettings settings;
    QList<LoadProblem> problems;
    readStoredSettings(context, settings);
    const auto catalogue = loadCatalogue(context, settings, &problems);
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.first().text(),
             context.userDataFolder + u"currencies.xml: the file is empty"_qs);
    const Unit *pound = catalogue->findCategory(u"currencies"_qs)->findUnit(u"GBP"_qs);
    QVERIFY(pound && pound->isResolved());
    QCOMPARE(pound->definition(), u"1/0.85 EUR"_qs);
}

void TestSettings::aMissingUnitsFileLeavesTheCatalogueEmpty()
{
    AppSettings settings;
    const AppContext context = Context({});
    readStoredSettings(context, settings);
    const auto catalogue = loadCatalogue(context, settings);
    QCOMPARE(catalogue->count(), 0);
}

void TestSettings::portableSaveErrorsComeBackWithTheirCause()
{
    PlatformFolders folders;
    folders.program = folders.shippedData = FWork->path() + u"/no-such-folder"_qs;
    const AppContext context = makeAppContext({.mobile = true}, QString(), folders);
    AppSettings settings;
    const SaveResult saved = saveSettings(context, settings);
    QVERIFY(!saved.isSaved());
    QCOMPARE(saved.failure(), "Cannot write the settings file " + context.settingsFile() +
                                  ": Its folder does not exist");
    QVERIFY(!QFile::exists(context.settingsFile()));
}

void TestSettings::normalModeSaveErrorsComeBackWithTheirCause()
{
    // A plain file where the maker's folder belongs: even root cannot write.
    writeAll(FConfig.filePath(u"Halvek"_qs), "not a folder");
    AppSettings settings;
    const SaveResult saved = saveSettings(Context({}), settings);
    QVERIFY(!saved.isSaved());
    QVERIFY2(saved.failure().startsWith(u"Cannot write the settings file "_qs) &&
                 saved.failure().contains(FConfig.filePath(u"Halvek"_qs)),
             qPrintable(saved.failure()));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
