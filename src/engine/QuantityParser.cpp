// Reading quantity text: numbers with fractions, unit abbreviations found in
// the text, and quantities of several parts such as "5 ft 3 in".
#include "engine/QuantityParser.h"

#include "engine/Catalogue.h"
#include "engine/Conversion.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"

#include <cmath>
#include <limits>

namespace quorvix {

namespace {

bool isNumberChar(QChar c)
{
    return isAsciiDigit(c) || c == QLatin1Char(',') || c == QLatin1Char('-') ||
           c == QLatin1Char('.') || c == QLatin1Char('E') || c == QLatin1Char('e');
}

// Trims blanks and control characters at both ends.
QString trimControls(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= ' ')
        ++start;
    while (end > start && text.at(end - 1).unicode() <= ' ')
        --end;
    return text.mid(start, end - start);
}

qsizetype skipNumberChars(const QString &text, qsizetype i)
{
    while (i < text.size() && isNumberChar(text.at(i)))
        ++i;
    return i;
}

// Length of the number at the start of text: leading blanks, the characters
// of a number, then a fraction ("3/4") and the blanks of a mixed number
// ("1 1/2").
qsizetype numberLength(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    const qsizetype start = i;
    i = skipNumberChars(text, i);
    if (i < n && text.at(i) == QLatin1Char(' ') &&
        containsAsciiDigit(QStringView(text).mid(start, i - start))) {
        qsizetype j = i;
        while (j < n && text.at(j) == QLatin1Char(' '))
            ++j;
        qsizetype k = j;
        while (k < n && isAsciiDigit(text.at(k)))
            ++k;
        if (k > j && k + 1 < n && text.at(k) == QLatin1Char('/') && isAsciiDigit(text.at(k + 1)))
            i = k;
    }
    if (i < n && text.at(i) == QLatin1Char('/'))
        i = skipNumberChars(text, i + 1);
    return i;
}

struct QuantityPart
{
    QString number;
    const Unit *unit = nullptr;
    QString rest;
};

// Cuts the first part off a quantity text: its number, the unit it names
// (or the unit passed in) and what follows. Every call consumes at least
// one character, so reading always moves forward.
QuantityPart splitQuantity(const QString &text, const Unit *unit)
{
    if (unit) {
        const Category::TextMatch match = unit->category()->findUnitInText(text);
        if (match.unit) {
            // "5 3 ft": a number followed by more than blanks before the
            // abbreviation is a part of its own, in the unit passed in.
            const qsizetype length = numberLength(match.before);
            if (containsAsciiDigit(QStringView(match.before).left(length)) &&
                !trimControls(match.before.mid(length)).isEmpty())
                return {match.before.left(length), unit, text.mid(length)};
            return {match.before, match.unit, match.after};
        }
    }
    const qsizetype length = numberLength(text);
    return {text.left(length), unit, text.mid(qMax<qsizetype>(length, 1), TextLimit::AfterNumber)};
}

// The base value of one number part in unit: the whole quantity for the
// first part, a difference (without the offset) for a later one.
long double evaluateNumber(const QString &text, const Unit *unit, bool firstPart, QChar separator)
{
    QString whole = text;
    long double fraction = 0.0L;
    const qsizetype slash = whole.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        const QString denominator = whole.mid(slash + 1, TextLimit::NumberPart);
        whole = whole.left(slash);
        qsizetype j = whole.size(); // 1-based position
        while (j > 1 && (isAsciiDigit(whole.at(j - 1)) || whole.at(j - 1) == QLatin1Char('.')))
            --j;
        const QString numerator = whole.mid(j - 1, TextLimit::NumberPart);
        whole = whole.left(qMax<qsizetype>(j - 1, 0));
        if (whole.isEmpty())
            whole = QStringLiteral("0");
        fraction = checkedDiv(textToFloatDef(numerator, 0.0L, separator),
                              textToFloatDef(denominator, 1.0L, separator));
    }
    // The sign of a mixed number applies to its fraction: -1 1/2 is -1.5.
    if (whole.trimmed().startsWith(QLatin1Char('-')))
        fraction = -fraction;

    long double wholeValue = 0.0L;
    const bool valid = textToFloat(whole, wholeValue, separator);
    if (!unit)
        return valid ? cancellingAdd(wholeValue, fraction) : 0.0L;

    try {
        const long double factor = unit->factor();
        const long double invalidDefault = checkedDiv(0.0L, factor); // fails for a zero factor
        const long double value = valid ? cancellingAdd(wholeValue, fraction) : invalidDefault;
        return firstPart ? toBase(unit, value) : checkedMul(factor, value);
    } catch (const EngineError &) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
}

} // namespace

long double parseNumber(const QString &text, const Unit *unit, QChar separator)
{
    return evaluateNumber(text, unit, true, separator);
}

Quantity parseQuantity(const QString &text, const Unit *defaultUnit, QChar separator)
{
    QuantityPart part = splitQuantity(text, defaultUnit);
    long double value = evaluateNumber(trimControls(part.number), part.unit, true, separator);
    const Unit *named = part.unit;

    // Every further part adds its number as a difference in its own unit, or
    // in the unit of the part before it; a part without digits adds nothing.
    // Differences of a reciprocal measure mean nothing: such a sum is NaN.
    const Unit *previous = part.unit;
    QString rest = part.rest;
    while (!rest.isEmpty()) {
        part = splitQuantity(rest, previous);
        if (containsAsciiDigit(part.number)) {
            const bool reciprocal =
                (named && named->isReciprocal()) || (part.unit && part.unit->isReciprocal());
            value = reciprocal ? std::numeric_limits<long double>::quiet_NaN()
                               : cancellingAdd(value, evaluateNumber(part.number, part.unit, false,
                                                                     separator));
        }
        previous = part.unit;
        rest = part.rest;
    }
    return {value, named};
}

} // namespace quorvix
