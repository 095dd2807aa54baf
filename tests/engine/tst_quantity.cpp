// Reading quantity text: numbers, fractions, abbreviations and several parts.
#include "engine/Conversion.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/QuantityParser.h"
#include "engine/UnitMatch.h"
#include "common/CLocaleScope.h"
#include "common/EngineFixture.h"

#include <limits>

using namespace quorvix;

namespace {

// Texts read against a default unit (by id), their value in base units
// and the unit they name.
const struct
{
    const char *row;
    // Id of the unit passed to readQuantity. Parts that name no unit use it, and readQuantity
    // overwrites the pointer with the unit it reports.
    const char *defaultUnit;
    const char *text;
    // Expected result in base units, e.g. 5 ft 3 in is 5 × 0.3048 + 3 × 0.0254 = 1.6002 m. For
    // temperatures only the first part gets the offset: 1 °C 1 read against K is 274.15 + 1 =
    // 275.15, and a trailing blank adds nothing, so 5 read against degC is 278.15.
    double value;
    // Id the pointer holds afterwards: the first part's unit, which is the default when that part
    // names none. So 5 3 ft stays on m, while ft 5 and 5 ft 3 both end on ft. Later parts without
    // a unit take that unit, so 5 ft 3 is 8 ft.
    const char *unit;
} QuantityTexts[] = {
    {"bare number", "m", "12", 12.0, "m"},
    {"number and unit", "m", "12 km", 12000.0, "km"},
    {"unit in other case", "m", "12 KM", 12000.0, "km"},
    {"two parts", "m", "5 ft 3 in", 1.6002, "ft"},
    {"second part takes first unit", "m", "5 ft 3", 8 * 0.3048, "ft"},
    {"mixed number with unit", "m", "1 1/2 in", 0.0381, "in"},
    {"fraction with base unit", "m", "3/4 m", 0.75, "m"},
    {"fraction with unit", "m", "1/2 km", 500.0, "km"},
    {"fraction without unit", "m", "3/4", 0.75, "m"},
    {"mixed number without unit", "m", "1 1/2", 1.5, "m"},
    {"negative mixed number", "m", "-1 1/2 in", -0.0381, "in"},
    {"negative zero whole part", "m", "-0 1/2", -0.5, "m"},
    {"negative fraction", "m", "-3/4", -0.75, "m"},
    {"compact parts", "m", "5ft3in", 1.6002, "ft"},
    {"unit before number", "m", "ft 5", 5 * 0.3048, "ft"},
    {"empty text", "km", "", 0.0, "km"},
    {"exponent", "m", "1e3", 1000.0, "m"},
    {"leading blank", "m", " 5", 5.0, "m"},
    {"two numbers add", "m", "5 3", 8.0, "m"},
    {"number before a part of its own", "m", "5 3 ft", 5 + 3 * 0.3048, "m"},
    {"three parts", "m", "1 km 2 m 3 mm", 1002.003, "km"},
    {"hours minutes seconds", "s", "2 h 15 min 30 s", 8130.0, "h"},
    {"stretch without digits adds nothing", "m", "5 abc 3", 8.0, "m"},
    {"earliest abbreviation wins", "m", "3 m 2 km", 2003.0, "m"},
    {"exact case picks Mm", "m", "1 Mm", 1e6, "Mm"},
    {"exact case picks mm", "m", "1 mm", 0.001, "mm"},
    {"other case picks first listed", "m", "1 MM", 0.001, "mm"},
    {"abbreviation of another category", "m", "5 kg", 5.0, "m"},
    {"comma under point separator", "m", "1,5", 0.0, "m"},
    {"unit alone with offset", "K", "°C", 273.15, "degC"},
    {"trailing blank adds no offset", "degC", "5 ", 278.15, "degC"},
    {"later part is a difference", "K", "1 °C 1", 275.15, "degC"},
};

// Quantities whose value cancels to nothing: read against one unit (by id)
// and shown in another. Some rows need units only the shipped catalogue has.
const struct
{
    const char *row;
    const char *text;
    const char *from;
    const char *to;
    // Exact text unitValueToText must produce; a 0 here means a residue left by rounding must not
    // print as a tiny number.
    const char *shown;
    // Rows marked here are added only to the shipped-catalogue pass of the data function.
    bool shippedOnly;
} Cancelling[] = {
    {"32 °F in °C", "32", "degF", "degC", "0", false},
    {"-459.67 °F in K", "-459.67", "degF", "K", "0", false},
    {"273.15 K in °C", "273.15", "K", "degC", "0", false},
    {"-273.15 °C in K", "-273.15", "degC", "K", "0", false},
    {"0.1 °C to kelvin and back", "0.1", "degC", "degC", "0.1", false},
    {"32 °F -32 in °F", "32 -32", "degF", "degF", "0", false},
    {"5 ft -60 in in metres", "5 ft -60 in", "m", "m", "0", false},
    {"5 ft -60 in in inches", "5 ft -60 in", "m", "in", "0", false},
    {"1 m -1000 mm in millimetres", "1 m -1000 mm", "m", "mm", "0", false},
    {"1 mi -5280 ft in feet", "1 mi -5280 ft", "m", "ft", "0", false},
    {"1 m -100 cm in metres", "1 m -100 cm", "m", "m", "0", true},
    {"0.7 m -70 cm in metres", "0.7 m -70 cm", "m", "m", "0", true},
};

// Small differences that are real: text, units, the value and the relative
// error it may have (the operands' own error, about 5E-20 of their size,
// relative to the difference).
const struct
{
    const char *text;
    const char *from;
    const char *to;
    double expected;
    // Tolerance passed to closeTo. For 1.000000000001 m -1 m, an operand error near 5E-20 m over a
    // difference of 1E-12 m is 5E-8, allowed as 1E-7; at a difference of 1E-17 it grows to 5E-3,
    // allowed as 1E-2.
    double relative;
} SmallDifferences[] = {
    {"1.0000001 m -1 m", "m", "m", 1e-7, 1e-12},
    {"1.000000000001 m -1 m", "m", "m", 1e-12, 1e-7},
    {"1.00000000000000001 m -1 m", "m", "m", 1e-17, 1e-2},
    {"1 km -999.999 m", "m", "mm", 1.0, 1e-12},
    {"273.150001", "K", "degC", 1e-6, 1e-9},
    {"32.000009", "degF", "degC", 5e-6, 1e-9},
    {"-459.669", "degF", "K", 0.001 * 5 / 9, 1e-9},
};

} // namespace

