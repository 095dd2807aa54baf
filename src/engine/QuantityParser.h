// Reading unit definitions: the quantity syntax of the "definition" texts
// of unit files ("0.3048", "12 inch", "1/1000 kg + 273.15"), which the
// catalogue resolves to a factor and an offset. Typed quantities are read
// by QuantityReader.h.
#pragma once

#include <QChar>
#include <QString>

namespace quorvix {

class Unit;

// Limits on the texts the parser works with: the rest after a unit (1000),
// the rest after a number without one (500) and a number's parts (255).
namespace TextLimit {
constexpr qsizetype AfterUnit = 1000;
constexpr qsizetype AfterNumber = 500;
constexpr qsizetype NumberPart = 255;
} // namespace TextLimit

// A quantity read from text: its value in base units and the unit the text
// named (or the default unit it was read against).
struct Quantity
{
    long double value = 0.0L;
    const Unit *unit = nullptr;
};

// Reads a quantity text against the category of defaultUnit, with numbers
// written with the given decimal separator (a unit file's are written with
// "."). The unit is the one the first part named, else defaultUnit. With no
// default unit the bare number is returned.
Quantity parseQuantity(const QString &text, const Unit *defaultUnit, QChar separator);

// Base-unit value of one number part (with its optional fraction) in unit,
// or the bare number when unit is null. A zero denominator raises; any
// error inside the unit conversion gives NaN.
long double parseNumber(const QString &text, const Unit *unit, QChar separator);

} // namespace quorvix
