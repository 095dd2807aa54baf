// Reading, merging and writing unit definition files.
#include "engine/Conversion.h"
#include "engine/DayCount.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "common/CLocaleScope.h"
#include "common/EngineFixture.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace quorvix;

namespace {

// Turns a calendar date into a serial day count with 1899-12-30 as day zero, the count that
// Unit::time() is compared against below; for example, day(1900, 1, 1) gives 2.
double day(int y, int m, int d)
{
    return double(QDate(y, m, d).toJulianDay() - QDate(1899, 12, 30).toJulianDay());
}

// Currencies category with EUR as base and USD defined as 1/1.1 EUR. The rate-update tests merge
// into this category.
const QByteArray Currencies = R"(<units><class id="currencies"><name lang="en">Currencies</name>
    <unit id="EUR"><name lang="en">Euro</name><abbr>EUR</abbr><definition>1</definition><base/></unit>
    <unit id="USD"><name lang="en">US dollar</name><abbr>USD</abbr><definition>1/1.1 EUR</definition><time>2006-01-02</time></unit>
    </class></units>)";

// Refers to the currencies category by ref rather than id, so it merges instead of adding a
// category. It gives USD a new definition and date and brings in an XYZ unit the category lacks.
// The XML declaration, schema attributes and CRLF line ends must not hinder reading.
const QByteArray RateUpdate = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                              "<units xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                              "xsi:noNamespaceSchemaLocation=\"rovudaruvadaz1.xsd\">\r\n"
                              "<class ref=\"currencies\">\r\n"
                              "<unit ref=\"USD\"><abbr>USD</abbr><definition>1/1.25 "
                              "EUR</definition><time>2009-01-02</time></unit>\r\n"
                              "<unit ref=\"XYZ\"><abbr>XYZ</abbr><definition>1/2 "
                              "EUR</definition><time>2009-01-02</time></unit>\r\n"
                              "</class>\r\n</units>\r\n";

} // namespace

class UnitFileTest : public QObject
{
    Q_OBJECT

private slots:
    // The length fixture must yield one category and one group. The category has seven units, with
    // the first unit as base, and every unit is resolved after loading. A failing unit's id is
    // printed through QVERIFY2.
    void readsCategoriesGroupsAndUnits()
    {
        auto catalogue = catalogueFromFixture("length.xml");
        QCOMPARE(catalogue->count(), 1);
        QCOMPARE(catalogue->groupCount(), 1);
        const Category *length = catalogue->category(0);
        QCOMPARE(length->name(), QStringLiteral("Length"));
        QCOMPARE(length->count(), 7);
        QCOMPARE(length->baseUnit(), length->unit(0));
        QVERIFY(length->unit(0)->isCommon());
        QVERIFY(!length->findUnit(QStringLiteral("ft"))->isCommon());
        for (int i = 0; i < length->count(); ++i)
            QVERIFY2(length->unit(i)->isResolved(), qPrintable(length->unit(i)->id()));
    }

    // Only a <units> root is read, so a class under any other root leaves the catalogue empty.
    void otherRootAddsNothing()
    {
        auto catalogue = catalogueFrom(
            R"(<catalogue><class id="c"><unit id="u"><base/></unit></class></catalogue>)");
        QCOMPARE(catalogue->count(), 0);
    }

    // A class ref that finds a category merges into it, giving 7 + 1 = 8 units. A class id always
    // adds a new category, even when the id is taken. A ref to an unknown id ("area") also adds
    // one. findCategory returns the first category with the id. The yard resolves through the
    // foot: 3 × 0.3048 = 0.9144.
    void classRefMergesAndIdCreates()
    {
        auto catalogue = catalogueFromFixture("length.xml");
        catalogue->loadFromData(R"(<units>
            <class ref="length"><unit id="yd"><name lang="en">yard</name><abbr>yd</abbr><definition>3 ft</definition></unit></class>
            <class id="length"><name lang="en">Second length</name></class>
            <class ref="area"><name lang="en">Area</name></class></units>)");
        QCOMPARE(catalogue->count(), 3);
        const Category *length = catalogue->category(0);
        QCOMPARE(length->count(), 8);
        QVERIFY(closeTo(length->findUnit(QStringLiteral("yd"))->factor(), 0.9144L));
        QCOMPARE(catalogue->findCategory(QStringLiteral("length")), length);
        QCOMPARE(catalogue->category(1)->id(), QStringLiteral("length"));
        QCOMPARE(catalogue->category(2)->id(), QStringLiteral("area"));
    }

