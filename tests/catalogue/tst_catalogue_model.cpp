// The catalogue model: names by language, display names and lookups.
#include "CatalogueFixture.h"

class CatalogueModelTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CurrentLanguage = QStringLiteral("en"); }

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
        auto catalogue = catalogueFrom("<units><class id=\"c\"><unit id=\"u\">" + names +
                                       "<abbr>ft</abbr><base/></unit></class></units>");
        CurrentLanguage = language;
        TUnit *unit = unitById(*catalogue, QStringLiteral("u"));
        QCOMPARE(unit->GetName(), expected);
        QCOMPARE(unit->GetDisplayName(), expected + QStringLiteral(" [ft]"));
    }

    void displayNameWithoutAbbreviationIsTheName()
    {
        auto catalogue = catalogueFrom(
            R"(<units><class id="c"><unit id="u"><name>thing</name><base/></unit></class></units>)");
        QCOMPARE(unitById(*catalogue, QStringLiteral("u"))->GetDisplayName(),
                 QStringLiteral("thing"));
    }

    void emptyTextsAreNotAdded()
    {
        TLangNames names;
        names.AddText(QString(), QStringLiteral("en"));
        names.AddText(QStringLiteral("x"), QStringLiteral("en"));
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.FindText(QStringLiteral("en")), QStringLiteral("x"));
        QCOMPARE(names.FindText(QStringLiteral("de")), QString());
    }

    void findsUnitByAnyName()
    {
        auto catalogue = catalogueFromFixture("length.xml");
        const TUnitClass *length = catalogue->FindUnitClass(QStringLiteral("length"));
        QVERIFY(length);
        QCOMPARE(length->FindUnitByName(QStringLiteral("Fuß")),
                 length->FindUnit(QStringLiteral("ft")));
        QCOMPARE(length->FindUnitByName(QStringLiteral("foot")),
                 length->FindUnit(QStringLiteral("ft")));
        QVERIFY(!length->FindUnitByName(QStringLiteral("FOOT")));
        QVERIFY(!length->FindUnit(QStringLiteral("FT")));
    }

    void countsUnresolvedUnits()
    {
        auto catalogue = catalogueFrom(R"(<units><class id="c">
            <unit id="b"><abbr>b</abbr><base/></unit>
            <unit id="bad"><abbr>x</abbr></unit>
            </class></units>)");
        QCOMPARE(catalogue->UnitCount(), 2);
        QVERIFY(!unitById(*catalogue, QStringLiteral("bad"))->Resolved);
    }

    void emptyCatalogueHasNothing()
    {
        TUnitClasses catalogue;
        catalogue.LoadFromFile(fixturePath("does-not-exist.xml"));
        QCOMPARE(catalogue.count(), 0);
        QCOMPARE(catalogue.GroupCount(), 0);
        QCOMPARE(catalogue.UnitCount(), 0);
        QVERIFY(!catalogue.FindUnitClass(QString()));
    }

    void groupsListTheirMembers()
    {
        auto catalogue = catalogueFromFixture("length.xml");
        TUnitGroup *imperial = catalogue->FindGroup(QStringLiteral("imperial"));
        QVERIFY(imperial);
        QCOMPARE(imperial->count(), 3);
        QCOMPARE(imperial->GetUnit(0)->Id, QStringLiteral("ft"));
        QCOMPARE(imperial->GetName(), QStringLiteral("Imperial"));
        QCOMPARE(imperial->GetUnit(2)->Groups, TUnitGroups{imperial});
    }
};

QTEST_GUILESS_MAIN(CatalogueModelTest)
#include "tst_catalogue_model.moc"