// Most slots share one catalogue built from the length and misc fixtures; the shipped catalogue is
// loaded only for the rows that ask for it.
class QuantityTest : public QObject
{
    Q_OBJECT

private:
    // Built once in initTestCase and read by every slot except those that build their own
    // catalogue.
    std::unique_ptr<Catalogue> m_catalogue;

    const Unit *unit(const char *id) { return unitById(*m_catalogue, QString::fromLatin1(id)); }

    // The shipped units.xml, read once.
    const Catalogue &shippedCatalogue()
    {
        // Loaded on the first call and reused by every later row; the problem returned by
        // loadFromFile is not checked here.
        if (!m_shipped) {
            m_shipped = std::make_unique<Catalogue>();
            m_shipped->loadFromFile(QStringLiteral(QUORVIX_SOURCE_DIR "/data/units.xml"));
        }
        return *m_shipped;
    }
    std::unique_ptr<Catalogue> m_shipped;

private slots:
    void initTestCase()
    {
        m_catalogue = catalogueFromFixture("length.xml");
        m_catalogue->loadFromFile(fixturePath("misc.xml"));
        QCOMPARE(m_catalogue->count(), 3);
    }

    void readsTextInBaseUnits_data()
    {
        QTest::addColumn<QString>("defaultUnit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("expectedUnit");
        for (const auto &quantity : QuantityTexts)
            QTest::newRow(quantity.row)
                << QString::fromUtf8(quantity.defaultUnit) << QString::fromUtf8(quantity.text)
                << quantity.value << QString::fromUtf8(quantity.unit);
    }

    // readQuantity returns the value in base units and takes the unit pointer by reference,
    // replacing the default with the unit it found. That is why u->id() is compared after the
    // call.
    void readsTextInBaseUnits()
    {
        QFETCH(QString, defaultUnit);
        QFETCH(QString, text);
        QFETCH(double, expected);
        QFETCH(QString, expectedUnit);
        const Unit *u = unitById(*m_catalogue, defaultUnit);
        QVERIFY(u);
        const long double value = readQuantity(text, u);
        QCOMPARE_CLOSE(value, expected);
        QCOMPARE(u->id(), expectedUnit);
    }

    void readsCommaUnderCommaSeparator()
    {
        const Unit *u = unit("m");
        // The same text that reads as 0 with the default point separator, per the table, reads as
        // 1.5 when a comma is passed.
        QCOMPARE_CLOSE(readQuantity(QStringLiteral("1,5"), u, QLatin1Char(',')), 1.5L);
    }

    // The messages are the engine's texts for the two floating-point faults: x/0 is a division by
    // zero and 0/0 an invalid operation, with or without a unit.
    void zeroDenominatorRaises_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("division by zero") << "1/0 m"
                                          << "Floating point division by zero";
        QTest::newRow("zero by zero") << "0/0 m"
                                      << "Invalid floating point operation";
        QTest::newRow("without unit") << "1/0"
                                      << "Floating point division by zero";
    }

