// The shipped unit catalogue as a whole: every unit resolves, each category
// starts with its base unit, names exist in English and German, and every
// abbreviation typed after a number names its own unit.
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

private:
    std::unique_ptr<TUnitClasses> FCatalogue;
};

void TestShippedCatalogue::initTestCase()
{
    FCatalogue = Shipped::load();
    QVERIFY2(FCatalogue->count() > 0, "data/units.xml could not be read");
}

void TestShippedCatalogue::holdsAtLeastFortyCategoriesAndNineHundredUnits()
{
    QVERIFY2(FCatalogue->count() >= 40, qPrintable(QString::number(FCatalogue->count())));
    QVERIFY2(FCatalogue->UnitCount() >= 900, qPrintable(QString::number(FCatalogue->UnitCount())));
}

void TestShippedCatalogue::everyUnitResolves()
{
    QStringList failures;
    for (int c = 0; c < FCatalogue->count(); ++c) {
        TUnitClass *unitClass = FCatalogue->GetUnitClass(c);
        for (int u = 0; u < unitClass->count(); ++u) {
            TUnit *unit = unitClass->GetUnit(u);
            const long double factor = unit->GetFactor();
            if (!unit->Resolved || !std::isfinite(factor) || factor == 0.0L)
                failures << unitClass->Id + QLatin1Char('/') + unit->Id;
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String(", "))));
}

void TestShippedCatalogue::everyCategoryListsItsBaseUnitFirst()
{
    for (int c = 0; c < FCatalogue->count(); ++c) {
        TUnitClass *unitClass = FCatalogue->GetUnitClass(c);
        QVERIFY2(unitClass->BaseUnit != nullptr, qPrintable(unitClass->Id));
        QCOMPARE(unitClass->BaseUnit, unitClass->GetUnit(0));
        QCOMPARE(unitClass->BaseUnit->GetFactor(), 1.0L);
        QCOMPARE(unitClass->BaseUnit->GetOffset(), 0.0L);
    }
}

// Choosing a category shows its first two units in the two fields.
void TestShippedCatalogue::everyCategoryOffersACommonUnitNextToItsBase()
{
    for (int c = 0; c < FCatalogue->count(); ++c) {
        TUnitClass *unitClass = FCatalogue->GetUnitClass(c);
        QVERIFY2(unitClass->count() > 1 && unitClass->GetUnit(1)->Common,
                 qPrintable(unitClass->Id));
    }
}

// The engine recognises only units resolved before, so a definition naming
// a later unit would silently be read in base units. Read again over the
// complete catalogue, each part must name a unit listed earlier (or none).
void TestShippedCatalogue::everyDefinitionNamesAUnitListedBeforeIt()
{
    QStringList failures;
    for (int c = 0; c < FCatalogue->count(); ++c) {
        TUnitClass *unitClass = FCatalogue->GetUnitClass(c);
        for (int u = 1; u < unitClass->count(); ++u) {
            TUnit *unit = unitClass->GetUnit(u);
            const QStringList parts = unit->Definition.split(QLatin1Char('+'));
            if (parts.size() > 2)
                failures << unit->Id + QLatin1String(": more than one '+'");
            for (const QString &part : parts) {
                TUnit *named = unitClass->BaseUnit;
                ParseQuantity(FCatalogue.get(), part.trimmed(), named);
                int index = 0;
                while (unitClass->GetUnit(index) != named)
                    ++index;
                if (index >= u)
                    failures << unitClass->Id + QLatin1Char('/') + unit->Id +
                                    QLatin1String(" names ") + named->Id;
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String(", "))));
}

void TestShippedCatalogue::everyCategoryGroupAndUnitIsNamedInEnglishAndGerman()
{
    QStringList failures;
    auto check = [&failures](const TLangNames &names, const QString &what) {
        if (names.FindText(QStringLiteral("en")).isEmpty() ||
            names.FindText(QStringLiteral("de")).isEmpty())
            failures << what;
    };
    for (int g = 0; g < FCatalogue->GroupCount(); ++g)
        check(FCatalogue->GetGroup(g)->Names,
              QLatin1String("group ") + FCatalogue->GetGroup(g)->Id);
    for (int c = 0; c < FCatalogue->count(); ++c) {
        TUnitClass *unitClass = FCatalogue->GetUnitClass(c);
        check(unitClass->Names, unitClass->Id);
        for (int u = 0; u < unitClass->count(); ++u)
            check(unitClass->GetUnit(u)->Names,
                  unitClass->Id + QLatin1Char('/') + unitClass->GetUnit(u)->Id);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String(", "))));
}

