// The favourites list and its storage, in both places: the settings store
// (normal mode) and section [Favorites] of "quorvix.ini" (the portable
// modes), through the one settings interface.
#include "FavouriteTestUnits.h"
#include "common/TestHome.h"

#include "favourites/Favourite.h"
#include "favourites/FavouriteStorage.h"
#include "platform/AppContext.h"
#include "platform/SettingsStorage.h"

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

using Pair = std::pair<const Unit *, const Unit *>;

QVector<Pair> pairsOf(const FavouriteList &favourites)
{
    QVector<Pair> pairs;
    for (const Favourite *favourite : favourites.favourites())
        pairs.append(Pair(favourite->fromUnit(), favourite->toUnit()));
    return pairs;
}

} // namespace

class TestFavouriteStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void favouritesComeBackInTheirOrderAfterASave_data();
    void favouritesComeBackInTheirOrderAfterASave();
    void aFavouriteSavedInGermanIsFoundAgainInEnglish_data();
    void aFavouriteSavedInGermanIsFoundAgainInEnglish();
    void entryNamesAreUpperCaseHexadecimalWithAtLeastTwoDigits_data();
    void entryNamesAreUpperCaseHexadecimalWithAtLeastTwoDigits();
    void seventeenFavouritesAreStoredUnderZeroZeroToOneZero();
    void entriesTheCatalogueLacksAreSkippedAndTheStoreStaysAsItWas();
    void entriesTheCatalogueLacksAreKeptAndWrittenBackUnchanged_data();
    void entriesTheCatalogueLacksAreKeptAndWrittenBackUnchanged();
    void theCountIsReadAsANumberUpToItsLimit_data();
    void theCountIsReadAsANumberUpToItsLimit();
    void aCountThatIsNotAStringInTheSettingsStoreReadsAsZero();
    void anEmptyListWritesACountOfZeroAndNothingElse_data();
    void anEmptyListWritesACountOfZeroAndNothingElse();
    void entriesAreWrittenBeforeTheCountAndReachTheStoreTogether_data();
    void entriesAreWrittenBeforeTheCountAndReachTheStoreTogether();
    void theSettingsFileKeepsUnitNamesAsUtf8();
    void aSettingsFileValueThatIsNotUtf8ReadsAsWindows1252();

    void theListKeepsItsFavouritesInOrderAndFindsThemByIndex();
    void reorderingKeepsTheSameFavouritesAndReleasesTheRest();
    void reorderingLeavesFavouritesKeptAsStoredInTheirPlaces();
    void aFavouritesMenuItemCarriesItsCaptionTagAndUnits();

private:
    AppContext context(bool portable) const;
    std::unique_ptr<SettingsStorage> open(bool portable) const
    {
        return openSettingsStorage(context(portable), SettingsGroup::Favourites);
    }
    QString settingsFile() const { return m_work->filePath(QStringLiteral("quorvix.ini")); }
    QString userConfigFile() const
    {
        return m_config.filePath(QStringLiteral("Halvek/Quorvix.conf"));
    }
    const Unit *unit(const char *category, const char *id) const
    {
        return unitById(*m_catalogue, QLatin1String(category), QLatin1String(id));
    }

    const TestFolder m_config{"XDG_CONFIG_HOME"};
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<Catalogue> m_catalogue;
};

void TestFavouriteStore::initTestCase()
{
    QVERIFY(m_config.isValid());
}

void TestFavouriteStore::init()
{
    QVERIFY(m_config.clear());
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    m_catalogue = catalogueFrom(favouriteTestUnits());
    QVERIFY(unit("currencies", "cent"));
}

AppContext TestFavouriteStore::context(bool portable) const
{
    AppContext result;
    result.mode.mobile = portable;
    result.dataFolder = m_work->path() + QLatin1Char('/');
    result.programFolder = result.dataFolder;
    return result;
}

void TestFavouriteStore::favouritesComeBackInTheirOrderAfterASave_data()
{
    QTest::addColumn<bool>("portable");
    QTest::newRow("settings store") << false;
    QTest::newRow("settings file") << true;
}

