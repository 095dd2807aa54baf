// The catalogue as the program reads it at start-up: the shipped units.xml,
// then currencies.xml, from the source tree's data folder.
#pragma once

#include "engine/Conversion.h"
#include "engine/NumberText.h"
#include "engine/QuantityReader.h"

#include "common/EngineFixture.h"

#include <QString>

#include <cmath>
#include <memory>

using namespace quorvix;

namespace Shipped {

inline QString dataFile(const char *name)
{
    return QStringLiteral(QUORVIX_SOURCE_DIR "/data/") + QLatin1String(name);
}

inline std::unique_ptr<Catalogue> load()
{
    auto catalogue = std::make_unique<Catalogue>();
    catalogue->loadFromFile(dataFile("units.xml"));
    catalogue->loadFromFile(dataFile("currencies.xml"));
    return catalogue;
}

// The unit of a category that carries exactly this abbreviation.
inline const Unit *unitByAbbreviation(const Category *unitClass, const QString &abbreviation)
{
    for (int u = 0; u < unitClass->count(); ++u) {
        const Unit *unit = unitClass->unit(u);
        for (int a = 0; a < unit->abbreviations().count(); ++a) {
            if (unit->abbreviations().at(a).text == abbreviation)
                return unit;
        }
    }
    return nullptr;
}

// A conversion with its published result: quantity, read in the category
// with that id, converted into the unit with the abbreviation target.
struct Reference
{
    const char *category;
    const char *quantity;
    const char *target;
    long double expected;
    long double tolerance;
};

inline QString referenceRowName(const Reference &r)
{
    return QString::fromUtf8(r.quantity) + QLatin1String(" in ") + QString::fromUtf8(r.target);
}

// What is wrong with the conversion of r, or nothing.
inline QString referenceFailure(const Catalogue &catalogue, const Reference &r)
{
    const Category *unitClass = catalogue.findCategory(QString::fromUtf8(r.category));
    if (!unitClass)
        return QLatin1String("no category ") + QString::fromUtf8(r.category);
    const Unit *target = unitByAbbreviation(unitClass, QString::fromUtf8(r.target));
    if (!target)
        return QLatin1String("no unit ") + QString::fromUtf8(r.target);
    // Read as the window reads typed text, with the row's category in view.
    ReadContext context;
    context.defaultUnit = unitClass->baseUnit();
    context.preferred = unitClass;
    const QString text = QString::fromUtf8(r.quantity);
    const QuantityReading reading = readQuantity(catalogue, text, context);
    if (!reading.hasValue())
        return readingProblemText(reading, text);
    if (!convertsInto(reading.unit->category(), unitClass))
        return QLatin1String("read in ") + reading.unit->category()->id();
    const long double value =
        fromBase(target, baseValueInto(reading.value, reading.unit->category(), unitClass));
    if (closeTo(value, r.expected, r.tolerance))
        return {};
    return floatToText(value, QLatin1Char('.')) + QLatin1String(" expected ") +
           floatToText(r.expected, QLatin1Char('.'));
}

} // namespace Shipped
