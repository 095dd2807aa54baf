// How numbers are written in typed quantities: the decimal separator, the
// separator that groups thousands, and whether the other of "." and "," is
// taken as a decimal point where the text can be read no other way.
#pragma once

#include <QChar>
#include <QStringView>

class QLocale;

namespace quorvix {

struct NumberFormat
{
    QChar decimal = QLatin1Char('.');
    QChar group = QLatin1Char(',');
    // "1.5" under a comma locale: the point groups no three digits, so it
    // can only be a decimal point.
    bool otherSeparatorAsDecimal = false;

    // "." as decimal point, "," only between groups of three digits.
    static NumberFormat plain();
    // The locale's separators, the other of "." and "," as a decimal point
    // where nothing else fits.
    static NumberFormat ofLocale(const QLocale &locale);
    // The given decimal separator, the other of "." and "," between groups
    // of three digits, and as a decimal point where nothing else fits.
    static NumberFormat typed(QChar decimal);
};

// A number read from the front of a text.
struct NumberToken
{
    qsizetype length = 0;   // characters read; 0 when no number starts here
    long double value = 0;  // the number, without a sign before it
    bool tooLarge = false;  // the digits make a number beyond extended precision
};

// Reads an unsigned number at text[start]: digits, thousands groups of
// exactly three digits, one decimal separator, and an exponent ("E" or "e",
// an optional sign, digits). Reads the longest number that fits.
NumberToken readNumber(QStringView text, qsizetype start, const NumberFormat &format);

} // namespace quorvix
