// Reading quantity text: numbers with fractions, unit abbreviations found in
// the text, and quantities of several parts such as "5 ft 3 in".
#include "UnitClasses.h"

#include <cmath>
#include <limits>

namespace {

constexpr int NoMatch = 1000;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isNumberChar(QChar c)
{
    return isDigit(c) || c == QLatin1Char(',') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
           c == QLatin1Char('E') || c == QLatin1Char('e');
}

bool containsDigit(QStringView text)
{
    for (QChar c : text) {
        if (isDigit(c))
            return true;
    }
    return false;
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
        containsDigit(QStringView(text).mid(start, i - start))) {
        qsizetype j = i;
        while (j < n && text.at(j) == QLatin1Char(' '))
            ++j;
        qsizetype k = j;
        while (k < n && isDigit(text.at(k)))
            ++k;
        if (k > j && k + 1 < n && text.at(k) == QLatin1Char('/') && isDigit(text.at(k + 1)))
            i = k;
    }
    if (i < n && text.at(i) == QLatin1Char('/'))
        i = skipNumberChars(text, i + 1);
    return i;
}

struct QuantityPart
{
    QString Number;
    TUnit *Unit = nullptr;
    QString Rest;
};

// Cuts the first part off a quantity text: its number, the unit it names
// (or the unit passed in) and what follows. Every call consumes at least
// one character, so reading always moves forward.
QuantityPart SplitQuantity(const QString &text, TUnit *unit)
{
    if (unit) {
        const TUnitClass::TextMatch match = unit->Owner->FindUnitInText(text);
        if (match.Unit) {
            // "5 3 ft": a number followed by more than blanks before the
            // abbreviation is a part of its own, in the unit passed in.
            const qsizetype length = numberLength(match.Before);
            if (containsDigit(QStringView(match.Before).left(length)) &&
                !trimControls(match.Before.mid(length)).isEmpty())
                return {match.Before.left(length), unit, text.mid(length)};
            return {match.Before, match.Unit, match.After};
        }
    }
    const qsizetype length = numberLength(text);
    return {text.left(length), unit, text.mid(qMax<qsizetype>(length, 1), 500)};
}

long double evaluateNumber(const QString &text, TUnit *unit, bool withOffset)
{
    QString whole = text;
    long double fraction = 0.0L;
    const qsizetype slash = whole.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        const QString denominator = whole.mid(slash + 1, 255);
        whole = whole.left(slash);
        qsizetype j = whole.size(); // 1-based position
        while (j > 1 && (isDigit(whole.at(j - 1)) || whole.at(j - 1) == QLatin1Char('.')))
            --j;
        const QString numerator = whole.mid(j - 1, 255);
        whole = whole.left(qMax<qsizetype>(j - 1, 0));
        if (whole.isEmpty())
            whole = QStringLiteral("0");
        fraction = CheckedDiv(TextToFloatDef(numerator, 0.0L), TextToFloatDef(denominator, 1.0L));
    }
    // The sign of a mixed number applies to its fraction: -1 1/2 is -1.5.
    if (whole.trimmed().startsWith(QLatin1Char('-')))
        fraction = -fraction;

    long double wholeValue = 0.0L;
    const bool valid = TextToFloat(whole, wholeValue);
    if (!unit)
        return valid ? CheckedAdd(wholeValue, fraction) : 0.0L;

    try {
        const long double factor = unit->GetFactor();
        const long double invalidDefault = CheckedDiv(0.0L, factor); // fails for a zero factor
        const long double value = valid ? CheckedAdd(wholeValue, fraction) : invalidDefault;
        const long double offset = withOffset ? unit->GetOffset() : 0.0L;
        return CheckedMul(unit->GetFactor(), CheckedAdd(value, offset));
    } catch (const EngineError &) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
}

} // namespace

long double ParseNumber(const QString &text, TUnit *unit)
{
    return evaluateNumber(text, unit, true);
}

long double ParseQuantity(const TUnitClasses *, const QString &text, TUnit *&unit)
{
    QuantityPart part = SplitQuantity(text, unit);
    long double value = evaluateNumber(trimControls(part.Number), part.Unit, true);
    unit = part.Unit;

    // Every further part adds its number as a difference in its own unit, or
    // in the unit of the part before it; a part without digits adds nothing.
    TUnit *previous = part.Unit;
    QString rest = part.Rest;
    while (!rest.isEmpty()) {
        part = SplitQuantity(rest, previous);
        if (containsDigit(part.Number))
            value = CheckedAdd(value, evaluateNumber(part.Number, part.Unit, false));
        previous = part.Unit;
        rest = part.Rest;
    }
    return value;
}

