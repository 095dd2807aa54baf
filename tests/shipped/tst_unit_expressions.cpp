// Unit expressions with the shipped catalogue: their factor in coherent SI
// units and their dimension, the category a quantity written with one is
// read in, the unit shown for it, and the texts that cannot be one.
//
// Factors come from the definitions of the units involved: SI Brochure
// (9th ed.) tables 7 (prefixes) and 8 (minute, hour, litre); NIST
// Handbook 44 (2024) appendix C (foot 0.3048 m, yard 0.9144 m, mile
// 1609.344 m, pound 0.45359237 kg); NIST SP 811 (2008) B.8 (pound-force
// 4.4482216152605 N, standard gravity 9.80665 m/s², the slug 1 lbf·s²/ft,
// the kilowatt hour 3.6 MJ).
#include "engine/UnitExpression.h"
#include "ShippedCatalogue.h"

#include <QCoreApplication>
#include <QTest>

using namespace quorvix;

namespace {

constexpr long double Foot = 0.3048L;
constexpr long double Yard = 0.9144L;
constexpr long double Mile = 1609.344L;
constexpr long double PoundForce = 4.4482216152605L;
constexpr long double Slug = PoundForce / Foot; // kg
constexpr long double Hour = 3600.0L;
constexpr long double Pi = 3.141592653589793238462643383279503L;

using Status = QuantityReading::Status;

} // namespace

class UnitExpressionsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Catalogue> m_catalogue;

    QuantityReading read(const QString &text) const
    {
        ReadContext context;
        return readQuantity(*m_catalogue, text, context);
    }

