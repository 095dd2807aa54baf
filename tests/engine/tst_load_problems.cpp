// What reading a unit file tells about definitions that did not resolve as
// written, and documents in UTF-16.
#include "common/EngineFixture.h"

#include <QStringEncoder>

namespace {

// A length category, one element a line, with the mile on line 3.
QByteArray lengths(const QByteArray &mileDefinition, const QByteArray &yardDefinition)
{
    return "<units><class id=\"length\">\n"
           "<unit id=\"m\"><abbr>m</abbr><base/></unit>\n"
           "<unit id=\"mi\"><abbr>mi</abbr><definition>" +
           mileDefinition +
           "</definition></unit>\n"
           "<unit id=\"yd\"><abbr>yd</abbr><definition>" +
           yardDefinition + "</definition></unit>\n</class></units>\n";
}

} // namespace

// Each slot loads into a fresh Catalogue and inspects the LoadProblem that loadFromData or
// loadFromFile returns: its line, fileName and message, text() for the printed form, and isNull()
// when the document read without a problem.
class LoadProblemsTest : public QObject
{
    Q_OBJECT

private slots:
    // Three places for the forward reference: the whole mile definition, the part after a '+', and
    // a second part. In each, the mile names yd, which is listed on the line after it. The named
    // column holds the id the message must quote.
    void aDefinitionNamingALaterUnitIsReportedWithItsLine_data()
    {
        QTest::addColumn<QByteArray>("mile");
        QTest::addColumn<QByteArray>("yard");
        QTest::addColumn<QString>("named");
        QTest::newRow("a later unit") << QByteArray("1760 yd") << QByteArray("0.9144 m") << "yd";
        QTest::newRow("in the offset part")
            << QByteArray("1 m + 2 yd") << QByteArray("0.9144 m") << "yd";
        QTest::newRow("in a later part")
            << QByteArray("1 m 2 yd") << QByteArray("0.9144 m") << "yd";
    }

    void aDefinitionNamingALaterUnitIsReportedWithItsLine()
    {
        QFETCH(QByteArray, mile);
        QFETCH(QByteArray, yard);
        QFETCH(QString, named);
        Catalogue catalogue;
        // loadFromData returns the problem instead of throwing, and the catalogue keeps the units
        // it read.
        const LoadProblem problem = catalogue.loadFromData(lengths(mile, yard));
        QCOMPARE(problem.line, 3);
        // The message quotes the id of the unit whose definition is at fault as well as the id
        // that definition names.
        QVERIFY2(problem.message.contains(QStringLiteral("\"mi\"")), qPrintable(problem.message));
        QVERIFY2(problem.message.contains(QLatin1Char('"') + named + QLatin1Char('"')),
                 qPrintable(problem.message));
        QVERIFY2(problem.message.contains(QLatin1String("listed after")),
                 qPrintable(problem.message));
        // The units stay as they resolved: the mile's number in metres.
        QVERIFY(unitById(catalogue, QStringLiteral("mi"))->isResolved());
    }

