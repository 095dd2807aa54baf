// The catalogue model: names by language, display names and lookups.
#include "common/EngineFixture.h"

class CatalogueModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row puts name elements into a one-unit catalogue and gives the name expected for a
    // language code. A name without lang wins over any language. Otherwise the exact code is used,
    // compared case-sensitively, and English is the fallback. The first name of a language counts,
    // and with only German present, English gives an empty name.
    void choosesNameByLanguage_data()
    {
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        const QByteArray deEn = R"(<name lang="de">Fuß</name><name lang="en">foot</name>)";
        QTest::newRow("german when current") << deEn << "de"
                                             << "Fuß";
        QTest::newRow("english when current") << deEn << "en"
                                              << "foot";
        QTest::newRow("english for an unknown code") << deEn << "fr"
                                                     << "foot";
        QTest::newRow("codes compare exactly") << deEn << "DE"
                                               << "foot";
        const QByteArray neutral = R"(<name lang="en">foot</name><name>pied</name>)";
        QTest::newRow("neutral wins over current") << neutral << "en"
                                                   << "pied";
        QTest::newRow("neutral wins whatever the language") << neutral << "de"
                                                            << "pied";
        const QByteArray twice = R"(<name lang="en">foot</name><name lang="en">feet</name>)";
        QTest::newRow("first of a language counts") << twice << "en"
                                                    << "foot";
        QTest::newRow("only german in english")
            << QByteArray(R"(<name lang="de">Fuß</name>)") << "en"
            << "";
    }

    void choosesNameByLanguage()
    {
        QFETCH(QByteArray, names);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // The unit has a base element, so it needs no definition, and its abbreviation "ft" feeds
        // the display name.
        auto catalogue = catalogueFrom("<units><class id=\"c\"><unit id=\"u\">" + names +
                                       "<abbr>ft</abbr><base/></unit></class></units>");
        catalogue->setLanguage(language);
        const Unit *unit = unitById(*catalogue, QStringLiteral("u"));
        QCOMPARE(unit->name(), expected);
        // The display name is the name followed by the abbreviation in brackets, so even the
        // empty-name row expects " [ft]".
        QCOMPARE(unit->displayName(), expected + QStringLiteral(" [ft]"));
    }

    // Without an abbr element no brackets are added, and the display name equals the name alone.
    void displayNameWithoutAbbreviationIsTheName()
    {
        auto catalogue = catalogueFrom(
            R"(<units><class id="c"><unit id="u"><name>thing</name><base/></unit></class></units>)");
        QCOMPARE(unitById(*catalogue, QStringLiteral("u"))->displayName(), QStringLiteral("thing"));
    }

    // An empty text is dropped, not stored, so the count is 1, and a language with no text gives a
    // null QString.
    void emptyTextsAreNotAdded()
    {
        LocalizedTexts names;
        names.addText(QString(), QStringLiteral("en"));
        names.addText(QStringLiteral("x"), QStringLiteral("en"));
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.findText(QStringLiteral("en")), QStringLiteral("x"));
        QCOMPARE(names.findText(QStringLiteral("de")), QString());
    }

    // Lookup by name matches a name in any language, so German and English both reach the foot.
    // Name and id lookups both compare case-sensitively.
    void findsUnitByAnyName()
    {
        auto catalogue = catalogueFromFixture("length.xml");
        const Category *length = catalogue->findCategory(QStringLiteral("length"));
        QVERIFY(length);
        QCOMPARE(length->findUnitByName(QStringLiteral("Fuß")),
                 length->findUnit(QStringLiteral("ft")));
        QCOMPARE(length->findUnitByName(QStringLiteral("foot")),
                 length->findUnit(QStringLiteral("ft")));
        QVERIFY(!length->findUnitByName(QStringLiteral("FOOT")));
        QVERIFY(!length->findUnit(QStringLiteral("FT")));
    }

    // A unit with neither a base nor a definition still counts among the units but is not
    // resolved.
    void countsUnresolvedUnits()
    {
        auto catalogue = catalogueFrom(R"(<units><class id="c">
            <unit id="b"><abbr>b</abbr><base/></unit>
            <unit id="bad"><abbr>x</abbr></unit>
            </class></units>)");
        QCOMPARE(catalogue->unitCount(), 2);
        QVERIFY(!unitById(*catalogue, QStringLiteral("bad"))->isResolved());
    }

    // Loading a file that does not exist leaves the catalogue empty, with zero categories, groups
    // and units, and an empty id finds no category.
    void emptyCatalogueHasNothing()
    {
        Catalogue catalogue;
        catalogue.loadFromFile(fixturePath("does-not-exist.xml"));
        QCOMPARE(catalogue.count(), 0);
        QCOMPARE(catalogue.groupCount(), 0);
        QCOMPARE(catalogue.unitCount(), 0);
        QVERIFY(!catalogue.findCategory(QString()));
    }

    // The third member's groups point back to the imperial group that lists it, so membership is
    // kept from both sides.
    void groupsListTheirMembers()
    {
        auto catalogue = catalogueFromFixture("length.xml");
        const UnitGroup *imperial = catalogue->findGroup(QStringLiteral("imperial"));
        QVERIFY(imperial);
        QCOMPARE(imperial->count(), 3);
        QCOMPARE(imperial->unit(0)->id(), QStringLiteral("ft"));
        QCOMPARE(imperial->name(), QStringLiteral("Imperial"));
        QCOMPARE(imperial->unit(2)->groups(), UnitGroups{imperial});
    }
};

QTEST_GUILESS_MAIN(CatalogueModelTest)
#include "tst_catalogue_model.moc"
