// Batch benchmarks: the cost of one quorvix-cli --batch line on catalogues
// of 1,000, 10,000 and 100,000 units. A line searches every category for
// the unit its quantity names, reads the quantity and writes it in the
// target unit. Run by hand (scripts/bench.sh); figures go to
// docs/performance.md.
#include "engine/Catalogue.h"
#include "engine/NumberText.h"
#include "engine/QuantityParser.h"
#include "engine/UnitMatch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvix;

namespace {

const char Letters[] = "abcdefghijklmnopqrstuvwxyz";

// Categories of 50 units; the first holds m, ft and in. Every unit has an
// abbreviation and an English and a German name beginning with a letter of
// its own, so that every category has texts under every first letter.
QByteArray scaledCatalogue(int units)
{
    QByteArray xml = "<units>\n<class id=\"length\"><name lang=\"en\">Length</name>"
                     "<unit id=\"m\"><name lang=\"en\">metre</name><abbr>m</abbr>"
                     "<definition>1</definition><base/></unit>"
                     "<unit id=\"ft\"><name lang=\"en\">foot</name><abbr>ft</abbr>"
                     "<definition>0.3048 m</definition></unit>"
                     "<unit id=\"in\"><name lang=\"en\">inch</name><abbr>in</abbr>"
                     "<definition>0.0254 m</definition></unit></class>\n";
    const int categories = units / 50;
    for (int c = 0; c < categories; ++c) {
        const QByteArray category = QByteArray::number(c);
        xml +=
            "<class id=\"c" + category + "\"><name lang=\"en\">Category " + category + "</name>\n";
        for (int u = 0; u < 50; ++u) {
            const char letter = Letters[u % 26];
            const QByteArray key = QByteArray(1, letter) + category + "x" + QByteArray::number(u);
            xml += "<unit id=\"" + key + "\"><name lang=\"en\">" + letter + "unit " + key +
                   "</name><name lang=\"de\">" + letter + "einheit " + key + "</name><abbr>" + key +
                   "</abbr>" +
                   (u == 0 ? QByteArray("<definition>1</definition><base/>")
                           : "<definition>2 " + QByteArray(1, Letters[0]) + category +
                                 "x0</definition>") +
                   "</unit>\n";
        }
        xml += "</class>\n";
    }
    return xml + "</units>\n";
}

QVector<const Category *> allCategories(const Catalogue &catalogue)
{
    QVector<const Category *> categories;
    for (int c = 0; c < catalogue.count(); ++c)
        categories.append(catalogue.category(c));
    return categories;
}

void addSizes()
{
    QTest::addColumn<int>("units");
    QTest::newRow("1k units") << 1000;
    QTest::newRow("10k units") << 10000;
    QTest::newRow("100k units") << 100000;
}

// Runs quorvix-cli --batch on the catalogue with the given number of lines
// and returns the wall time in milliseconds.
qint64 batchMilliseconds(const QString &units, const QByteArray &input)
{
    QProcess cli;
    QElapsedTimer timer;
    timer.start();
    // QUORVIX_CLI names another build of the program to compare with.
    cli.start(qEnvironmentVariable("QUORVIX_CLI", QStringLiteral(QUORVIX_BIN_DIR "/quorvix-cli")),
              {QStringLiteral("--units"), units, QStringLiteral("--batch")});
    if (!cli.waitForStarted())
        return -1;
    cli.write(input);
    cli.closeWriteChannel();
    if (!cli.waitForFinished(600000) || cli.exitCode() != 0)
        return -1;
    return timer.elapsed();
}

} // namespace

class BatchBenchmark : public QObject
{
    Q_OBJECT

private slots:

    // One line as quorvix-cli reads it: the unit searched for across all
    // categories through the catalogue's index, the quantity read, and the
    // value written in the target unit.
    void batchLine_data() { addSizes(); }
    void batchLine()
    {
        QFETCH(int, units);
        Catalogue catalogue;
        catalogue.loadFromData(scaledCatalogue(units));
        QCOMPARE(catalogue.unitCount(), units + 3);
        const QString text = QStringLiteral("5 ft 3 in");
        const Unit *metre = catalogue.category(0)->unit(0);
        // The first search goes category by category, the second builds the
        // index that every later one uses.
        findUnitsInAllCategories(catalogue, text);
        findUnitsInAllCategories(catalogue, text);
        QString result;
        QBENCHMARK
        {
            const QVector<const Unit *> found = findUnitsInAllCategories(catalogue, text);
            result =
                unitValueToText(metre, parseQuantity(text, found.first(), QLatin1Char('.')).value,
                                QLatin1Char('.'));
        }
        QCOMPARE(result, QStringLiteral("1.6002"));
    }

    // The same search category by category, as every line made it before
    // the catalogue kept an index.
    void searchCategoryByCategory_data() { addSizes(); }
    void searchCategoryByCategory()
    {
        QFETCH(int, units);
        Catalogue catalogue;
        catalogue.loadFromData(scaledCatalogue(units));
        const QVector<const Category *> categories = allCategories(catalogue);
        const QString text = QStringLiteral("5 ft 3 in");
        QVector<const Unit *> found;
        QBENCHMARK
        {
            found = findUnitsInCategories(categories, text);
        }
        QCOMPARE(found.size(), 1);
    }

    // The whole program: 20,000 lines less 2,000 lines through quorvix-cli
    // --batch, so that start and load drop out; the time of one line is
    // printed.
    void cliLine_data() { addSizes(); }
    void cliLine()
    {
        QFETCH(int, units);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("units.xml"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(scaledCatalogue(units));
        out.close();
        QByteArray lines;
        for (int i = 0; i < 2000; ++i)
            lines += QByteArray::number(i % 97) + " ft " + QByteArray::number(i % 12) + " in\tm\n";
        qint64 few = -1;
        qint64 many = -1;
        QBENCHMARK_ONCE
        {
            few = batchMilliseconds(file, lines);
            many = batchMilliseconds(file, lines.repeated(10));
        }
        QVERIFY(few > 0 && many > 0);
        qInfo("%s: %.1f us per line (2,000 lines %lld ms, 20,000 lines %lld ms)",
              QTest::currentDataTag(), double(many - few) * 1000.0 / 18000.0, few, many);
    }
};

QTEST_GUILESS_MAIN(BatchBenchmark)
#include "bench_batch.moc"
