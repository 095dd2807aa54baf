// Bad input never crashes or hangs the engine: mutated unit files and
// random quantity texts, from a fixed seed so that a failure repeats.
#include "common/EngineFixture.h"
#include "engine/Conversion.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/UnitMatch.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <iterator>

using namespace quorvix;

namespace {

// Pieces of markup that random documents are put together from: every
// scanner path (references, entities, comments, CDATA, declarations, cut-off
// tags) and bytes that are no UTF-8.
const char *const MarkupPieces[] = {
    "<units>",
    "</units>",
    "<class id=\"c\">",
    "</class>",
    "<unit id=\"u\">",
    "</unit>",
    "<unit ref=\"u\">",
    "<abbr>",
    "</abbr>",
    "<name lang=\"en\">",
    "</name>",
    "<base/>",
    "<definition>2 u</definition>",
    "<group ref=\"g\"/>",
    "<group id=\"g\">",
    "</group>",
    "text",
    " ",
    "\n",
    "&amp;",
    "&#x41;",
    "&#0;",
    "&e;",
    "&f;",
    "&",
    "&#",
    "<!--",
    "-->",
    "<!-- c -->",
    "<![CDATA[",
    "]]>",
    "<?pi x?>",
    "<?",
    "<!DOCTYPE units [",
    "<!ENTITY e \"&f;&f;\">",
    "<!ENTITY f \"&e;\">",
    "<!ENTITY g 'x'>",
    "]>",
    "<",
    ">",
    "/",
    "=",
    "\"",
    "'",
    "<a b='1' c=\"&lt;\">",
    "</a>",
    "\xC3",
    "\xFF",
    "\r\n",
};

} // namespace

class RobustnessTest : public QObject
{
    Q_OBJECT

private slots:
    void mutatedUnitFilesAreReadAsFarAsTheyGo()
    {
        QFile file(fixturePath("length.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        QRandomGenerator random(20261216);
        const char alphabet[] = "<>/=\"&;! ?x\x00\xC3\xFF-[]";
        for (int round = 0; round < 2000; ++round) {
            QByteArray document = original;
            const int edits = 1 + random.bounded(6);
            for (int e = 0; e < edits; ++e) {
                const int at = random.bounded(int(document.size()));
                switch (random.bounded(3)) {
                case 0:
                    document[at] = alphabet[random.bounded(int(sizeof alphabet) - 1)];
                    break;
                case 1:
                    document.remove(at, random.bounded(20));
                    break;
                default:
                    document.insert(
                        at, document.mid(random.bounded(int(document.size())), random.bounded(40)));
                }
            }
            Catalogue catalogue;
            catalogue.loadFromData(document);
            // Whatever was read is a consistent catalogue.
            QVERIFY(catalogue.unitCount() <= 20);
            for (int c = 0; c < catalogue.count(); ++c) {
                const Category *unitClass = catalogue.category(c);
                for (int u = 0; u < unitClass->count(); ++u) {
                    const Unit *unit = unitClass->unit(u);
                    QCOMPARE(unit->category(), unitClass);
                    if (unit->isResolved())
                        QVERIFY(unit->factor() != 0 && !std::isnan(unit->factor()));
                }
            }
        }
    }

    // Documents put together from pieces of markup at random: every scanner
    // path (references, entities, comments, CDATA, declarations, cut-off
    // tags) ends in a catalogue and, when the document is not clean, a
    // problem on one of its lines.
    void documentsOfRandomMarkupAreReadAsFarAsTheyGo()
    {
        const int count = int(std::size(MarkupPieces));
        QRandomGenerator random(1216);
        int problems = 0;
        for (int round = 0; round < 5000; ++round) {
            QByteArray document;
            const int length = random.bounded(40);
            for (int i = 0; i < length; ++i)
                document += MarkupPieces[random.bounded(count)];
            Catalogue catalogue;
            const LoadProblem problem = catalogue.loadFromData(document);
            if (!problem.isNull()) {
                ++problems;
                QVERIFY(problem.line >= 0);
                QVERIFY(problem.line <= document.count('\n') + 1);
            }
            for (int c = 0; c < catalogue.count(); ++c) {
                for (int u = 0; u < catalogue.category(c)->count(); ++u)
                    QCOMPARE(catalogue.category(c)->unit(u)->category(), catalogue.category(c));
            }
        }
        QVERIFY(problems > 0);
    }

    // Every text gives a value in a unit of the field's category, or an
    // engine error with a message. A text of digits alone is that number
    // in the field's own unit.
    void randomQuantityTextsGiveAValueOrAnEngineError()
    {
        auto catalogue = catalogueFromFixture("length.xml");
        catalogue->loadFromFile(fixturePath("misc.xml"));
        const QString alphabet = QStringLiteral("0123456789 ./-+eE,ftinkmMs°CKh\t");
        const QRegularExpression digitsAlone(QStringLiteral("^[0-9]+$"));
        QRandomGenerator random(42);
        int values = 0;
        int errors = 0;
        int numbers = 0;
        for (int round = 0; round < 20000; ++round) {
            QString text;
            const int length = random.bounded(24);
            for (int i = 0; i < length; ++i)
                text += alphabet.at(random.bounded(int(alphabet.size())));
            const Category *category = catalogue->category(round % catalogue->count());
            const Unit *unit = category->unit(0);
            try {
                const long double value = readQuantity(text, unit);
                QCOMPARE(unit ? unit->category() : nullptr, category);
                unitValueToText(unit, 1.0L, QLatin1Char('.'));
                ++values;
                if (digitsAlone.match(text).hasMatch()) {
                    QCOMPARE(unit, category->unit(0));
                    QCOMPARE_CLOSE(fromBase(unit, value), text.toDouble());
                    ++numbers;
                }
            } catch (const EngineError &error) {
                QVERIFY(!error.message().isEmpty());
                QVERIFY2(!digitsAlone.match(text).hasMatch(), qPrintable(text));
                ++errors;
            }
        }
        QVERIFY(values > 0 && errors > 0 && numbers > 0);
    }

    // Words, case pairs and reciprocal units: typing and leaving the field
    // give a value, an engine error or a list of units, never a crash.
    void randomWordsGiveAValueOrAnEngineError()
    {
        auto catalogue = catalogueFromFixture("words.xml");
        const QString alphabet =
            QStringLiteral("0123456789 ./-,eEftinkmMsSlhHPpaAW°CxüßFeetSekundeJahrl/100km");
        QRandomGenerator random(7);
        int values = 0;
        for (int round = 0; round < 20000; ++round) {
            QString text;
            const int length = random.bounded(30);
            for (int i = 0; i < length; ++i)
                text += alphabet.at(random.bounded(int(alphabet.size())));
            const Category *category = catalogue->category(round % catalogue->count());
            const Unit *unit = category->unit(round % category->count());
            try {
                readQuantity(text, unit);
                QCOMPARE(unit->category(), category);
                unitValueToText(category->unit(0), 1.0L, QLatin1Char('.'));
                ++values;
            } catch (const EngineError &error) {
                QVERIFY(!error.message().isEmpty());
            }
            const QVector<const Unit *> found =
                findUnitsInAllCategories(*catalogue, text, category);
            QVERIFY(found.size() <= catalogue->count());
            for (const Unit *candidate : found)
                QVERIFY(candidate->isResolved());
        }
        QVERIFY(values > 10000);
    }
};

QTEST_GUILESS_MAIN(RobustnessTest)
#include "tst_robustness.moc"
