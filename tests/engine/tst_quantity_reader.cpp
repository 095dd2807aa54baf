// Reading typed quantities: every character is read, or the part that could
// not be read is named; which unit a text names when several could be
// meant; numbers as people write them in English and German.
#include "engine/Conversion.h"
#include "engine/QuantityReader.h"
#include "common/EngineFixture.h"

#include <QTest>

#include <cmath>

using namespace quorvix;

namespace {

using Status = QuantityReading::Status;

struct Setting
{
    // Language code copied into the ReadContext; rows show that "de" makes German words such as
    // "Grad" and "Stunden" read as German units.
    QString language = QStringLiteral("en");
    // Decimal separator, used only when plain is false, where it is passed to NumberFormat::typed.
    QChar decimal = QLatin1Char('.');
    // When true, NumberFormat::plain() is used and decimal is ignored; under it "1,000 m" reads as
    // a thousand metres while "1,5 m" is refused.
    bool plain = true; // numbers as on the command line
    // Unit id looked up with unitById; an empty id leaves context.defaultUnit unset, so text
    // without a unit gets no unit.
    QString defaultUnit;
    // Category id of the category in view; with "time" it settles the tie in "2 a" towards year.
    QString preferred;
    // Category ids looked up in order and appended to context.targets; with "area" the tie in "2
    // a" goes to are.
    QStringList targets;
};

} // namespace

// Needed so Setting can be a QTest data column through addColumn<Setting> and QFETCH.
Q_DECLARE_METATYPE(Setting)

class QuantityReaderTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Catalogue> m_catalogue;

    // Turns a Setting into a ReadContext, resolving ids through m_catalogue, so it may only run
    // after initTestCase has loaded the catalogue.
    ReadContext contextFor(const Setting &setting) const
    {
        ReadContext context;
        context.language = setting.language;
        context.numbers =
            setting.plain ? NumberFormat::plain() : NumberFormat::typed(setting.decimal);
        // Empty strings mean "not set", so no lookup is made for them.
        if (!setting.defaultUnit.isEmpty())
            context.defaultUnit = unitById(*m_catalogue, setting.defaultUnit);
        if (!setting.preferred.isEmpty())
            context.preferred = m_catalogue->findCategory(setting.preferred);
        for (const QString &id : setting.targets)
            context.targets.append(m_catalogue->findCategory(id));
        return context;
    }

    // Reads text against the shared catalogue; the default Setting is plain English with no
    // default unit, preferred category or targets.
    QuantityReading read(const QString &text, const Setting &setting = {}) const
    {
        return readQuantity(*m_catalogue, text, contextFor(setting));
    }

    // Builds the Setting of an input field: a typed number format with the given separator, a
    // default unit, and length as the preferred category. For example window(',') gives language
    // "de", decimal ',', default unit m and preferred length.
    static Setting window(QChar decimal, const QString &defaultUnit = QStringLiteral("m"))
    {
        Setting setting;
        setting.plain = false;
        setting.decimal = decimal;
        setting.defaultUnit = defaultUnit;
        setting.preferred = QStringLiteral("length");
        // Only a comma switches the language; any other separator keeps English.
        if (decimal == QLatin1Char(','))
            setting.language = QStringLiteral("de");
        return setting;
    }

    // Rows of readsTheWholeText: numbers written with the separators of a
    // language.
    static void addNumberWritingRows(const Setting &plain, const Setting &en, const Setting &de)
    {
        // With the English field "1,000" reads as a thousand, yet "1,5" on the next row reads as
        // one and a half.
        QTest::newRow("English thousands") << "1,000" << en << "m" << 1000.0;
        QTest::newRow("English decimal comma where nothing else fits") << "1,5" << en << "m" << 1.5;
        QTest::newRow("German decimal comma") << "1,5" << de << "m" << 1.5;
        QTest::newRow("German thousands") << "1.000" << de << "m" << 1000.0;
        // The explicit "km" replaces the field's default unit m, so the expected unit here is km.
        QTest::newRow("German point where nothing else fits") << "1.5 km" << de << "km" << 1.5;
        // The comma is the decimal separator, so 1,5/3 is 1.5 / 3 = 0.5.
        QTest::newRow("German fraction") << "1,5/3" << de << "m" << 0.5;
        // The point groups thousands and the comma marks decimals: 1.234,5 is 1234.5.
        QTest::newRow("German grouped with decimals") << "1.234,5" << de << "m" << 1234.5;
        QTest::newRow("English grouped with decimals") << "1,234.5" << en << "m" << 1234.5;
        // Plain numbers accept blanks between digit groups: "6 561" is 6561.
        QTest::newRow("thousands grouped by spaces") << "6 561 ft" << plain << "ft" << 6561.0;
        QTest::newRow("command line thousands") << "1,000 m" << plain << "m" << 1000.0;
    }