private slots:
    void initTestCase()
    {
        m_catalogue = Shipped::load();
        QVERIFY2(m_catalogue->count() > 0, "data/units.xml could not be read");
    }

    void expressionFactorAndDimension_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("dimension");
        QTest::newRow("quotient") << "km/h" << double(1000.0L / Hour) << "L T-1";
        QTest::newRow("middle dot and superscript") << "kg·m/s²" << 1.0 << "L M T-2";
        QTest::newRow("blanks and a negative caret power") << "kg m s^-2" << 1.0 << "L M T-2";
        QTest::newRow("star") << "ft*lbf" << double(Foot * PoundForce) << "L2 M T-2";
        QTest::newRow("caret power below") << "N/m^2" << 1.0 << "L-1 M T-2";
        QTest::newRow("g/cm³") << "g/cm³" << 1000.0 << "L-3 M";
        QTest::newRow("number inside") << "kWh/100 km" << double(3.6e6L / 1e5L) << "L M T-2";
        QTest::newRow("per") << "miles per hour" << double(Mile / Hour) << "L T-1";
        QTest::newRow("square") << "square feet" << double(Foot * Foot) << "L2";
        QTest::newRow("cubic ... per") << "cubic yards per hour" << double(Yard * Yard * Yard / Hour)
                                       << "L3 T-1";
        QTest::newRow("squared after") << "metres per second squared" << 1.0 << "L T-2";
        QTest::newRow("power ^2") << "ft^2" << double(Foot * Foot) << "L2";
        QTest::newRow("power ²") << "ft²" << double(Foot * Foot) << "L2";
        QTest::newRow("power **2") << "ft**2" << double(Foot * Foot) << "L2";
        QTest::newRow("power 2") << "ft2" << double(Foot * Foot) << "L2";
        QTest::newRow("power ^-1") << "min^-1" << 1.0 / 60 << "T-1";
        QTest::newRow("power ⁻¹") << "min⁻¹" << 1.0 / 60 << "T-1";
        QTest::newRow("power **-1") << "min**-1" << 1.0 / 60 << "T-1";
        QTest::newRow("power -1") << "min-1" << 1.0 / 60 << "T-1";
        QTest::newRow("power of a prefixed unit") << "km³" << 1e9 << "L3";
        QTest::newRow("prefix: gigalitre") << "Gl" << 1e6 << "L3";
        QTest::newRow("prefix: micromole") << "µmol" << 1e-6 << "N";
        QTest::newRow("prefix: megasecond, not millisecond") << "Ms" << 1e6 << "T";
        QTest::newRow("parentheses") << "slug/(ft·s)" << double(Slug / Foot) << "L-1 M T-1";
        QTest::newRow("a blank binds before /") << "J/kg K" << 1.0 << "L2 T-2 Θ-1";
        QTest::newRow("* and / left to right") << "kg/m*s" << 1.0 << "L-1 M T";
        QTest::newRow("power of a group") << "(m/s)^2" << 1.0 << "L2 T-2";
        QTest::newRow("leading per") << "per minute" << 1.0 / 60 << "T-1";
        QTest::newRow("a listed writing read by its parts") << "kg·m" << 1.0 << "L M";
        QTest::newRow("a listed writing of several words") << "fl oz/s"
                                                           << double(29.5735295625e-6L) << "L3 T-1";
    }
    // 1 US fl oz = 29.5735295625 ml (NIST HB 44 C-13).
    void expressionFactorAndDimension()
    {
        QFETCH(QString, text);
        QFETCH(double, factor);
        QFETCH(QString, dimension);
        const ExpressionReading reading = readUnitExpression(*m_catalogue, text, ReadContext());
        QVERIFY2(reading.status == ExpressionReading::Status::Value, qPrintable(reading.problem));
        QCOMPARE(reading.expression.dimension.text(), dimension);
        QVERIFY2(closeTo(reading.expression.factor, factor, 1e-12L),
                 qPrintable(floatToText(reading.expression.factor, QLatin1Char('.'))));
    }

    // A quantity with an expression reads in the category of its
    // dimension; its unit is the listed unit equal to the expression, or
    // the base unit with the expression kept.
    void quantityReadsInItsCategory_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<double>("baseValue");
        QTest::newRow("equal to a listed unit")
            << "3 ft*lbf/s" << "power" << "ft·lbf/s" << "" << double(3 * Foot * PoundForce);
        QTest::newRow("equal to the base unit") << "2 kg m s^-2" << "force" << "N" << "" << 2.0;
        QTest::newRow("no listed unit equal")
            << "2 kJ/min" << "power" << "W" << "kJ/min" << 2000.0 / 60;
        QTest::newRow("an expression alone is one of it")
            << "ft/ms" << "speed" << "" << "ft/ms" << double(Foot * 1000);
        QTest::newRow("kWh per 100 km is a force")
            << "100 kWh/100 km" << "force" << "" << "kWh/100 km" << 3600.0;
        QTest::newRow("a fraction before it")
            << "1/2 ft/ms" << "speed" << "" << "ft/ms" << double(Foot * 500);
    }
    void quantityReadsInItsCategory()
    {
        QFETCH(QString, text);
        QFETCH(QString, category);
        QFETCH(QString, unit);
        QFETCH(QString, expression);
        QFETCH(double, baseValue);
        const QuantityReading reading = read(text);
        QVERIFY2(reading.hasValue(), qPrintable(readingProblemText(reading, text)));
        QCOMPARE(reading.unit->category()->id(), category);
        QCOMPARE(reading.expression, expression);
        if (expression.isEmpty())
            QCOMPARE(reading.unit->abbreviation(), unit);
        else
            QCOMPARE(reading.unit, reading.unit->category()->baseUnit());
        QVERIFY(reading.namesUnit);
        QVERIFY2(closeTo(reading.value, baseValue, 1e-12L),
                 qPrintable(floatToText(reading.value, QLatin1Char('.'))));
    }

    // A text that names a listed unit reads as that unit, as before.
    void aListedUnitWins_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unitId");
        QTest::newRow("mph") << "3 mph" << "mph";
        QTest::newRow("kWh") << "3 kWh" << "kWh";
        QTest::newRow("a reciprocal unit alone") << "8 l/100km" << "l100km";
        QTest::newRow("kilogram-force metre") << "2 kg·m" << "kgfm";
        QTest::newRow("a digit after a unit is the next part") << "5ft3in" << "ft";
    }
    void aListedUnitWins()
    {
        QFETCH(QString, text);
        QFETCH(QString, unitId);
        const QuantityReading reading = read(text);
        QVERIFY2(reading.hasValue(), qPrintable(readingProblemText(reading, text)));
        QCOMPARE(reading.unit->id(), unitId);
        QCOMPARE(reading.expression, QString());
    }

    void textsThatAreNoExpression_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("an offset inside")
            << "1 BtuIT/°F" << int(Status::Error)
            << "°F has an offset: it cannot stand in a unit expression";
        QTest::newRow("degrees Celsius inside")
            << "5 W/°C" << int(Status::Error) << "°C has an offset: it cannot stand in a unit expression";
        QTest::newRow("a reciprocal unit inside")
            << "8 l/100km*h" << int(Status::Error)
            << "l/100km is a reciprocal unit: it cannot stand in a unit expression";
        QTest::newRow("a category without dimension")
            << "5 USD/kg" << int(Status::Error)
            << "USD (Currencies) has no dimension: it cannot stand in a unit expression";
        QTest::newRow("a dimension no category measures")
            << "1 m^4" << int(Status::Error) << "no category measures L4 (m^4)";
        QTest::newRow("an unknown word stays unreadable")
            << "1 km/foo" << int(Status::Unreadable) << "cannot read \"km/foo\" in \"1 km/foo\"";
        QTest::newRow("a number glued to the number stays unreadable")
            << "1.5.3 m" << int(Status::Unreadable) << "cannot read \"1.5.3\" in \"1.5.3 m\"";
        QTest::newRow("parts that do not add up stay so")
            << "5 ft 3 kg" << int(Status::Mixed) << "the units of \"5 ft 3 kg\" do not add up";
        QTest::newRow("a unit text of two kinds")
            << "1 mil/s" << int(Status::Choice)
            << "\"mil\" may be thou (mil) [thou] (Length), mil (NATO) [mil NATO] (Angle)";
    }
    void textsThatAreNoExpression()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QuantityReading reading = read(text);
        QCOMPARE(int(reading.status), status);
        QCOMPARE(readingProblemText(reading, text), message);
    }

    // Categories of one dimension convert into each other by their base
    // values: a revolution is one cycle, 2π rad one revolution.
    void categoriesConvertThroughTheirDimension_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("into");
        QTest::addColumn<QString>("unitId");
        QTest::addColumn<double>("expected");
        QTest::newRow("rpm into Hz") << "60 rpm" << "frequency" << "Hz" << 1.0;
        QTest::newRow("rad/s into Hz") << "1 rad/s" << "frequency" << "Hz" << double(1 / (2 * Pi));
        QTest::newRow("Hz into rpm") << "1 Hz" << "rotation" << "rpm" << 60.0;
        QTest::newRow("an expression of rotation into Hz")
            << "120 rev/min" << "frequency" << "Hz" << 2.0;
        QTest::newRow("torque into energy") << "3 N·m" << "energy" << "J" << 3.0;
        QTest::newRow("an expression into a category of its dimension")
            << "1 mrad/ms" << "frequency" << "Hz" << double(1 / (2 * Pi));
    }
    void categoriesConvertThroughTheirDimension()
    {
        QFETCH(QString, text);
        QFETCH(QString, into);
        QFETCH(QString, unitId);
        QFETCH(double, expected);
        const Category *target = m_catalogue->findCategory(into);
        QVERIFY(target);
        const QuantityReading reading = read(text);
        QVERIFY2(reading.hasValue(), qPrintable(readingProblemText(reading, text)));
        QVERIFY(convertsInto(reading.unit->category(), target));
        const long double value = fromBase(
            target->findUnit(unitId), baseValueInto(reading.value, reading.unit->category(), target));
        QVERIFY2(closeTo(value, expected, 1e-14L), qPrintable(floatToText(value, QLatin1Char('.'))));
    }
};

QTEST_GUILESS_MAIN(UnitExpressionsTest)
#include "tst_unit_expressions.moc"
