// The registry emulation: string values under "Software\Maker\Product" of
// the current user or of the machine, with subkeys.
#include "common/FullDisk.h"
#include "common/TestHome.h"
#include "platform/PlatformError.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvix;

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openingForReadingNeverCreatesTheKey();
    void stringValuesRoundTrip_data();
    void stringValuesRoundTrip();
    void aValueOfAnotherTypeCountsAsMissing();
    void theUserKeyDoesNotSeeMachineValues();
    void subkeysAreGroupsOfTheKey();
    void aBatchOfWritesReachesTheStoreTogetherAtItsEnd();
    void aStoreThatCannotBeWrittenRaises();
    void asRootAFullDiskIsNamedAndKeepsTheStoreWhole();
    void theErrorNamesTheSettingsFileAndTheReason_data();
    void theErrorNamesTheSettingsFileAndTheReason();
    void valueNamesWithANulCharacterCompareWhole();

private:
    const TestFolder FUserConfig{"XDG_CONFIG_HOME"};
    const TestFolder FSystemConfig{TestSystemConfigVariable};
    const QString FPath = QStringLiteral("Software\\Halvek\\QuorvixStoreTest");
};

void TestSettingsStore::initTestCase()
{
    // The test home's folders stand for the user's and the machine's.
    QVERIFY(FUserConfig.clear() && FSystemConfig.clear());
}

void TestSettingsStore::openingForReadingNeverCreatesTheKey()
{
    QVERIFY(!TRegistryKey::OpenRead(RegistryRoot::CurrentUser, FPath));
    QVERIFY(!TRegistryKey::OpenRead(RegistryRoot::LocalMachine, FPath));
    QVERIFY(QDir(FUserConfig.path()).isEmpty());
}

void TestSettingsStore::stringValuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("colour") << QStringLiteral("#D4D0C8");
    QTest::newRow("comma and equals") << QStringLiteral("a, b=c");
    QTest::newRow("outer blanks") << QStringLiteral("  x  ");
    QTest::newRow("non-ASCII") << QStringLiteral("Français.lng");
    QTest::newRow("at sign") << QStringLiteral("@Variant(x)");
    QTest::newRow("empty") << QString();
}

void TestSettingsStore::stringValuesRoundTrip()
{
    QFETCH(QString, value);
    TRegistryKey::OpenWrite(RegistryRoot::CurrentUser, FPath)
        ->WriteString(QStringLiteral("Value"), value);
    const auto key = TRegistryKey::OpenRead(RegistryRoot::CurrentUser, FPath);
    QVERIFY(key);
    QCOMPARE(key->ReadString(QStringLiteral("Value")), std::optional<QString>(value));
    QCOMPARE(
        QFileInfo(FUserConfig.filePath(QStringLiteral("Halvek/QuorvixStoreTest.conf"))).exists(),
        true);
}