    // The usd pointer taken before the update stays valid, because the unit is changed in place.
    // Its factor becomes 1/1.25 = 0.8. Each load appends the abbreviation again, so the count goes
    // 1, 2, 3. The category stays at 3 units (EUR, USD, XYZ), because the second load finds XYZ by
    // ref. XYZ has no name, so its display name is a space and its bracketed abbreviation.
    void rateUpdateReplacesDefinitionAndKeepsCount()
    {
        auto catalogue = catalogueFrom(Currencies);
        const Category *currencies = catalogue->findCategory(QStringLiteral("currencies"));
        const Unit *usd = currencies->findUnit(QStringLiteral("USD"));
        catalogue->loadFromData(RateUpdate);
        QCOMPARE(currencies->count(), 3);
        QCOMPARE(usd->definition(), QStringLiteral("1/1.25 EUR"));
        QCOMPARE(usd->time(), day(2009, 1, 2));
        QVERIFY(closeTo(usd->factor(), 0.8L));
        QCOMPARE(usd->abbreviations().count(), 2);
        catalogue->loadFromData(RateUpdate);
        QCOMPARE(currencies->count(), 3);
        QCOMPARE(usd->abbreviations().count(), 3);
        const Unit *xyz = currencies->findUnit(QStringLiteral("XYZ"));
        QCOMPARE(xyz->name(), QString());
        QCOMPARE(xyz->displayName(), QStringLiteral(" [XYZ]"));
        QVERIFY(xyz->isResolved());
    }

    // A group id always adds a group, so the duplicate "g" makes a second one. An unknown ref "r"
    // adds a third. A unit's group ref joins only the first group with that id, so group 0 gets
    // "b" and group 1 gets nothing. "early" names "g" before any group exists, and "b" names
    // "missing", so both of those refs are dropped. "early" is still defined through "b", which
    // arrives in a later class.
    void groupsAreAlwaysAddedAndJoinedByFirstId()
    {
        auto catalogue = catalogueFrom(R"(<units>
            <class id="c"><unit id="early"><abbr>e</abbr><definition>2 b</definition><group ref="g"/></unit></class>
            <group id="g"><name lang="en">First</name></group>
            <group id="g"><name lang="en">Second</name></group>
            <group ref="r"><name lang="en">By ref</name></group>
            <class ref="c"><unit id="b"><abbr>b</abbr><base/><group ref="g"/><group ref="missing"/></unit></class>
            </units>)");
        QCOMPARE(catalogue->groupCount(), 3);
        QCOMPARE(catalogue->group(2)->id(), QStringLiteral("r"));
        QCOMPARE(catalogue->group(0)->count(), 1);
        QCOMPARE(catalogue->group(1)->count(), 0);
        QVERIFY(unitById(*catalogue, QStringLiteral("early"))->groups().isEmpty());
        QCOMPARE(unitById(*catalogue, QStringLiteral("b"))->groups().size(), 1);
    }

