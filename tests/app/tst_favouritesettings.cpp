// The favourites at start-up and on close: read after the catalogue from
// the store of the run's mode, written with the settings, never in CD
// mode, and found again after a change of language.
#include "app/AppSettings.h"
#include "app/Settings.h"
#include "engine/Catalogue.h"
#include "common/TestHome.h"
#include "favourites/Favourite.h"
#include "favourites/FavouriteTestUnits.h"
#include "language/Language.h"
#include "platform/AppContext.h"
#include "platform/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvix;

namespace {

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &fileName, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QStringList captionsOf(const FavouriteList &favourites)
{
    QStringList captions;
    for (const Favourite *favourite : favourites.favourites())
        captions.append(favourite->caption());
    return captions;
}

const QByteArray StoredEntries = "00.cat=length\n00.from=metre\n00.to=Fuß\n"
                                 "01.cat=currencies\n01.from=Polnischer Złoty\n01.to=euro\n"
                                 "02.cat=volume\n02.from=litre\n02.to=gallon\n";

} // namespace

class TestFavouriteSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startUpReadsTheFavouritesOfTheModesStore_data();
    void startUpReadsTheFavouritesOfTheModesStore();
    void closingWritesTheFavouritesAndThenTheSettings();
    void closingStoresTheFavouritesInTheSettingsStoreInNormalMode();
    void cdModeWritesNoFavourites();
    void favouritesSavedInGermanComeBackInEnglish();
    void aSettingsStoreThatCannotTakeTheFavouritesSaysWhy();
    void favouritesOfCategoriesAnotherUnitFileLacksSurviveAStartWithIt_data();
    void favouritesOfCategoriesAnotherUnitFileLacksSurviveAStartWithIt();

private:
    QString userConfigFile() const { return m_config.filePath(u"Halvek/Quorvix.conf"_qs); }
    QString programFolder() const { return m_work->path() + u"/program/"_qs; }
    AppContext context(StorageMode mode) const;

    const TestFolder m_config{"XDG_CONFIG_HOME"};
    std::unique_ptr<QTemporaryDir> m_work;
};

void TestFavouriteSettings::initTestCase()
{
    QVERIFY(m_config.isValid());
}

void TestFavouriteSettings::init()
{
    QVERIFY(m_config.clear());
    m_work = std::make_unique<QTemporaryDir>();
    writeAll(programFolder() + u"units.xml"_qs, favouriteTestUnits());
    putLanguageInForce(UiLanguage::English);
}

AppContext TestFavouriteSettings::context(StorageMode mode) const
{
    PlatformFolders folders;
    folders.program = programFolder();
    folders.shippedData = programFolder();
    folders.applicationData = m_work->path() + u"/user"_qs;
    return makeAppContext(mode, QString(), folders);
}

void TestFavouriteSettings::startUpReadsTheFavouritesOfTheModesStore_data()
{
    QTest::addColumn<StorageMode>("mode");
    QTest::newRow("normal") << StorageMode{};
    QTest::newRow("mobile") << StorageMode{.mobile = true};
    QTest::newRow("cd") << StorageMode{.cd = true};
}

void TestFavouriteSettings::startUpReadsTheFavouritesOfTheModesStore()
{
    QFETCH(StorageMode, mode);
    const AppContext run = context(mode);
    // The store of the other kind holds other favourites, never read.
    const QByteArray other = "00.cat=mass\n00.from=pound\n00.to=kilogram\nCount=1\n";
    if (mode.portable()) {
        writeAll(run.settingsFile(), "[Favorites]\nCount=3\n" + StoredEntries);
        writeAll(userConfigFile(), "[Favorites]\n" + other);
    } else {
        writeAll(userConfigFile(), "[Favorites]\nCount=3\n" + StoredEntries);
        writeAll(run.settingsFile(), "[Favorites]\n" + other);
    }
    AppSettings settings;
    FavouriteList favourites;
    readStoredSettings(run, settings);
    const auto catalogue = loadCatalogue(run, settings);
    readStoredFavourites(run, *catalogue, favourites);
    // The catalogue has no volumes: that entry is passed over.
    QCOMPARE(captionsOf(favourites),
             (QStringList{u"metre [m] -> foot [ft]"_qs, u"Polish zloty [PLN] -> euro [EUR]"_qs}));
    QCOMPARE(favourites.at(0)->fromUnit()->category(), catalogue->findCategory(u"length"_qs));
}

