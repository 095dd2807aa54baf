// The shipped unit catalogue as a whole: every unit resolves, each category
// starts with its base unit, names exist in English and German, and every
// abbreviation and name typed after a number names its own unit.
#include "ShippedCatalogue.h"
#include "engine/Conversion.h"
#include "engine/NumberText.h"
#include "engine/UnitMatch.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

using namespace quorvix;

class TestShippedCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsAtLeastFortyCategoriesAndNineHundredUnits();
    void everyUnitResolves();
    void everyCategoryListsItsBaseUnitFirst();
    void everyCategoryOffersACommonUnitNextToItsBase();
    void everyDefinitionNamesAUnitListedBeforeIt();
    void everyCategoryGroupAndUnitIsNamedInEnglishAndGerman();
    void everyCategoryMarksFourToEightUnitsCommon();
    void everyUnitThatIsNotCommonBelongsToAGroup();
    void onlyTemperatureScalesHaveAnOffset();
    void reciprocalUnitsAreAFactorOfTheirBaseUnit();
    void statesTheDimensionOfItsBaseUnit_data();
    void statesTheDimensionOfItsBaseUnit();
    void writesEveryDimensionInTheDocumentedForm();
    void typingOneAndAnAbbreviationNamesItsUnit_data();
    void typingOneAndAnAbbreviationNamesItsUnit();
    void typingOneAndANameNamesItsUnit_data();
    void typingOneAndANameNamesItsUnit();

private:
    QStringList misreadTexts(const Category *category,
                             const LocalizedTexts &(Unit::*texts)() const);

    std::unique_ptr<Catalogue> FCatalogue;
};

void TestShippedCatalogue::initTestCase()
{
    FCatalogue = Shipped::load();
    QVERIFY2(FCatalogue->count() > 0, "data/units.xml could not be read");
}

void TestShippedCatalogue::holdsAtLeastFortyCategoriesAndNineHundredUnits()
{
    QVERIFY2(FCatalogue->count() >= 40, qPrintable(QString::number(FCatalogue->count())));
    QVERIFY2(FCatalogue->unitCount() >= 900, qPrintable(QString::number(FCatalogue->unitCount())));
}

void TestShippedCatalogue::everyUnitResolves()
{
    QStringList failures;
    for (int c = 0; c < FCatalogue->count(); ++c) {
        const Category *unitClass = FCatalogue->category(c);
        for (int u = 0; u < unitClass->count(); ++u) {
            const Unit *unit = unitClass->unit(u);
            const long double factor = unit->factor();
            if (!unit->isResolved() || !std::isfinite(factor) || factor == 0.0L)
                failures << unitClass->id() + QLatin1Char('/') + unit->id();
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String(", "))));
}

void TestShippedCatalogue::everyCategoryListsItsBaseUnitFirst()
{
    for (int c = 0; c < FCatalogue->count(); ++c) {
        const Category *unitClass = FCatalogue->category(c);
        QVERIFY2(unitClass->baseUnit() != nullptr, qPrintable(unitClass->id()));
        QCOMPARE(unitClass->baseUnit(), unitClass->unit(0));
        QCOMPARE(unitClass->baseUnit()->factor(), 1.0L);
        QCOMPARE(unitClass->baseUnit()->offset(), 0.0L);
    }
}

// Choosing a category shows its first two units in the two fields.
void TestShippedCatalogue::everyCategoryOffersACommonUnitNextToItsBase()
{
    for (int c = 0; c < FCatalogue->count(); ++c) {
        const Category *unitClass = FCatalogue->category(c);
        QVERIFY2(unitClass->count() > 1 && unitClass->unit(1)->isCommon(),
                 qPrintable(unitClass->id()));
    }
}

// The engine recognises only units resolved before, so a definition naming
// a later unit would silently be read in base units. Read again over the
// complete catalogue, each part must name a unit listed earlier (or none).
void TestShippedCatalogue::everyDefinitionNamesAUnitListedBeforeIt()
{
    QStringList failures;
    for (int c = 0; c < FCatalogue->count(); ++c) {
        const Category *unitClass = FCatalogue->category(c);
        for (int u = 1; u < unitClass->count(); ++u) {
            const Unit *unit = unitClass->unit(u);
            const QStringList parts = unit->definition().split(QLatin1Char('+'));
            if (parts.size() > 2)
                failures << unit->id() + QLatin1String(": more than one '+'");
            for (const QString &part : parts) {
                const Unit *named = unitClass->baseUnit();
                readQuantity(part.trimmed(), named);
                int index = 0;
                while (unitClass->unit(index) != named)
                    ++index;
                if (index >= u)
                    failures << unitClass->id() + QLatin1Char('/') + unit->id() +
                                    QLatin1String(" names ") + named->id();
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String(", "))));
}