void TestFavouriteStore::favouritesComeBackInTheirOrderAfterASave()
{
    QFETCH(bool, portable);
    FavouriteList saved;
    saved.append(unit("length", "m"), unit("length", "ft"));
    saved.append(unit("currencies", "PLN"), unit("currencies", "cent"));
    saved.append(unit("mass", "lb"), unit("mass", "kg"));
    saved.append(unit("length", "m"), unit("length", "ft")); // the same pair again
    QVERIFY(saveFavourites(saved, *open(portable)));

    FavouriteList loaded;
    loadFavourites(loaded, *open(portable), *m_catalogue);
    QCOMPARE(pairsOf(loaded), pairsOf(saved));
    // A load appends to what the list holds.
    loadFavourites(loaded, *open(portable), *m_catalogue);
    QCOMPARE(loaded.count(), 8);
}

void TestFavouriteStore::aFavouriteSavedInGermanIsFoundAgainInEnglish_data()
{
    favouritesComeBackInTheirOrderAfterASave_data();
}

void TestFavouriteStore::aFavouriteSavedInGermanIsFoundAgainInEnglish()
{
    QFETCH(bool, portable);
    m_catalogue->setLanguage(QStringLiteral("de"));
    FavouriteList saved;
    saved.append(unit("length", "m"), unit("length", "ft"));
    saved.append(unit("currencies", "PLN"), unit("currencies", "EUR"));
    QVERIFY(saveFavourites(saved, *open(portable)));
    // The names of the language in force were stored.
    const auto stored = open(portable);
    QCOMPARE(stored->readString(u"00.from"_qs, {}), u"Meter"_qs);
    QCOMPARE(stored->readString(u"00.to"_qs, {}), u"Fuß"_qs);
    QCOMPARE(stored->readString(u"01.from"_qs, {}), u"Polnischer Złoty"_qs);

    m_catalogue->setLanguage(QStringLiteral("en"));
    FavouriteList loaded;
    loadFavourites(loaded, *open(portable), *m_catalogue);
    QCOMPARE(pairsOf(loaded), pairsOf(saved));
    QCOMPARE(loaded.at(1)->caption(), u"Polish zloty [PLN] -> euro [EUR]"_qs);
}

void TestFavouriteStore::entryNamesAreUpperCaseHexadecimalWithAtLeastTwoDigits_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << u"00.cat"_qs;
    QTest::newRow("tenth") << 9 << u"09.cat"_qs;
    QTest::newRow("eleventh") << 10 << u"0A.cat"_qs;
    QTest::newRow("sixteenth") << 15 << u"0F.cat"_qs;
    QTest::newRow("seventeenth") << 16 << u"10.cat"_qs;
    QTest::newRow("256th") << 255 << u"FF.cat"_qs;
    QTest::newRow("257th") << 256 << u"100.cat"_qs;
}

void TestFavouriteStore::entryNamesAreUpperCaseHexadecimalWithAtLeastTwoDigits()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(favouriteEntryName(index, u".cat"_qs), name);
}

void TestFavouriteStore::seventeenFavouritesAreStoredUnderZeroZeroToOneZero()
{
    FavouriteList favourites;
    for (int i = 0; i < 17; ++i)
        favourites.append(unit("mass", i % 2 ? "kg" : "lb"), unit("mass", i % 2 ? "lb" : "kg"));
    QVERIFY(saveFavourites(favourites, *open(true)));
    const QByteArray file = readAll(settingsFile());
    for (const char *name : {"00", "01", "09", "0A", "0B", "0F", "10"}) {
        for (const char *suffix : {".cat=mass\r\n", ".from=", ".to="})
            QVERIFY2(file.contains(QByteArray("\r\n") + name + suffix), name);
    }
    QVERIFY(file.contains("\r\n0A.from=pound\r\n"));
    QVERIFY(file.contains("\r\n10.from=pound\r\n"));
    QVERIFY(!file.contains("\r\n11."));
    QVERIFY(!file.contains("\r\n0a."));
    QVERIFY(file.contains("\r\nCount=17\r\n"));
}

void TestFavouriteStore::entriesTheCatalogueLacksAreSkippedAndTheStoreStaysAsItWas()
{
    const QByteArray stored = "[Favorites]\r\nCount=6\r\n"
                              "00.cat=volume\r\n00.from=metre\r\n00.to=foot\r\n"
                              "01.cat=length\r\n01.from=metre\r\n01.to=foot\r\n"
                              "02.cat=length\r\n02.from=furlong\r\n02.to=foot\r\n"
                              "03.cat=mass\r\n03.from=Pfund\r\n03.to=kilogram\r\n"
                              "04.cat=mass\r\n04.from=pound\r\n"
                              "05.cat=Mass\r\n05.from=pound\r\n05.to=kilogram\r\n";
    writeAll(settingsFile(), stored);
    FavouriteList loaded;
    loadFavourites(loaded, *open(true), *m_catalogue);
    // An unknown category (ids match exactly), an unknown unit and a
    // missing one are passed over; the entries after them still load.
    QCOMPARE(pairsOf(loaded), (QVector<Pair>{{unit("length", "m"), unit("length", "ft")},
                                             {unit("mass", "lb"), unit("mass", "kg")}}));
    QCOMPARE(readAll(settingsFile()), stored);
}

