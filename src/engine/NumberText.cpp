/*
 * Converts between numbers and text under a caller-given decimal separator. textToFloat checks the
 * strict syntax, copies it into an ASCII buffer with "." as the point, and parses that with
 * strtold_l in a private C locale; textToFloatDef wraps it with a fallback. floatToText rounds to
 * 15 significant digits with std::to_chars, then rebuilds fixed or scientific text with the
 * separator. unitValueToText first converts a base value into its unit.
 */
#include "engine/NumberText.h"

#include "engine/Conversion.h"

#include <QByteArray>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace quorvix {

namespace {

locale_t cLocale()
{
    // A private C locale, made once, keeps "." the decimal point for strtold_l under any process
    // locale.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

} // namespace

bool textToFloat(const QString &text, long double &value, QChar separator)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    QByteArray ascii;
    ascii.reserve(n + 2);

    // Only plain spaces are skipped, not tabs or other blanks.
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ascii.append(char(text.at(i++).unicode()));

    int digits = 0;
    bool seenSeparator = false;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (isAsciiDigit(c)) {
            ascii.append(char(c.unicode()));
            ++digits;
        } else if (c == separator && !seenSeparator) {
            ascii.append('.');
            seenSeparator = true;
        } else {
            break;
        }
    }
    // "-" or a lone separator has no digit and is rejected, while ".5" and "5." pass.
    if (digits == 0)
        return false;

    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        ascii.append('e');
        ++i;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            ascii.append(char(text.at(i++).unicode()));
        int exponentDigits = 0;
        for (; i < n && isAsciiDigit(text.at(i)); ++i, ++exponentDigits)
            ascii.append(char(text.at(i).unicode()));
        // "2e" or "2e+" rejects the whole text rather than reading 2.
        if (exponentDigits == 0)
            return false;
    }
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    // Any leftover character, such as the unit in "5 m", rejects the text.
    if (i != n)
        return false;

    const long double result = strtold_l(ascii.constData(), nullptr, cLocale());
    if (std::isinf(result))
        return false; // out of range for extended precision
    value = result;
    return true;
}

long double textToFloatDef(const QString &text, long double defaultValue, QChar separator)
{
    long double value = defaultValue;
    // The result is ignored: on failure value still holds defaultValue, since textToFloat leaves
    // it alone.
    textToFloat(text, value, separator);
    return value;
}

QString floatToText(long double value, QChar separator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0.0L)
        return QStringLiteral("0");

    // Round to 15 significant digits first; the notation is chosen on the
    // rounded value. to_chars never looks at the C library's locale, so the
    // digits come out the same whatever LC_NUMERIC says.
    char buffer[64];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const QByteArray formatted(buffer, written.ptr - buffer);
    const bool negative = formatted.startsWith('-');
    const qsizetype ePos = formatted.indexOf('e');
    QByteArray digits = formatted.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0));
    digits.replace(".", "");
    const int exponent = formatted.mid(ePos + 1).toInt();
    // For 123.456, digits "123456000000000" is trimmed to "123456", with exponent 2.
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);

    QString result;
    if (negative)
        result += QLatin1Char('-');
    // Fixed notation holds while the rounded magnitude is at least 1E-5 and below 1E+15.
    if (exponent < 15 && exponent >= -5) {
        if (exponent >= 0) {
            // For 1.5E3, digits "15" and exponent 3 are padded to "1500" with no fraction; 123.456
            // splits into "123" and "456".
            QByteArray whole = digits.left(exponent + 1);
            while (whole.size() < exponent + 1)
                whole.append('0');
            result += QString::fromLatin1(whole);
            const QByteArray fraction = digits.mid(exponent + 1);
            if (!fraction.isEmpty())
                result += separator + QString::fromLatin1(fraction);
        } else {
            // For 0.00012, exponent -4 and digits "12" give "0", the separator, three zeros and
            // "12".
            result += QLatin1Char('0') + QString(separator) +
                      QString(-exponent - 1, QLatin1Char('0')) + QString::fromLatin1(digits);
        }
    } else {
        // 1.5E20 gives "1.5E+20"; a single digit has no separator, as in "1E+20".
        result += QLatin1Char(digits.at(0));
        if (digits.size() > 1)
            result += separator + QString::fromLatin1(digits.mid(1));
        result += QLatin1Char('E');
        result += exponent < 0 ? QLatin1Char('-') : QLatin1Char('+');
        result += QString::number(std::abs(exponent));
    }
    return result;
}

QString unitValueToText(const Unit *unit, long double value, QChar separator)
{
    // With no unit, the value is written as it stands.
    if (!unit)
        return floatToText(value, separator);
    return floatToText(fromBase(unit, value), separator);
}

} // namespace quorvix