void TestShippedCatalogue::everyCategoryGroupAndUnitIsNamedInEnglishAndGerman()
{
    QStringList failures;
    auto check = [&failures](const LocalizedTexts &names, const QString &what) {
        if (names.findText(QStringLiteral("en")).isEmpty() ||
            names.findText(QStringLiteral("de")).isEmpty())
            failures << what;
    };
    for (int g = 0; g < FCatalogue->groupCount(); ++g)
        check(FCatalogue->group(g)->names(), QLatin1String("group ") + FCatalogue->group(g)->id());
    for (int c = 0; c < FCatalogue->count(); ++c) {
        const Category *unitClass = FCatalogue->category(c);
        check(unitClass->names(), unitClass->id());
        for (int u = 0; u < unitClass->count(); ++u)
            check(unitClass->unit(u)->names(),
                  unitClass->id() + QLatin1Char('/') + unitClass->unit(u)->id());
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String(", "))));
}

void TestShippedCatalogue::everyCategoryMarksFourToEightUnitsCommon()
{
    for (int c = 0; c < FCatalogue->count(); ++c) {
        const Category *unitClass = FCatalogue->category(c);
        int common = 0;
        for (int u = 0; u < unitClass->count(); ++u)
            common += unitClass->unit(u)->isCommon() ? 1 : 0;
        QVERIFY2(common >= 4 && common <= 8,
                 qPrintable(unitClass->id() + QLatin1String(": ") + QString::number(common)));
    }
}

void TestShippedCatalogue::everyUnitThatIsNotCommonBelongsToAGroup()
{
    QStringList failures;
    for (int c = 0; c < FCatalogue->count(); ++c) {
        const Category *unitClass = FCatalogue->category(c);
        for (int u = 0; u < unitClass->count(); ++u) {
            const Unit *unit = unitClass->unit(u);
            if (!unit->isCommon() && unit->groups().isEmpty())
                failures << unitClass->id() + QLatin1Char('/') + unit->id();
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String(", "))));
}

void TestShippedCatalogue::onlyTemperatureScalesHaveAnOffset()
{
    QStringList withOffset;
    for (int c = 0; c < FCatalogue->count(); ++c) {
        const Category *unitClass = FCatalogue->category(c);
        for (int u = 0; u < unitClass->count(); ++u) {
            const Unit *unit = unitClass->unit(u);
            if (unit->offset() != 0.0L && unitClass->id() != QLatin1String("temperature"))
                withOffset << unitClass->id() + QLatin1Char('/') + unit->id();
        }
    }
    QVERIFY2(withOffset.isEmpty(), qPrintable(withOffset.join(QLatin1String(", "))));
}

// A unit marked <reciprocal/> has the value factor / value in its base unit,
// so its definition must be a plain factor of the base unit: no offset and no
// other unit in between. Litres per 100 km is the one such unit.
void TestShippedCatalogue::reciprocalUnitsAreAFactorOfTheirBaseUnit()
{
    QFile file(Shipped::dataFile("units.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString unitClass;
    QString unit;
    QString definition;
    QStringList reciprocal;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("class"))
            unitClass = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("unit"))
            unit = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("definition"))
            definition = xml.readElementText();
        else if (xml.name() == QLatin1String("reciprocal"))
            reciprocal << unitClass + QLatin1Char('/') + unit + QLatin1Char(' ') + definition;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(reciprocal, QStringList{QStringLiteral("fueleconomy/l100km 100000000 m/m³")});

    const Category *fuel = FCatalogue->findCategory(QStringLiteral("fueleconomy"));
    QVERIFY(fuel);
    QCOMPARE(fuel->baseUnit()->abbreviation(), QStringLiteral("m/m³"));
    const Unit *perHundredKm = fuel->findUnit(QStringLiteral("l100km"));
    QVERIFY(perHundredKm && perHundredKm->isResolved());
    QCOMPARE(perHundredKm->factor(), 100000000.0L);
    QCOMPARE(perHundredKm->offset(), 0.0L);
}

