// Loading generated unit files of growing size, to show that the time and
// the instructions per unit and per megabyte stay flat: many small
// categories, one large category, and a file of nothing but empty top-level
// units elements. Run by hand (scripts/bench.sh); figures go to
// docs/performance.md.
#include "engine/Catalogue.h"

#include <QTest>

using namespace quorvix;

namespace {

// categories × units, every unit defined through the one listed before it,
// with an English and a German name and an abbreviation.
QByteArray chainedCategories(int categories, int units)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<units>\n";
    xml.reserve(qsizetype(categories) * units * 150);
    for (int c = 0; c < categories; ++c) {
        const QByteArray category = QByteArray::number(c);
        xml += "  <class id=\"c" + category + "\"><name lang=\"en\">Category " + category +
               "</name>\n";
        for (int u = 0; u < units; ++u) {
            const QByteArray abbr = "u" + category + "x" + QByteArray::number(u);
            xml += "    <unit id=\"" + abbr + "\"><name lang=\"en\">unit " + abbr +
                   "</name><name lang=\"de\">Einheit " + abbr + "</name><abbr>" + abbr + "</abbr>";
            if (u == 0)
                xml += "<base/>";
            else
                xml += "<definition>1.5 u" + category + "x" + QByteArray::number(u - 1) +
                       "</definition>";
            xml += "</unit>\n";
        }
        xml += "  </class>\n";
    }
    return xml + "</units>\n";
}

// Empty units elements up to the given size, then one unit.
QByteArray emptyUnitsElements(qsizetype bytes)
{
    const QByteArray element = "<units></units>\n";
    QByteArray xml;
    xml.reserve(bytes + 200);
    while (xml.size() + element.size() <= bytes)
        xml += element;
    return xml + "<units><class id=\"c\"><unit id=\"last\"><abbr>l</abbr><base/></unit></class>"
                 "</units>\n";
}

} // namespace

class LoadBenchmark : public QObject
{
    Q_OBJECT

private slots:

    void loadGeneratedFile_data()
    {
        QTest::addColumn<int>("categories"); // 0: empty units elements
        QTest::addColumn<int>("units");      // per category; bytes for empty elements
        QTest::newRow("50-unit categories, 1k units") << 20 << 50;
        QTest::newRow("50-unit categories, 10k units") << 200 << 50;
        QTest::newRow("50-unit categories, 100k units") << 2000 << 50;
        QTest::newRow("one category, 1k units") << 1 << 1000;
        QTest::newRow("one category, 10k units") << 1 << 10000;
        QTest::newRow("one category, 100k units") << 1 << 100000;
        QTest::newRow("empty units elements, 1 MB") << 0 << (1 << 20);
        QTest::newRow("empty units elements, 10 MB") << 0 << (10 << 20);
        QTest::newRow("empty units elements, 50 MB") << 0 << (50 << 20);
    }

    void loadGeneratedFile()
    {
        QFETCH(int, categories);
        QFETCH(int, units);
        const QByteArray xml =
            categories > 0 ? chainedCategories(categories, units) : emptyUnitsElements(units);
        const int expected = categories > 0 ? categories * units : 1;
        QBENCHMARK
        {
            Catalogue catalogue;
            catalogue.loadFromData(xml);
            const Category *last = catalogue.category(catalogue.count() - 1);
            if (catalogue.unitCount() != expected || !last->unit(last->count() - 1)->isResolved())
                QFAIL("catalogue not loaded");
        }
    }
};

QTEST_GUILESS_MAIN(LoadBenchmark)
#include "bench_load.moc"
