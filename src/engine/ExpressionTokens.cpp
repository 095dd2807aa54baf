// Cutting a unit expression into tokens. At each place a listed writing in
// the typed letter case is tried first, longest first, then an SI prefix
// before an SI unit, then a writing in another letter case; where the rest
// cannot be cut, the next choice is tried. A writing that holds operators
// itself ("m/s", "ft·lbf") is taken only where it means what the operators
// around it would make of its parts.
#include "engine/Catalogue.h"
#include "engine/NumberText.h"
#include "engine/QuantityText.h"
#include "engine/detail/ExpressionTokens.h"
#include "engine/detail/TextIndexing.h"
#include "engine/detail/UnitTextIndex.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <optional>

namespace quorvix {

namespace ExpressionTokens {

namespace {

using Kind = Token::Kind;

// Cuts at most this many times: a text that keeps failing is no expression.
constexpr int StepBudget = 4000;

struct Prefix
{
    const char16_t *symbol;
    int exponent;
};
// Two-letter "da" before "d".
constexpr Prefix Prefixes[] = {
    {u"Q", 30},  {u"R", 27},  {u"Y", 24},  {u"Z", 21},  {u"E", 18}, {u"P", 15}, {u"T", 12},
    {u"G", 9},   {u"M", 6},   {u"k", 3},   {u"h", 2},   {u"da", 1}, {u"d", -1}, {u"c", -2},
    {u"m", -3},  {u"µ", -6},  {u"μ", -6},  {u"u", -6},  {u"n", -9}, {u"p", -12}, {u"f", -15},
    {u"a", -18}, {u"z", -21}, {u"y", -24}, {u"r", -27}, {u"q", -30},
};

// The SI units that take a prefix, with the dimension that tells them
// from other units of the same symbol ("C" is the coulomb, not °C).
struct SiUnit
{
    const char16_t *symbol;
    const char16_t *dimension;
};
constexpr SiUnit SiUnits[] = {
    {u"m", u"L"},          {u"g", u"M"},          {u"s", u"T"},           {u"A", u"I"},
    {u"K", u"Θ"},          {u"mol", u"N"},        {u"cd", u"J"},          {u"rad", u"A"},
    {u"sr", u"A2"},        {u"Hz", u"T-1"},       {u"N", u"M L T-2"},     {u"Pa", u"M L-1 T-2"},
    {u"J", u"M L2 T-2"},   {u"W", u"M L2 T-3"},   {u"C", u"T I"},         {u"V", u"M L2 T-3 I-1"},
    {u"F", u"M-1 L-2 T4 I2"}, {u"Ω", u"M L2 T-3 I-2"}, {u"S", u"M-1 L-2 T3 I2"},
    {u"Wb", u"M L2 T-2 I-1"}, {u"T", u"M T-2 I-1"}, {u"H", u"M L2 T-2 I-2"}, {u"lm", u"J A2"},
    {u"lx", u"L-2 J A2"},  {u"Bq", u"T-1"},       {u"Gy", u"L2 T-2"},     {u"Sv", u"L2 T-2"},
    {u"kat", u"T-1 N"},    {u"l", u"L3"},         {u"L", u"L3"},          {u"t", u"M"},
    {u"eV", u"M L2 T-2"},  {u"Wh", u"M L2 T-2"},  {u"bit", u"B"},         {u"B", u"B"},
};

constexpr char16_t Superscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";

int superscriptDigit(QChar c)
{
    for (int d = 0; d < 10; ++d) {
        if (c.unicode() == Superscripts[d])
            return d;
    }
    return -1;
}

bool isMinus(QChar c)
{
    return c == QLatin1Char('-') || c.unicode() == 0x2212;
}

bool isTightSign(QChar c)
{
    return c.unicode() == 0x00B7 || c.unicode() == 0x22C5 || c.unicode() == 0x00D7;
}

// A writing with blanks, operators, digits or powers in it ("fl oz",
// "m/s²", "l/100km"), which its parts may read otherwise.
bool holdsOperators(QStringView writing)
{
    return std::any_of(writing.begin(), writing.end(), [](QChar c) {
        return QuantityText::isBlank(c) || isTightSign(c) || isAsciiDigit(c) ||
               superscriptDigit(c) >= 0 || c.unicode() == 0x207B ||
               QStringView(u"/*^()").contains(c);
    });
}

class Cutter
{
public:
    Cutter(const UnitTextIndex &index, const QString &text, const NumberFormat &numbers)
        : m_index(index), m_text(text), m_lower(TextIndexing::lowerSameLength(text)),
          m_numbers(numbers)
    {
    }

