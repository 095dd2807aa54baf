// Cutting quantity text into parts. The cut tries the longer unit text
// first and falls back to shorter ones, so the reading with the longer
// unit wins wherever the rest of the text still reads; a place from which
// the rest cannot be read is remembered, so each place is tried once.
#include "engine/QuantityText.h"

#include "engine/detail/TextIndexing.h"
#include "engine/detail/UnitTextIndex.h"

namespace quorvix {

namespace QuantityText {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c.unicode() == 0x00A0 ||
           c.unicode() == 0x202F || c.unicode() == 0x2009;
}

bool isWordCharacter(QChar c)
{
    return c.isLetter() || c.isMark() || c.isSurrogate();
}

namespace {

bool isMinus(QChar c)
{
    return c == QLatin1Char('-') || c.unicode() == 0x2212;
}

class Cutter
{
public:
    Cutter(const QString &text, const NumberFormat &format, const UnitTextIndex &index)
        : m_text(text), m_lower(TextIndexing::lowerSameLength(text)), m_format(format),
          m_index(index), m_failed(std::size_t(text.size()) + 1, false)
    {
    }

    Cut cut()
    {
        Cut result;
        result.whole = readFrom(0, true, result.parts);
        if (!result.whole)
            result.parts.clear();
        result.stuckAt = m_furthest;
        result.tooLarge = m_tooLarge;
        return result;
    }

private:
    qsizetype skipBlanks(qsizetype i) const
    {
        while (i < m_text.size() && isBlank(m_text.at(i)))
            ++i;
        return i;
    }

    bool joinerWordAt(qsizetype i) const
    {
        const QStringView word = QStringView(m_lower).mid(i, 3);
        return (word == QLatin1String("and") || word == QLatin1String("und")) &&
               (i + 3 == m_text.size() || isBlank(m_text.at(i + 3)));
    }

    bool readFrom(qsizetype pos, bool first, std::vector<Part> &parts);
    qsizetype readNumberPart(qsizetype pos, Part &part);
    bool tryUnits(qsizetype at, const Part &part, std::vector<Part> &parts);

    const QString &m_text;
    const QString m_lower;
    const NumberFormat &m_format;
    const UnitTextIndex &m_index;
    std::vector<bool> m_failed;
    qsizetype m_furthest = 0;
    bool m_tooLarge = false;
};

// The number of a part at pos, with its fraction ("3/4") or as a mixed
// number ("1 1/2"); the end of what was read (pos when no number starts).
qsizetype Cutter::readNumberPart(qsizetype pos, Part &part)
{
    const QStringView text(m_text);
    const NumberToken whole = readNumber(text, pos, m_format);
    if (whole.length == 0)
        return pos;
    m_tooLarge = m_tooLarge || whole.tooLarge;
    part.hasNumber = true;
    part.whole = whole.value;
    qsizetype end = pos + whole.length;
    const auto fractionAt = [&](qsizetype at, long double &numerator) {
        const NumberToken top = readNumber(text, at, m_format);
        const qsizetype slash = at + top.length;
        // "3/8", or "3|8" as some converters write a fraction.
        if (top.length == 0 || slash >= text.size() ||
            (text.at(slash) != QLatin1Char('/') && text.at(slash) != QLatin1Char('|')))
            return qsizetype(-1);
        const NumberToken bottom = readNumber(text, slash + 1, m_format);
        if (bottom.length == 0)
            return qsizetype(-1);
        numerator = top.value;
        part.denominator = bottom.value;
        m_tooLarge = m_tooLarge || top.tooLarge || bottom.tooLarge;
        return slash + 1 + bottom.length;
    };
    long double numerator = 0;
    if (const qsizetype fractionEnd = fractionAt(pos, numerator); fractionEnd > 0) {
        part.whole = 0;
        part.hasFraction = true;
        part.numerator = numerator;
        return fractionEnd;
    }
    const qsizetype next = skipBlanks(end);
    if (next > end) {
        if (const qsizetype mixedEnd = fractionAt(next, numerator); mixedEnd > 0) {
            part.hasFraction = true;
            part.numerator = numerator;
            return mixedEnd;
        }
    }
    return end;
}

// Every unit text that covers whole words at `at`, longest first, each
// followed by the reading of the rest.
bool Cutter::tryUnits(qsizetype at, const Part &part, std::vector<Part> &parts)
{
    if (at >= m_text.size())
        return false;
    for (const int length : m_index.lengthsBeginningWith(m_lower.at(at))) {
        const qsizetype end = at + length;
        if (end > m_text.size() || (end < m_text.size() && isWordCharacter(m_text.at(end))))
            continue;
        if (!m_index.find(QStringView(m_lower).mid(at, length)))
            continue;
        Part withUnit = part;
        withUnit.unitStart = at;
        withUnit.unitLength = length;
        parts.push_back(withUnit);
        if (readFrom(end, false, parts))
            return true;
        parts.pop_back();
    }
    return false;
}

bool Cutter::readFrom(qsizetype pos, bool first, std::vector<Part> &parts)
{
    pos = skipBlanks(pos);
    if (pos == m_text.size())
        return !first;
    if (!first && m_failed[std::size_t(pos)])
        return false;
    Part part;
    qsizetype p = pos;
    const QChar c = m_text.at(p);
    if (c == QLatin1Char('+') || isMinus(c)) {
        part.sign = isMinus(c) ? -1 : 1;
        p = skipBlanks(p + 1);
    } else if (!first && joinerWordAt(p)) {
        p = skipBlanks(p + 3);
    }
    if (p < m_text.size()) {
        const qsizetype numberEnd = readNumberPart(p, part);
        const qsizetype unitAt = skipBlanks(numberEnd);
        if (tryUnits(unitAt, part, parts))
            return true;
        // A number without a unit ends at a blank, a joining sign or the end.
        if (part.hasNumber &&
            (numberEnd == m_text.size() || isBlank(m_text.at(numberEnd)) ||
             m_text.at(numberEnd) == QLatin1Char('+') || isMinus(m_text.at(numberEnd)))) {
            parts.push_back(part);
            if (readFrom(numberEnd, false, parts))
                return true;
            parts.pop_back();
        }
        m_furthest = qMax(m_furthest, part.hasNumber ? unitAt : p);
    } else {
        m_furthest = qMax(m_furthest, p);
    }
    if (!first)
        m_failed[std::size_t(pos)] = true;
    return false;
}

} // namespace

Cut cutQuantity(const QString &text, const NumberFormat &format, const UnitTextIndex &index)
{
    return Cutter(text, format, index).cut();
}

} // namespace QuantityText

} // namespace quorvix
