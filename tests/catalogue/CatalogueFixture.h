// Small helpers for engine tests: catalogues built from inline XML and from
// the fixtures in tests/data.
#pragma once

#include "CloseTo.h"
#include "UnitClasses.h"

#include <QString>
#include <QTest>

#include <cmath>
#include <memory>

inline QString fixturePath(const char *name)
{
    // The folder comes from a compile-time string macro pasted together with "/", so the name is
    // taken relative to that folder.
    return QStringLiteral(QUORVIX_TEST_DATA "/") + QLatin1String(name);
}

inline std::unique_ptr<TUnitClasses> catalogueFrom(const QByteArray &xml)
{
    auto catalogue = std::make_unique<TUnitClasses>();
    // The catalogue is returned without any check of what the load reported.
    catalogue->LoadFromData(xml);
    return catalogue;
}

inline std::unique_ptr<TUnitClasses> catalogueFromFixture(const char *name)
{
    auto catalogue = std::make_unique<TUnitClasses>();
    catalogue->LoadFromFile(fixturePath(name));
    return catalogue;
}

// The unit with this id in any category.
inline TUnit *unitById(const TUnitClasses &catalogue, const QString &id)
{
    // Categories are searched in index order and the first match wins. With an id found in two
    // categories, the lower index is returned; nullptr means no category has it.
    for (int c = 0; c < catalogue.count(); ++c) {
        if (TUnit *unit = catalogue.GetUnitClass(c)->FindUnit(id))
            return unit;
    }
    return nullptr;
}

// Each argument is evaluated once into a long double, and closeTo decides the match. The failure
// message shows the actual expression's text and both values with '.' as the separator. QFAIL
// returns from the enclosing function, so the macro suits only void test functions.
#define QCOMPARE_CLOSE(actual, expected)                                                           \
    do {                                                                                           \
        const long double a_ = (actual);                                                           \
        const long double e_ = (expected);                                                         \
        if (!closeTo(a_, e_))                                                                      \
            QFAIL(qPrintable(QStringLiteral("%1 is %2, expected %3")                               \
                                 .arg(QLatin1String(#actual), FloatToText(a_, QLatin1Char('.')),   \
                                      FloatToText(e_, QLatin1Char('.')))));                        \
    } while (false)
