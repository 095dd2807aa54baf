// Conversions between units, base units and categories of one dimension.
#include "engine/Conversion.h"

#include "engine/Catalogue.h"
#include "engine/EngineError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvix {

namespace {

// factor / value for a reciprocal unit; a zero value (typed "-0" is a zero
// too) gives infinity instead of the division error.
long double reciprocal(long double factor, long double value)
{
    if (value == 0.0L && factor != 0.0L && !std::isnan(factor))
        return factor < 0.0L ? -std::numeric_limits<long double>::infinity()
                             : std::numeric_limits<long double>::infinity();
    return checkedDiv(factor, value);
}

// Sums within this many units in the last place of their larger operand
// are rounding noise. Each value read or converted carries up to about one
// unit of error, a factor resolved through a chain of definitions a few
// more; a real difference of 2E-18 of its operands still shows.
constexpr long double NoiseUlps = 16.0L;

} // namespace

long double cancellingAdd(long double a, long double b)
{
    const long double sum = checkedAdd(a, b);
    const long double larger = std::max(std::fabs(a), std::fabs(b));
    if (std::isfinite(larger) &&
        std::fabs(sum) <= NoiseUlps * std::numeric_limits<long double>::epsilon() * larger)
        return 0.0L;
    return sum;
}

long double toBase(const Unit *unit, long double value)
{
    const long double factor = unit->factor();
    const long double shifted = cancellingAdd(value, unit->offset());
    if (unit->isReciprocal())
        return reciprocal(factor, shifted);
    return checkedMul(factor, shifted);
}

long double fromBase(const Unit *unit, long double baseValue)
{
    const long double factor = unit->factor();
    if (unit->isReciprocal())
        return cancellingAdd(reciprocal(factor, baseValue), -unit->offset());
    return cancellingAdd(checkedDiv(baseValue, factor), -unit->offset());
}

double minNonZero(double a, double b)
{
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    return a < b ? a : b;
}

bool convertsInto(const Category *from, const Category *to)
{
    if (!from || !to)
        return false;
    return from == to || (from->dimension() && from->dimension() == to->dimension());
}

long double baseValueInto(long double baseValue, const Category *from, const Category *to)
{
    if (from == to)
        return baseValue;
    return checkedDiv(checkedMul(baseValue, from->dimensionFactor()), to->dimensionFactor());
}

} // namespace quorvix
