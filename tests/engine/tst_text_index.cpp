// The search across all categories looks the text's words up in the
// catalogue's index; it must find exactly what the search category by
// category finds, ties and the preferred category included, on the shipped
// catalogue and on generated ones full of shared and case-variant texts.
#include "engine/UnitMatch.h"
#include "common/EngineFixture.h"
#include "shipped/ShippedCatalogue.h"

#include <QRandomGenerator>

using namespace quorvix;

namespace {

// Collects the categories in catalogue order, which is the list the category-by-category search
// takes, so both searches see the same categories in the same order.
QVector<const Category *> allCategories(const Catalogue &catalogue)
{
    QVector<const Category *> categories;
    for (int c = 0; c < catalogue.count(); ++c)
        categories.append(catalogue.category(c));
    return categories;
}

// Texts a user might type around one name or abbreviation of a unit.
QStringList textsAround(const QString &text, const QString &neighbour)
{
    // For text "ft" and neighbour "m" this gives "5 ft", "FT", "ft", "1ft2", "3 fts", "xft", "2
    // f", "t", "7 ft m" and "m/ft": case changes, digits glued on, a plural, a cut-off text and a
    // pairing with another unit's text.
    return {QStringLiteral("5 ") + text,
            text.toUpper(),
            text.toLower(),
            QStringLiteral("1") + text + QStringLiteral("2"),
            QStringLiteral("3 ") + text + QStringLiteral("s"),
            QStringLiteral("x") + text,
            QStringLiteral("2 ") + text.left(text.size() - 1),
            text.mid(1),
            QStringLiteral("7 ") + text + QLatin1Char(' ') + neighbour,
            neighbour + QStringLiteral("/") + text};
}

// Fixed texts searched before any generated ones: empty and blank input, a bare number, compound
// quantities, case variants of one abbreviation, and texts with non-ASCII letters and multi-byte
// sequences.
const char *const FixedTexts[] = {
    "",
    " ",
    "5",
    "5 ft 3 in",
    "1 mm",
    "1 Mm",
    "1 MM",
    "1 µm",
    "1 Μm",
    "20 °C",
    "1 Fuß",
    "2 h 15 min",
    "8 l/100km",
    "1 miles",
    "\xf0\x9d\x94\xaa m",
    "m\xcc\x81",
    "x\xf0\x9d\x94\xaa",
};

// Shared letters in both cases, so that texts collide within and across
// categories; some non-ASCII and a surrogate pair among them.
const char *const Pieces[] = {"a",  "A",  "b",  "B",  "m", "M", "µ", "ß", "°", "\xf0\x9d\x94\xaa",
                              "mi", "Mi", "ab", "aB", "ba"};

// Joins `pieces` pieces picked at random; with pieces of 1 or 2 the result is short enough to
// repeat often across units.
QByteArray randomText(QRandomGenerator &random, int pieces)
{
    QByteArray text;
    for (int i = 0; i < pieces; ++i)
        text += Pieces[random.bounded(int(std::size(Pieces)))];
    return text;
}

// Categories whose units share short abbreviations and names in both
// cases; every ninth unit is defined through itself and so never resolves.
QByteArray generatedCatalogue(int categories, int unitsPerCategory, quint32 seed)
{
    // A fixed seed makes each generated catalogue the same on every run, so a mismatch can be
    // reproduced.
    QRandomGenerator random(seed);
    QByteArray xml = "<units>\n";
    for (int c = 0; c < categories; ++c) {
        xml += "<class id=\"c" + QByteArray::number(c) + "\"><name lang=\"en\">C" +
               QByteArray::number(c) + "</name>\n";
        for (int u = 0; u < unitsPerCategory; ++u) {
            // The key is unique per unit, e.g. category 2, unit 5 gives "k2x5", and is used both
            // as id and as one abbreviation.
            const QByteArray key = "k" + QByteArray::number(c) + "x" + QByteArray::number(u);
            xml += "<unit id=\"" + key + "\"><abbr>" + key + "</abbr>";
            // bounded(3) gives 0 to 2 and the loop runs down to 0 inclusive, so each unit gets one
            // to three extra random abbreviations.
            for (int a = random.bounded(3); a >= 0; --a)
                xml += "<abbr>" + randomText(random, 1 + random.bounded(2)) + "</abbr>";
            xml += "<name lang=\"en\">" + randomText(random, 2 + random.bounded(3)) + "</name>";
            // The German name has a space in it, so multi-word texts are also compared.
            xml += "<name lang=\"de\">" + randomText(random, 1) + " " + randomText(random, 2) +
                   "</name>";
            // Unit 0 is the base; units 9, 18, ... refer to their own key; all others are 1.5 of
            // unit 0 of the same category.
            if (u == 0)
                xml += "<definition>1</definition><base/>";
            else if (u % 9 == 0)
                xml += "<definition>2 " + key + "</definition>";
            else
                xml += "<definition>1.5 k" + QByteArray::number(c) + "x0</definition>";
            xml += "</unit>\n";
        }
        xml += "</class>\n";
    }
    return xml + "</units>\n";
}

// Counters kept over every search of one data row, used afterwards to check that the texts reached
// each search rule.
struct Coverage
{
    int searches = 0;
    int found = 0;
    int ties = 0; // more than one category offered
    int settledByPreferred = 0;
};

} // namespace