void TestFavouriteStore::entriesTheCatalogueLacksAreKeptAndWrittenBackUnchanged_data()
{
    QTest::addColumn<bool>("portable");
    QTest::newRow("settings store") << false;
    QTest::newRow("settings file") << true;
}

void TestFavouriteStore::entriesTheCatalogueLacksAreKeptAndWrittenBackUnchanged()
{
    QFETCH(bool, portable);
    // Another units.xml without volumes, furlongs or Swiss francs.
    const QStringList stored[] = {
        {"volume", "litre", "gallon"}, {"length", "metre", "foot"},
        {"length", "furlong", "foot"}, {"currencies", "euro", "Swiss franc"},
        {"mass", "Pfund", "kilogram"},
    };
    {
        const auto storage = open(portable);
        storage->writeString(QStringLiteral("Count"), QStringLiteral("5"));
        for (int i = 0; i < 5; ++i) {
            storage->writeString(favouriteEntryName(i, ".cat"), stored[i][0]);
            storage->writeString(favouriteEntryName(i, ".from"), stored[i][1]);
            storage->writeString(favouriteEntryName(i, ".to"), stored[i][2]);
        }
        QVERIFY(storage->commit());
    }
    FavouriteList loaded;
    loadFavourites(loaded, *open(portable), *m_catalogue);
    // Every entry is kept in its place; those the catalogue has show.
    QCOMPARE(loaded.count(), 5);
    QCOMPARE(pairsOf(loaded), (QVector<Pair>{{unit("length", "m"), unit("length", "ft")},
                                             {unit("mass", "lb"), unit("mass", "kg")}}));
    QVERIFY(!loaded.at(0)->hasUnits());
    QCOMPARE(loaded.menuItem(0).fromUnit, nullptr);

    // A save in this state writes every entry back as it was stored.
    QVERIFY(saveFavourites(loaded, *open(portable)));
    const auto storage = open(portable);
    QCOMPARE(storage->readString(QStringLiteral("Count"), {}), QStringLiteral("5"));
    for (int i = 0; i < 5; ++i) {
        if (i == 4) // found by its German name, stored by its name now
            continue;
        QCOMPARE((QStringList{storage->readString(favouriteEntryName(i, ".cat"), {}),
                              storage->readString(favouriteEntryName(i, ".from"), {}),
                              storage->readString(favouriteEntryName(i, ".to"), {})}),
                 stored[i]);
    }
}

void TestFavouriteStore::theCountIsReadAsANumberUpToItsLimit_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("count");
    QTest::newRow("missing") << QByteArray() << 0;
    QTest::newRow("empty") << QByteArray("Count=") << 0;
    QTest::newRow("two") << QByteArray("Count=2") << 2;
    QTest::newRow("blanks around") << QByteArray("Count = 2 ") << 2;
    QTest::newRow("plus sign") << QByteArray("Count=+2") << 2;
    QTest::newRow("leading zeros") << QByteArray("Count=0000002") << 2;
    QTest::newRow("zero") << QByteArray("Count=0") << 0;
    QTest::newRow("negative") << QByteArray("Count=-1") << 0;
    QTest::newRow("words") << QByteArray("Count=two") << 0;
    QTest::newRow("trailing letters") << QByteArray("Count=2x") << 0;
    QTest::newRow("hexadecimal") << QByteArray("Count=0x2") << 0;
    QTest::newRow("fraction") << QByteArray("Count=2.0") << 0;
    QTest::newRow("the limit") << QByteArray("Count=65536") << MaxStoredFavourites;
    QTest::newRow("above the limit") << QByteArray("Count=65537") << MaxStoredFavourites;
    QTest::newRow("beyond 32 bits") << QByteArray("Count=4294967298") << MaxStoredFavourites;
    QTest::newRow("beyond 64 bits")
        << QByteArray("Count=99999999999999999999999") << MaxStoredFavourites;
}