    Tokens cut(qsizetype start)
    {
        Tokens result;
        result.whole = cutFrom(start, result.tokens);
        result.tooLarge = m_tooLarge;
        if (!result.whole)
            result.tokens.clear();
        return result;
    }

private:
    bool cutFrom(qsizetype pos, std::vector<Token> &tokens);
    bool tryWord(qsizetype pos, std::vector<Token> &tokens);
    // A listed writing that covers whole words at a place.
    struct Writing
    {
        int length;
        const std::vector<int> *found;
        bool exact;      // some entry is in the typed letter case
        bool compound;   // it holds operators, digits or blanks
        bool reciprocal; // it names a reciprocal unit
    };
    bool tryWriting(qsizetype pos, const Writing &writing, std::vector<Token> &tokens);
    bool tryToken(const Token &token, std::vector<Token> &tokens);
    bool powerAt(qsizetype pos, Token &token) const;
    bool keywordAt(qsizetype pos, Token &token) const;
    bool prefixedAt(qsizetype pos, Token &token) const;
    bool fitsAround(qsizetype start, qsizetype end, const std::vector<Token> &tokens) const;

    bool afterFactor(const std::vector<Token> &tokens) const
    {
        return !tokens.empty() && (tokens.back().kind == Kind::Unit ||
                                   tokens.back().kind == Kind::Close ||
                                   tokens.back().kind == Kind::Squared ||
                                   tokens.back().kind == Kind::Cubed);
    }
    bool gluedAfterFactor(qsizetype pos, const std::vector<Token> &tokens) const
    {
        return afterFactor(tokens) && tokens.back().start + tokens.back().length == pos;
    }

