// What the rate tests of the update, of quorvix-cli and of the dialog start
// from: a user data folder holding an old "currencies.xml" that no update
// may touch unless it succeeds, the shipped catalogue, and a unit's
// definition to see whether rates were merged.
#pragma once

#include "RateFixtures.h"
#include "engine/Catalogue.h"
#include "common/EngineFixture.h"

#include <QDir>
#include <QFile>

#include <memory>

using namespace quorvix;

// A currency file with no rates, in the file format's line ends.
inline const QByteArray OldRateFile = "<units><class ref=\"currencies\"></class></units>\r\n";

// Makes folder (and its parents) and writes OldRateFile into it as
// "currencies.xml"; false when that fails.
inline bool writeOldRateFile(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    QFile old(QDir(folder).filePath(QStringLiteral("currencies.xml")));
    return old.open(QIODevice::WriteOnly) && old.write(OldRateFile) == OldRateFile.size();
}

// The shipped data/units.xml with the shipped data/currencies.xml over it.
inline std::unique_ptr<Catalogue> shippedCatalogue()
{
    auto catalogue = std::make_unique<Catalogue>();
    catalogue->loadFromData(shippedFile("units.xml"));
    catalogue->loadFromData(shippedFile("currencies.xml"));
    return catalogue;
}

// The definition of a currency in catalogue; empty when it has none.
inline QString definitionOf(const Catalogue &catalogue, const char *currency)
{
    const Unit *unit = unitById(catalogue, QStringLiteral("currencies"), QLatin1String(currency));
    return unit ? unit->definition() : QString();
}
