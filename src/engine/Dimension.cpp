/*
 * Reads and writes dimensions as words of a symbol and an optional exponent, and combines them.
 * fromText adds each word's exponent to its symbol's slot, and text writes the nonzero slots in
 * Symbols order, so one dimension always has one writing.
 */
#include "engine/Dimension.h"

#include <QStringList>

namespace quorvix {

namespace {

int symbolIndex(QChar c)
{
    for (std::size_t i = 0; i < Dimension::Symbols.size(); ++i) {
        if (c.unicode() == Dimension::Symbols[i])
            return int(i);
    }
    return -1;
}

// "L", "L2", "L-1", "L^2", "L^-1": the symbol and its exponent.
bool readFactor(QStringView word, int &index, int &exponent)
{
    // The word is never empty here, since fromText splits with SkipEmptyParts; a first character
    // that is no symbol refuses the word.
    index = symbolIndex(word.at(0));
    if (index < 0)
        return false;
    QStringView rest = word.mid(1);
    if (rest.startsWith(QLatin1Char('^')))
        rest = rest.mid(1);
    if (rest.isEmpty()) {
        exponent = 1;
        return true;
    }
    bool ok = false;
    exponent = rest.toInt(&ok);
    // Any other trailing characters, an exponent of 0 or one outside -99..99 refuse the word; "L2"
    // gives 2 and "L-1" gives -1.
    return ok && exponent != 0 && qAbs(exponent) <= 99;
}

} // namespace

std::optional<Dimension> Dimension::fromText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    Dimension dimension;
    // "1" is the dimensionless quantity with every exponent zero, while empty text is no dimension
    // at all.
    if (trimmed == QLatin1String("1"))
        return dimension;
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const QStringView word : trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        int index = 0;
        int exponent = 0;
        if (!readFactor(word, index, exponent))
            return std::nullopt;
        // Repeated symbols add up, so "L L" and "L2" read the same.
        dimension.m_exponents[index] += exponent;
    }
    return dimension;
}

QString Dimension::text() const
{
    QStringList words;
    for (std::size_t i = 0; i < Symbols.size(); ++i) {
        const int exponent = m_exponents[i];
        if (exponent == 0)
            continue;
        QString word(QChar(Symbols[i]));
        if (exponent != 1)
            word += QString::number(exponent);
        words.append(word);
    }
    return words.isEmpty() ? QStringLiteral("1") : words.join(QLatin1Char(' '));
}

Dimension Dimension::times(const Dimension &other) const
{
    Dimension result = *this;
    for (std::size_t i = 0; i < Symbols.size(); ++i)
        result.m_exponents[i] += other.m_exponents[i];
    return result;
}

Dimension Dimension::power(int exponent) const
{
    Dimension result = *this;
    for (int &e : result.m_exponents)
        e *= exponent;
    return result;
}

} // namespace quorvix