void TestFavouriteSettings::closingWritesTheFavouritesAndThenTheSettings()
{
    const AppContext run = context({.mobile = true});
    AppSettings settings;
    FavouriteList favourites;
    readStoredSettings(run, settings);
    const auto catalogue = loadCatalogue(run, settings);
    readStoredFavourites(run, *catalogue, favourites);
    settings.setBackgroundColor(0x563412);
    favourites.append(catalogue->findCategory(u"mass"_qs)->findUnit(u"kg"_qs),
                      catalogue->findCategory(u"mass"_qs)->findUnit(u"lb"_qs));
    QVERIFY(saveSettings(run, settings, favourites));
    QCOMPARE(readAll(run.settingsFile()),
             QByteArray("[Favorites]\r\n00.cat=mass\r\n00.from=kilogram\r\n00.to=pound\r\n"
                        "Count=1\r\n[Settings]\r\nLanguage=english\r\nLanguageFile=\r\n"
                        "Color=#123456\r\n"));
    QVERIFY(!QFile::exists(userConfigFile()));
}

void TestFavouriteSettings::closingStoresTheFavouritesInTheSettingsStoreInNormalMode()
{
    const AppContext run = context({});
    AppSettings settings;
    FavouriteList favourites;
    readStoredSettings(run, settings);
    const auto catalogue = loadCatalogue(run, settings);
    readStoredFavourites(run, *catalogue, favourites);
    QVERIFY(favourites.isEmpty());
    const Category *currencies = catalogue->findCategory(u"currencies"_qs);
    favourites.append(currencies->findUnit(u"cent"_qs), currencies->findUnit(u"PLN"_qs));
    QVERIFY(saveSettings(run, settings, favourites));
    QVERIFY(!QFile::exists(run.settingsFile()));

    FavouriteList reread;
    readStoredSettings(run, settings);
    const auto again = loadCatalogue(run, settings);
    readStoredFavourites(run, *again, reread);
    QCOMPARE(captionsOf(reread), QStringList{u"€ cent -> Polish zloty [PLN]"_qs});
    const QByteArray stored = readAll(userConfigFile());
    QVERIFY2(stored.contains("[Favorites]"), stored.constData());
    QVERIFY(stored.contains("Count=1"));
}

void TestFavouriteSettings::cdModeWritesNoFavourites()
{
    const AppContext run = context({.cd = true});
    const QByteArray stored = "[Favorites]\nCount=3\n" + StoredEntries;
    writeAll(run.settingsFile(), stored);
    AppSettings settings;
    FavouriteList favourites;
    readStoredSettings(run, settings);
    const auto catalogue = loadCatalogue(run, settings);
    readStoredFavourites(run, *catalogue, favourites);
    // The volume favourite is kept as stored, without units.
    QCOMPARE(favourites.count(), 3);
    QCOMPARE(favourites.favourites().size(), 2);
    favourites.clear();
    QVERIFY(saveSettings(run, settings, favourites));
    QCOMPARE(readAll(run.settingsFile()), stored);
    QVERIFY(!QFile::exists(userConfigFile()));
}

void TestFavouriteSettings::favouritesSavedInGermanComeBackInEnglish()
{
    const AppContext run = context({.mobile = true});
    AppSettings settings;
    settings.setLanguage({UiLanguage::German, QString()});
    FavouriteList favourites;
    readStoredSettings(run, settings);
    auto catalogue = loadCatalogue(run, settings);
    readStoredFavourites(run, *catalogue, favourites);
    QCOMPARE(catalogue->language(), u"de"_qs);
    const Category *length = catalogue->findCategory(u"length"_qs);
    favourites.append(length->findUnit(u"ft"_qs), length->findUnit(u"m"_qs));
    QVERIFY(saveSettings(run, settings, favourites));
    QVERIFY(readAll(run.settingsFile()).contains("00.from=Fu\xC3\x9F\r\n00.to=Meter\r\n"));

    // The next run is in English, as its stored language says.
    settings.setLanguage({UiLanguage::English, QString()});
    QVERIFY(saveSettings(run, settings, favourites));
    AppSettings next;
    FavouriteList reread;
    readStoredSettings(run, next);
    catalogue = loadCatalogue(run, next);
    readStoredFavourites(run, *catalogue, reread);
    QCOMPARE(catalogue->language(), u"en"_qs);
    QCOMPARE(captionsOf(reread), QStringList{u"foot [ft] -> metre [m]"_qs});
}

