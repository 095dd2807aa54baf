// Unit expressions: products, quotients and powers of the catalogue's units
// ("km/h", "kg·m/s²", "kg m s^-2", "ft*lbf", "kWh/100 km", "miles per
// hour", "cubic yards per hour", "Gl", "µmol"), read by their dimension.
//
// An expression is worked out in coherent SI units of its dimension: each
// unit counts as its factor times its category's dimension factor. It
// converts through the category that measures its dimension, or into
// another expression of the same dimension. A listed unit is always read
// as itself first (the quantity reader tries expressions only for texts it
// cannot read), so "mph", "kWh" and "l/100km" stay what they are.
//
// Grammar: a product binds tighter than a quotient when it is written
// with a blank or "·" ("J/kg K" is J/(kg·K), "kWh/100 km" is kWh/(100 km));
// "*", "/" and "per" are read left to right at one level ("kg/m*s" is
// kg·s/m); parentheses group. A power follows its unit or ")" directly:
// "^2", "^-2", "**2", "²", "⁻¹", or bare digits ("km3", "s-2"). "square"
// and "cubic" stand before a unit, "squared" and "cubed" after it. An SI
// prefix may stand before an SI unit ("Gl", "µmol") where the whole text
// is not a listed unit. Units with an offset (°C), reciprocal units
// (l/100 km) and units of categories without a dimension (currencies)
// cannot stand in an expression: the reading says so.
#pragma once

#include "engine/Dimension.h"

#include <QString>
#include <QVector>

namespace quorvix {

class Catalogue;
class Category;
class Unit;
struct QuantityReading;
struct ReadContext;

// The value of one of an expression in coherent SI units, and its dimension.
struct UnitExpression
{
    long double factor = 1.0L;
    Dimension dimension;
};

struct ExpressionReading
{
    enum class Status
    {
        None,    // the text is no unit expression
        Value,   // number and expression hold the quantity
        Choice,  // a unit text names units of several kinds: candidates
        Problem, // an expression that cannot be worked out: problem says why
    };
    Status status = Status::None;
    long double number = 1.0L; // the number before the expression
    UnitExpression expression;
    QString text;    // the expression as typed
    QString problem; // Problem: "°F has an offset: it cannot stand in a unit expression"
    QString unitText;                 // Choice: the unit text that names several units
    QVector<const Unit *> candidates; // Choice: the units it names

    // number × factor: the quantity in coherent SI units.
    long double coherentValue() const;
};

// A quantity written as an optional number and a unit expression.
ExpressionReading readExpressionQuantity(const Catalogue &catalogue, const QString &text,
                                         const ReadContext &context);
// A unit expression alone, such as a target unit.
ExpressionReading readUnitExpression(const Catalogue &catalogue, const QString &text,
                                     const ReadContext &context);

// The category that measures a dimension: the preferred category, else a
// target's, else the first in the catalogue; none when no category does.
const Category *categoryMeasuring(const Catalogue &catalogue, const Dimension &dimension,
                                  const ReadContext &context);
// The first resolved unit of the category, without offset and not
// reciprocal, that is baseFactor base units; none when no unit is.
const Unit *unitEqualTo(const Category *category, long double baseFactor);

// An angular velocity (A T-1, "mrad/ms") as the cycles per time that
// rotational speed and frequency count: one revolution is 2π rad. The
// expression itself for any other dimension.
UnitExpression inCycles(const UnitExpression &expression);

// Reads a text that the listed units could not read as a number and a unit
// expression, into the reading: a value in the category that measures it,
// with the listed unit equal to the expression as its unit or, when none
// is, the category's base unit and the expression kept. A text that is no
// expression leaves the reading as it is.
void readAsExpression(const Catalogue &catalogue, const QString &text, const ReadContext &context,
                      QuantityReading &reading);

// "cannot convert L T-1 (km/h) into M (kg)": both sides by their dimension
// and the unit text.
QString cannotConvertText(const QString &fromText, const Dimension &from, const QString &intoText,
                          const Dimension &into);

} // namespace quorvix
