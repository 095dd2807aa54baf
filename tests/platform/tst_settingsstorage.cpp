// The stored settings through their one interface, in both places: the
// user's settings store (normal mode) and sections of "quorvix.ini" (the
// portable modes).
#include "common/FileFixture.h"
#include "common/FullDisk.h"
#include "common/TestHome.h"
#include "platform/AppContext.h"
#include "platform/PlatformError.h"
#include "platform/ProfileSettingsStorage.h"
#include "platform/SettingsStorage.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvix;

namespace {

} // namespace

class TestSettingsStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void readingAMissingGroupFindsNothingAndCreatesNothing_data();
    void readingAMissingGroupFindsNothingAndCreatesNothing();
    void writesStayPendingUntilCommitStoresThemAll_data();
    void writesStayPendingUntilCommitStoresThemAll();
    void removingAndClearingTakeEffectOnCommit_data();
    void removingAndClearingTakeEffectOnCommit();
    void theSettingsAndTheFavouritesAreGroupsApart_data();
    void theSettingsAndTheFavouritesAreGroupsApart();
    void aSectionWrittenMeanwhileByAnotherGroupSurvivesACommit();
    void theSettingsStoreKeepsTheValuesInTheProgramsKey();
    void theSettingsFileKeepsTheWindowsLayout();
    void quotedValuesInTheSettingsFileReadWithoutTheirQuotes();
    void cdModeNeverWrites();
    void anUnwritableSettingsFileIsLeftWholeAndTheResultSaysWhy();
    void asRootAFullDiskKeepsTheSettingsFileByteForByteAndTheResultSaysWhy();
    void anUnwritableSettingsStoreFailsWithItsCause();

private:
    // A run in normal mode (portable false) or in mobile mode, whose
    // program folder is the work folder.
    AppContext Context(bool portable, bool cd = false) const;
    std::unique_ptr<SettingsStorage> Open(bool portable,
                                          SettingsGroup group = SettingsGroup::Settings) const
    {
        return openSettingsStorage(Context(portable), group);
    }
    QString UserConfigFile() const { return FConfig.filePath(u"Halvek/Quorvix.conf"_qs); }

    const TestFolder FConfig{"XDG_CONFIG_HOME"};
    std::unique_ptr<QTemporaryDir> FWork;
};

void TestSettingsStorage::initTestCase()
{
    QVERIFY(FConfig.isValid());
}

void TestSettingsStorage::init()
{
    QVERIFY(FConfig.clear());
    FWork = std::make_unique<QTemporaryDir>();
}

AppContext TestSettingsStorage::Context(bool portable, bool cd) const
{
    PlatformFolders folders;
    folders.program = folders.shippedData = FWork->path();
    folders.applicationData = FWork->path();
    StorageMode mode;
    mode.mobile = portable;
    mode.cd = cd;
    return makeAppContext(mode, QString(), folders);
}

void TestSettingsStorage::readingAMissingGroupFindsNothingAndCreatesNothing_data()
{
    QTest::addColumn<bool>("portable");
    QTest::newRow("settings store") << false;
    QTest::newRow("settings file") << true;
}

void TestSettingsStorage::readingAMissingGroupFindsNothingAndCreatesNothing()
{
    QFETCH(bool, portable);
    const auto storage = Open(portable);
    QVERIFY(!storage->exists());
    QCOMPARE(storage->readString(u"Color"_qs), std::nullopt);
    QCOMPARE(storage->readString(u"Color"_qs, u"none"_qs), u"none"_qs);
    QVERIFY(QDir(FConfig.path()).isEmpty());
    QVERIFY(QDir(FWork->path()).isEmpty());
}

void TestSettingsStorage::writesStayPendingUntilCommitStoresThemAll_data()
{
    readingAMissingGroupFindsNothingAndCreatesNothing_data();
}

void TestSettingsStorage::writesStayPendingUntilCommitStoresThemAll()
{
    QFETCH(bool, portable);
    const auto storage = Open(portable);
    storage->writeString(u"Language"_qs, u"deutsch"_qs);
    storage->writeString(u"Color"_qs, u"#123456"_qs);
    storage->writeString(u"Color"_qs, u"#654321"_qs);
    // This object sees its own changes; the store has none of them yet.
    QCOMPARE(storage->readString(u"Color"_qs), std::optional<QString>(u"#654321"_qs));
    QCOMPARE(storage->readString(u"COLOR"_qs), std::optional<QString>(u"#654321"_qs));
    QVERIFY(storage->hasPendingChanges());
    QCOMPARE(Open(portable)->readString(u"Language"_qs), std::nullopt);
    QVERIFY(QDir(FConfig.path()).isEmpty());
    QVERIFY(QDir(FWork->path()).isEmpty());

    QVERIFY(storage->commit());
    QVERIFY(!storage->hasPendingChanges());
    const auto reread = Open(portable);
    QVERIFY(reread->exists());
    QCOMPARE(reread->readString(u"Language"_qs), std::optional<QString>(u"deutsch"_qs));
    QCOMPARE(reread->readString(u"Color"_qs), std::optional<QString>(u"#654321"_qs));
    QCOMPARE(storage->readString(u"Color"_qs), std::optional<QString>(u"#654321"_qs));
}