    // Each document's definitions name only units listed above them, the class's base unit, or no
    // unit at all.
    void definitionsInListOrderReadCleanly_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("earlier units") << lengths("1609.344 m", "1/1760 mi");
        // The base unit is its own default: naming it anywhere reads right.
        QTest::newRow("the base unit listed last")
            << QByteArray("<units><class id=\"c\"><unit id=\"km\"><abbr>km</abbr><definition>"
                          "1000 m</definition></unit><unit id=\"m\"><abbr>m</abbr><base/>"
                          "</unit></class></units>");
        QTest::newRow("no unit named") << lengths("1609.344", "0.9144");
    }

    void definitionsInListOrderReadCleanly()
    {
        QFETCH(QByteArray, document);
        Catalogue catalogue;
        const LoadProblem problem = catalogue.loadFromData(document);
        QVERIFY2(problem.isNull(), qPrintable(problem.text()));
    }

    void aDefinitionThatFailsIsReportedWithItsCause()
    {
        Catalogue catalogue;
        // The mile's definition divides by zero. The message ends with the same error text that
        // reading 1/0 as a quantity raises, and the yard, defined after it, still resolves, so one
        // failing definition does not stop the rest.
        const LoadProblem problem = catalogue.loadFromData(lengths("1/0 m", "0.9144 m"));
        QCOMPARE(problem.line, 3);
        QVERIFY2(problem.message.contains(QLatin1String("\"mi\"")), qPrintable(problem.message));
        QVERIFY2(problem.message.endsWith(QLatin1String("Floating point division by zero")),
                 qPrintable(problem.message));
        QVERIFY(unitById(catalogue, QStringLiteral("yd"))->isResolved());
    }

    void aDocumentCutShortTellsThatFirst()
    {
        Catalogue catalogue;
        QByteArray document = lengths("1760 yd", "0.9144 m");
        document.chop(QByteArrayView("</class></units>\n").size());
        const LoadProblem problem = catalogue.loadFromData(document);
        QCOMPARE(problem.message, QStringLiteral("unexpected end of file"));
    }

    void aFileNamesTheProblemWithFileAndLine()
    {
        const QString path = QStringLiteral(QUORVIX_TEST_DATA "/forward.xml");
        Catalogue catalogue;
        const LoadProblem problem = catalogue.loadFromFile(path);
        QCOMPARE(problem.fileName, path);
        // text() puts the file path, the word line with its number, and a colon before the
        // message.
        QCOMPARE(problem.line, 4);
        QVERIFY2(problem.text().startsWith(path + QStringLiteral(" line 4: the definition of")),
                 qPrintable(problem.text()));
    }

    // Both byte orders, each with and without a byte order mark.
    void aDocumentInUtf16IsRead_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<bool>("withMark");
        QTest::newRow("little-endian with its mark") << int(QStringConverter::Utf16LE) << true;
        QTest::newRow("big-endian with its mark") << int(QStringConverter::Utf16BE) << true;
        QTest::newRow("little-endian without a mark") << int(QStringConverter::Utf16LE) << false;
        QTest::newRow("big-endian without a mark") << int(QStringConverter::Utf16BE) << false;
    }

    void aDocumentInUtf16IsRead()
    {
        QFETCH(int, encoding);
        QFETCH(bool, withMark);
        // The names hold non-ASCII letters, so a document read in the wrong encoding fails the
        // name comparisons below even if its markup parses.
        const QString text = QStringLiteral(
            "<units><class id=\"c\"><name>Länge</name>\n<unit id=\"m\"><abbr>m</abbr>"
            "<name>Meter</name><base/></unit>\n<unit id=\"ft\"><abbr>ft</abbr>"
            "<name>Fuß</name><definition>0.3048 m</definition></unit></class></units>\n");
        // WriteBom puts a byte order mark before the text and Default writes none, so the rows
        // without a mark test reading UTF-16 from the bytes alone.
        QStringEncoder encoder(QStringConverter::Encoding(encoding),
                               withMark ? QStringConverter::Flag::WriteBom
                                        : QStringConverter::Flag::Default);
        const QByteArray document = encoder.encode(text);
        Catalogue catalogue;
        const LoadProblem problem = catalogue.loadFromData(document);
        QVERIFY2(problem.isNull(), qPrintable(problem.text()));
        QCOMPARE(catalogue.count(), 1);
        QCOMPARE(catalogue.category(0)->name(), QStringLiteral("Länge"));
        const Unit *foot = unitById(catalogue, QStringLiteral("ft"));
        QVERIFY(foot);
        QCOMPARE(foot->name(), QStringLiteral("Fuß"));
        QCOMPARE_CLOSE(foot->factor(), 0.3048L); // 1 ft = 0.3048 m exactly (NIST SP 811)
    }
};

QTEST_GUILESS_MAIN(LoadProblemsTest)
#include "tst_load_problems.moc"
