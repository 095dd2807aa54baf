// Resolving unit definitions to a factor and an offset.
#include "engine/Conversion.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/QuantityParser.h"
#include "common/EngineFixture.h"

#include <QDate>

#include <limits>

using namespace quorvix;

namespace {

// Wraps unit elements in one class with id "c", the category every test here refers to by ref="c".
QByteArray category(const QByteArray &units)
{
    return "<units><class id=\"c\">" + units + "</class></units>";
}

// Builds a unit element with an id, an abbreviation and a definition; extra is added after the
// definition, for example "<base/>", "<time>…</time>" or "<reciprocal/>".
QByteArray unitXml(const char *id, const char *abbr, const char *definition, const char *extra = "")
{
    return QByteArray("<unit id=\"") + id + "\"><abbr>" + abbr + "</abbr><definition>" +
           definition + "</definition>" + extra + "</unit>";
}

// Days from 1899-12-30 to the given date, the form that effectiveTime is compared in; day(1899,
// 12, 31) is 1.
double day(int y, int m, int d)
{
    return double(QDate(y, m, d).toJulianDay() - QDate(1899, 12, 30).toJulianDay());
}

} // namespace

class ResolutionTest : public QObject
{
    Q_OBJECT

private slots:
    void definitionsResolveToAFactorAndAnOffset_data()
    {
        QTest::addColumn<QByteArray>("definition");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("offset");
        QTest::newRow("multiple of the base") << QByteArray("1000 b") << 1000.0 << 0.0;
        // 1 / 1.25 = 0.8.
        QTest::newRow("reciprocal") << QByteArray("1/1.25 b") << 0.8 << 0.0;
        QTest::newRow("plain offset") << QByteArray("1 b + 273.15") << 1.0 << 273.15;
        // 0.5555555555555555556 agrees with 5/9 within the 1e-15 tolerance.
        QTest::newRow("fraction and offset")
            << QByteArray("0.5555555555555555556 b + 459.67") << 5.0 / 9.0 << 459.67;
        // A definition with no unit is read in base units, giving factor 2.5.
        QTest::newRow("number alone is in base units") << QByteArray("2.5") << 2.5 << 0.0;
        QTest::newRow("negative exponent") << QByteArray("1e-3 b") << 0.001 << 0.0;
    }

    // Unit b is marked base and has factor 1 and offset 0 although its definition is "anything";
    // u's factor and offset must match within 1e-15.
    void definitionsResolveToAFactorAndAnOffset()
    {
        QFETCH(QByteArray, definition);
        QFETCH(double, factor);
        QFETCH(double, offset);
        auto catalogue = catalogueFrom(category(
            "<unit id=\"b\"><abbr>b</abbr><definition>anything</definition><base/></unit>" +
            unitXml("u", "u", definition.constData())));
        const Unit *base = unitById(*catalogue, QStringLiteral("b"));
        QCOMPARE(base->factor(), 1.0L);
        QCOMPARE(base->offset(), 0.0L);
        const Unit *unit = unitById(*catalogue, QStringLiteral("u"));
        QVERIFY(unit->isResolved());
        QVERIFY(closeTo(unit->factor(), factor, 1e-15L));
        QVERIFY(closeTo(unit->offset(), offset, 1e-15L));
    }

    // "1e+3 b" is split at the plus, so "1e" is the factor part and fails while "3 b" becomes the
    // offset.
    void exponentPlusSplitsDefinition()
    {
        auto catalogue = catalogueFrom(
            category("<unit id=\"b\"><abbr>b</abbr><base/></unit>" + unitXml("u", "u", "1e+3 b")));
        const Unit *unit = unitById(*catalogue, QStringLiteral("u"));
        QVERIFY(!unit->isResolved()); // "1e" is no number
        QCOMPARE(unit->offset(), 3.0L);
    }

    void unitListedLaterCountsAsBaseUnits()
    {
        auto catalogue = catalogueFrom(category("<unit id=\"m\"><abbr>m</abbr><base/></unit>" +
                                                unitXml("mi", "mi", "1760 yd") +
                                                unitXml("yd", "yd", "0.9144 m")));
        // yd is listed after mi, so mi reads yd as base units and gets 1760 rather than 1760 ×
        // 0.9144.
        QCOMPARE(unitById(*catalogue, QStringLiteral("mi"))->factor(), 1760.0L);
        QVERIFY(closeTo(unitById(*catalogue, QStringLiteral("yd"))->factor(), 0.9144L));
    }