void TestFavouriteStore::theCountIsReadAsANumberUpToItsLimit()
{
    QFETCH(QByteArray, line);
    QFETCH(int, count);
    writeAll(settingsFile(), "[Favorites]\r\n" + line +
                                 "\r\n"
                                 "00.cat=length\r\n00.from=metre\r\n00.to=foot\r\n"
                                 "01.cat=mass\r\n01.from=pound\r\n01.to=kilogram\r\n");
    QCOMPARE(storedFavouriteCount(*open(true)), count);
    // However large the count, the load reads what is there and ends.
    FavouriteList loaded;
    loadFavourites(loaded, *open(true), *m_catalogue);
    QCOMPARE(loaded.count(), std::min(count, 2));
}

void TestFavouriteStore::aCountThatIsNotAStringInTheSettingsStoreReadsAsZero()
{
    // A list is a value of another type than the string the store keeps.
    writeAll(userConfigFile(), "[Favorites]\nCount=2, 3\n00.cat=length\n00.from=metre\n"
                               "00.to=foot\n");
    QCOMPARE(storedFavouriteCount(*open(false)), 0);
    writeAll(userConfigFile(), "[Favorites]\nCount=1\n00.cat=length\n00.from=metre\n"
                               "00.to=foot\n");
    QCOMPARE(storedFavouriteCount(*open(false)), 1);
}

void TestFavouriteStore::anEmptyListWritesACountOfZeroAndNothingElse_data()
{
    favouritesComeBackInTheirOrderAfterASave_data();
}

void TestFavouriteStore::anEmptyListWritesACountOfZeroAndNothingElse()
{
    QFETCH(bool, portable);
    QVERIFY(saveFavourites(FavouriteList(), *open(portable)));
    if (portable) {
        QCOMPARE(readAll(settingsFile()), QByteArray("[Favorites]\r\nCount=0\r\n"));
    } else {
        const QByteArray file = readAll(userConfigFile());
        QVERIFY2(file.contains("[Favorites]\nCount=0\n"), file.constData());
        QVERIFY(!file.contains(".cat"));
    }
    QCOMPARE(open(portable)->readString(u"Count"_qs), std::optional<QString>(u"0"_qs));
}

void TestFavouriteStore::entriesAreWrittenBeforeTheCountAndReachTheStoreTogether_data()
{
    favouritesComeBackInTheirOrderAfterASave_data();
}

void TestFavouriteStore::entriesAreWrittenBeforeTheCountAndReachTheStoreTogether()
{
    QFETCH(bool, portable);
    const QString file = portable ? settingsFile() : userConfigFile();
    FavouriteList favourites;
    favourites.append(unit("length", "m"), unit("length", "ft"));
    favourites.append(unit("mass", "kg"), unit("mass", "lb"));
    const auto storage = open(portable);
    writeFavourites(favourites, *storage);
    // Nothing reaches the store value by value.
    QVERIFY(storage->hasPendingChanges());
    QVERIFY(!QFile::exists(file));
    QVERIFY(storage->commit());
    const QByteArray written = readAll(file);
    QVERIFY(written.contains("01.to=pound"));
    if (portable) {
        QCOMPARE(written, QByteArray("[Favorites]\r\n00.cat=length\r\n00.from=metre\r\n"
                                     "00.to=foot\r\n01.cat=mass\r\n01.from=kilogram\r\n"
                                     "01.to=pound\r\nCount=2\r\n"));
    }
}

void TestFavouriteStore::theSettingsFileKeepsUnitNamesAsUtf8()
{
    FavouriteList favourites;
    favourites.append(unit("currencies", "cent"), unit("currencies", "PLN"));
    m_catalogue->setLanguage(QStringLiteral("de"));
    QVERIFY(saveFavourites(favourites, *open(true)));
    const QByteArray file = readAll(settingsFile());
    QVERIFY(file.contains("00.from=\xE2\x82\xAC cent\r\n"));
    QVERIFY(file.contains("00.to=Polnischer Z\xC5\x82oty\r\n"));
}