    // Only ten characters with hyphens at positions 4 and 7 are read as a date. Rows that fail the
    // shape, name no real day, or give year zero keep the earlier 2001-01-01. The row with a
    // non-numeric month expects January.
    void readsTimeOnlyInItsShape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        const double unchanged = day(2001, 1, 1);
        QTest::newRow("date") << "2006-05-10" << day(2006, 5, 10);
        QTest::newRow("nine characters") << "2006-5-10" << unchanged;
        QTest::newRow("no hyphens") << "2006051000" << unchanged;
        QTest::newRow("month not a number") << "2006-xx-10" << day(2006, 1, 10);
        QTest::newRow("no such day") << "2006-02-30" << unchanged;
        QTest::newRow("year zero") << "0000-01-01" << unchanged;
        QTest::newRow("empty") << "" << unchanged;
    }

    // Starts from a unit dated 2001-01-01, then merges only a <time> element by ref, so any change
    // of the date comes from the parsed text.
    void readsTimeOnlyInItsShape()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        auto catalogue = catalogueFrom(
            R"(<units><class id="c"><unit id="u"><base/><time>2001-01-01</time></unit></class></units>)");
        catalogue->loadFromData(R"(<units><class ref="c"><unit ref="u"><time>)" + text.toUtf8() +
                                "</time></unit></class></units>");
        QCOMPARE(unitById(*catalogue, QStringLiteral("u"))->time(), expected);
    }

    // When two units carry <base/>, the one read later becomes the category's base.
    void laterBaseWins()
    {
        auto catalogue = catalogueFrom(R"(<units><class id="c">
            <unit id="a"><abbr>a</abbr><base/></unit><unit id="b"><abbr>b</abbr><base/></unit></class></units>)");
        QCOMPARE(catalogue->category(0)->baseUnit()->id(), QStringLiteral("b"));
    }

    // A byte order mark, an internal entity and a schema attribute are accepted. In names, white
    // space is trimmed and runs are folded to one space, and comments vanish. The text of a child
    // element and CDATA content are dropped. Character references and predefined entities are
    // decoded, so the German name reads "acd <e<".
    void normalisesTextAndResolvesReferences()
    {
        auto catalogue = catalogueFrom(
            "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
            "<!DOCTYPE units [<!ENTITY co \"&amp; Co\">]>\n"
            "<units xsi:noNamespaceSchemaLocation=\"x.xsd\"><class id=\"c\"><unit id=\"u\">\n"
            "  <name lang=\"en\">\n    Smith\n\t  &co;   <!-- note -->\n  </name>\n"
            "  <name lang=\"de\">a<b>skipped</b>c<![CDATA[ not this ]]>d &#x3C;e&lt;</name>\n"
            "  <abbr>S&amp;C</abbr><base/></unit></class></units>");
        const Unit *unit = unitById(*catalogue, QStringLiteral("u"));
        QVERIFY(unit);
        QCOMPARE(unit->names().findText(QStringLiteral("en")), QStringLiteral("Smith & Co"));
        QCOMPARE(unit->names().findText(QStringLiteral("de")), QStringLiteral("acd <e<"));
        QCOMPARE(unit->abbreviation(), QStringLiteral("S&C"));
    }

    // Unknown elements are skipped with their whole content, so the <abbr> inside <info> adds
    // nothing. A nested empty <class/> and an empty <unit/> add no unit, which leaves 2. Unit "v"
    // is resolved through "k" as 2.
    void skipsUnknownAndEmptyElements()
    {
        auto catalogue = catalogueFrom(R"(<units><class id="c"><extra/><class/>
            <unit id="u"><note/><name lang="en">kept</name><info>x<abbr>no</abbr></info><abbr>k</abbr><base/></unit>
            <unit/><unit id="v"><abbr>v</abbr><definition>2 k</definition></unit></class></units>)");
        const Category *c = catalogue->category(0);
        QCOMPARE(c->count(), 2);
        QCOMPARE(c->unit(0)->name(), QStringLiteral("kept"));
        QCOMPARE(c->unit(0)->abbreviations().count(), 1);
        QCOMPARE(c->unit(1)->factor(), 2.0L);
    }

    // Flag elements written with end tags, such as <base></base>, must be read like empty ones.
    // The <name> after them still belongs to unit "b", and the next units are read as separate
    // units (3 in all).
    void flagElementsWithEndTagsDoNotEndTheUnit()
    {
        auto catalogue = catalogueFrom(R"(<units><group id="g"/>
            <class id="c"><unit id="b"><abbr>b</abbr><base></base><common></common><group ref="g"></group><name lang="en">base</name></unit>
            <unit id="u"><abbr>u</abbr><definition>5 b</definition></unit>
            <unit id="r"><abbr>r</abbr><definition>8 b</definition><reciprocal></reciprocal><common/></unit></class></units>)");
        const Category *c = catalogue->category(0);
        QCOMPARE(c->count(), 3);
        QCOMPARE(c->unit(0)->name(), QStringLiteral("base"));
        QVERIFY(c->unit(0)->isCommon());
        QCOMPARE(c->unit(1)->factor(), 5.0L);
        QVERIFY(c->unit(2)->isReciprocal());
        QVERIFY(c->unit(2)->isCommon());
    }

    // Several <units> roots in one input are each read. The <other> element between them and the
    // comment add nothing, so 2 categories result.
    void readsSeveralUnitsElements()
    {
        auto catalogue =
            catalogueFrom(R"(<units><class id="a"><name lang="en">A</name></class></units>
            <!-- between --><other><class id="x"/></other>
            <units><class id="b"><name lang="en">B</name></class></units>)");
        QCOMPARE(catalogue->count(), 2);
        QCOMPARE(catalogue->category(1)->id(), QStringLiteral("b"));
    }

    // Each row gives how many units must survive. The "good" prefix never closes its class. Unit
    // "x" in the mismatched row is not counted. Unit "z", whose name holds bytes that are not
    // UTF-8, is counted. Empty input and plain text give 0.
    void malformedDocumentKeepsWhatWasRead_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("units");
        const QByteArray good =
            R"(<units><class id="c"><unit id="b"><abbr>b</abbr><base/></unit><unit id="k"><abbr>k</abbr><definition>1000 b</definition></unit>)";
        QTest::newRow("cut short") << good << 2;
        QTest::newRow("mismatched tag") << good + "</unit><unit id=\"x\"></units>" << 2;
        QTest::newRow("garbage after") << good + "</class></units>\x01\x02<<<>>" << 2;
        QTest::newRow("bad byte in name") << good + "<unit id=\"z\"><name>\xFF\xFE</name>" << 3;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("not xml") << QByteArray("just text, no tags") << 0;
    }

    // Whatever went wrong later, "k" must still resolve against the base read before it.
    void malformedDocumentKeepsWhatWasRead()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, units);
        auto catalogue = catalogueFrom(document);
        QCOMPARE(catalogue->unitCount(), units);
        if (units >= 2) {
            // A category cut short is still resolved.
            QCOMPARE(unitById(*catalogue, QStringLiteral("k"))->factor(), 1000.0L);
        }
    }

    void loadingReportsWhatKeptTheFileFromReadingCleanly_data()
    {
        QTest::addColumn<QByteArray>("document"); // "-" for no file at all
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message"); // how the message begins
        QTest::addColumn<int>("units");       // read all the same
        const QByteArray start = "<units>\n<class id=\"c\">\n<unit id=\"b\"><abbr>b</abbr><base/>"
                                 "</unit>\n";
        QTest::newRow("missing") << QByteArray("-") << 0 << "file not found" << 0;
        QTest::newRow("empty") << QByteArray() << 0 << "the file is empty" << 0;
        QTest::newRow("white space only") << QByteArray("\n  \n") << 2 << "no element found" << 0;
        QTest::newRow("truncated")
            << start + "<unit id=\"k\">\n<abbr>k</ab" << 5 << "unexpected end of file" << 2;
        QTest::newRow("truncated after a line feed") << start << 3 << "unexpected end of file" << 1;
        QTest::newRow("mismatched tag")
            << start + "<unit id=\"k\">\n</class>\n</units>\n"
            << 5 << "mismatched tag: </class> where </unit> was expected" << 2;
        QTest::newRow("undefined entity")
            << start + "\n<unit><name>&nbsp;</name></unit>" << 5 << "undefined entity &nbsp;" << 2;
        QTest::newRow("text after the document") << start + "</class></units>\ntrailing words\n"
                                                 << 5 << "text outside the document element" << 1;
        QTest::newRow("attribute without quotes")
            << start + "<unit id=k></unit>" << 4 << "malformed attribute" << 1;
    }

    // Writes the document to a temporary file unless the row is "-", so that the path really is
    // missing. The report text joins the path, " line N: " (or just ": " when the line is 0) and
    // the message.
    void loadingReportsWhatKeptTheFileFromReadingCleanly()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, line);
        QFETCH(QString, message);
        QFETCH(int, units);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("units.xml"));
        if (document != "-") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(document);
        }
        Catalogue catalogue;
        const LoadProblem problem = catalogue.loadFromFile(path);
        QVERIFY(!problem.isNull());
        QCOMPARE(problem.fileName, path);
        QCOMPARE(problem.line, line);
        QVERIFY2(problem.message.startsWith(message), qPrintable(problem.message));
        QCOMPARE(catalogue.unitCount(), units);
        const QString where =
            line > 0 ? QStringLiteral(" line %1: ").arg(line) : QStringLiteral(": ");
        QCOMPARE(problem.text(), path + where + problem.message);
    }

    // Documents that must load without any problem: the rate update, several <units> roots around
    // another element and a comment, and an entity declared in an internal subset.
    void aCleanDocumentReportsNoProblem_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("rate update") << RateUpdate;
        QTest::newRow("several units elements")
            << QByteArray("<units/>\n<!-- c --><other/>\n<units></units>\n");
        QTest::newRow("declared entity") << QByteArray(
            "<!DOCTYPE units [<!ENTITY e \"x\">]><units><class><name>&e;</name></class></units>");
    }

    // The fixture file loaded last shows that loading from a file reports no problem on clean
    // input either.
    void aCleanDocumentReportsNoProblem()
    {
        QFETCH(QByteArray, document);
        Catalogue catalogue;
        // A currency document merges into a category with the euro as base.
        QVERIFY(catalogue
                    .loadFromData(R"(<units><class id="currencies"><unit id="EUR">)"
                                  R"(<abbr>EUR</abbr><base/></unit></class></units>)")
                    .isNull());
        const LoadProblem problem = catalogue.loadFromData(document);
        QVERIFY2(problem.isNull(), qPrintable(problem.text()));
        QVERIFY(catalogue.loadFromFile(fixturePath("length.xml")).isNull());
    }

    // A problem in data loaded from memory has an empty file name, but it still carries the line,
    // here 3, where </units> met an open <class>.
    void aProblemInMemoryNamesNoFile()
    {
        Catalogue catalogue;
        const LoadProblem problem = catalogue.loadFromData("<units>\n<class>\n</units>");
        QCOMPARE(problem.fileName, QString());
        QCOMPARE(problem.line, 3);
        QCOMPARE(problem.message,
                 QStringLiteral("mismatched tag: </units> where </class> was expected"));
    }

    // "2 kilo" finds "k" both before and after the later load, so the "kilo" abbreviation added in
    // another category does not take it over. The name "zz" merged into "b" by ref becomes
    // recognisable only after the merge. This means the text lookup reflects later loads.
    void aTextAddedByALaterFileIsRecognised()
    {
        auto catalogue =
            catalogueFrom(R"(<units><class id="c"><unit id="b"><abbr>b</abbr><base/></unit>
            <unit id="k"><abbr>k</abbr><definition>1000 b</definition></unit></class></units>)");
        const Category *category = catalogue->category(0);
        QCOMPARE(category->findUnitInText(QStringLiteral("2 kilo")).unit, category->unit(1));
        QCOMPARE(category->findUnitInText(QStringLiteral("2 zz")).unit, nullptr);
        catalogue->loadFromData(
            R"(<units><class ref="c"><unit ref="b"><name lang="en">zz</name></unit></class>
            <class id="other"><unit id="o"><abbr>kilo</abbr><base/></unit></class></units>)");
        QCOMPARE(category->findUnitInText(QStringLiteral("2 zz")).unit, category->unit(0));
        QCOMPARE(category->findUnitInText(QStringLiteral("2 kilo")).unit, category->unit(1));
    }

    // Ten levels of entities, each repeating the one below ten times, would expand &l9; into 10^9
    // copies of "lol", which is 3×10^9 characters. The test accepts either dropping category "d"
    // or keeping its name under 100000 characters. Category "kept", read before it, must survive.
    // The elapsed time is only printed.
    void entityExpansionStaysBounded()
    {
        QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE units [\n<!ENTITY l0 \"lol\">\n";
        for (int i = 1; i <= 9; ++i)
            document +=
                QStringLiteral(
                    "<!ENTITY l%1 \"&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;\">\n")
                    .arg(i)
                    .arg(i - 1)
                    .toLatin1();
        document += "]>\n<units><class id=\"c\"><name lang=\"en\">kept</name></class>"
                    "<class id=\"d\"><name lang=\"en\">&l9;</name></class></units>";
        QElapsedTimer timer;
        timer.start();
        auto catalogue = catalogueFrom(document);
        qInfo("billion laughs read in %lld ms", timer.elapsed());
        QVERIFY(catalogue->count() >= 1);
        QCOMPARE(catalogue->category(0)->name(), QStringLiteral("kept"));
        if (catalogue->count() > 1)
            QVERIFY(catalogue->category(1)->name().size() < 100000);
    }

    // The application object sets LC_NUMERIC from the environment; the
    // definitions are read with "." whatever it says.
    void definitionsReadWithPointWhateverTheLocale()
    {
        // A German C locale uses a decimal comma. If the definitions were parsed under it, 0.3048
        // would not come out as 0.3048. When the locale is not installed, isActive is false and
        // the test fails with a hint.
        const CLocaleScope german(GermanLocale);
        QVERIFY2(german.isActive(), "locale de_DE.UTF-8 missing: run scripts/deps.sh");
        auto catalogue = catalogueFromFixture("length.xml");
        QVERIFY(closeTo(unitById(*catalogue, QStringLiteral("ft"))->factor(), 0.3048L));
    }

    // The saved format uses CRLF line ends and two-space indents, puts groups before classes, and
    // escapes & and <, >. Names merged by ref are appended, so the added name is at index 2. The
    // German abbreviation follows "ft". Reading the save back and saving again must give identical
    // bytes.
    void savingAndReadingBackKeepsWhatTheFormatHolds()
    {
        auto catalogue = catalogueFromFixture("length.xml");
        catalogue->loadFromData(
            R"(<units><class ref="length"><name lang="en">L &amp; &lt;W&gt;</name>
            <unit ref="ft"><abbr lang="de">Fs</abbr><time>2001-01-01</time></unit></class></units>)");
        const QByteArray saved = catalogue->saveToData();
        QVERIFY(saved.startsWith(
            "<units>\r\n  <group id=\"imperial\">\r\n    <name lang=\"en\">Imperial</name>\r\n"));
        QVERIFY(saved.contains("    <name lang=\"en\">L &amp; &lt;W&gt;</name>\r\n"));
        QVERIFY(saved.contains(
            "    <unit id=\"m\">\r\n      <name lang=\"en\">metre</name>\r\n      <name "
            "lang=\"de\">Meter</name>\r\n"
            "      <abbr>m</abbr>\r\n      <base/>\r\n      <common/>\r\n    </unit>\r\n"));
        QVERIFY(saved.contains("      <abbr>ft</abbr>\r\n      <abbr lang=\"de\">Fs</abbr>\r\n"
                               "      <definition>0.3048 m</definition>\r\n"));
        QVERIFY(saved.endsWith("  </class>\r\n</units>\r\n"));

        auto copy = catalogueFrom(saved);
        QCOMPARE(copy->count(), 1);
        QCOMPARE(copy->groupCount(), 1);
        const Category *length = copy->category(0);
        QCOMPARE(length->names().at(2).text, QStringLiteral("L & <W>"));
        QCOMPARE(length->count(), 7);
        QCOMPARE(length->baseUnit(), length->unit(0));
        const Unit *foot = length->unit(4);
        // Ids, dates and groups are kept, so that later files still merge.
        QCOMPARE(foot->id(), QStringLiteral("ft"));
        // Every abbreviation is kept, since a definition may name a unit by
        // any of them.
        QCOMPARE(foot->abbreviations().count(), 2);
        QCOMPARE(foot->abbreviations().at(1).lang, QStringLiteral("de"));
        QCOMPARE(foot->abbreviations().at(1).text, QStringLiteral("Fs"));
        QCOMPARE(foot->time(), dayCountFromDate(QDate(2001, 1, 1)));
        QCOMPARE(foot->groups().size(), 1);
        QVERIFY(closeTo(foot->factor(), 0.3048L));
        QCOMPARE(copy->saveToData(), saved);
    }

    // The fuel category is the last one, and its unit 3 is the only one marked <reciprocal/>. For
    // a reciprocal unit the base value is the definition divided by the value, 100000000 / 8.
    // Shown in unit 1, that value is 12.5.
    void reciprocalUnitIsWrittenAndReadBack()
    {
        auto catalogue = catalogueFromFixture("words.xml");
        const QByteArray saved = catalogue->saveToData();
        QVERIFY(saved.contains("      <abbr>l/100km</abbr>\r\n      <abbr>l/100 km</abbr>\r\n"
                               "      <definition>100000000 m/m\xc2\xb3</definition>\r\n"
                               "      <reciprocal/>\r\n    </unit>\r\n"));
        QCOMPARE(saved.count("<reciprocal/>"), 1);

        auto copy = catalogueFrom(saved);
        const Category *fuel = copy->category(copy->count() - 1);
        QCOMPARE(fuel->count(), 4);
        const Unit *perHundred = fuel->unit(3);
        QVERIFY(perHundred->isReciprocal());
        QVERIFY(!fuel->unit(1)->isReciprocal());
        QCOMPARE(unitValueToText(fuel->unit(1), toBase(perHundred, 8), QLatin1Char('.')),
                 QStringLiteral("12.5"));
        QCOMPARE(copy->saveToData(), saved);
    }

    // A reciprocal unit defined as 1 must not be taken for the base, so "b" stays base after the
    // round trip. Its base value is 1 / 4 = 0.25.
    void reciprocalUnitDefinedAsOneStaysNoBase()
    {
        auto catalogue = catalogueFrom(R"(<units><class id="c">
            <unit id="b"><abbr>b</abbr><base/></unit>
            <unit id="r"><abbr>r</abbr><definition>1</definition><reciprocal/></unit></class></units>)");
        const QByteArray saved = catalogue->saveToData();
        QVERIFY(saved.contains(
            "      <abbr>r</abbr>\r\n      <definition>1</definition>\r\n      <reciprocal/>\r\n"));
        auto copy = catalogueFrom(saved);
        const Category *c = copy->category(0);
        QCOMPARE(c->baseUnit(), c->unit(0));
        QVERIFY(c->unit(1)->isReciprocal());
        QCOMPARE_CLOSE(toBase(c->unit(1), 4), 0.25L);
    }

    // A <reciprocal/> merged by ref flips the unit in place. The base value of 4 goes from 100 × 4
    // = 400 to 100 / 4 = 25.
    void aLaterFileMakesAUnitReciprocal()
    {
        auto catalogue = catalogueFrom(R"(<units><class id="c">
            <unit id="b"><abbr>b</abbr><base/></unit>
            <unit id="r"><abbr>r</abbr><definition>100 b</definition></unit></class></units>)");
        const Unit *unit = unitById(*catalogue, QStringLiteral("r"));
        QVERIFY(!unit->isReciprocal());
        QCOMPARE_CLOSE(toBase(unit, 4), 400.0L);
        catalogue->loadFromData(
            R"(<units><class ref="c"><unit ref="r"><reciprocal/></unit></class></units>)");
        QVERIFY(unit->isReciprocal());
        QCOMPARE_CLOSE(toBase(unit, 4), 25.0L);
    }

    // The file written must hold the same bytes as saveToData. A path in a missing folder raises
    // EngineError with the path in its message. Neither that path nor any leftover temporary file
    // may appear, so the folder holds only out.xml.
    void saveToFileReplacesAtomically()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.xml"));
        auto catalogue = catalogueFromFixture("length.xml");
        catalogue->saveToFile(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), catalogue->saveToData());

        const QString missing = dir.filePath(QStringLiteral("no/such/folder/out.xml"));
        try {
            catalogue->saveToFile(missing);
            QFAIL("no error raised");
        } catch (const EngineError &error) {
            QCOMPARE(error.message(), QStringLiteral("Cannot create file ") + missing);
        }
        QVERIFY(!QFile::exists(missing));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.xml")});
    }
};

// Runs without a GUI application. The .moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(UnitFileTest)
#include "tst_unit_file.moc"