void TestSettingsStore::aValueOfAnotherTypeCountsAsMissing()
{
    const QString file = FUserConfig.filePath(QStringLiteral("Halvek/TypeTest.conf"));
    QDir().mkpath(QFileInfo(file).path());
    QFile conf(file);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[General]\nList=a, b\nBytes=@ByteArray(#00FF00)\nText=#00FF00\n");
    conf.close();

    const auto key = TRegistryKey::OpenRead(RegistryRoot::CurrentUser,
                                            QStringLiteral("Software\\Halvek\\TypeTest"));
    QVERIFY(key);
    QVERIFY(!key->ReadString(QStringLiteral("List")));
    QVERIFY(!key->ReadString(QStringLiteral("Bytes")));
    QVERIFY(!key->ReadString(QStringLiteral("Missing")));
    QCOMPARE(key->ReadString(QStringLiteral("Text")), std::optional<QString>(u"#00FF00"_qs));
}

void TestSettingsStore::theUserKeyDoesNotSeeMachineValues()
{
    const QString path = QStringLiteral("Software\\Halvek\\ScopeTest");
    QSettings machine(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Halvek"),
                      QStringLiteral("ScopeTest"));
    machine.setValue(QStringLiteral("Language"), QStringLiteral("deutsch"));
    machine.sync();

    QVERIFY(!TRegistryKey::OpenRead(RegistryRoot::CurrentUser, path));
    const auto machineKey = TRegistryKey::OpenRead(RegistryRoot::LocalMachine, path);
    QVERIFY(machineKey);
    QCOMPARE(machineKey->ReadString(QStringLiteral("Language")),
             std::optional<QString>(u"deutsch"_qs));

    TRegistryKey::OpenWrite(RegistryRoot::CurrentUser, path)
        ->WriteString(QStringLiteral("Color"), QStringLiteral("#000000"));
    const auto userKey = TRegistryKey::OpenRead(RegistryRoot::CurrentUser, path);
    QVERIFY(userKey);
    QVERIFY(!userKey->ReadString(QStringLiteral("Language")));
}

void TestSettingsStore::subkeysAreGroupsOfTheKey()
{
    const QString path = QStringLiteral("Software\\Halvek\\SubkeyTest");
    TRegistryKey::OpenWrite(RegistryRoot::CurrentUser, path)
        ->WriteString(QStringLiteral("Color"), QStringLiteral("#FFFFFF"));
    QVERIFY(
        !TRegistryKey::OpenRead(RegistryRoot::CurrentUser, path + QStringLiteral("\\Favorites")));

    const auto favourites =
        TRegistryKey::OpenWrite(RegistryRoot::CurrentUser, path + QStringLiteral("\\Favorites"));
    favourites->WriteString(QStringLiteral("0"), QStringLiteral("length,m,ft"));
    favourites->WriteString(QStringLiteral("1"), QStringLiteral("mass,kg,lb"));
    QCOMPARE(favourites->ValueNames(), (QStringList{u"0"_qs, u"1"_qs}));

    const auto key = TRegistryKey::OpenRead(RegistryRoot::CurrentUser, path);
    QCOMPARE(key->SubkeyNames(), QStringList{u"Favorites"_qs});
    QCOMPARE(key->ValueNames(), QStringList{u"Color"_qs});

    TRegistryKey::OpenWrite(RegistryRoot::CurrentUser, path)->DeleteSubkey(u"Favorites"_qs);
    QVERIFY(
        !TRegistryKey::OpenRead(RegistryRoot::CurrentUser, path + QStringLiteral("\\Favorites")));
    QCOMPARE(TRegistryKey::OpenRead(RegistryRoot::CurrentUser, path)->ReadString(u"Color"_qs),
             std::optional<QString>(u"#FFFFFF"_qs));
}

void TestSettingsStore::aBatchOfWritesReachesTheStoreTogetherAtItsEnd()
{
    const QString path = QStringLiteral("Software\\Halvek\\BatchTest");
    const QString file = FUserConfig.filePath(QStringLiteral("Halvek/BatchTest.conf"));
    const auto stored = [&file] {
        QFile conf(file);
        return conf.open(QIODevice::ReadOnly) ? conf.readAll() : QByteArray();
    };
    const auto key = TRegistryKey::OpenWrite(RegistryRoot::CurrentUser, path);
    key->BeginUpdate();
    key->WriteString(u"00.cat"_qs, u"length"_qs);
    key->WriteString(u"Count"_qs, u"1"_qs);
    key->DeleteValue(u"Missing"_qs);
    // Nothing is written value by value.
    QCOMPARE(stored(), QByteArray());
    QCOMPARE(key->ReadString(u"Count"_qs), std::optional<QString>(u"1"_qs));
    key->EndUpdate();
    QCOMPARE(stored(), QByteArray("[General]\n00.cat=length\nCount=1\n"));

    // Without a batch each write goes at once.
    key->WriteString(u"Count"_qs, u"0"_qs);
    QVERIFY(stored().contains("Count=0"));
}

void TestSettingsStore::aStoreThatCannotBeWrittenRaises()
{
    // A plain file where the maker's folder belongs: even root cannot write.
    QFile blocker(FUserConfig.filePath(QStringLiteral("Blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY_THROWS_EXCEPTION(
        PlatformError,
        TRegistryKey::OpenWrite(RegistryRoot::CurrentUser, u"Software\\Blocked\\Quorvix"_qs)
            ->WriteString(u"Color"_qs, u"#000000"_qs));
}

void TestSettingsStore::theErrorNamesTheSettingsFileAndTheReason_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("reason");

    // Each row puts something in the way that even root cannot write past.
    const QString config = FUserConfig.path() + QLatin1Char('/');
    QFile plain(config + "PlainMaker");
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QTest::newRow("the maker's folder is a plain file")
        << "PlainMaker"
        << "A part of its path is a file, not a folder";
    QVERIFY(QDir().mkpath(config + "FolderMaker/Quorvix.conf"));
    QTest::newRow("the settings file is a folder") << "FolderMaker"
                                                   << "It is a folder, not a file";
}

void TestSettingsStore::asRootAFullDiskIsNamedAndKeepsTheStoreWhole()
{
    const QString folder = FUserConfig.path() + u"/FullMaker"_qs;
    FullDisk disk(folder);
    QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
    const QString path = u"Software\\FullMaker\\Quorvix"_qs;
    TRegistryKey::OpenWrite(RegistryRoot::CurrentUser, path)
        ->WriteString(u"Color"_qs, u"#123456"_qs);
    const QString file = folder + u"/Quorvix.conf"_qs;
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray before = stored.readAll();
    stored.close();
    QVERIFY(before.contains("#123456"));
    QVERIFY(disk.fill());
    try {
        TRegistryKey::OpenWrite(RegistryRoot::CurrentUser, path)
            ->WriteString(u"Color"_qs, QString(3000, u'x'));
        QFAIL("the write did not fail");
    } catch (const PlatformError &error) {
        QCOMPARE(error.message(), "Cannot write the settings file " + file + ": The disk is full");
    }
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), before);
}

void TestSettingsStore::theErrorNamesTheSettingsFileAndTheReason()
{
    QFETCH(QString, maker);
    QFETCH(QString, reason);

    const QString file = FUserConfig.path() + QLatin1Char('/') + maker + "/Quorvix.conf";
    try {
        TRegistryKey::OpenWrite(RegistryRoot::CurrentUser, "Software\\" + maker + "\\Quorvix")
            ->WriteString(u"Color"_qs, u"#000000"_qs);
        QFAIL("the write did not fail");
    } catch (const PlatformError &error) {
        QCOMPARE(error.message(), "Cannot write the settings file " + file + ": " + reason);
    }
}

void TestSettingsStore::valueNamesWithANulCharacterCompareWhole()
{
    auto key = TRegistryKey::OpenWrite(RegistryRoot::CurrentUser, FPath + u"\\Nul"_qs);
    key->WriteString(u"Color"_qs, u"#123456"_qs);
    const auto read = TRegistryKey::OpenRead(RegistryRoot::CurrentUser, FPath + u"\\Nul"_qs);
    QVERIFY(read);
    QCOMPARE(read->ReadString(u"Color"_qs), std::optional<QString>(u"#123456"_qs));
    QCOMPARE(read->ReadString(QStringLiteral("Color") + QChar(0) + u"x"_qs), std::nullopt);
    QCOMPARE(read->ReadString(QStringLiteral("Color") + QChar(0)), std::nullopt);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
