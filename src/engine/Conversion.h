// Converting values between units: a unit and its category's base unit,
// and one category's base unit and another's of the same dimension.
#pragma once

namespace quorvix {

class Category;
class Unit;

// A conversion between a unit and its category's base unit: factor ×
// (value + offset) base units, and back. For a reciprocal unit factor /
// (value + offset); there a zero converts to infinity and infinity to zero,
// so that an empty or zero field shows INF rather than an error. Other
// floating-point errors raise.
long double toBase(const Unit *unit, long double value);
long double fromBase(const Unit *unit, long double baseValue);

// a + b, checked as checkedAdd, where a sum within a few units in the last
// place of its larger operand is 0: such a sum of nearly opposite values is
// rounding error, not a value (32 °F in °C, 1 m -100 cm). Every sum of the
// conversions and of the quantity parser is formed so.
long double cancellingAdd(long double a, long double b);

// True when a base value of `from` converts into `to`: the same category,
// or two categories of one stated dimension.
bool convertsInto(const Category *from, const Category *to);
// A base value of `from` as a base value of `to` (convertsInto holds).
long double baseValueInto(long double baseValue, const Category *from, const Category *to);

// The smaller of two dates where 0 means none.
double minNonZero(double a, double b);

} // namespace quorvix
