// Conversions published by other converters and by standards bodies, each
// with its source, fed through quorvix-cli --batch with the shipped data.
// The table is tests/data/published-conversions.tsv (built again as
// tst_published_expressions over published-expressions.tsv, whose units
// are expressions): one row a conversion,
// the quantity and the target unit as the source writes them, the value as
// the source prints it, the number of significant digits it prints and
// where it is printed. A row passes when the program's answer is within half
// a unit in the last published digit (an exact 0 must come out exactly 0).
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

#ifndef QUORVIX_PUBLISHED_TABLE
#define QUORVIX_PUBLISHED_TABLE "published-conversions.tsv"
#define QUORVIX_PUBLISHED_MINIMUM 200
#endif
const char *const TableFile = QUORVIX_SOURCE_DIR "/tests/data/" QUORVIX_PUBLISHED_TABLE;
constexpr int MinimumRows = QUORVIX_PUBLISHED_MINIMUM;
const QString Header = QStringLiteral("quantity\ttarget\tvalue\tdigits\tsource");
constexpr int ProgramDigits = 15; // quorvix-cli prints 15 significant digits

struct Row
{
    QString quantity;
    QString target;
    QString value; // as published
    int digits;
    QString source;
    int line; // in the table file
};

// The power of ten of the first significant digit of a number written in
// decimal, with or without an exponent ("0.0254" is -2, "1.5E+03" is 3),
// read from the text so that no rounding of a logarithm can shift it.
// Zero has none: 0 is returned for it.
int leadingPower(const QString &number)
{
    QString text = number.trimmed();
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    int exponent = 0;
    const qsizetype e = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e >= 0) {
        exponent = text.mid(e + 1).toInt();
        text.truncate(e);
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    int leadingZeros = 0;
    while (leadingZeros < whole.size() && whole.at(leadingZeros) == QLatin1Char('0'))
        ++leadingZeros;
    if (leadingZeros < whole.size())
        return exponent + int(whole.size()) - leadingZeros - 1;
    for (int i = 0; i < fraction.size(); ++i) {
        if (fraction.at(i) != QLatin1Char('0'))
            return exponent - i - 1;
    }
    return 0;
}

double halfUnitAt(int power, int digits)
{
    return 0.5 * std::pow(10.0, power - digits + 1);
}

// Reads the table; a malformed line fails the test that asked for it.
bool readTable(QVector<Row> &rows, QString &problem)
{
    QFile file(QString::fromUtf8(TableFile));
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot read %1").arg(file.fileName());
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first() != Header) {
        problem = QStringLiteral("the first line is not the header \"%1\"").arg(Header);
        return false;
    }
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
        bool digitsRead = false;
        bool valueRead = false;
        const Row row{fields.value(0), fields.value(1),
                      fields.value(2), fields.value(3).toInt(&digitsRead),
                      fields.value(4), i + 1};
        QLocale::c().toDouble(row.value, &valueRead);
        if (fields.size() != 5 || row.quantity.isEmpty() || row.target.isEmpty() || !valueRead ||
            !digitsRead || row.digits < 1 || row.source.isEmpty()) {
            problem = QStringLiteral("line %1 is not QUANTITY, TARGET, VALUE, DIGITS, SOURCE: %2")
                          .arg(i + 1)
                          .arg(lines.at(i));
            return false;
        }
        rows.append(row);
    }
    return true;
}

} // namespace

class PublishedConversionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs every row through one quorvix-cli --batch, in a home of its own.
    void initTestCase()
    {
        QString problem;
        QVERIFY2(readTable(m_rows, problem), qPrintable(problem));
        QVERIFY(m_home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString home = m_home.path();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/state"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        QByteArray input;
        for (const Row &row : std::as_const(m_rows))
            input += (row.quantity + QLatin1Char('\t') + row.target + QLatin1Char('\n')).toUtf8();

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home);
        process.start(QStringLiteral(QUORVIX_BIN_DIR "/quorvix-cli"), {QStringLiteral("--batch")});
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        process.write(input);
        process.closeWriteChannel();
        QVERIFY2(process.waitForFinished(60000), "quorvix-cli did not finish within 60 s");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // 0 when every line converted, 1 when some line failed.
        QVERIFY2(process.exitCode() == 0 || process.exitCode() == 1,
                 qPrintable(QStringLiteral("exit code %1").arg(process.exitCode())));
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
        m_answers = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        QCOMPARE(m_answers.takeLast(), QString()); // the last answer ends its line
        QCOMPARE(m_answers.size(), m_rows.size());
    }

    void theTableHoldsItsConversions()
    {
        QVERIFY2(m_rows.size() >= MinimumRows,
                 qPrintable(QStringLiteral("%1 conversions").arg(m_rows.size())));
    }

    void leadingPowerReadsTheWrittenNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("power");
        QTest::newRow("whole") << "8612" << 3;
        QTest::newRow("fraction") << "0.0254" << -2;
        QTest::newRow("mixed") << "373.38" << 2;
        QTest::newRow("exponent") << "1.609344E+03" << 3;
        QTest::newRow("negative exponent") << "1.0E-10" << -10;
        QTest::newRow("lower-case exponent") << "4e-3" << -3;
        QTest::newRow("sign") << "-266.483333" << 2;
        QTest::newRow("leading zeros") << "00.5" << -1;
    }

    void leadingPowerReadsTheWrittenNumber()
    {
        QFETCH(QString, number);
        QFETCH(int, power);
        QCOMPARE(leadingPower(number), power);
    }

    void convertsAsPublished_data()
    {
        QTest::addColumn<QString>("published");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("answer");
        for (int i = 0; i < m_rows.size() && i < m_answers.size(); ++i) {
            const Row &row = m_rows.at(i);
            QTest::addRow("line %d, %s: %s -> %s", row.line, qPrintable(row.source),
                          qPrintable(row.quantity), qPrintable(row.target))
                << row.value << row.digits << m_answers.at(i);
        }
    }

    void convertsAsPublished()
    {
        QFETCH(QString, published);
        QFETCH(int, digits);
        QFETCH(QString, answer);
        bool read = false;
        const double actual = QLocale::c().toDouble(answer, &read);
        QVERIFY2(read, qPrintable(QStringLiteral("quorvix-cli answered \"%1\", published %2")
                                      .arg(answer, published)));
        const double expected = QLocale::c().toDouble(published);
        if (expected == 0.0) {
            QVERIFY2(actual == 0.0, qPrintable(QStringLiteral("%1, published 0").arg(answer)));
            return;
        }
        // Half a unit in the last published digit, and half a unit in the
        // last digit the program prints, so that a value published with
        // more than 15 digits is compared as far as the program writes it.
        const double tolerance = halfUnitAt(leadingPower(published), digits) +
                                 halfUnitAt(leadingPower(answer), ProgramDigits);
        QVERIFY2(std::fabs(actual - expected) <= tolerance,
                 qPrintable(QStringLiteral("quorvix-cli answered %1, published %2 (%3 digits)")
                                .arg(answer, published)
                                .arg(digits)));
    }

private:
    QTemporaryDir m_home;
    QVector<Row> m_rows;
    QStringList m_answers;
};

QTEST_GUILESS_MAIN(PublishedConversionsTest)
#include "tst_published_conversions.moc"
