// The engine's error type and checked extended-precision arithmetic.
//
// Hardware floating-point traps stay off; the operations below detect the
// cases that would trap and raise an EngineError with the message a user
// sees.
#pragma once

#include <QString>

#include <exception>

class EngineError : public std::exception
{
public:
    explicit EngineError(QString message);
    const QString &message() const { return FMessage; }
    const char *what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

namespace FloatError {
inline const char *const DivisionByZero = "Floating point division by zero";
inline const char *const InvalidOperation = "Invalid floating point operation";
inline const char *const Overflow = "Floating point overflow";
} // namespace FloatError

inline const char *const RecursiveDefinition = "Recursive definition";

// a / b, raising division by zero (or invalid operation for 0/0 and NaN
// operands), and overflow when a finite quotient does not fit.
long double CheckedDiv(long double a, long double b);
long double CheckedMul(long double a, long double b);
long double CheckedAdd(long double a, long double b);
long double CheckedSub(long double a, long double b);
