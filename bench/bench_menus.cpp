// Building the unit menu of one large category (every unit common, so all
// of them belong to the one menu), again and again as the pop-up does at
// every opening: the old items go, the units are sorted by name and the new
// items come in (the first 300 and "... more"). The time per unit should
// stay flat as the category grows.
// Run by hand (scripts/bench.sh); figures go to docs/performance.md.
#include "app/UnitMenuBuilder.h"
#include "engine/Catalogue.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

using namespace quorvix;

namespace {

QByteArray commonUnits(int units)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<units>\n"
                     "<class id=\"big\"><name lang=\"en\">Big</name>\n";
    for (int i = 0; i < units; ++i) {
        // Numbers in a scrambled order, so the sort has work to do.
        const QByteArray number = QByteArray::number((i * 7919) % units);
        xml += "<unit id=\"u" + number + "\"><name lang=\"en\">unit " + number +
               "</name><abbr>u" + number + "</abbr>" +
               (i == 0 ? QByteArray("<base/>") : QByteArray("<definition>2 u0</definition>")) +
               "<common/></unit>\n";
    }
    return xml + "</class>\n</units>\n";
}

} // namespace

class MenuBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void rebuildUnitMenu_data()
    {
        QTest::addColumn<int>("units");
        QTest::newRow("300 units") << 300;
        QTest::newRow("1k units") << 1000;
        QTest::newRow("10k units") << 10000;
        QTest::newRow("40k units") << 40000;
        QTest::newRow("100k units") << 100000;
    }

    void rebuildUnitMenu()
    {
        QFETCH(int, units);
        Catalogue catalogue;
        catalogue.loadFromData(commonUnits(units));
        const Category *category = catalogue.findCategory(QStringLiteral("big"));
        QVERIFY(category && category->count() == units);
        UnitMenuBuilder builder(catalogue);
        QMenu menu;
        builder.buildUnitMenu(&menu, category, UnitMenuBuilder::Side::Input);
        QBENCHMARK {
            builder.buildUnitMenu(&menu, category, UnitMenuBuilder::Side::Input);
            // The old items are released once control is back in the loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // At most 300 units and "... more".
        QCOMPARE(menu.actions().size(), qMin(units, 300 + 1));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    MenuBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_menus.moc"
