// The engine's error type and checked extended-precision arithmetic.
//
// Hardware floating-point traps stay off; the operations below detect the
// cases that would trap and raise an EngineError with the message a user
// sees.
#pragma once

#include "core/Error.h"

namespace quorvix {

class EngineError : public Error
{
public:
    using Error::Error;
};

namespace FloatError {
inline const char *const DivisionByZero = "Floating point division by zero";
inline const char *const InvalidOperation = "Invalid floating point operation";
inline const char *const Overflow = "Floating point overflow";
} // namespace FloatError

inline const char *const RecursiveDefinition = "Recursive definition";
// A definition in a category that has no base unit has nothing to refer to.
inline const char *const NoBaseUnit = "the category has no base unit";

// a / b, raising division by zero (or invalid operation for 0/0 and NaN
// operands), and overflow when a finite quotient does not fit.
long double checkedDiv(long double a, long double b);
long double checkedMul(long double a, long double b);
long double checkedAdd(long double a, long double b);
long double checkedSub(long double a, long double b);

} // namespace quorvix
