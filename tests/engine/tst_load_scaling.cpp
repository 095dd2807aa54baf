// Loading stays linear in the size of the file and in the number of units
// of a category: documents far larger than the shipped one load within
// this test's time-out (set in CMakeLists.txt), which only a reader and a
// resolution that do constant work per element and per unit meet.
#include "engine/UnitMatch.h"
#include "common/EngineFixture.h"

#include <QDate>

#include <cmath>

using namespace quorvix;

namespace {

// One category of count units, each defined through the one listed before
// it and found by its abbreviation.
QByteArray chainedCategory(int count)
{
    QByteArray xml = "<units><class id=\"c\"><unit id=\"u0\"><abbr>u0</abbr><base/></unit>\n";
    xml.reserve(count * 80);
    for (int u = 1; u < count; ++u) {
        const QByteArray number = QByteArray::number(u);
        xml += "<unit id=\"u" + number + "\"><abbr>u" + number + "</abbr><definition>1.00001 u" +
               QByteArray::number(u - 1) + "</definition></unit>\n";
    }
    return xml + "</class></units>\n";
}

// Texts to recognise: every name and abbreviation of the catalogue alone,
// after a number, twice, run together with the number, in upper case, with
// a letter before and after it.
QStringList probeTexts(const Catalogue &catalogue)
{
    QStringList probes;
    for (int c = 0; c < catalogue.count(); ++c) {
        const Category *category = catalogue.category(c);
        for (int u = 0; u < category->count(); ++u) {
            const Unit *unit = category->unit(u);
            for (const LocalizedTexts *texts : {&unit->names(), &unit->abbreviations()}) {
                for (int i = 0; i < texts->count(); ++i) {
                    const QString &text = texts->at(i).text;
                    probes << text << QStringLiteral("1 ") + text
                           << QStringLiteral("5 %1 3 %1").arg(text) << QStringLiteral("2") + text
                           << QStringLiteral("1 ") + text.toUpper() << QStringLiteral("3 x") + text
                           << QStringLiteral("3 ") + text + 's';
                }
            }
        }
    }
    return probes;
}

// Units that no probe text names, added to every category of the catalogue
// so that each holds several hundred texts.
QByteArray fillers(const Catalogue &catalogue)
{
    QByteArray xml = "<units>";
    for (int c = 0; c < catalogue.count(); ++c) {
        xml += "<class ref=\"" + catalogue.category(c)->id().toUtf8() + "\">";
        for (int u = 0; u < 300; ++u) {
            const QByteArray number = QByteArray::number(u);
            xml += "<unit id=\"filler" + number + "\"><abbr>qqz" + number +
                   "</abbr><name lang=\"en\">qqz filler " + number +
                   "</name><definition>2</definition></unit>";
        }
        xml += "</class>";
    }
    return xml + "</units>";
}

QString describe(const Category::TextMatch &match)
{
    if (!match.unit)
        return QStringLiteral("none");
    return QStringLiteral("%1 at %2+%3 %4%5 [%6|%7]")
        .arg(match.unit->id())
        .arg(match.rank.pos)
        .arg(match.rank.len)
        .arg(match.rank.endsWord ? 'w' : '-')
        .arg(match.rank.exactCase ? 'c' : '-')
        .arg(match.before, match.after);
}

} // namespace

class LoadScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void aUnitAfter100000EmptyUnitsElementsIsFound()
    {
        QByteArray xml;
        for (int i = 0; i < 100000; ++i)
            xml += "<units></units>\n";
        xml += "<units><class id=\"c\"><unit id=\"last\"><abbr>l</abbr><base/></unit></class>"
               "</units>\n";
        auto catalogue = catalogueFrom(xml);
        QCOMPARE(catalogue->count(), 1);
        const Unit *last = unitById(*catalogue, QStringLiteral("last"));
        QVERIFY(last);
        QVERIFY(last->isResolved());
    }

    void everyUnitOfA100000UnitCategoryResolvesThroughTheOneBefore()
    {
        const int count = 100000;
        auto catalogue = catalogueFrom(chainedCategory(count));
        const Category *category = catalogue->category(0);
        QCOMPARE(category->count(), count);
        for (int u = 0; u < count; ++u)
            QVERIFY2(category->unit(u)->isResolved(), qPrintable(category->unit(u)->id()));
        // 1.00001 to the power of the unit's place: each one names the unit
        // before it, not the base unit.
        QVERIFY(closeTo(category->unit(count - 1)->factor(), std::pow(1.00001L, count - 1), 1e-9L));
    }

    void aLargeCategoryRecognisesTextsAsASmallOne()
    {
        auto small = catalogueFromFixture("words.xml");
        auto large = catalogueFromFixture("words.xml");
        large->loadFromData(fillers(*large));
        QCOMPARE(large->category(0)->count(), small->category(0)->count() + 300);
        QVERIFY(large->category(0)->unit(small->category(0)->count())->isResolved());
        const QStringList probes = probeTexts(*small);
        QVERIFY(probes.size() > 1000);
        for (const QString &probe : probes) {
            for (int c = 0; c < small->count(); ++c) {
                const QString expected = describe(small->category(c)->findUnitInText(probe));
                QCOMPARE(describe(large->category(c)->findUnitInText(probe)), expected);
            }
            QStringList expected;
            for (const Unit *unit : findUnitsInAllCategories(*small, probe))
                expected << unit->category()->id() + '/' + unit->id();
            QStringList found;
            for (const Unit *unit : findUnitsInAllCategories(*large, probe))
                found << unit->category()->id() + '/' + unit->id();
            QCOMPARE(found, expected);
        }
    }

    void a100000UnitMergeByReferenceUpdatesEveryUnit()
    {
        const int count = 100000;
        auto catalogue = catalogueFrom(chainedCategory(count));
        QByteArray update = "<units><class ref=\"c\">";
        for (int u = count - 1; u >= 0; --u)
            update += "<unit ref=\"u" + QByteArray::number(u) + "\"><time>2009-01-02</time></unit>";
        catalogue->loadFromData(update + "</class></units>");
        const Category *category = catalogue->category(0);
        QCOMPARE(category->count(), count);
        const double expected =
            double(QDate(2009, 1, 2).toJulianDay() - QDate(1899, 12, 30).toJulianDay());
        QCOMPARE(category->unit(0)->time(), expected);
        QCOMPARE(category->unit(count - 1)->time(), expected);
        QVERIFY(category->unit(count - 1)->isResolved());
    }
};

QTEST_GUILESS_MAIN(LoadScalingTest)
#include "tst_load_scaling.moc"
