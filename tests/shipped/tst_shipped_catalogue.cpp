// The shipped unit catalogue as a whole: every unit resolves, each category
// starts with its base unit, names exist in English and German, and every
// abbreviation and name typed after a number names its own unit.
#include "ShippedCatalogue.h"

#include <QFile>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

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
                failures << text + QLatin1String(" reads as ") + floatToText(value);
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