namespace {

// 1-based position of needle in text, 0 when absent. Abbreviations and
// quantity texts are short, so a first-character scan beats a general search.
int positionOf(QStringView text, QStringView needle)
{
    const qsizetype n = text.size();
    const qsizetype m = needle.size();
    if (m == 0 || m > n)
        return 0;
    const QChar *t = text.data();
    const QChar *p = needle.data();
    const QChar first = p[0];
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (t[i] != first)
            continue;
        qsizetype k = 1;
        while (k < m && t[i + k] == p[k])
            ++k;
        if (k == m)
            return int(i) + 1;
    }
    return 0;
}

struct MatchPosition
{
    int Pos = NoMatch;
    int Len = 0;
};

// The abbreviation match rule: first position, then longest, then the one
// that occurs in the text in its exact case. Returns true when one of the
// unit's abbreviations beats the running best, which it then updates.
bool matchAbbreviation(const TUnitClass::AbbreviationEntry &abbreviation, const QString &text,
                       const QString &lowerText, MatchPosition &best)
{
    const int length = int(abbreviation.Text.size());
    const int position = positionOf(lowerText, abbreviation.Lower);
    if (position == 0 || position > best.Pos)
        return false;
    bool wins = position < best.Pos || length > best.Len;
    if (!wins && length == best.Len)
        wins = positionOf(text, abbreviation.Text) > 0;
    if (!wins)
        return false;
    best.Pos = position;
    best.Len = length;
    return true;
}

// The texts before and after a match. The character after the abbreviation
// (normally the blank before the next part) is skipped, but a digit starts
// the next part.
void cutAround(const QString &text, int position, int length, QString &before, QString &after)
{
    before = text.left(position - 1);
    qsizetype next = position - 1 + length;
    if (next < text.size() && !isDigit(text.at(next)))
        ++next;
    after = text.mid(next, 1000);
}

} // namespace

TUnitClass::TextMatch TUnitClass::FindUnitInText(const QString &text) const
{
    const QString lower = LowerForMatching(text);
    const quint64 mask = CharacterMask(lower);
    TextMatch match;
    MatchPosition best;
    for (const AbbreviationEntry &entry : Abbreviations()) {
        if (entry.CharMask & ~mask)
            continue; // a character of the abbreviation is not in the text
        if (entry.Unit->Resolved && matchAbbreviation(entry, text, lower, best))
            match.Unit = entry.Unit;
    }
    if (match.Unit) {
        match.Pos = best.Pos;
        match.Len = best.Len;
        cutAround(text, best.Pos, best.Len, match.Before, match.After);
    }
    return match;
}

void TUnit::MatchInText(const QString &text, const QString &lowerText, TUnit *&bestUnit,
                        int &bestPos, int &bestLen, QString &before, QString &after)
{
    MatchPosition best{bestPos, bestLen};
    bool won = false;
    for (int i = 0; i < Abbreviations.count(); ++i) {
        const QString &abbreviation = Abbreviations.GetItem(i).Text;
        const QString lower = LowerForMatching(abbreviation);
        won |= matchAbbreviation({CharacterMask(lower), lower, abbreviation, this}, text, lowerText,
                                 best);
    }
    if (!won)
        return;
    bestUnit = this;
    bestPos = best.Pos;
    bestLen = best.Len;
    cutAround(text, bestPos, bestLen, before, after);
}

QVector<TUnit *> FindUnitsInAllClasses(const TUnitClasses &catalogue, const QString &text)
{
    const QString lower = LowerForMatching(text);
    const quint64 mask = CharacterMask(lower);
    MatchPosition best;
    QVector<TUnit *> candidates;
    // Each unit's own best match, then the unit competes with the others.
    auto compete = [&](TUnit *unit, const MatchPosition &match) {
        if (match.Pos < best.Pos || (match.Pos == best.Pos && match.Len > best.Len)) {
            candidates.clear();
            best = match;
        }
        if (match.Pos < NoMatch && match.Pos == best.Pos && match.Len == best.Len)
            candidates.append(unit);
    };
    for (int c = 0; c < catalogue.count(); ++c) {
        TUnit *unit = nullptr;
        MatchPosition match;
        for (const TUnitClass::AbbreviationEntry &entry :
             catalogue.GetUnitClass(c)->Abbreviations()) {
            if (entry.Unit != unit) {
                if (unit)
                    compete(unit, match);
                unit = entry.Unit;
                match = MatchPosition();
            }
            if (unit->Resolved && !(entry.CharMask & ~mask))
                matchAbbreviation(entry, text, lower, match);
        }
        if (unit)
            compete(unit, match);
    }
    return candidates;
}
