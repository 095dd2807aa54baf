// Helpers shared by the tests: catalogues built from inline XML and from
// the fixtures in tests/data, units found by id, and comparing values to a
// relative error.
#pragma once

#include "engine/Catalogue.h"
#include "engine/NumberText.h"
#include "engine/QuantityParser.h"
#include "common/CloseTo.h"

#include <QString>
#include <QTest>

#include <cmath>
#include <memory>

using namespace quorvix;

inline QString fixturePath(const char *name)
{
    return QStringLiteral(QUORVIX_TEST_DATA "/") + QLatin1String(name);
}

inline std::unique_ptr<Catalogue> catalogueFrom(const QByteArray &xml)
{
    auto catalogue = std::make_unique<Catalogue>();
    catalogue->loadFromData(xml);
    return catalogue;
}

inline std::unique_ptr<Catalogue> catalogueFromFixture(const char *name)
{
    auto catalogue = std::make_unique<Catalogue>();
    catalogue->loadFromFile(fixturePath(name));
    return catalogue;
}

// The unit with this id in any category.
inline const Unit *unitById(const Catalogue &catalogue, const QString &id)
{
    for (int c = 0; c < catalogue.count(); ++c) {
        if (const Unit *unit = catalogue.category(c)->findUnit(id))
            return unit;
    }
    return nullptr;
}

// The unit with this id in the category with that id.
inline const Unit *unitById(const Catalogue &catalogue, const QString &categoryId,
                            const QString &id)
{
    const Category *category = catalogue.findCategory(categoryId);
    return category ? category->findUnit(id) : nullptr;
}

// Reads text against unit as the input field does: returns the value in base
// units, and unit becomes the unit the text named.
inline long double readQuantity(const QString &text, const Unit *&unit,
                                QChar separator = QLatin1Char('.'))
{
    const Quantity quantity = parseQuantity(text, unit, separator);
    unit = quantity.unit;
    return quantity.value;
}

#define QCOMPARE_CLOSE(actual, expected)                                                           \
    do {                                                                                           \
        const long double a_ = (actual);                                                           \
        const long double e_ = (expected);                                                         \
        if (!closeTo(a_, e_))                                                                      \
            QFAIL(qPrintable(QStringLiteral("%1 is %2, expected %3")                               \
                                 .arg(QLatin1String(#actual), floatToText(a_, QLatin1Char('.')),   \
                                      floatToText(e_, QLatin1Char('.')))));                        \
    } while (false)