    const UnitTextIndex &m_index;
    const QString &m_text;
    const QString m_lower;
    const NumberFormat &m_numbers;
    int m_steps = 0;
    bool m_tooLarge = false;
};

bool Cutter::tryToken(const Token &token, std::vector<Token> &tokens)
{
    tokens.push_back(token);
    if (cutFrom(token.start + token.length, tokens))
        return true;
    tokens.pop_back();
    return false;
}

// A power right after a unit or ")": "^2", "^-1", "**3", "²", "⁻¹", or
// bare digits ("km3", "s-2").
bool Cutter::powerAt(qsizetype pos, Token &token) const
{
    const qsizetype size = m_text.size();
    qsizetype i = pos;
    bool superscript = false;
    if (m_text.at(i) == QLatin1Char('^'))
        ++i;
    else if (m_text.mid(i, 2) == QLatin1String("**"))
        i += 2;
    else
        superscript = superscriptDigit(m_text.at(i)) >= 0 || m_text.at(i).unicode() == 0x207B;
    int sign = 1;
    if (i < size && (isMinus(m_text.at(i)) || m_text.at(i).unicode() == 0x207B)) {
        sign = -1;
        ++i;
    } else if (i < size && m_text.at(i) == QLatin1Char('+') && i > pos) {
        ++i;
    }
    int value = 0;
    const qsizetype digitsStart = i;
    while (i < size && i - digitsStart < 3) {
        const int d = superscript ? superscriptDigit(m_text.at(i))
                                  : (isAsciiDigit(m_text.at(i)) ? m_text.at(i).unicode() - '0' : -1);
        if (d < 0)
            break;
        value = value * 10 + d;
        ++i;
    }
    if (i == digitsStart || value == 0)
        return false;
    token.kind = Kind::Power;
    token.start = pos;
    token.length = i - pos;
    token.power = sign * value;
    return true;
}

bool Cutter::keywordAt(qsizetype pos, Token &token) const
{
    static const struct
    {
        QLatin1String word;
        Kind kind;
    } Keywords[] = {{QLatin1String("per"), Kind::Divide},      {QLatin1String("square"), Kind::Square},
                    {QLatin1String("cubic"), Kind::Cubic},     {QLatin1String("squared"), Kind::Squared},
                    {QLatin1String("cubed"), Kind::Cubed}};
    qsizetype end = pos;
    while (end < m_text.size() && QuantityText::isWordCharacter(m_text.at(end)))
        ++end;
    const QStringView word = QStringView(m_lower).mid(pos, end - pos);
    for (const auto &keyword : Keywords) {
        if (word == keyword.word) {
            token.kind = keyword.kind;
            token.start = pos;
            token.length = end - pos;
            return true;
        }
    }
    return false;
}

// An SI prefix before an SI unit, the whole word in its letter case.
bool Cutter::prefixedAt(qsizetype pos, Token &token) const
{
    qsizetype end = pos;
    while (end < m_text.size() && QuantityText::isWordCharacter(m_text.at(end)))
        ++end;
    const QStringView word = QStringView(m_text).mid(pos, end - pos);
    for (const Prefix &prefix : Prefixes) {
        const QStringView symbol(prefix.symbol);
        if (!word.startsWith(symbol) || word.size() == symbol.size())
            continue;
        const QStringView rest = word.mid(symbol.size());
        for (const SiUnit &si : SiUnits) {
            if (rest != QStringView(si.symbol))
                continue;
            const std::vector<int> *found = m_index.find(TextIndexing::lowerSameLength(rest.toString()));
            const std::optional<Dimension> dimension = Dimension::fromText(QStringView(si.dimension));
            for (std::size_t e = 0; found && e < found->size(); ++e) {
                const UnitTextIndex::Entry &entry = m_index.entry((*found)[e]);
                const Category *category = entry.unit->category();
                if (entry.writing == rest && entry.unit->isResolved() &&
                    category->dimension() == dimension && entry.unit->offset() == 0.0L) {
                    token.kind = Kind::Unit;
                    token.start = pos;
                    token.length = end - pos;
                    token.prefixed = entry.unit;
                    token.scale = std::pow(10.0L, prefix.exponent);
                    return true;
                }
            }
        }
    }
    return false;
}

// Whether a listed writing from start to end that holds operators of its
// own means here what its parts would: no power after it, and a quotient
// only where it ends a product that is no divisor ("m/s" in "m/s*kg", not
// in "kg/m/s" nor in "m/s kg").
bool Cutter::fitsAround(qsizetype start, qsizetype end, const std::vector<Token> &tokens) const
{
    const QStringView writing = QStringView(m_lower).mid(start, end - start);
    if (end < m_text.size()) {
        const QChar next = m_text.at(end);
        if (next == QLatin1Char('^') || isAsciiDigit(next) || superscriptDigit(next) >= 0 ||
            next.unicode() == 0x207B || m_text.mid(end, 2) == QLatin1String("**") ||
            (isMinus(next) && end + 1 < m_text.size() && isAsciiDigit(m_text.at(end + 1))))
            return false;
    }
    const bool quotient = writing.contains(QLatin1Char('/')) || writing.contains(QLatin1Char('*')) ||
                          writing.contains(QLatin1String(" per "));
    if (!quotient)
        return true;
    int depth = 0;
    for (auto t = tokens.rbegin(); t != tokens.rend(); ++t) {
        if (t->kind == Kind::Close)
            ++depth;
        else if (t->kind == Kind::Open && depth-- == 0)
            break;
        else if (depth == 0 && t->kind == Kind::Divide)
            return false;
        else if (depth == 0 && t->kind == Kind::Times)
            break;
    }
    qsizetype i = end;
    while (i < m_text.size() && QuantityText::isBlank(m_text.at(i)))
        ++i;
    if (i == m_text.size())
        return true;
    const QChar c = m_text.at(i);
    Token keyword;
    return c == QLatin1Char('/') || c == QLatin1Char('*') || c == QLatin1Char(')') ||
           (keywordAt(i, keyword) && keyword.kind == Kind::Divide);
}

// The unit texts at pos, each kind longest first: listed writings in the
// typed case without operators of their own, then those with operators,
// then an SI prefix before an SI unit, then writings in another case. A
// writing such as "kg·m" (the kilogram-force metre) is thus read by its
// parts where they make an expression. Each writing is looked up once.
bool Cutter::tryWord(qsizetype pos, std::vector<Token> &tokens)
{
    Token keyword;
    if (keywordAt(pos, keyword) && tryToken(keyword, tokens))
        return true;
    QVarLengthArray<Writing, 16> writings;
    for (const int length : m_index.lengthsBeginningWith(m_lower.at(pos))) {
        const qsizetype end = pos + length;
        if (end > m_text.size() ||
            (end < m_text.size() && QuantityText::isWordCharacter(m_text.at(end))))
            continue;
        const QStringView lower = QStringView(m_lower).mid(pos, length);
        const std::vector<int> *found = m_index.find(lower);
        if (!found)
            continue;
        const QStringView typed = QStringView(m_text).mid(pos, length);
        Writing writing{length, found, false, holdsOperators(lower), false};
        for (const int e : *found) {
            writing.exact = writing.exact || m_index.entry(e).writing == typed;
            writing.reciprocal = writing.reciprocal || m_index.entry(e).unit->isReciprocal();
        }
        writings.push_back(writing);
    }
    // A reciprocal unit ("l/100km") is one, so that the reading says it
    // cannot stand here rather than read its parts.
    for (const Writing &writing : writings) {
        if (writing.compound && writing.reciprocal && tryWriting(pos, writing, tokens))
            return true;
    }
    for (const bool exact : {true, false}) {
        for (const bool compound : {false, true}) {
            for (const Writing &writing : writings) {
                if (writing.exact == exact && writing.compound == compound &&
                    (!compound || fitsAround(pos, pos + writing.length, tokens)) &&
                    tryWriting(pos, writing, tokens))
                    return true;
            }
        }
        Token prefixed;
        if (exact && prefixedAt(pos, prefixed) && tryToken(prefixed, tokens))
            return true;
    }
    return false;
}

bool Cutter::tryWriting(qsizetype pos, const Writing &writing, std::vector<Token> &tokens)
{
    Token token;
    token.start = pos;
    token.length = writing.length;
    token.entries = writing.found;
    token.exactCase = writing.exact;
    return tryToken(token, tokens);
}

bool Cutter::cutFrom(qsizetype pos, std::vector<Token> &tokens)
{
    if (++m_steps > StepBudget)
        return false;
    const qsizetype blankFrom = pos;
    while (pos < m_text.size() && QuantityText::isBlank(m_text.at(pos)))
        ++pos;
    if (pos == m_text.size())
        return !tokens.empty();
    const QChar c = m_text.at(pos);
    Token token;
    token.start = pos;
    token.length = 1;
    Token power;
    if (pos == blankFrom && gluedAfterFactor(pos, tokens) && powerAt(pos, power))
        return tryToken(power, tokens);
    if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('/') ||
        isTightSign(c) || c == QLatin1Char('*')) {
        token.kind = c == QLatin1Char('(')   ? Kind::Open
                     : c == QLatin1Char(')') ? Kind::Close
                     : c == QLatin1Char('/') ? Kind::Divide
                     : c == QLatin1Char('*') ? Kind::Times
                                             : Kind::Tight;
        return tryToken(token, tokens);
    }
    const bool numberStart = isAsciiDigit(c) || c == m_numbers.decimal ||
                             c == QLatin1Char('.') || c == QLatin1Char(',');
    const NumberToken number = numberStart ? readNumber(m_text, pos, m_numbers) : NumberToken();
    if (number.length > 0) {
        m_tooLarge = m_tooLarge || number.tooLarge;
        token.kind = Kind::Number;
        token.length = number.length;
        token.number = number.value;
        return tryToken(token, tokens);
    }
    return tryWord(pos, tokens);
}

} // namespace

Tokens tokenize(const UnitTextIndex &index, const QString &text, qsizetype start,
                const NumberFormat &numbers)
{
    return Cutter(index, text, numbers).cut(start);
}

} // namespace ExpressionTokens

} // namespace quorvix
