// Engine benchmarks: loading and resolving a large catalogue, reading a
// quantity on a large category, one whole conversion, and batch throughput
// of quorvix-cli. Run by hand (scripts/bench.sh); figures go to
// docs/performance.md.
#include "catalogue/Catalogue.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// 40 categories of 50 units each; every unit is defined through the one
// listed before it, as real catalogues chain their definitions.
QByteArray generatedCatalogue(int categories, int unitsPerCategory)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<units>\n";
    xml +=
        "  <group id=\"g\"><name lang=\"en\">Group</name><name lang=\"de\">Gruppe</name></group>\n";
    for (int c = 0; c < categories; ++c) {
        xml += "  <class id=\"c" + QByteArray::number(c) + "\"><name lang=\"en\">Category " +
               QByteArray::number(c) + "</name><name lang=\"de\">Kategorie</name>\n";
        for (int u = 0; u < unitsPerCategory; ++u) {
            const QByteArray abbr = "u" + QByteArray::number(c) + "x" + QByteArray::number(u);
            xml += "    <unit id=\"" + abbr + "\"><name lang=\"en\">unit " + abbr +
                   "</name><name lang=\"de\">Einheit " + abbr + "</name><abbr>" + abbr + "</abbr>";
            if (u == 0)
                xml += "<definition>1</definition><base/><common/>";
            else
                xml += "<definition>1.5 u" + QByteArray::number(c) + "x" +
                       QByteArray::number(u - 1) + "</definition>";
            if (u % 5 == 0)
                xml += "<group ref=\"g\"/>";
            xml += "</unit>\n";
        }
        xml += "  </class>\n";
    }
    xml += "</units>\n";
    return xml;
}

// A length category of 200 units with ft and in among them.
QByteArray largeLengthCategory()
{
    QByteArray xml = "<units><class id=\"length\"><unit id=\"m\"><abbr>m</abbr><base/></unit>\n";
    for (int u = 0; u < 197; ++u)
        xml += "<unit id=\"q" + QByteArray::number(u) + "\"><abbr>q" + QByteArray::number(u) +
               "z</abbr><abbr lang=\"de\">Q" + QByteArray::number(u) + "Z</abbr><definition>" +
               QByteArray::number(u + 2) + " m</definition></unit>\n";
    xml +=
        "<unit id=\"ft\"><abbr>ft</abbr><definition>0.3048 m</definition></unit>"
        "<unit id=\"in\"><abbr>in</abbr><definition>0.0254 m</definition></unit></class></units>";
    return xml;
}

} // namespace

class EngineBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setDecimalSeparator(QLatin1Char('.')); }

    void loadAndResolve2000Units()
    {
        const QByteArray xml = generatedCatalogue(40, 50);
        QBENCHMARK
        {
            Catalogue catalogue;
            catalogue.loadFromData(xml);
            if (catalogue.unitCount() != 2000 || !catalogue.category(39)->unit(49)->isResolved())
                QFAIL("catalogue not loaded");
        }
    }

    void loadShippedCatalogue()
    {
        const QString folder = QStringLiteral(QUORVIX_BIN_DIR);
        QFile units(folder + QStringLiteral("/units.xml"));
        QFile currencies(folder + QStringLiteral("/currencies.xml"));
        QVERIFY(units.open(QIODevice::ReadOnly) && currencies.open(QIODevice::ReadOnly));
        const QByteArray unitsXml = units.readAll();
        const QByteArray currenciesXml = currencies.readAll();
        QBENCHMARK
        {
            Catalogue catalogue;
            catalogue.loadFromData(unitsXml);
            catalogue.loadFromData(currenciesXml);
            if (catalogue.unitCount() < 900)
                QFAIL("catalogue not loaded");
        }
    }

    void parseQuantityOn200Units()
    {
        Catalogue catalogue;
        catalogue.loadFromData(largeLengthCategory());
        QCOMPARE(catalogue.category(0)->count(), 200);
        const Unit *metre = catalogue.category(0)->unit(0);
        const QString text = QStringLiteral("5 ft 3 in");
        long double value = 0;
        QBENCHMARK
        {
            value = parseQuantity(text, metre).value;
        }
        QVERIFY(qAbs(double(value) - 1.6002) < 1e-12);
    }

    void wholeConversion()
    {
        Catalogue catalogue;
        catalogue.loadFromData(largeLengthCategory());
        const Category *length = catalogue.category(0);
        const Unit *centimetreLike = length->findUnit(QStringLiteral("q10"));
        const QString text = QStringLiteral("5 ft 3 in");
        QString result;
        QBENCHMARK
        {
            result = unitValueToText(centimetreLike, parseQuantity(text, length->unit(0)).value);
        }
        QVERIFY(!result.isEmpty());
    }

    void cliBatch10000Lines()
    {
        QByteArray input;
        for (int i = 0; i < 10000; ++i)
            input += QByteArray::number(i % 97) + " ft " + QByteArray::number(i % 12) + " in\tm\n";
        QBENCHMARK_ONCE
        {
            QProcess cli;
            cli.start(QStringLiteral(QUORVIX_BIN_DIR "/quorvix-cli"),
                      {QStringLiteral("--from"), QStringLiteral("ft"), QStringLiteral("--batch")});
            QVERIFY(cli.waitForStarted());
            cli.write(input);
            cli.closeWriteChannel();
            QVERIFY(cli.waitForFinished(120000));
            QCOMPARE(cli.readAllStandardOutput().count('\n'), 10000);
        }
    }
};

QTEST_GUILESS_MAIN(EngineBenchmark)
#include "bench_engine.moc"
