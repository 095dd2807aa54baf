// Engine benchmarks: loading and resolving a large catalogue, reading a
// quantity on a large category, one whole conversion, and batch throughput
// of quorvix-cli. Run by hand (scripts/bench.sh); figures go to
// docs/performance.md.
#include "engine/Catalogue.h"
#include "engine/NumberText.h"
#include "engine/QuantityParser.h"
#include "engine/QuantityReader.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace quorvix;

namespace {

// 40 categories of 50 units each; every unit is defined through the one
// listed before it, as real catalogues chain their definitions.
QByteArray generatedCatalogue(int categories, int unitsPerCategory)
{
    // Lines are appended one category at a time, so the text grows in file order and each
    // definition it refers to is already written above it.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<units>\n";
    // One group "g" is declared once, ahead of every class, so the group refs added further down
    // all point to it.
    xml +=
        "  <group id=\"g\"><name lang=\"en\">Group</name><name lang=\"de\">Gruppe</name></group>\n";
    // Categories get ids c0, c1 and so on; with 40 categories the last is c39, the one the
    // benchmark checks.
    for (int c = 0; c < categories; ++c) {
        xml += "  <class id=\"c" + QByteArray::number(c) + "\"><name lang=\"en\">Category " +
               QByteArray::number(c) + "</name><name lang=\"de\">Kategorie</name>\n";
        for (int u = 0; u < unitsPerCategory; ++u) {
            // The same text is the id, the abbreviation and part of both names, and is unique
            // across the catalogue. For example, c = 3 and u = 7 give "u3x7".
            const QByteArray abbr = "u" + QByteArray::number(c) + "x" + QByteArray::number(u);
            xml += "    <unit id=\"" + abbr + "\"><name lang=\"en\">unit " + abbr +
                   "</name><name lang=\"de\">Einheit " + abbr + "</name><abbr>" + abbr + "</abbr>";
            // Only the first unit of a category is a base and is marked common. Each later unit is
            // 1.5 of the one before it, so u3x2 = 1.5 u3x1 = 2.25 u3x0, and the last unit's value
            // depends on all 49 before it.
            if (u == 0)
                xml += "<definition>1</definition><base/><common/>";
            else
                xml += "<definition>1.5 u" + QByteArray::number(c) + "x" +
                       QByteArray::number(u - 1) + "</definition>";
            // Units 0, 5, 10 up to 45 join the group: 10 of every 50.
            if (u % 5 == 0)
                xml += "<group ref=\"g\"/>";
            xml += "</unit>\n";
        }
        xml += "  </class>\n";
    }
    xml += "</units>\n";
    return xml;
}

// Ten adjectives times twenty nouns give 200 distinct English names, more than the 197 that
// largeLengthCategory draws.
const char *const Adjectives[] = {"imperial", "survey", "nautical", "Roman",    "Prussian",
                                  "old",      "metric", "fine",     "Scottish", "Rhenish"};
const char *const Nouns[] = {"foot",   "inch",    "mile", "yard",  "rod",  "chain", "league",
                             "fathom", "cable",   "span", "hand",  "line", "link",  "pole",
                             "perch",  "furlong", "ell",  "cubit", "pace", "step"};

// English plural of a unit name, as word forms are listed in the catalogue.
QByteArray englishPlural(const QByteArray &name)
{
    // "imperial foot" becomes "imperial feet"; chopped(4) drops only the noun's last four letters.
    if (name.endsWith("foot"))
        return name.chopped(4) + "feet";
    // "survey inch" becomes "survey inches" and "old perch" becomes "old perches".
    if (name.endsWith("ch") || name.endsWith("s") || name.endsWith("x"))
        return name + "es";
    // A final y after any letter but a becomes "ies", while a name ending in "ay" falls through to
    // a plain "s".
    if (name.endsWith("y") && !name.endsWith("ay"))
        return name.chopped(1) + "ies";
    return name + "s";
}

// "alte mileeinheit" ends in t and becomes "alte mileeinheite"; a name ending in e only gets "n".
QByteArray germanPlural(const QByteArray &name)
{
    return name.endsWith("e") ? name + "n" : name + "e";
}

// A length category of 200 units with ft and in among them. Every unit has
// two abbreviations, an English and a German name and a plural of each: 1000
// texts to recognise.
QByteArray largeLengthCategory()
{
    // The metre has no definition, only <base/>, and counts as unit 0 of the category.
    QByteArray xml = "<units><class id=\"length\"><unit id=\"m\"><name lang=\"en\">metre</name>"
                     "<name lang=\"de\">Meter</name><abbr>m</abbr><base/></unit>\n";
    // 197 generated units, plus m, ft and in, make the 200 that parseQuantityOn200Units checks.
    for (int u = 0; u < 197; ++u) {
        const QByteArray number = QByteArray::number(u);
        // u = 23 gives Adjectives[3] and Nouns[2], that is "Roman mile"; u / 10 stays at or below
        // 19, inside Nouns.
        const QByteArray english = QByteArray(Adjectives[u % 10]) + ' ' + Nouns[u / 10];
        // The German name depends only on the noun, so the ten units sharing a noun share their
        // German name and its plural.
        const QByteArray german = "alte " + QByteArray(Nouns[u / 10]) + "einheit";
        // Ids run q0 to q196, with abbreviations "q<n>z" and, for German, "Q<n>Z". Unit q<n> is n
        // + 2 metres, so q10 is 12 m.
        xml += "<unit id=\"q" + number + "\"><name lang=\"en\">" + english +
               "</name><name lang=\"en\">" + englishPlural(english) + "</name><name lang=\"de\">" +
               german + "</name><name lang=\"de\">" + germanPlural(german) + "</name><abbr>q" +
               number + "z</abbr><abbr lang=\"de\">Q" + number + "Z</abbr><definition>" +
               QByteArray::number(u + 2) + " m</definition></unit>\n";
    }
    // ft and in come last in the category, each with three names and one abbreviation.
    xml += "<unit id=\"ft\"><name lang=\"en\">foot</name><name lang=\"en\">feet</name>"
           "<name lang=\"de\">Fuß</name><abbr>ft</abbr><definition>0.3048 m</definition></unit>"
           "<unit id=\"in\"><name lang=\"en\">inch</name><name lang=\"en\">inches</name>"
           "<name lang=\"de\">Zoll</name><abbr>in</abbr><definition>0.0254 m</definition></unit>"
           "</class></units>";
    return xml;
}

// Plurals of every name of a category's units, merged into the catalogue
// as a later file would add them.
QByteArray wordForms(const Category *category)
{
    // The XML is built from the category as already loaded, so this must be called after the first
    // load. It refers to the class and units by ref rather than declaring new ones.
    QByteArray xml = "<units><class ref=\"" + category->id().toUtf8() + "\">";
    for (int u = 0; u < category->count(); ++u) {
        const Unit *unit = category->unit(u);
        xml += "<unit ref=\"" + unit->id().toUtf8() + "\">";
        for (int n = 0; n < unit->names().count(); ++n) {
            const LocalizedText &name = unit->names().at(n);
            const QByteArray text = name.text.toUtf8();
            // Any language other than "de" takes the English plural rules.
            const bool german = name.lang == QLatin1String("de");
            xml += "<name lang=\"" + name.lang.toUtf8() + "\">" +
                   (german ? germanPlural(text) : englishPlural(text)) + "</name>";
        }
        xml += "</unit>";
    }
    return xml + "</class></units>";
}

} // namespace