void TestFavouriteSettings::aSettingsStoreThatCannotTakeTheFavouritesSaysWhy()
{
    const AppContext run = context({});
    AppSettings settings;
    FavouriteList favourites;
    readStoredSettings(run, settings);
    const auto catalogue = loadCatalogue(run, settings);
    readStoredFavourites(run, *catalogue, favourites);
    // A plain file where the maker's folder belongs: even root cannot write.
    writeAll(m_config.filePath(u"Halvek"_qs), "not a folder");
    const SaveResult saved = saveSettings(run, settings, favourites);
    QVERIFY(!saved.isSaved());
    QVERIFY2(saved.failure().startsWith(u"Cannot write the settings file "_qs) &&
                 saved.failure().contains(m_config.filePath(u"Halvek"_qs)),
             qPrintable(saved.failure()));
}

void TestFavouriteSettings::favouritesOfCategoriesAnotherUnitFileLacksSurviveAStartWithIt_data()
{
    QTest::addColumn<StorageMode>("mode");
    QTest::newRow("normal") << StorageMode{};
    QTest::newRow("mobile") << StorageMode{.mobile = true};
}

void TestFavouriteSettings::favouritesOfCategoriesAnotherUnitFileLacksSurviveAStartWithIt()
{
    QFETCH(StorageMode, mode);
    const AppContext run = context(mode);
    const QStringList every = {u"metre [m] -> foot [ft]"_qs, u"Polish zloty [PLN] -> euro [EUR]"_qs,
                               u"pound [lb] -> kilogram [kg]"_qs};
    {
        AppSettings settings;
        FavouriteList favourites;
        readStoredSettings(run, settings);
        const auto catalogue = loadCatalogue(run, settings);
        readStoredFavourites(run, *catalogue, favourites);
        QVERIFY(favourites.isEmpty());
        const Category *length = catalogue->findCategory(u"length"_qs);
        const Category *currencies = catalogue->findCategory(u"currencies"_qs);
        const Category *mass = catalogue->findCategory(u"mass"_qs);
        favourites.append(length->findUnit(u"m"_qs), length->findUnit(u"ft"_qs));
        favourites.append(currencies->findUnit(u"PLN"_qs), currencies->findUnit(u"EUR"_qs));
        favourites.append(mass->findUnit(u"lb"_qs), mass->findUnit(u"kg"_qs));
        QCOMPARE(captionsOf(favourites), every);
        QVERIFY(saveSettings(run, settings, favourites));
    }
    // One start with a units.xml without currencies, closed again.
    QByteArray other = favouriteTestUnits();
    other.remove(other.indexOf("  <class id=\"currencies\">"),
                 other.indexOf("</units>") - other.indexOf("  <class id=\"currencies\">"));
    QVERIFY(!other.contains("currencies"));
    writeAll(programFolder() + u"units.xml"_qs, other);
    {
        AppSettings settings;
        FavouriteList favourites;
        readStoredSettings(run, settings);
        const auto catalogue = loadCatalogue(run, settings);
        readStoredFavourites(run, *catalogue, favourites);
        QCOMPARE(captionsOf(favourites),
                 (QStringList{u"metre [m] -> foot [ft]"_qs, u"pound [lb] -> kilogram [kg]"_qs}));
        QVERIFY(saveSettings(run, settings, favourites));
    }
    // Then with the usual one: every favourite, in its place.
    writeAll(programFolder() + u"units.xml"_qs, favouriteTestUnits());
    AppSettings settings;
    FavouriteList favourites;
    readStoredSettings(run, settings);
    const auto catalogue = loadCatalogue(run, settings);
    readStoredFavourites(run, *catalogue, favourites);
    QCOMPARE(captionsOf(favourites), every);
    for (int i = 0; i < 3; ++i)
        QVERIFY(favourites.menuItem(i).fromUnit && favourites.menuItem(i).toUnit);
}

QTEST_GUILESS_MAIN(TestFavouriteSettings)
#include "tst_favouritesettings.moc"