void TestSettingsStorage::removingAndClearingTakeEffectOnCommit_data()
{
    readingAMissingGroupFindsNothingAndCreatesNothing_data();
}

void TestSettingsStorage::removingAndClearingTakeEffectOnCommit()
{
    QFETCH(bool, portable);
    {
        const auto storage = Open(portable, SettingsGroup::Favourites);
        for (const char *name : {"Count", "00.cat", "00.from", "00.to"})
            storage->writeString(QLatin1String(name), u"x"_qs);
        QVERIFY(storage->commit());
    }
    const auto storage = Open(portable, SettingsGroup::Favourites);
    storage->remove(u"00.to"_qs);
    QCOMPARE(storage->readString(u"00.to"_qs), std::nullopt);
    QCOMPARE(Open(portable, SettingsGroup::Favourites)->readString(u"00.to"_qs),
             std::optional<QString>(u"x"_qs));
    QVERIFY(storage->commit());
    QCOMPARE(Open(portable, SettingsGroup::Favourites)->readString(u"00.to"_qs), std::nullopt);
    QCOMPARE(Open(portable, SettingsGroup::Favourites)->readString(u"00.from"_qs),
             std::optional<QString>(u"x"_qs));

    // A clear followed by writes leaves exactly the new values.
    storage->clear();
    storage->writeString(u"Count"_qs, u"0"_qs);
    QCOMPARE(storage->readString(u"00.cat"_qs), std::nullopt);
    QVERIFY(storage->commit());
    const auto reread = Open(portable, SettingsGroup::Favourites);
    QCOMPARE(reread->readString(u"Count"_qs), std::optional<QString>(u"0"_qs));
    for (const char *name : {"00.cat", "00.from", "00.to"})
        QCOMPARE(reread->readString(QLatin1String(name)), std::nullopt);
}

void TestSettingsStorage::theSettingsAndTheFavouritesAreGroupsApart_data()
{
    readingAMissingGroupFindsNothingAndCreatesNothing_data();
}

void TestSettingsStorage::theSettingsAndTheFavouritesAreGroupsApart()
{
    QFETCH(bool, portable);
    const auto settings = Open(portable, SettingsGroup::Settings);
    settings->writeString(u"Color"_qs, u"#FFFFFF"_qs);
    QVERIFY(settings->commit());
    const auto favourites = Open(portable, SettingsGroup::Favourites);
    QVERIFY(!favourites->exists());
    favourites->writeString(u"Count"_qs, u"1"_qs);
    QVERIFY(favourites->commit());

    // Clearing the favourites leaves the settings alone.
    favourites->clear();
    QVERIFY(favourites->commit());
    QCOMPARE(Open(portable, SettingsGroup::Settings)->readString(u"Color"_qs),
             std::optional<QString>(u"#FFFFFF"_qs));
    QCOMPARE(Open(portable, SettingsGroup::Settings)->readString(u"Count"_qs), std::nullopt);
    QCOMPARE(Open(portable, SettingsGroup::Favourites)->readString(u"Count"_qs), std::nullopt);
}

void TestSettingsStorage::aSectionWrittenMeanwhileByAnotherGroupSurvivesACommit()
{
    const auto settings = Open(true, SettingsGroup::Settings);
    const auto favourites = Open(true, SettingsGroup::Favourites);
    favourites->writeString(u"Count"_qs, u"0"_qs);
    QVERIFY(favourites->commit());
    settings->writeString(u"Color"_qs, u"#000000"_qs);
    QVERIFY(settings->commit());
    QCOMPARE(readAll(Context(true).settingsFile()),
             QByteArray("[Favorites]\r\nCount=0\r\n[Settings]\r\nColor=#000000\r\n"));
}

void TestSettingsStorage::theSettingsStoreKeepsTheValuesInTheProgramsKey()
{
    const auto settings = Open(false, SettingsGroup::Settings);
    settings->writeString(u"Language"_qs, u"english"_qs);
    QVERIFY(settings->commit());
    const auto favourites = Open(false, SettingsGroup::Favourites);
    favourites->writeString(u"Count"_qs, u"2"_qs);
    QVERIFY(favourites->commit());

    QSettings stored(UserConfigFile(), QSettings::IniFormat);
    QCOMPARE(stored.value(u"Language"_qs).toString(), u"english"_qs);
    QCOMPARE(stored.value(u"Favorites/Count"_qs).toString(), u"2"_qs);
    QVERIFY(!QFile::exists(Context(false).settingsFile()));
}

void TestSettingsStorage::theSettingsFileKeepsTheWindowsLayout()
{
    const QString file = Context(true).settingsFile();
    writeAll(file, "; kept\r\n[settings]\r\ncolor = #FFFFFF\r\nOther=1\r\n");
    const auto storage = Open(true);
    QVERIFY(storage->exists());
    QCOMPARE(storage->readString(u"Color"_qs), std::optional<QString>(u"#FFFFFF"_qs));
    storage->writeString(u"Color"_qs, u"#000000"_qs);
    storage->writeString(u"Language"_qs, u"deutsch"_qs);
    QVERIFY(storage->commit());
    QCOMPARE(
        readAll(file),
        QByteArray("; kept\r\n[settings]\r\nColor=#000000\r\nOther=1\r\nLanguage=deutsch\r\n"));
}

