#include "engine/EngineError.h"

#include <cmath>

namespace quorvix {

namespace {

// An infinite result from finite operands is an overflow; a NaN from
// non-NaN operands is an invalid operation.
long double checked(long double result, long double a, long double b)
{
    if (std::isnan(result)) {
        if (!std::isnan(a) && !std::isnan(b))
            throw EngineError(FloatError::InvalidOperation);
        return result;
    }
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        throw EngineError(FloatError::Overflow);
    return result;
}

} // namespace

long double checkedDiv(long double a, long double b)
{
    if (b == 0.0L) {
        if (a == 0.0L || std::isnan(a))
            throw EngineError(FloatError::InvalidOperation);
        throw EngineError(FloatError::DivisionByZero);
    }
    return checked(a / b, a, b);
}

long double checkedMul(long double a, long double b)
{
    return checked(a * b, a, b);
}

long double checkedAdd(long double a, long double b)
{
    return checked(a + b, a, b);
}

long double checkedSub(long double a, long double b)
{
    return checked(a - b, a, b);
}

} // namespace quorvix