void TestFavouriteStore::aSettingsFileValueThatIsNotUtf8ReadsAsWindows1252()
{
    // Written the old way, in the Windows code page: "€" is 0x80 there
    // (not Latin-1), "ß" is 0xDF.
    writeAll(settingsFile(), "[Favorites]\r\nCount=2\r\n"
                             "00.cat=currencies\r\n00.from=\x80 cent\r\n00.to=euro\r\n"
                             "01.cat=length\r\n01.from=Meter\r\n01.to=Fu\xDF\r\n");
    FavouriteList loaded;
    loadFavourites(loaded, *open(true), *m_catalogue);
    QCOMPARE(pairsOf(loaded),
             (QVector<Pair>{{unit("currencies", "cent"), unit("currencies", "EUR")},
                            {unit("length", "m"), unit("length", "ft")}}));
}

void TestFavouriteStore::theListKeepsItsFavouritesInOrderAndFindsThemByIndex()
{
    FavouriteList favourites;
    QVERIFY(favourites.isEmpty());
    const Favourite *first = favourites.append(unit("length", "m"), unit("length", "ft"));
    const Favourite *second = favourites.append(unit("mass", "kg"), unit("mass", "lb"));
    QCOMPARE(favourites.count(), 2);
    QCOMPARE(favourites.at(0), first);
    QCOMPARE(favourites.at(1), second);
    QCOMPARE(favourites.at(2), nullptr);
    QCOMPARE(favourites.at(-1), nullptr);
    QCOMPARE(favourites.indexOf(second), 1);
    QCOMPARE(second->category(), m_catalogue->findCategory(u"mass"_qs));
    favourites.clear();
    QCOMPARE(favourites.count(), 0);
}

void TestFavouriteStore::reorderingKeepsTheSameFavouritesAndReleasesTheRest()
{
    FavouriteList favourites;
    const Favourite *a = favourites.append(unit("length", "m"), unit("length", "ft"));
    favourites.append(unit("mass", "kg"), unit("mass", "lb"));
    const Favourite *c = favourites.append(unit("currencies", "EUR"), unit("currencies", "PLN"));
    const Favourite stranger(unit("mass", "lb"), unit("mass", "kg"));
    favourites.reorder({c, &stranger, a, c});
    // The kept favourites are the very same objects, in the new order; a
    // favourite of no list and a repeat are passed over.
    QCOMPARE(favourites.favourites(), (QVector<const Favourite *>{c, a}));
    QCOMPARE(c->fromUnit(), unit("currencies", "EUR"));
    favourites.reorder({});
    QVERIFY(favourites.isEmpty());
}

void TestFavouriteStore::reorderingLeavesFavouritesKeptAsStoredInTheirPlaces()
{
    FavouriteList favourites;
    const Favourite *a = favourites.append(unit("length", "m"), unit("length", "ft"));
    const Favourite *kept = favourites.append(StoredFavourite{"volume", "litre", "gallon"});
    favourites.append(unit("mass", "kg"), unit("mass", "lb"));
    const Favourite *c = favourites.append(unit("currencies", "EUR"), unit("currencies", "PLN"));
    // The dialog lists the three with units; the user deletes the second
    // and moves the last up.
    QCOMPARE(favourites.favourites().size(), 3);
    favourites.reorder({c, a, kept});
    QCOMPARE(favourites.count(), 3);
    QCOMPARE(favourites.at(0), c);
    QCOMPARE(favourites.at(1), kept);
    QCOMPARE(favourites.at(2), a);
    QCOMPARE(kept->stored().categoryId, QStringLiteral("volume"));
}

void TestFavouriteStore::aFavouritesMenuItemCarriesItsCaptionTagAndUnits()
{
    FavouriteList favourites;
    favourites.append(unit("length", "m"), unit("length", "ft"));
    favourites.append(unit("length", "arrow"), unit("length", "ab"));
    const FavouriteMenuItem first = favourites.menuItem(0);
    QCOMPARE(first.caption, u"metre [m] -> foot [ft]"_qs);
    QCOMPARE(first.tag, -1);
    QCOMPARE(first.fromUnit, unit("length", "m"));
    QCOMPARE(first.toUnit, unit("length", "ft"));
    const FavouriteMenuItem second = favourites.menuItem(1);
    QCOMPARE(second.caption, u"left->right -> A&b [ab]"_qs);
    QCOMPARE(second.tag, -2);
    QCOMPARE(favouriteIndexOfTag(second.tag), 1);
    QVERIFY(isFavouriteTag(second.tag));
    QVERIFY(!isFavouriteTag(0));
    QCOMPARE(favourites.menuItem(2).fromUnit, nullptr);
}

QTEST_GUILESS_MAIN(TestFavouriteStore)
#include "tst_favouritestore.moc"