    void zeroDenominatorRaises()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const Unit *u = unit("m");
        // A zero denominator makes readQuantity throw EngineError instead of returning a value;
        // reaching QFAIL means nothing was thrown.
        try {
            readQuantity(text, u);
            QFAIL("no error raised");
        } catch (const EngineError &error) {
            QCOMPARE(error.message(), message);
        }
    }

    void withoutUnitsReadsBareNumber()
    {
        const Unit *none = nullptr;
        // With a null unit, readQuantity reads a plain number and leaves the pointer null.
        // parseNumber with no unit still reads mixed numbers, and text with no digits gives 0.
        QCOMPARE_CLOSE(readQuantity(QStringLiteral("2.5"), none), 2.5L);
        QVERIFY(!none);
        QCOMPARE_CLOSE(parseNumber(QStringLiteral("1 1/2"), nullptr, QLatin1Char('.')), 1.5L);
        QCOMPARE_CLOSE(parseNumber(QStringLiteral("abc"), nullptr, QLatin1Char('.')), 0.0L);
    }

    void zeroFactorGivesNan()
    {
        auto catalogue = catalogueFrom(R"(<units><class id="c">
            <unit id="b"><abbr>b</abbr><base/></unit>
            <unit id="z"><abbr>z</abbr><definition>0 b</definition></unit>
            </class></units>)");
        const Unit *zero = unitById(*catalogue, QStringLiteral("z"));
        // A factor of zero leaves the unit unresolved, and parseNumber then gives NaN for a number
        // read against it.
        QVERIFY(!zero->isResolved());
        QVERIFY(std::isnan(parseNumber(QStringLiteral("3"), zero, QLatin1Char('.'))));
    }

    void overflowGivesNan()
    {
        const Unit *km = unit("km");
        // parseNumber returns NaN rather than an infinity when scaling by the kilometre's factor
        // overflows.
        QVERIFY(std::isnan(parseNumber(QStringLiteral("1e4931"), km, QLatin1Char('.'))));
    }

    void aLongTextIsReadToItsEnd()
    {
        // Reading moves forward through any text, however many parts.
        const Unit *u = unit("m");
        // Two thousand parts of 1 m followed by 5000 letters with no digits; the result must come
        // back positive and finite after reading the whole text.
        const QString text =
            QStringLiteral("1 m ").repeated(2000) + QStringLiteral("x").repeated(5000);
        const long double value = readQuantity(text, u);
        QVERIFY(value > 0 && std::isfinite(value));
    }

    // The rows give at most one unit per text: the unit matched earliest in the text, the longer
    // match at a tie of position, and, when case decides nothing, the unit listed first. A plain
    // number gives an empty list.
    void findsUnitsAcrossCategories_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("plain number") << "5" << QStringList();
        QTest::newRow("unit of another category") << "5 min" << QStringList{"min"};
        QTest::newRow("longest at same position") << "3 mi" << QStringList{"mi"};
        QTest::newRow("first position wins") << "2 h 3 m" << QStringList{"h"};
        QTest::newRow("two units of one category tying by case: the first listed wins")
            << "4 MM" << QStringList{"mm"};
    }

    void findsUnitsAcrossCategories()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, ids);
        QStringList found;
        for (const Unit *u : findUnitsInAllCategories(*m_catalogue, text))
            found.append(u->id());
        QCOMPARE(found, ids);
    }

    // from and to are category/unit. The comma input differs from the point input only where the
    // number has a fraction, and the outputs differ only in their separator.
    void quantitiesConvertAlikeUnderAGermanCLocale_data()
    {
        QTest::addColumn<QString>("pointInput");
        QTest::addColumn<QString>("commaInput");
        QTest::addColumn<QString>("from"); // category/unit
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("pointOutput");
        QTest::addColumn<QString>("commaOutput");
        QTest::newRow("feet and inches in metres") << "5 ft 3 in"
                                                   << "5 ft 3 in"
                                                   << "length/m"
                                                   << "length/m"
                                                   << "1.6002"
                                                   << "1,6002";
        QTest::newRow("a thousand metres") << "1000 m"
                                           << "1000 m"
                                           << "length/m"
                                           << "length/m"
                                           << "1000"
                                           << "1000";
        QTest::newRow("tonnes in kilograms") << "3 t"
                                             << "3 t"
                                             << "mass/kg"
                                             << "mass/kg"
                                             << "3000"
                                             << "3000";
        QTest::newRow("decimal kilometres") << "1.5 km"
                                            << "1,5 km"
                                            << "length/m"
                                            << "length/m"
                                            << "1500"
                                            << "1500";
        QTest::newRow("mixed number in millimetres") << "1 1/2 in"
                                                     << "1 1/2 in"
                                                     << "length/m"
                                                     << "length/mm"
                                                     << "38.1"
                                                     << "38,1";
        QTest::newRow("degrees Celsius in kelvin") << "21.5 °C"
                                                   << "21,5 °C"
                                                   << "temperature/K"
                                                   << "temperature/K"
                                                   << "294.65"
                                                   << "294,65";
        QTest::newRow("fuel economy both ways") << "8 l/100km"
                                                << "8 l/100km"
                                                << "fuel/kml"
                                                << "fuel/mpg"
                                                << "29.4018229166667"
                                                << "29,4018229166667";
    }

    // The application object sets LC_NUMERIC from the environment; the
    // numbers typed and shown follow only the separator they are given.
    void quantitiesConvertAlikeUnderAGermanCLocale()
    {
        QFETCH(QString, pointInput);
        QFETCH(QString, commaInput);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, pointOutput);
        QFETCH(QString, commaOutput);
        const CLocaleScope german(GermanLocale);
        QVERIFY2(german.isActive(), "locale de_DE.UTF-8 missing: run scripts/deps.sh");
        auto words = catalogueFromFixture("words.xml");
        // Splits category/unit and looks the unit up within that category.
        auto find = [&](const QString &qualified) {
            const QStringList parts = qualified.split(QLatin1Char('/'));
            return unitById(*words, parts.at(0), parts.at(1));
        };
        QVERIFY(find(from) && find(to));
        // Each row is read and shown twice under the German C locale, once with each separator,
        // from the same unit and into the same unit.
        for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
            const bool point = separator == QLatin1Char('.');
            // parseQuantity gives a Quantity whose value unitValueToText converts into the target
            // unit and formats with the separator.
            const Quantity quantity =
                parseQuantity(point ? pointInput : commaInput, find(from), separator);
            QCOMPARE(unitValueToText(find(to), quantity.value, separator),
                     point ? pointOutput : commaOutput);
        }
    }

    // Quantity text read against a unit and shown in another, by
    // unitValueToText, in the test units and in the shipped catalogue.
    void aDifferenceOfNearlyEqualValuesShowsAsZero_data()
    {
        QTest::addColumn<bool>("shipped");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("shown");
        // Every test-unit row comes first, then every row again against the shipped catalogue,
        // including the ones marked shippedOnly; addRow names each by row and pass.
        for (const bool shipped : {false, true}) {
            for (const auto &row : Cancelling) {
                if (row.shippedOnly && !shipped)
                    continue;
                QTest::addRow("%s, %s", row.row, shipped ? "shipped" : "test units")
                    << shipped << QString::fromUtf8(row.text) << QString::fromLatin1(row.from)
                    << QString::fromLatin1(row.to) << QString::fromLatin1(row.shown);
            }
        }
    }

    void aDifferenceOfNearlyEqualValuesShowsAsZero()
    {
        QFETCH(bool, shipped);
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, shown);
        // Only shipped rows trigger the one-time load of units.xml.
        const Catalogue &catalogue = shipped ? shippedCatalogue() : *m_catalogue;
        const Unit *u = unitById(catalogue, from);
        const Unit *target = unitById(catalogue, to);
        QVERIFY(u && target);
        const long double value = readQuantity(text, u);
        // Compared as exact text: a rounding residue near 1E-17 would print in scientific form and
        // fail.
        QCOMPARE(unitValueToText(target, value, QLatin1Char('.')), shown);
    }

    void aSmallRealDifferenceIsKept_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("relative");
        for (const auto &row : SmallDifferences)
            QTest::newRow(row.text) << QString::fromUtf8(row.text) << QString::fromLatin1(row.from)
                                    << QString::fromLatin1(row.to) << row.expected << row.relative;
    }

    // Only noise is taken for zero: a difference well above the rounding
    // error of the values it comes from stays, to about its own precision.
    void aSmallRealDifferenceIsKept()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, expected);
        QFETCH(double, relative);
        const Unit *u = unit(qPrintable(from));
        // Both units come from the test catalogue. fromBase turns the base-unit result into the
        // target unit before the relative comparison, e.g. 1 km -999.999 m is 0.001 m, shown as 1
        // mm.
        const long double value = fromBase(unit(qPrintable(to)), readQuantity(text, u));
        QVERIFY2(closeTo(value, expected, relative),
                 qPrintable(floatToText(value, QLatin1Char('.'))));
    }

    void fahrenheitRoundTripKeepsAllDigits()
    {
        // -40 is the same temperature in both scales, and 212 °F is 100 °C. The exact text checks
        // that the offsets and the 5/9 ratio leave no stray last digit.
        const Unit *celsius = unit("degC");
        const long double base = readQuantity(QStringLiteral("-40"), celsius);
        QCOMPARE(unitValueToText(unit("degF"), base, QLatin1Char('.')), QStringLiteral("-40"));
        const Unit *fahrenheit = unit("degF");
        const long double boiling = readQuantity(QStringLiteral("212"), fahrenheit);
        QCOMPARE(unitValueToText(unit("degC"), boiling, QLatin1Char('.')), QStringLiteral("100"));
    }
};

QTEST_GUILESS_MAIN(QuantityTest)
#include "tst_quantity.moc"