void TestSettingsStorage::quotedValuesInTheSettingsFileReadWithoutTheirQuotes()
{
    const QString file = Context(true).settingsFile();
    writeAll(file, "[Settings]\r\nColor=\"#0000FF\"\r\nLanguage=\"<extern>\"\r\n"
                   "LanguageFile=\"fr.lng\"\r\n");
    const auto storage = Open(true);
    QCOMPARE(storage->readString(u"Color"_qs), std::optional<QString>(u"#0000FF"_qs));
    QCOMPARE(storage->readString(u"Language"_qs), std::optional<QString>(u"<extern>"_qs));
    QCOMPARE(storage->readString(u"LanguageFile"_qs), std::optional<QString>(u"fr.lng"_qs));

    // A value with quotes of its own keeps them through a write and a read.
    storage->writeString(u"LanguageFile"_qs, u"\"fr.lng\""_qs);
    QVERIFY(storage->commit());
    QCOMPARE(Open(true)->readString(u"LanguageFile"_qs), std::optional<QString>(u"\"fr.lng\""_qs));
    QCOMPARE(Open(true)->readString(u"Color"_qs), std::optional<QString>(u"#0000FF"_qs));
}

void TestSettingsStorage::cdModeNeverWrites()
{
    const AppContext context = Context(true, true);
    for (const SettingsGroup group : {SettingsGroup::Settings, SettingsGroup::Favourites}) {
        const auto storage = openSettingsStorage(context, group);
        storage->writeString(u"Color"_qs, u"#000000"_qs);
        QVERIFY(!storage->commit());
    }
    QVERIFY(QDir(FWork->path()).isEmpty());
    QVERIFY(QDir(FConfig.path()).isEmpty());
}

void TestSettingsStorage::anUnwritableSettingsFileIsLeftWholeAndTheResultSaysWhy()
{
    // A folder where the file belongs cannot be replaced by a file.
    const QString file = FWork->filePath(u"blocked.ini"_qs);
    QVERIFY(QDir().mkpath(file));
    ProfileSettingsStorage storage(file, "Settings");
    storage.writeString(u"Color"_qs, u"#000000"_qs);
    const SaveResult saved = storage.commit();
    QVERIFY(!saved.isSaved());
    QCOMPARE(saved.failure(), "Cannot write the settings file " + file +
                                  ": the file cannot be read: It is a folder, not a file");
    QVERIFY(QFileInfo(file).isDir());
    QCOMPARE(storage.readString(u"Color"_qs), std::nullopt);
}

void TestSettingsStorage::asRootAFullDiskKeepsTheSettingsFileByteForByteAndTheResultSaysWhy()
{
    const QString folder = FWork->filePath(u"disk"_qs);
    FullDisk disk(folder);
    QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
    const QString file = folder + u"/quorvix.ini"_qs;
    // 200 favourites as the program stores them, then a full disk.
    ProfileSettingsStorage first(file, "Favorites");
    for (int i = 0; i < 200; ++i) {
        const QString index = QString::number(i, 16).toUpper().rightJustified(2, u'0');
        first.writeString(index + u".cat"_qs, u"length"_qs);
        first.writeString(index + u".from"_qs, u"metre"_qs);
        first.writeString(index + u".to"_qs, u"foot"_qs);
    }
    first.writeString(u"Count"_qs, u"200"_qs);
    QVERIFY(first.commit());
    const QByteArray before = readAll(file);
    QVERIFY(before.size() > 4096);
    QVERIFY(disk.fill());

    ProfileSettingsStorage second(file, "Favorites");
    second.writeString(u"Count"_qs, u"201"_qs);
    second.writeString(u"C8.cat"_qs, u"length"_qs);
    const SaveResult saved = second.commit();
    QVERIFY(!saved.isSaved());
    QCOMPARE(saved.failure(), "Cannot write the settings file " + file + ": The disk is full");
    QCOMPARE(readAll(file), before);
    QCOMPARE(ProfileSettingsStorage(file, "Favorites").readString(u"Count"_qs),
             std::optional<QString>(u"200"_qs));
}

void TestSettingsStorage::anUnwritableSettingsStoreFailsWithItsCause()
{
    // A plain file where the maker's folder belongs: even root cannot write.
    writeAll(FConfig.filePath(u"Halvek"_qs), "not a folder");
    const auto storage = Open(false);
    storage->writeString(u"Color"_qs, u"#000000"_qs);
    const SaveResult saved = storage->commit();
    QVERIFY(!saved.isSaved());
    QVERIFY2(saved.failure().startsWith(u"Cannot write the settings file "_qs) &&
                 saved.failure().contains(FConfig.filePath(u"Halvek"_qs)),
             qPrintable(saved.failure()));
    QVERIFY(!storage->hasPendingChanges());
}

QTEST_GUILESS_MAIN(TestSettingsStorage)
#include "tst_settingsstorage.moc"
