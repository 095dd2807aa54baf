// Reading numbers as people type them, under a number format.
#include "engine/NumberFormat.h"

#include "engine/NumberText.h"

#include <QByteArray>
#include <QLocale>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace quorvix {

namespace {

// One C locale, made on first use and never freed, so that strtold_l reads "." as the decimal
// point whatever the process's LC_NUMERIC says.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

bool digitAt(QStringView text, qsizetype i)
{
    return i < text.size() && isAsciiDigit(text.at(i));
}

// A thousands separator at i: followed by exactly three digits and then
// no further digit.
bool groupsAt(QStringView text, qsizetype i, QChar group)
{
    // "1,2345" is no group: four digits follow the comma. Under plain(), reading then stops before
    // the comma; with otherSeparatorAsDecimal the comma can still be read as a decimal point.
    return i < text.size() && text.at(i) == group && digitAt(text, i + 1) &&
           digitAt(text, i + 2) && digitAt(text, i + 3) && !digitAt(text, i + 4);
}

QChar otherOf(QChar separator)
{
    // Any separator but "," maps to ".", so a space or another character as decimal gets "," as
    // its partner.
    return separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

qsizetype appendDigits(QStringView text, qsizetype i, QByteArray &ascii)
{
    // Copies the run of ASCII digits from i into ascii and returns the index after it, or i
    // unchanged when no digit is there.
    while (digitAt(text, i))
        ascii.append(char(text.at(i++).unicode()));
    return i;
}

} // namespace

NumberFormat NumberFormat::plain()
{
    return {};
}

NumberFormat NumberFormat::ofLocale(const QLocale &locale)
{
    NumberFormat format;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // A locale whose decimal point is not a single character falls back to ".".
    format.decimal = decimal.size() == 1 ? decimal.at(0) : QLatin1Char('.');
    // A group separator equal to the decimal one could not be told apart from it, so the decimal's
    // partner is taken instead.
    format.group = group.size() == 1 && group.at(0) != format.decimal ? group.at(0)
                                                                      : otherOf(format.decimal);
    format.otherSeparatorAsDecimal = true;
    return format;
}

NumberFormat NumberFormat::typed(QChar decimal)
{
    NumberFormat format;
    format.decimal = decimal;
    format.group = otherOf(decimal);
    format.otherSeparatorAsDecimal = true;
    return format;
}

NumberToken readNumber(QStringView text, qsizetype start, const NumberFormat &format)
{
    QByteArray ascii;
    qsizetype i = appendDigits(text, start, ascii);
    // False for text such as ".5", where the number starts at the separator.
    const bool wholeDigits = i > start;
    bool grouped = false;
    // Groups follow only one to three leading digits: "1234,567" takes no group.
    if (wholeDigits && i - start <= 3) {
        // Thousands are grouped by the locale's separator or, as the SI
        // writes them, by a space: one kind throughout a number.
        QChar group = format.group;
        // A space kind found grouping at i is used for the whole number. "1 234 567" reads as
        // 1234567, but "1 234,567" stops after "1 234", since a mixed kind ends the groups.
        for (const QChar space : {QChar(u' '), QChar(0x00A0), QChar(0x202F), QChar(0x2009)}) {
            if (groupsAt(text, i, space))
                group = space;
        }
        while (groupsAt(text, i, group)) {
            i = appendDigits(text, i + 1, ascii);
            grouped = true;
        }
    }
    // The decimal separator; the other of "." and "," stands for it where
    // it groups nothing ("1.5" under a comma locale).
    const QChar other = otherOf(format.decimal);
    const bool decimalHere = i < text.size() && text.at(i) == format.decimal;
    // Under a comma locale, "1.5" has no group of three after the point, so it reads as 1.5.
    // "1.500" was taken as a group above and reads as 1500; once grouped, the other separator is
    // never a decimal.
    const bool otherHere = format.otherSeparatorAsDecimal && !grouped && i < text.size() &&
                           text.at(i) == other && !groupsAt(text, i, format.group);
    // A separator needs a digit on at least one side: "5." reads as 5 and ".5" as 0.5.
    if ((decimalHere || otherHere) && (wholeDigits || digitAt(text, i + 1))) {
        ascii.append('.');
        i = appendDigits(text, i + 1, ascii);
    }
    // Length 0 tells the caller that no number starts here.
    if (ascii.isEmpty() || ascii == ".")
        return {};
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (j < text.size() && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            exponent.append(char(text.at(j++).unicode()));
        // The exponent counts only with digits after "e" and its sign, so "2e" and "2e+" end
        // before the "e".
        if (digitAt(text, j)) {
            i = appendDigits(text, j, exponent);
            ascii.append(exponent);
        }
    }
    NumberToken token;
    token.length = i - start;
    token.value = strtold_l(ascii.constData(), nullptr, cLocale());
    // An overflowing number comes back from strtold_l as infinity; length still covers all its
    // characters.
    token.tooLarge = std::isinf(token.value);
    return token;
}

} // namespace quorvix