    void emptyOrZeroDefinitionIsUnresolvable()
    {
        auto catalogue =
            catalogueFrom(category("<unit id=\"b\"><abbr>b</abbr><base/></unit>" +
                                   unitXml("empty", "e", "") + unitXml("zero", "z", "0 b")));
        // Both stay unresolved with factor 0, and asking for the factor does not resolve them.
        for (const char *id : {"empty", "zero"}) {
            const Unit *unit = unitById(*catalogue, QString::fromLatin1(id));
            QVERIFY(!unit->isResolved());
            QCOMPARE(unit->factor(), 0.0L); // asked again, still zero
            QVERIFY(!unit->isResolved());
        }
        // Unresolved units are neither recognised nor offered.
        const Unit *base = unitById(*catalogue, QStringLiteral("b"));
        // The zero unit z is not recognised, so 3 is read in the field's unit b and named stays b.
        QCOMPARE_CLOSE(readQuantity(QStringLiteral("3 z"), base), 3.0L);
        QCOMPARE(base->id(), QStringLiteral("b"));
    }

    // GBP takes the older date of USD, which it is defined through (03-03 against its own 03-05);
    // XAU refers only to EUR, which has no date, and keeps 03-07.
    void effectiveTimeIsTheOldestDate()
    {
        auto catalogue =
            catalogueFrom(category("<unit id=\"EUR\"><abbr>EUR</abbr><base/></unit>" +
                                   unitXml("USD", "USD", "1/1.2 EUR", "<time>2006-03-03</time>") +
                                   unitXml("GBP", "GBP", "2 USD", "<time>2006-03-05</time>") +
                                   unitXml("XAU", "XAU", "3 EUR", "<time>2006-03-07</time>")));
        QCOMPARE(unitById(*catalogue, QStringLiteral("USD"))->effectiveTime(), day(2006, 3, 3));
        QCOMPARE(unitById(*catalogue, QStringLiteral("GBP"))->effectiveTime(), day(2006, 3, 3));
        QCOMPARE(unitById(*catalogue, QStringLiteral("XAU"))->effectiveTime(), day(2006, 3, 7));
        // Zero counts as no date: minNonZero returns the other value, the smaller when both are
        // set, and 0 when neither is.
        QCOMPARE(minNonZero(0, 5), 5.0);
        QCOMPARE(minNonZero(5, 0), 5.0);
        QCOMPARE(minNonZero(4, 5), 4.0);
        QCOMPARE(minNonZero(0, 0), 0.0);
    }

    void newBaseUnitReresolvesCategory()
    {
        auto catalogue = catalogueFrom(
            category(unitXml("m", "m", "1", "<base/>") + unitXml("km", "km", "1000 m")));
        // A ref to an existing class and unit adds to it: km becomes a base unit and the category
        // is resolved again.
        catalogue->loadFromData(
            R"(<units><class ref="c"><unit ref="km"><base/></unit></class></units>)");
        QCOMPARE(unitById(*catalogue, QStringLiteral("km"))->factor(), 1.0L);
        // m is listed first and now refers to nothing resolved: its number is
        // read in base units.
        const Unit *m = unitById(*catalogue, QStringLiteral("m"));
        QVERIFY(m->isResolved());
        QCOMPARE(m->factor(), 1.0L);
    }

    void aFailedUnitKeepsTheCauseOfItsFailure_data()
    {
        // The messages are those the checked arithmetic raises for the case
        // (EngineError.h); the values are past the 80-bit format's largest,
        // about 1.19E4932 (IEEE 754 extended precision).
        QTest::addColumn<QByteArray>("definition");
        // Message stored by the failed unit and raised again by its accessors.
        QTest::addColumn<QString>("cause");
        QTest::newRow("division by zero")
            << QByteArray("1/0 b") << QStringLiteral("Floating point division by zero");
        QTest::newRow("zero by zero")
            << QByteArray("0/0 b") << QStringLiteral("Invalid floating point operation");
        // 1000 / 1e-4930 = 1e4933, beyond about 1.19e4932.
        QTest::newRow("overflow") << QByteArray("1000/1e-4930 b")
                                  << QStringLiteral("Floating point overflow");
        // A failure in the offset part fails the whole unit as well.
        QTest::newRow("offset divided by zero")
            << QByteArray("2 b + 1/0 b") << QStringLiteral("Floating point division by zero");
    }