class TextIndexTest : public QObject
{
    Q_OBJECT

    // Compares both searches for every text with no preferred category, the
    // category of the unit the text came from, and one more.
    void compareSearches(const Catalogue &catalogue, const QStringList &texts, const Category *own,
                         Coverage &coverage)
    {
        const QVector<const Category *> categories = allCategories(catalogue);
        // Rotates the extra preferred category with the running search count, so successive calls
        // prefer different categories.
        const Category *other = categories.at(coverage.searches % categories.size());
        for (const QString &text : texts) {
            // The cast gives the braced list a single element type; nullptr alone would not match
            // the other two pointers.
            for (const Category *preferred : {static_cast<const Category *>(nullptr), own, other}) {
                const QVector<const Unit *> indexed =
                    findUnitsInAllCategories(catalogue, text, preferred);
                const QVector<const Unit *> direct =
                    findUnitsInCategories(categories, text, preferred);
                ++coverage.searches;
                // QFAIL returns only from this function; the message names the text, the preferred
                // category, both result sizes and both first unit ids.
                if (indexed != direct)
                    QFAIL(qPrintable(QStringLiteral("\"%1\" (preferred %2): %3 units indexed, %4 "
                                                    "directly, first %5 against %6")
                                         .arg(text, preferred ? preferred->id() : "none")
                                         .arg(indexed.size())
                                         .arg(direct.size())
                                         .arg(indexed.isEmpty() ? "none" : indexed.first()->id(),
                                              direct.isEmpty() ? "none" : direct.first()->id())));
                coverage.found += indexed.isEmpty() ? 0 : 1;
                coverage.ties += indexed.size() > 1 ? 1 : 0;
                // Counts searches where the same text without a preferred category finds units in
                // more than one category, but with one it finds a single unit.
                if (preferred && indexed.size() == 1 &&
                    findUnitsInAllCategories(catalogue, text).size() > 1)
                    ++coverage.settledByPreferred;
            }
        }
    }

    void compareOverEveryText(const Catalogue &catalogue, Coverage &coverage)
    {
        QStringList fixed;
        for (const char *text : FixedTexts)
            fixed.append(QString::fromUtf8(text));
        // The fixed texts have no unit of their own, so category 0 stands in as their own
        // category.
        compareSearches(catalogue, fixed, catalogue.category(0), coverage);
        QString neighbour = QStringLiteral("m");
        for (int c = 0; c < catalogue.count(); ++c) {
            const Category *category = catalogue.category(c);
            for (int u = 0; u < category->count(); ++u) {
                const Unit *unit = category->unit(u);
                // Abbreviations and names are walked the same way through a list of pointers to
                // both collections.
                for (const LocalizedTexts *texts : {&unit->abbreviations(), &unit->names()}) {
                    for (int i = 0; i < texts->count(); ++i) {
                        const QString &text = texts->at(i).text;
                        compareSearches(catalogue, textsAround(text, neighbour), category,
                                        coverage);
                        // A failure inside compareSearches only leaves that call, so the loop
                        // stops here to avoid piling up more failures.
                        if (QTest::currentTestFailed())
                            return;
                        // Each text is paired with the text seen before it; the first is paired
                        // with "m".
                        neighbour = text;
                    }
                }
            }
        }
    }

private slots:
    void theIndexedSearchFindsWhatTheCategorySearchFinds_data()
    {
        QTest::addColumn<QByteArray>("units");
        QTest::addColumn<QByteArray>("currencies");
        // Only the shipped row reads files; the generated rows build their documents in memory.
        QFile units(Shipped::dataFile("units.xml"));
        QFile currencies(Shipped::dataFile("currencies.xml"));
        QVERIFY(units.open(QIODevice::ReadOnly) && currencies.open(QIODevice::ReadOnly));
        QTest::newRow("shipped") << units.readAll() << currencies.readAll();
        // 40 × 12 = 480 and 3 × 250 = 750 units clear the unit count check below; the second
        // document for these rows is empty.
        QTest::newRow("many small categories") << generatedCatalogue(40, 12, 1) << QByteArray();
        QTest::newRow("few large categories") << generatedCatalogue(3, 250, 2) << QByteArray();
        // Ids such as "c0" and "k0x0" appear in both documents, so the second file reaches
        // categories the first one made.
        QTest::newRow("merged into by a second file")
            << generatedCatalogue(10, 20, 3) << generatedCatalogue(14, 10, 4);
    }

