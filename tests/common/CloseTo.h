// Comparing extended-precision values to a relative error, for the tests.
#pragma once

#include <cmath>

// True when actual is within relative × |expected| of expected (within
// relative of 0 when 0 is expected).
inline bool closeTo(long double actual, long double expected, long double relative = 1e-15L)
{
    if (expected == 0.0L)
        return std::fabs(actual) <= relative;
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}
