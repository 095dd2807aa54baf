// The catalogue as the program reads it at start-up: the shipped units.xml,
// then currencies.xml, from the source tree's data folder.
#pragma once

#include "CloseTo.h"
#include "UnitClasses.h"

#include <QString>

#include <cmath>
#include <memory>

namespace Shipped {

inline QString dataFile(const char *name)
{
    return QStringLiteral(QUORVIX_SOURCE_DIR "/data/") + QLatin1String(name);
}

inline std::unique_ptr<TUnitClasses> load()
{
    auto catalogue = std::make_unique<TUnitClasses>();
    catalogue->LoadFromFile(dataFile("units.xml"));
    catalogue->LoadFromFile(dataFile("currencies.xml"));
    return catalogue;
}

// The unit of a category that carries exactly this abbreviation.
inline TUnit *unitByAbbreviation(const TUnitClass *unitClass, const QString &abbreviation)
{
    for (int u = 0; u < unitClass->count(); ++u) {
        TUnit *unit = unitClass->GetUnit(u);
        for (int a = 0; a < unit->Abbreviations.count(); ++a) {
            if (unit->Abbreviations.GetItem(a).Text == abbreviation)
                return unit;
        }
    }
    return nullptr;
}

} // namespace Shipped
