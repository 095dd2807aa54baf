// quorvix-cli's unit look-up: the tables it builds for a batch find exactly
// the unit that walking the units finds, in every step of the search order.
#include "cli/UnitLookup.h"
#include "common/EngineFixture.h"
#include "shipped/ShippedCatalogue.h"

using namespace quorvix;

namespace {

// What a user might type for a unit: its id, names and abbreviations as
// they stand and in other letter cases, and a few that name nothing.
QStringList typedTexts(const Catalogue &catalogue)
{
    QStringList texts = {QString(),
                         QStringLiteral("zz"),
                         QString::fromUtf8("\xc2\xb5m"),
                         QStringLiteral("MM"),
                         QStringLiteral("mM"),
                         QStringLiteral("STRASSE")};
    for (int c = 0; c < catalogue.count(); ++c) {
        for (int u = 0; u < catalogue.category(c)->count(); ++u) {
            const Unit *unit = catalogue.category(c)->unit(u);
            QStringList own = {unit->id()};
            for (const LocalizedTexts *list : {&unit->abbreviations(), &unit->names()}) {
                for (int i = 0; i < list->count(); ++i)
                    own.append(list->at(i).text);
            }
            for (const QString &text : std::as_const(own))
                texts << text << text.toUpper() << text.toLower() << text.toCaseFolded();
        }
    }
    return texts;
}

} // namespace

class UnitLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void theTablesFindWhatWalkingTheUnitsFinds_data()
    {
        QTest::addColumn<QString>("categoryId"); // empty: all categories
        QTest::newRow("all categories") << QString();
        QTest::newRow("length") << QStringLiteral("length");
        QTest::newRow("mass") << QStringLiteral("mass");
        QTest::newRow("currencies") << QStringLiteral("currencies");
    }

    void theTablesFindWhatWalkingTheUnitsFinds()
    {
        QFETCH(QString, categoryId);
        const std::unique_ptr<Catalogue> catalogue = Shipped::load();
        QVector<const Category *> categories;
        for (int c = 0; c < catalogue->count(); ++c) {
            if (categoryId.isEmpty() || catalogue->category(c)->id() == categoryId)
                categories.append(catalogue->category(c));
        }
        QVERIFY(!categories.isEmpty());
        UnitLookup lookup(categories);
        int found = 0;
        for (const QString &text : typedTexts(*catalogue)) {
            const Unit *walked = UnitLookup::findByWalking(categories, text);
            const Unit *looked = lookup.findInTables(text);
            if (looked != walked)
                QFAIL(qPrintable(QStringLiteral("\"%1\": %2 from the tables, %3 by walking")
                                     .arg(text, looked ? looked->id() : "none",
                                          walked ? walked->id() : "none")));
            found += walked ? 1 : 0;
        }
        QVERIFY(found > 0);
        // The first look-up walks, the later ones use the tables.
        const QString text = categories.first()->unit(0)->id();
        QCOMPARE(lookup.find(text), categories.first()->unit(0));
        QCOMPARE(lookup.find(text), categories.first()->unit(0));
    }
};

QTEST_GUILESS_MAIN(UnitLookupTest)
#include "tst_unit_lookup.moc"