// QTest runs each private slot below as one benchmark. A slot with a matching _data slot runs once
// per row.
class EngineBenchmark : public QObject
{
    Q_OBJECT

private slots:

    // The text is built once outside the loop; every iteration parses it into a fresh catalogue.
    // The check wants 40 × 50 = 2000 units and the end of the longest chain resolved.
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
        // Both files are read before QBENCHMARK, so disk time is not measured. Currencies are
        // merged into the same catalogue after the units.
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
        int texts = 0;
        for (int u = 0; u < catalogue.category(0)->count(); ++u) {
            const Unit *unit = catalogue.category(0)->unit(u);
            texts += unit->names().count() + unit->abbreviations().count();
        }
        // The metre has 2 names and 1 abbreviation, each generated unit has 4 names and 2
        // abbreviations, and ft and in have 4 texts each: 3 + 1182 + 8 = 1193.
        QCOMPARE(texts, 1 + 2 + 197 * 6 + 2 * 4);
        // parseQuantity is given the metre, and the value it returns is in metres.
        const Unit *metre = catalogue.category(0)->unit(0);
        const QString text = QStringLiteral("5 ft 3 in");
        long double value = 0;
        QBENCHMARK
        {
            value = parseQuantity(text, metre, QLatin1Char('.')).value;
        }
        // 5 × 0.3048 + 3 × 0.0254 = 1.524 + 0.0762 = 1.6002 m.
        QVERIFY(qAbs(double(value) - 1.6002) < 1e-12);
    }

    void wholeConversion()
    {
        Catalogue catalogue;
        catalogue.loadFromData(largeLengthCategory());
        const Category *length = catalogue.category(0);
        // q10 is 12 m, so the written result should be 1.6002 / 12 = 0.13335. Only non-emptiness
        // is checked.
        const Unit *centimetreLike = length->findUnit(QStringLiteral("q10"));
        const QString text = QStringLiteral("5 ft 3 in");
        QString result;
        QBENCHMARK
        {
            result = unitValueToText(centimetreLike,
                                     parseQuantity(text, length->unit(0), QLatin1Char('.')).value,
                                     QLatin1Char('.'));
        }
        QVERIFY(!result.isEmpty());
    }

    void keystrokeOnLargestShippedCategory_data()
    {
        QTest::addColumn<QString>("text");
        // The "words" row needs the plurals "feet" and "inches", which exist only after wordForms
        // has been merged.
        QTest::newRow("symbols") << QStringLiteral("5 ft 3 in");
        QTest::newRow("words") << QStringLiteral("5 feet 3 inches");
    }

    // One keystroke in the input field: the text read as the window reads
    // it (every category's writings, the largest shipped category in view,
    // with a plural added to every name), and the value written in another
    // unit.
    void keystrokeOnLargestShippedCategory()
    {
        QFETCH(QString, text);
        QFile units(QStringLiteral(QUORVIX_BIN_DIR "/units.xml"));
        QVERIFY(units.open(QIODevice::ReadOnly));
        Catalogue catalogue;
        catalogue.loadFromData(units.readAll());
        // Only a strictly larger count replaces the current choice, so of two equal categories the
        // earlier one is kept.
        const Category *largest = catalogue.category(0);
        for (int c = 1; c < catalogue.count(); ++c) {
            if (catalogue.category(c)->count() > largest->count())
                largest = catalogue.category(c);
        }
        // Every name of the chosen category gains a plural before any reading takes place.
        catalogue.loadFromData(wordForms(largest));
        // The category needs at least two units; the first is the default input and the second the
        // output.
        const Unit *input = largest->unit(0);
        const Unit *output = largest->unit(1);
        ReadContext context;
        context.numbers = NumberFormat::typed(QLatin1Char('.'));
        context.defaultUnit = input;
        context.preferred = largest;
        // This result is thrown away; the call only moves the first-key cost out of the measured
        // loop.
        readQuantity(catalogue, text, context); // the index is built once, at the first key
        QString result;
        QBENCHMARK
        {
            result = unitValueToText(output, readQuantity(catalogue, text, context).value,
                                     QLatin1Char('.'));
        }
        // After the loop, the text must yield a value in a unit other than the default, so the
        // text itself named a unit.
        const QuantityReading reading = readQuantity(catalogue, text, context);
        QVERIFY(reading.hasValue() && reading.unit != input);
    }

    void keystrokeWithExpression_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("category");
        // Each row pairs an expression with the id of the category in view.
        QTest::newRow("ft*lbf/s in power") << QStringLiteral("3 ft*lbf/s") << QStringLiteral("power");
        QTest::newRow("kg m^2 s^-3 in power") << QStringLiteral("3 kg m^2 s^-3") << QStringLiteral("power");
        QTest::newRow("kWh/100 km in force") << QStringLiteral("100 kWh/100 km") << QStringLiteral("force");
    }

    // One keystroke whose text is a unit expression of three units: the
    // listed reading fails, the expression is read, its category found and
    // the listed unit equal to it looked for; the value written in another
    // unit of the category in view.
    void keystrokeWithExpression()
    {
        QFETCH(QString, text);
        QFETCH(QString, category);
        QFile units(QStringLiteral(QUORVIX_BIN_DIR "/units.xml"));
        QVERIFY(units.open(QIODevice::ReadOnly));
        Catalogue catalogue;
        catalogue.loadFromData(units.readAll());
        // findCategory looks the category up by id, and the QVERIFY stops the row when the
        // catalogue lacks it.
        const Category *inView = catalogue.findCategory(category);
        QVERIFY(inView);
        ReadContext context;
        context.numbers = NumberFormat::typed(QLatin1Char('.'));
        context.defaultUnit = inView->unit(0);
        context.preferred = inView;
        readQuantity(catalogue, text, context); // the index is built once, at the first key
        QString result;
        QBENCHMARK
        {
            result = unitValueToText(inView->unit(1), readQuantity(catalogue, text, context).value,
                                     QLatin1Char('.'));
        }
        const QuantityReading reading = readQuantity(catalogue, text, context);
        // The reading must land in the category in view, not merely have a value.
        QVERIFY(reading.hasValue() && reading.unit->category() == inView);
    }

    void cliBatch10000Lines()
    {
        QByteArray input;
        // Line i reads "<i%97> ft <i%12> in", a tab, then "m". For example, i = 100 gives "3 ft 4
        // in\tm".
        for (int i = 0; i < 10000; ++i)
            input += QByteArray::number(i % 97) + " ft " + QByteArray::number(i % 12) + " in\tm\n";
        // A single timed run, since starting the process dominates a short run. The process gets
        // up to 120 s and must print one line per input line.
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

// QTEST_GUILESS_MAIN supplies main, running the slots under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(EngineBenchmark)
#include "bench_engine.moc"