namespace {

// A category's <dimension> elements as units.xml writes them.
struct StatedDimension
{
    QStringList texts;
    QStringList factors;    // the factor attribute of each, empty when absent
    bool afterNames = true; // no unit or other element before it
};

QHash<QString, StatedDimension> statedDimensions(QString *error)
{
    QHash<QString, StatedDimension> stated;
    QFile file(Shipped::dataFile("units.xml"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return stated;
    }
    QXmlStreamReader xml(&file);
    QString unitClass;
    bool pastNames = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("class")) {
            unitClass = xml.attributes().value(QLatin1String("id")).toString();
            stated[unitClass];
            pastNames = false;
        } else if (xml.name() == QLatin1String("dimension")) {
            StatedDimension &d = stated[unitClass];
            d.factors << xml.attributes().value(QLatin1String("factor")).toString();
            d.texts << xml.readElementText();
            d.afterNames = d.afterNames && !pastNames;
        } else if (xml.name() != QLatin1String("name")) {
            pastNames = true;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return stated;
}

} // namespace

// The exponents of the SI base quantities of each category's base unit, as
// the SI Brochure (9th edition) gives them: table 2 for the base units,
// table 4 for the units with special names, table 5 for others; with plane
// angle A (sr = rad²) and information B. Counts and currencies state none.
void TestShippedCatalogue::statesTheDimensionOfItsBaseUnit_data()
{
    QTest::addColumn<QString>("dimension");
    QTest::newRow("length") << QStringLiteral("L");                  // table 2: m
    QTest::newRow("area") << QStringLiteral("L2");                   // table 5: m²
    QTest::newRow("speed") << QStringLiteral("L T-1");               // table 5: m s⁻¹
    QTest::newRow("acceleration") << QStringLiteral("L T-2");        // table 5: m s⁻²
    QTest::newRow("pressure") << QStringLiteral("M L-1 T-2");        // table 4: kg m⁻¹ s⁻²
    QTest::newRow("energy") << QStringLiteral("M L2 T-2");           // table 4: kg m² s⁻²
    QTest::newRow("torque") << QStringLiteral("M L2 T-2");           // table 5: N m
    QTest::newRow("power") << QStringLiteral("M L2 T-3");            // table 4: kg m² s⁻³
    QTest::newRow("force") << QStringLiteral("M L T-2");             // table 4: kg m s⁻²
    QTest::newRow("voltage") << QStringLiteral("M L2 T-3 I-1");      // table 4
    QTest::newRow("capacitance") << QStringLiteral("M-1 L-2 T4 I2"); // table 4
    QTest::newRow("conductance") << QStringLiteral("M-1 L-2 T3 I2"); // table 4
    QTest::newRow("fluxdensity") << QStringLiteral("M T-2 I-1");     // table 4: kg s⁻² A⁻¹
    QTest::newRow("charge") << QStringLiteral("T I");                // table 4: A s
    QTest::newRow("temperature") << QStringLiteral("Θ");             // table 2: K
    QTest::newRow("illuminance") << QStringLiteral("L-2 J A2");      // table 4: cd sr m⁻²
    QTest::newRow("absorbeddose") << QStringLiteral("L2 T-2");       // table 4: m² s⁻²
    QTest::newRow("catalytic") << QStringLiteral("T-1 N");           // table 4: mol s⁻¹
    QTest::newRow("solidangle") << QStringLiteral("A2");             // table 4: sr = rad²
    QTest::newRow("rotation") << QStringLiteral("T-1");              // a revolution is one cycle
    QTest::newRow("datasize") << QStringLiteral("B");                // IEC 80000-13: bit
    QTest::newRow("ratio") << QStringLiteral("1");                   // 2.3.3: dimension one
    QTest::newRow("count") << QString();
    QTest::newRow("currencies") << QString();
}

void TestShippedCatalogue::statesTheDimensionOfItsBaseUnit()
{
    QFETCH(QString, dimension);
    QString error;
    const QHash<QString, StatedDimension> stated = statedDimensions(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString id = QString::fromLatin1(QTest::currentDataTag());
    QVERIFY2(stated.contains(id), qPrintable(id));
    const StatedDimension &d = stated.value(id);
    QCOMPARE(d.texts, dimension.isEmpty() ? QStringList() : QStringList{dimension});
    // Every shipped base unit is the coherent unit of its dimension.
    for (const QString &factor : d.factors)
        QCOMPARE(factor, QString());
}

// One element per category, right after its names: blank-separated symbols
// of base quantities, each once, with a non-zero exponent, or "1"; a factor
// is a positive number.
void TestShippedCatalogue::writesEveryDimensionInTheDocumentedForm()
{
    QString error;
    const QHash<QString, StatedDimension> stated = statedDimensions(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(stated.size(), FCatalogue->count());
    const QRegularExpression term(QStringLiteral("^([MLTIΘNJAB])(-?[1-9][0-9]*)?$"));
    QStringList failures;
    int withDimension = 0;
    for (auto it = stated.cbegin(); it != stated.cend(); ++it) {
        const StatedDimension &d = it.value();
        withDimension += d.texts.isEmpty() ? 0 : 1;
        if (d.texts.size() > 1 || !d.afterNames)
            failures << it.key() + QLatin1String(": misplaced or repeated");
        for (const QString &text : d.texts) {
            QStringList symbols;
            for (const QString &part : text.split(QLatin1Char(' '))) {
                const QRegularExpressionMatch m = term.match(part);
                if ((!m.hasMatch() && text != QLatin1String("1")) ||
                    symbols.contains(m.captured(1)))
                    failures << it.key() + QLatin1String(": ") + text;
                symbols << m.captured(1);
            }
        }
        for (const QString &factor : d.factors) {
            bool ok = true;
            if (!factor.isEmpty() && !(factor.toDouble(&ok) > 0.0 && ok))
                failures << it.key() + QLatin1String(": factor ") + factor;
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
    QCOMPARE(withDimension, FCatalogue->count() - 2); // all but counts and currencies
}

void TestShippedCatalogue::typingOneAndAnAbbreviationNamesItsUnit_data()
{
    QTest::addColumn<int>("category");
    const auto catalogue = Shipped::load();
    for (int c = 0; c < catalogue->count(); ++c)
        QTest::newRow(qPrintable(catalogue->category(c)->id())) << c;
}

namespace {

bool holdsTextExactly(const LocalizedTexts &texts, const QString &text)
{
    for (int i = 0; i < texts.count(); ++i) {
        if (texts.at(i).text == text)
            return true;
    }
    return false;
}

} // namespace

// "1 <text>" read in the unit's own category names that unit (as the input
// field does while typing). Searched across all categories (as when the
// field is left) it yields that unit, or a tie with units of other
// categories that carry the very same text in the same letter case (such as
// pt, the point and the pint); symbols that differ only in case (h and H)
// no longer tie. With the unit's own category in view it yields the unit
// alone. Returns what fails.
QStringList TestShippedCatalogue::misreadTexts(const Category *category,
                                               const LocalizedTexts &(Unit::*texts)() const)
{
    QStringList failures;
    for (int u = 0; u < category->count(); ++u) {
        const Unit *unit = category->unit(u);
        for (int a = 0; a < (unit->*texts)().count(); ++a) {
            const QString &typed = (unit->*texts)().at(a).text;
            const QString text = QLatin1String("1 ") + typed;
            const Unit *named = category->baseUnit();
            const long double value = readQuantity(text, named);
            if (named != unit)
                failures << text + QLatin1String(" names ") + (named ? named->id() : QString());
            else if (!closeTo(value, toBase(unit, 1.0L), 1e-15L))
                failures << text + QLatin1String(" reads as ") +
                                floatToText(value, QLatin1Char('.'));
            const QVector<const Unit *> found = findUnitsInAllCategories(*FCatalogue, text);
            if (!found.contains(unit))
                failures << text + QLatin1String(" is not found across all categories");
            for (const Unit *other : found) {
                if (other != unit && !holdsTextExactly(other->abbreviations(), typed) &&
                    !holdsTextExactly(other->names(), typed))
                    failures << text + QLatin1String(" ties with ") + other->category()->id() +
                                    QLatin1Char('/') + other->id();
            }
            if (findUnitsInAllCategories(*FCatalogue, text, category) !=
                QVector<const Unit *>{unit})
                failures << text + QLatin1String(" is not settled by its own category");
        }
    }
    return failures;
}

void TestShippedCatalogue::typingOneAndAnAbbreviationNamesItsUnit()
{
    QFETCH(int, category);
    const Category *unitClass = FCatalogue->category(category);
    for (int u = 0; u < unitClass->count(); ++u)
        QVERIFY2(unitClass->unit(u)->abbreviations().count() > 0,
                 qPrintable(unitClass->unit(u)->id()));
    const QStringList failures = misreadTexts(unitClass, &Unit::abbreviations);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
}

void TestShippedCatalogue::typingOneAndANameNamesItsUnit_data()
{
    typingOneAndAnAbbreviationNamesItsUnit_data();
}

// Names in every language are recognised by the same rules.
void TestShippedCatalogue::typingOneAndANameNamesItsUnit()
{
    QFETCH(int, category);
    const QStringList failures = misreadTexts(FCatalogue->category(category), &Unit::names);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
}

QTEST_GUILESS_MAIN(TestShippedCatalogue)
#include "tst_shipped_catalogue.moc"