    // A failed unit holds no resolving state and keeps its cause; a sound unit listed after it
    // still resolves, and factor() throws the same cause on each call.
    void aFailedUnitKeepsTheCauseOfItsFailure()
    {
        QFETCH(QByteArray, definition);
        QFETCH(QString, cause);
        auto catalogue = catalogueFrom(category("<unit id=\"b\"><abbr>b</abbr><base/></unit>" +
                                                unitXml("bad", "x", definition.constData()) +
                                                unitXml("ok", "k", "2 b")));
        const Unit *bad = unitById(*catalogue, QStringLiteral("bad"));
        QVERIFY(!bad->isResolved());
        QVERIFY(!bad->isResolving());
        QCOMPARE(bad->failure(), cause);
        QVERIFY(unitById(*catalogue, QStringLiteral("ok"))->isResolved());
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                bad->factor();
                QFAIL("no error raised");
            } catch (const EngineError &error) {
                QCOMPARE(error.message(), cause);
            }
        }
        // effectiveTime raises EngineError for the failed unit too, and afterwards the unit is not
        // left resolving.
        QVERIFY_THROWS_EXCEPTION(EngineError, bad->effectiveTime());
        QVERIFY(!bad->isResolving());
        // The reader's next pass over the category tries it again.
        catalogue->loadFromData(
            R"(<units><class ref="c"><unit ref="bad"><definition>3 b</definition></unit></class></units>)");
        // Redefining the unit clears the failure, and 3 b gives factor 3.
        QVERIFY(bad->isResolved());
        QCOMPARE(bad->failure(), QString());
        QCOMPARE(bad->factor(), 3.0L);
    }

    void aUnitWithoutABaseToReferToSaysSo()
    {
        auto catalogue = catalogueFrom(category(unitXml("a", "a", "1") + unitXml("b", "b", "2 a")));
        const Unit *b = unitById(*catalogue, QStringLiteral("b"));
        // With no unit marked base the definition cannot be resolved; the failure names the reason
        // and factor() throws.
        QCOMPARE(b->failure(), QStringLiteral("the category has no base unit"));
        QVERIFY_THROWS_EXCEPTION(EngineError, b->factor());
    }

    void categoryWithoutBaseResolvesNothing()
    {
        auto catalogue = catalogueFrom(category(unitXml("a", "a", "1") + unitXml("b", "b", "2 a")));
        QVERIFY(!unitById(*catalogue, QStringLiteral("a"))->isResolved());
        QVERIFY(!unitById(*catalogue, QStringLiteral("b"))->isResolved());
    }

    void conversionUsesFactorAndOffset()
    {
        auto catalogue = catalogueFromFixture("misc.xml");
        const Unit *celsius = unitById(*catalogue, QStringLiteral("degC"));
        // degC has offset 273.15: 0 °C is 273.15 in base units and back.
        QCOMPARE_CLOSE(toBase(celsius, 0), 273.15L);
        QCOMPARE_CLOSE(fromBase(celsius, 273.15L), 0.0L);
        // 373.15 in base is written as "100" in degC; with a null unit the base value is written
        // with 15 significant digits.
        QCOMPARE(unitValueToText(celsius, 373.15L, QLatin1Char('.')), QStringLiteral("100"));
        QCOMPARE(unitValueToText(nullptr, 2.0L / 3.0L, QLatin1Char('.')),
                 QStringLiteral("0.666666666666667"));
    }

    void reciprocalUnitConvertsBothWays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("expected");
        QTest::newRow("litres per 100 km in km per litre") << "8"
                                                           << "l100km"
                                                           << "kml"
                                                           << "12.5";
        QTest::newRow("km per litre in litres per 100 km") << "12.5"
                                                           << "kml"
                                                           << "l100km"
                                                           << "8";
        // 8 l/100 km is 1e8 / 8 = 1.25e7 in base units, written in mpg as 29.4018229166667.
        QTest::newRow("litres per 100 km in mpg") << "8"
                                                  << "l100km"
                                                  << "mpg"
                                                  << "29.4018229166667";
        QTest::newRow("mpg in litres per 100 km") << "30"
                                                  << "mpg"
                                                  << "l100km"
                                                  << "7.84048611111111";
        QTest::newRow("into its own unit") << "6.5"
                                           << "l100km"
                                           << "l100km"
                                           << "6.5";
        // The reciprocal factor 1e8 divided by 1 gives 100000000 in the base unit.
        QTest::newRow("into the base unit") << "1"
                                            << "l100km"
                                            << "mm3"
                                            << "100000000";
        // Zero in a reciprocal unit maps to infinity in the other.
        QTest::newRow("zero litres per 100 km") << "0"
                                                << "l100km"
                                                << "kml"
                                                << "INF";
        QTest::newRow("zero km per litre") << "0"
                                           << "kml"
                                           << "l100km"
                                           << "INF";
        // An empty field reads as zero, so it also gives INF.
        QTest::newRow("an empty field") << ""
                                        << "l100km"
                                        << "kml"
                                        << "INF";
        QTest::newRow("negative zero is zero") << "-0"
                                               << "l100km"
                                               << "kml"
                                               << "INF";
        // Two numbers in a reciprocal unit are not added; the result is NaN.
        QTest::newRow("two parts are no sum") << "8 2"
                                              << "l100km"
                                              << "kml"
                                              << "NAN";
        // Even with a linear first part, a reciprocal second part gives NaN.
        QTest::newRow("nor with a linear first part") << "12 km/l 2 l/100km"
                                                      << "kml"
                                                      << "kml"
                                                      << "NAN";
    }

    // parseQuantity reads the text in the source unit with a point separator into base units;
    // unitValueToText writes that base value in the target unit.
    void reciprocalUnitConvertsBothWays()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, expected);
        auto catalogue = catalogueFromFixture("words.xml");
        const Unit *source = unitById(*catalogue, QStringLiteral("fuel"), from);
        const Unit *target = unitById(*catalogue, QStringLiteral("fuel"), to);
        QVERIFY(source && target);
        const long double base = parseQuantity(text, source, QLatin1Char('.')).value;
        QCOMPARE(unitValueToText(target, base, QLatin1Char('.')), expected);
    }

    void reciprocalUnitMapsZeroAndInfinityOntoEachOther()
    {
        auto catalogue = catalogueFromFixture("words.xml");
        const Unit *perHundred =
            unitById(*catalogue, QStringLiteral("fuel"), QStringLiteral("l100km"));
        QVERIFY(perHundred->isReciprocal());
        QCOMPARE(perHundred->factor(), 100000000.0L);
        // toBase divides the factor by the value: 1e8 / 8 = 1.25e7, and fromBase does the same the
        // other way.
        QCOMPARE_CLOSE(toBase(perHundred, 8), 12500000.0L);
        QCOMPARE_CLOSE(fromBase(perHundred, 12500000.0L), 8.0L);
        const long double infinity = std::numeric_limits<long double>::infinity();
        // Zero and infinity map onto each other in both directions, and NaN stays NaN.
        QCOMPARE(toBase(perHundred, 0.0L), infinity);
        QCOMPARE(fromBase(perHundred, 0.0L), infinity);
        QCOMPARE(toBase(perHundred, infinity), 0.0L);
        QCOMPARE(fromBase(perHundred, infinity), 0.0L);
        QVERIFY(std::isnan(toBase(perHundred, std::numeric_limits<long double>::quiet_NaN())));
        // A quotient too large for extended precision is still an overflow.
        QVERIFY_THROWS_EXCEPTION(EngineError, toBase(perHundred, 1e-4940L));
    }

    void definitionsNamingAReciprocalUnit_data()
    {
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<bool>("resolves");
        QTest::addColumn<double>("factor");
        // 100 k is 100 × 1000 b, so the reciprocal r gets factor 100000.
        QTest::newRow("a reciprocal unit through a linear one")
            << unitXml("r", "r", "100 k", "<reciprocal/>") << true << 100000.0;
        QTest::newRow("a reciprocal unit through a reciprocal one")
            << unitXml("r", "r", "10 per", "<reciprocal/>") << true << 10.0;
        // A linear unit cannot be defined through a reciprocal one, so it stays unresolved.
        QTest::newRow("a linear unit through a reciprocal one")
            << unitXml("x", "x", "2 per") << false << 0.0;
        QTest::newRow("a linear unit with a reciprocal second part")
            << unitXml("x", "x", "2 k 3 per") << false << 0.0;
        // A zero in a reciprocal definition leaves the unit unresolved.
        QTest::newRow("a reciprocal zero")
            << unitXml("r", "r", "0 per", "<reciprocal/>") << false << 0.0;
    }

    // per is the reciprocal of the base b with factor 100: 1 per = 100 b,
    // 10 per = 10 b; k is 1000 b.
    void definitionsNamingAReciprocalUnit()
    {
        QFETCH(QByteArray, unit);
        QFETCH(bool, resolves);
        QFETCH(double, factor);
        auto catalogue = catalogueFrom(
            category("<unit id=\"b\"><abbr>b</abbr><base/></unit>" + unitXml("k", "k", "1000 b") +
                     unitXml("per", "per", "100 b", "<reciprocal/>") + unit));
        // b, k and per come first, so the row's unit is index 3; it is taken by position because
        // its id differs from row to row.
        const Unit *defined = catalogue->category(0)->unit(3);
        QCOMPARE(defined->isResolved(), resolves);
        if (resolves)
            QCOMPARE_CLOSE(defined->factor(), factor);
        else
            QVERIFY(!defined->isResolved());
    }

    void theBaseUnitIsNeverReciprocal()
    {
        auto catalogue =
            catalogueFrom(category("<unit id=\"b\"><abbr>b</abbr><base/><reciprocal/></unit>" +
                                   unitXml("k", "k", "1000 b")));
        const Unit *base = unitById(*catalogue, QStringLiteral("b"));
        // The base unit ignores <reciprocal/>, so toBase leaves 4 as 4 and k still resolves to
        // 1000.
        QVERIFY(!base->isReciprocal());
        QCOMPARE_CLOSE(toBase(base, 4), 4.0L);
        QCOMPARE_CLOSE(unitById(*catalogue, QStringLiteral("k"))->factor(), 1000.0L);
    }
};

QTEST_GUILESS_MAIN(ResolutionTest)
#include "tst_resolution.moc"
