// Numbers as text: reading a number in the strict syntax of the quantity
// parser, and the general 15-digit format. Every caller names the decimal
// separator it reads or writes: unit files use ".", the window the one of
// its number format.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace quorvix {

class Unit;

// Reads text as a number: optional blanks, an optional sign, digits with at
// most one decimal separator (at least one digit), an optional exponent
// ("E" or "e", optional sign, digits), optional blanks, nothing else.
// Returns false and leaves value alone when the text does not fit.
bool textToFloat(const QString &text, long double &value, QChar separator);
long double textToFloatDef(const QString &text, long double defaultValue, QChar separator);

// The general format with 15 significant digits: fixed notation for values
// with at most 15 digits before the separator and a magnitude of at least
// 0.00001 (decided on the rounded value), else scientific ("1E+20",
// "1.5E-7"), in the writing the quantity reader reads back. NaN gives "NAN", infinities "INF" and
// "-INF".
QString floatToText(long double value, QChar separator);

// The text of a base value expressed in unit (or the bare value without
// one), in the general format with 15 significant digits.
QString unitValueToText(const Unit *unit, long double value, QChar separator);

// The digits "0" to "9" of the number syntax (no other script's digits).
inline bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// True when the text holds one of the digits "0" to "9".
inline bool containsAsciiDigit(QStringView text)
{
    for (QChar c : text) {
        if (isAsciiDigit(c))
            return true;
    }
    return false;
}

} // namespace quorvix