    void theIndexedSearchFindsWhatTheCategorySearchFinds()
    {
        QFETCH(QByteArray, units);
        QFETCH(QByteArray, currencies);
        Catalogue catalogue;
        // The second document is loaded into the same catalogue after the first, so the index must
        // cover both.
        catalogue.loadFromData(units);
        catalogue.loadFromData(currencies);
        QVERIFY(catalogue.unitCount() > 200);
        Coverage coverage;
        compareOverEveryText(catalogue, coverage);
        // After a failure the coverage counts are incomplete, so they are not checked.
        if (QTest::currentTestFailed())
            return;
        // The texts reach every rule: units found, ties between
        // categories, and ties the preferred category settles.
        QVERIFY(coverage.found > coverage.searches / 2);
        QVERIFY(coverage.ties > 0);
        QVERIFY(coverage.settledByPreferred > 0);
    }

    // The index is rebuilt when a later file adds texts or categories; a
    // unit that no longer resolves is no longer found.
    void theIndexFollowsWhatALaterFileAdds()
    {
        Catalogue catalogue;
        catalogue.loadFromData("<units><class id=\"a\"><unit id=\"m\"><abbr>m</abbr>"
                               "<definition>1</definition><base/></unit></class></units>");
        // "zq" is an abbreviation of no unit yet, so the first search must come back empty.
        const QString text = QStringLiteral("5 zq");
        QVERIFY(findUnitsInAllCategories(catalogue, text).isEmpty());
        // The ref adds a new abbreviation to the existing unit "m" without a new category, so the
        // same search must now find it.
        catalogue.loadFromData("<units><class ref=\"a\"><unit ref=\"m\"><abbr>zq</abbr></unit>"
                               "</class></units>");
        QCOMPARE(findUnitsInAllCategories(catalogue, text),
                 QVector<const Unit *>{catalogue.category(0)->unit(0)});
        // A second category with the same abbreviation turns the result into a tie of two units;
        // preferring that category settles it on its unit.
        catalogue.loadFromData("<units><class id=\"b\"><unit id=\"z\"><abbr>zq</abbr>"
                               "<definition>1</definition><base/></unit></class></units>");
        QCOMPARE(findUnitsInAllCategories(catalogue, text).size(), 2);
        QCOMPARE(findUnitsInAllCategories(catalogue, text, catalogue.category(1)),
                 QVector<const Unit *>{catalogue.category(1)->unit(0)});
        // The coverage counts are not checked here; the call only compares both searches over this
        // small catalogue.
        Coverage coverage;
        compareOverEveryText(catalogue, coverage);
    }

    // Each catalogue counts the texts added to it: reading into another
    // catalogue leaves its indexes alone.
    void eachCatalogueCountsItsOwnTexts()
    {
        Catalogue first;
        Catalogue second;
        first.loadFromData("<units><class id=\"a\"><unit id=\"m\"><abbr>m</abbr>"
                           "<definition>1</definition><base/></unit></class></units>");
        // A catalogue that has read nothing starts at generation 0; the first load with texts
        // raises it.
        const quint64 firstRead = first.textGeneration();
        QVERIFY(firstRead > 0);
        QCOMPARE(second.textGeneration(), quint64(0));
        second.loadFromData("<units><class id=\"b\"><unit id=\"zq\"><abbr>zq</abbr>"
                            "<definition>1</definition><base/></unit></class></units>");
        QVERIFY(second.textGeneration() > 0);
        QCOMPARE(first.textGeneration(), firstRead);
        // A load that only refers to an existing category adds no texts and leaves the generation
        // as it was.
        first.loadFromData("<units><class ref=\"a\"/></units>");
        QCOMPARE(first.textGeneration(), firstRead);
        first.loadFromData("<units><class ref=\"a\"><unit ref=\"m\"><abbr>zq</abbr></unit>"
                           "</class></units>");
        // One load adding one abbreviation raises the generation by exactly one, and the new text
        // is found.
        QCOMPARE(first.textGeneration(), firstRead + 1);
        QCOMPARE(findUnitsInAllCategories(first, QStringLiteral("5 zq")),
                 QVector<const Unit *>{first.category(0)->unit(0)});
    }
};

// Runs the tests with a core application only, no GUI.
QTEST_GUILESS_MAIN(TextIndexTest)
#include "tst_text_index.moc"