private slots:
    // Loads reading.xml once for every test in this class; rotation is checked because
    // dimensionsConnectCategories looks it up by id and scans for it.
    void initTestCase()
    {
        m_catalogue = catalogueFromFixture("reading.xml");
        QVERIFY(m_catalogue->findCategory(QStringLiteral("rotation")));
    }

    // What a text reads as: the unit it names and its value in that unit.
    void readsTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Setting>("setting");
        QTest::addColumn<QString>("unit");
        // Expected value in the read unit; the test converts reading.value out of base units with
        // fromBase before comparing.
        QTest::addColumn<double>("valueInUnit");
        const Setting plain;
        const Setting en = window(QLatin1Char('.'));
        const Setting de = window(QLatin1Char(','));
        // 3 in is 0.25 ft, so the sum is 5.25 in the unit of the first part.
        QTest::newRow("two parts joined by +") << "5 ft + 3 in" << plain << "ft" << 5.25;
        QTest::newRow("two parts joined by a blank") << "5 ft 3 in" << plain << "ft" << 5.25;
        QTest::newRow("compact") << "5ft3in" << plain << "ft" << 5.25;
        // 2 h + 23 min + 32 s = 7200 + 1380 + 32 = 8612 s, expressed in hours as 8612 / 3600.
        QTest::newRow("three parts and words")
            << "2 hours + 23 minutes and 32 seconds" << plain << "h" << 8612.0 / 3600;
        // 1 m minus 100 mm is 0.9 m; the minus joins two parts rather than making the second
        // number negative.
        QTest::newRow("a difference") << "1 m -100 mm" << plain << "m" << 0.9;
        QTest::newRow("a difference with blanks") << "5 ft - 6 in" << plain << "ft" << 4.5;
        // A trailing number without a unit takes the first part's unit: 5 ft + 3 ft = 8 ft.
        QTest::newRow("second part in the first part's unit") << "5 ft 3" << plain << "ft" << 8.0;
        QTest::newRow("unit before its number") << "ft 5" << plain << "ft" << 5.0;
        QTest::newRow("a unit alone is one of it") << "km" << plain << "km" << 1.0;
        QTest::newRow("a name alone") << "miles" << plain << "mi" << 1.0;
        QTest::newRow("mixed number") << "1 1/2 in" << plain << "in" << 1.5;
        QTest::newRow("negative mixed number") << "-1 1/2 in" << plain << "in" << -1.5;
        // No unit is written, so the en window's default unit m applies: 3/4 m.
        QTest::newRow("fraction without unit") << "3/4" << en << "m" << 0.75;
        // A bar works like a slash: 1 + 3/8 = 1.375.
        QTest::newRow("fraction with a bar") << "1 3|8 in" << plain << "in" << 1.375;
        QTest::newRow("exponent with sign") << "6.02E+23 m" << plain << "m" << 6.02e23;
        QTest::newRow("negative exponent") << "1e-3 km" << plain << "km" << 0.001;
        // "m2" is written as listed, and the next row shows "m^2" reaching the same unit.
        QTest::newRow("listed power writing wins") << "5 m2" << plain << "m2" << 5.0;
        QTest::newRow("caret power") << "5 m^2" << plain << "m2" << 5.0;
        QTest::newRow("micro sign as u") << "3 um" << plain << "um" << 3.0;
        QTest::newRow("micro sign as Greek mu") << "3 μm" << plain << "um" << 3.0;
        // "(US)" belongs to the abbreviation, so "gal (US)" and "gal" name two different units.
        QTest::newRow("qualifier is part of the unit") << "2 gal (US)" << plain << "galus" << 2.0;
        QTest::newRow("unit without qualifier") << "2 gal" << plain << "gal" << 2.0;
        // "KM" matches only km when letter case is ignored, so it is not a choice, unlike "3 MM"
        // in leavesAChoice.
        QTest::newRow("case-insensitive match of one unit") << "12 KM" << plain << "km" << 12.0;
        QTest::newRow("exact case wins: Mm") << "2 Mm" << plain << "Mm" << 2.0;
        QTest::newRow("exact case wins: mm") << "2 mm" << plain << "mm" << 2.0;
        // Only bit is written exactly as "b", which settles the match across categories.
        QTest::newRow("exact case wins across categories") << "1 b" << plain << "bit" << 1.0;
        QTest::newRow("English: grad is the gradian") << "1 grad" << plain << "gon" << 1.0;
        Setting german = plain;
        german.language = QStringLiteral("de");
        QTest::newRow("German: Grad is the degree") << "1 Grad" << german << "deg" << 1.0;
        QTest::newRow("German word of the language in force")
            << "2 Stunden" << german << "h" << 2.0;
        Setting inTime = plain;
        inTime.preferred = QStringLiteral("time");
        // "2 a" alone is a choice (see leavesAChoice); the preferred category time settles it as
        // year.
        QTest::newRow("category in view settles a") << "2 a" << inTime << "year" << 2.0;
        Setting intoArea = plain;
        intoArea.targets = {QStringLiteral("area")};
        QTest::newRow("target settles a") << "2 a" << intoArea << "are" << 2.0;
        Setting intoCelsius = plain;
        intoCelsius.targets = {QStringLiteral("charge"), QStringLiteral("temperature")};
        // With charge and temperature as targets, "F" is read as the Fahrenheit degree.
        QTest::newRow("target settles F") << "32 F" << intoCelsius << "degF" << 32.0;
        addNumberWritingRows(plain, en, de);
    }
    // Checks that the whole text gives a value, naming its unit by id and its value in that unit;
    // on failure readingProblemText explains why.
    void readsTheWholeText()
    {
        QFETCH(QString, text);
        QFETCH(Setting, setting);
        QFETCH(QString, unit);
        QFETCH(double, valueInUnit);
        const QuantityReading reading = read(text, setting);
        QVERIFY2(reading.hasValue(), qPrintable(readingProblemText(reading, text)));
        QVERIFY(reading.unit);
        QCOMPARE(reading.unit->id(), unit);
        // The expected double is cast so that both sides of QCOMPARE_CLOSE are long double.
        QCOMPARE_CLOSE(fromBase(reading.unit, reading.value), (long double)valueInUnit);
    }

    // Text that fits no rule is refused, and the part that could not be read
    // is named; it is never a number.
    void refusesWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Setting>("setting");
        QTest::addColumn<QString>("unreadable");
        const Setting plain;
        QTest::newRow("trailing word") << "1 m garbage" << plain << "garbage";
        // "bananas" begins with letters that could be an abbreviation, yet the whole word is
        // refused rather than partly read.
        QTest::newRow("a word that begins with an abbreviation")
            << "10 bananas" << plain << "bananas";
        QTest::newRow("a word that begins with a unit name") << "1 feetx" << plain << "feetx";
        QTest::newRow("a digit after a unit that is no exponent") << "5 ft9x" << plain << "ft9x";
        QTest::newRow("letters glued to a number") << "5 xy9" << plain << "xy9";
        // Plain numbers take no decimal comma, in contrast to "1,000 m" read as thousands.
        QTest::newRow("command line decimal comma") << "1,5 m" << plain << "1,5";
        QTest::newRow("a joining sign with nothing after it") << "5 ft +" << plain << "+";
        QTest::newRow("two decimal points") << "1.5.3 m" << plain << "1.5.3";
        // In the German window a comma before a point fits neither grouping, so the whole number
        // is named.
        QTest::newRow("German mixed separators")
            << "1,500.5" << window(QLatin1Char(',')) << "1,500.5";
    }
    // Checks status Unreadable, the exact part named, and the message format; "1 m garbage" gives:
    // cannot read "garbage" in "1 m garbage".
    void refusesWhatItCannotRead()
    {
        QFETCH(QString, text);
        QFETCH(Setting, setting);
        QFETCH(QString, unreadable);
        const QuantityReading reading = read(text, setting);
        QCOMPARE(int(reading.status), int(Status::Unreadable));
        QCOMPARE(reading.unreadable, unreadable);
        QCOMPARE(readingProblemText(reading, text),
                 QStringLiteral("cannot read \"%1\" in \"%2\"").arg(unreadable, text));
    }

    // What still ties is a choice: units of several categories, or units
    // that match only in another letter case.
    void leavesAChoice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("candidates");
        // Candidates are compared in the listed order, not sorted, so this order is part of what
        // is checked.
        QTest::newRow("a: are or year") << "2 a" << QStringList{"are", "year"};
        QTest::newRow("C: Celsius or coulomb") << "5 C" << QStringList{"degC", "C"};
        // Neither Mm nor mm matches "MM" exactly, so letter case settles nothing and both remain.
        QTest::newRow("case-insensitive only, two units") << "3 MM" << QStringList{"Mm", "mm"};
        QTest::newRow("Kb: kilobyte or kilobit") << "1 Kb" << QStringList{"kB", "kb"};
    }
    // Reads with the default plain setting and expects a Choice with candidates in the given
    // order; it then reads again with the last candidate chosen and its category preferred, which
    // must give a value in that unit; for "2 a" that is year in time.
    void leavesAChoice()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, candidates);
        const QuantityReading reading = read(text);
        QCOMPARE(int(reading.status), int(Status::Choice));
        QStringList ids;
        for (const Unit *unit : reading.candidates)
            ids.append(unit->id());
        QCOMPARE(ids, candidates);
        // A choice made settles it.
        ReadContext context;
        context.chosen = reading.candidates.last();
        context.preferred = context.chosen->category();
        const QuantityReading chosen = readQuantity(*m_catalogue, text, context);
        QVERIFY(chosen.hasValue());
        QCOMPARE(chosen.unit, reading.candidates.last());
    }

    void otherOutcomes()
    {
        // Text of blanks only counts as Empty, not as unreadable.
        QCOMPARE(int(read(QStringLiteral("   ")).status), int(Status::Empty));
        // ft is a length and s a time, so the parts cannot be added and the reading is Mixed.
        QCOMPARE(int(read(QStringLiteral("5 ft 3 s")).status), int(Status::Mixed));
        // GBP is recognised but has no rate in the fixture, so there is no value, and
        // readingProblemText reports "no rate for GBP".
        const QuantityReading noRate = read(QStringLiteral("100 GBP"));
        QCOMPARE(int(noRate.status), int(Status::NoValue));
        QCOMPARE(readingProblemText(noRate, QStringLiteral("100 GBP")),
                 QStringLiteral("no rate for GBP"));
        // Arithmetic failures come back as status Error carrying the engine's message rather than
        // being thrown.
        const QuantityReading byZero = read(QStringLiteral("1/0 m"));
        QCOMPARE(int(byZero.status), int(Status::Error));
        QCOMPARE(byZero.message, QStringLiteral("Floating point division by zero"));
        const QuantityReading huge = read(QStringLiteral("1e99999 m"));
        QCOMPARE(int(huge.status), int(Status::Error));
        QCOMPARE(huge.message, QStringLiteral("number too large"));
        // Digits anywhere make a unit without a number count nothing.
        const QuantityReading bare = read(QStringLiteral("5"));
        QVERIFY(bare.hasValue());
        QCOMPARE(bare.unit, nullptr);
        QCOMPARE_CLOSE(bare.value, 5.0L);
    }

    // Categories of one dimension convert into each other by their base
    // values: 60 revolutions per minute are one hertz.
    void dimensionsConnectCategories()
    {
        // Compares categories by their shared dimension: rotation and frequency are both T-1, time
        // is not.
        const Category *rotation = m_catalogue->findCategory(QStringLiteral("rotation"));
        const Category *frequency = m_catalogue->findCategory(QStringLiteral("frequency"));
        const Category *time = m_catalogue->findCategory(QStringLiteral("time"));
        QVERIFY(convertsInto(rotation, frequency));
        QVERIFY(!convertsInto(rotation, time));
        QCOMPARE(rotation->dimension()->text(), QStringLiteral("T-1"));
        // 60 in rotation's base, read into frequency's base, gives 1, as the comment above says.
        QCOMPARE_CLOSE(baseValueInto(60.0L, rotation, frequency), 1.0L);
        // Saved and read back, the dimension and its factor stay.
        const auto reread = catalogueFrom(m_catalogue->saveToData());
        // Finds rotation's index by scanning; initTestCase verified it exists, so the loop ends.
        int place = 0;
        while (m_catalogue->category(place) != rotation)
            ++place;
        // Equal counts let the same index name rotation in the reread catalogue, provided order is
        // kept.
        QCOMPARE(reread->count(), m_catalogue->count());
        const Category *again = reread->category(place);
        QVERIFY(again && again->dimension());
        QCOMPARE(again->dimension()->text(), QStringLiteral("T-1"));
        QCOMPARE(again->dimensionFactorText(), rotation->dimensionFactorText());
    }
};

// Builds a main without a GUI application; including the .moc file is required because Q_OBJECT
// classes are declared in this .cpp.
QTEST_GUILESS_MAIN(QuantityReaderTest)
#include "tst_quantity_reader.moc"