void TestShippedCatalogue::everyCategoryMarksFourToEightUnitsCommon()
{
    for (int c = 0; c < FCatalogue->count(); ++c) {
        TUnitClass *unitClass = FCatalogue->GetUnitClass(c);
        int common = 0;
        for (int u = 0; u < unitClass->count(); ++u)
            common += unitClass->GetUnit(u)->Common ? 1 : 0;
        QVERIFY2(common >= 4 && common <= 8,
                 qPrintable(unitClass->Id + QLatin1String(": ") + QString::number(common)));
    }
}

void TestShippedCatalogue::everyUnitThatIsNotCommonBelongsToAGroup()
{
    QStringList failures;
    for (int c = 0; c < FCatalogue->count(); ++c) {
        TUnitClass *unitClass = FCatalogue->GetUnitClass(c);
        for (int u = 0; u < unitClass->count(); ++u) {
            TUnit *unit = unitClass->GetUnit(u);
            if (!unit->Common && unit->Groups.isEmpty())
                failures << unitClass->Id + QLatin1Char('/') + unit->Id;
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String(", "))));
}

void TestShippedCatalogue::onlyTemperatureScalesHaveAnOffset()
{
    QStringList withOffset;
    for (int c = 0; c < FCatalogue->count(); ++c) {
        TUnitClass *unitClass = FCatalogue->GetUnitClass(c);
        for (int u = 0; u < unitClass->count(); ++u) {
            TUnit *unit = unitClass->GetUnit(u);
            if (unit->GetOffset() != 0.0L && unitClass->Id != QLatin1String("temperature"))
                withOffset << unitClass->Id + QLatin1Char('/') + unit->Id;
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

    TUnitClass *fuel = FCatalogue->FindUnitClass(QStringLiteral("fueleconomy"));
    QVERIFY(fuel);
    QCOMPARE(fuel->BaseUnit->GetAbbreviation(), QStringLiteral("m/m³"));
    TUnit *perHundredKm = fuel->FindUnit(QStringLiteral("l100km"));
    QVERIFY(perHundredKm && perHundredKm->Resolved);
    QCOMPARE(perHundredKm->GetFactor(), 100000000.0L);
    QCOMPARE(perHundredKm->GetOffset(), 0.0L);
}

void TestShippedCatalogue::typingOneAndAnAbbreviationNamesItsUnit_data()
{
    QTest::addColumn<int>("category");
    const auto catalogue = Shipped::load();
    for (int c = 0; c < catalogue->count(); ++c)
        QTest::newRow(qPrintable(catalogue->GetUnitClass(c)->Id)) << c;
}

// "1 <abbreviation>" read in the unit's own category names that unit (as the
// input field does while typing), and searched across all categories (as
// when the field is left) yields that unit or a tie that contains it.
void TestShippedCatalogue::typingOneAndAnAbbreviationNamesItsUnit()
{
    QFETCH(int, category);
    TUnitClass *unitClass = FCatalogue->GetUnitClass(category);
    QStringList failures;
    for (int u = 0; u < unitClass->count(); ++u) {
        TUnit *unit = unitClass->GetUnit(u);
        QVERIFY2(unit->Abbreviations.count() > 0, qPrintable(unit->Id));
        for (int a = 0; a < unit->Abbreviations.count(); ++a) {
            const QString text = QLatin1String("1 ") + unit->Abbreviations.GetItem(a).Text;
            TUnit *named = unitClass->BaseUnit;
            const long double value = ParseQuantity(FCatalogue.get(), text, named);
            if (named != unit)
                failures << text + QLatin1String(" names ") + (named ? named->Id : QString());
            else if (!closeTo(value, ToBase(unit, 1.0L), 1e-15L))
                failures << text + QLatin1String(" reads as ") + FloatToText(value);
            if (!FindUnitsInAllClasses(*FCatalogue, text).contains(unit))
                failures << text + QLatin1String(" is not found across all categories");
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
}

QTEST_GUILESS_MAIN(TestShippedCatalogue)
#include "tst_shipped_catalogue.moc"
