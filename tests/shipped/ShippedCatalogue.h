// The catalogue as the program reads it at start-up: the shipped units.xml,
// then currencies.xml, from the source tree's data folder.
#pragma once

#include "common/EngineFixture.h"

#include <QString>

#include <cmath>
#include <memory>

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

} // namespace Shipped
