// Working out unit expressions: the tokens of ExpressionTokens read by a
// small recursive descent, each unit as its coherent factor and dimension.
#include "engine/UnitExpression.h"

#include "engine/Catalogue.h"
#include "engine/Conversion.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/QuantityReader.h"
#include "engine/QuantityText.h"
#include "engine/detail/ExpressionTokens.h"
#include "engine/detail/UnitTextIndex.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace quorvix {

using ExpressionTokens::Token;
using Kind = Token::Kind;

namespace {

// The largest power an expression takes, as a dimension's exponents.
constexpr int MaxPower = 99;

// Ends the reading of an expression: a problem to tell, or a choice.
struct Stop
{
    // Each throw here sets either status Problem with problem, or status Choice with unitText, and
    // leaves candidates empty; readFrom looks the candidates up after catching.
    ExpressionReading::Status status;
    QString problem;
    QString unitText;
    QVector<const Unit *> candidates;
};

// Makes the same four checks as unusableText: it is true exactly when unusableText gives an empty
// text.
bool usable(const Unit *unit)
{
    return unit->isResolved() && !unit->isReciprocal() && unit->offset() == 0.0L &&
           unit->category()->dimension();
}

// Why a unit cannot stand in an expression; empty when it can.
QString unusableText(const Unit *unit, const QString &typed)
{
    // The checks run in the same order as in usable, so the first one that fails names the reason.
    if (!unit->isResolved())
        return noValueText(unit);
    if (unit->isReciprocal())
        return QStringLiteral("%1 is a reciprocal unit: it cannot stand in a unit expression")
            .arg(typed);
    if (unit->offset() != 0.0L)
        return QStringLiteral("%1 has an offset: it cannot stand in a unit expression").arg(typed);
    if (!unit->category()->dimension())
        return QStringLiteral("%1 (%2) has no dimension: it cannot stand in a unit expression")
            .arg(typed, unit->category()->name());
    return QString();
}

// The unit's factor is counted in its category's base units; times the dimension factor it gives
// coherent SI units. scale carries an SI prefix's multiplier and is 1 for a bare unit. For
// example, factor 0.001 with dimension factor 1 and scale 1000 gives 1. The category's dimension
// is dereferenced, so it must be set.
UnitExpression valueOf(const Unit *unit, long double scale)
{
    const Category *category = unit->category();
    return {checkedMul(checkedMul(unit->factor(), category->dimensionFactor()), scale),
            *category->dimension()};
}

// Equal dimensions, and factors within a relative 1e-12 of the larger one: 1 and 1 + 1e-13 match,
// and two zero factors match because 0 <= 0.
bool sameValue(const UnitExpression &a, const UnitExpression &b)
{
    return a.dimension == b.dimension &&
           std::fabs(a.factor - b.factor) <= 1e-12L * std::max(std::fabs(a.factor), std::fabs(b.factor));
}

// An overflow raised by checkedMul or checkedDiv here reaches readFrom's catch of EngineError and
// becomes a Problem reading.
UnitExpression product(const UnitExpression &a, const UnitExpression &b)
{
    return {checkedMul(a.factor, b.factor), a.dimension.times(b.dimension)};
}

UnitExpression quotient(const UnitExpression &a, const UnitExpression &b)
{
    return {checkedDiv(a.factor, b.factor), a.dimension.times(b.dimension.power(-1))};
}

// The factor is multiplied out |power| times, which factor keeps to at most MaxPower, and is
// inverted afterwards for a negative power. For km with factor 1000 and power -2: 1000, then 1e6,
// then 1/1e6 = 1e-6.
UnitExpression raised(const UnitExpression &a, int power)
{
    long double factor = 1.0L;
    for (int i = 0; i < std::abs(power); ++i)
        factor = checkedMul(factor, a.factor);
    if (power < 0)
        factor = checkedDiv(1.0L, factor);
    return {factor, a.dimension.power(power)};
}

// A recursive descent through expression, term, factor and primary that share the cursor m_at. The
// parser holds references to the text, the tokens and the context, so it must not outlive them.
class Parser
{
public:
    Parser(const UnitTextIndex &index, const QString &text, const std::vector<Token> &tokens,
           const ReadContext &context)
        : m_index(index), m_text(text), m_tokens(tokens), m_context(context)
    {
    }

    // The whole expression; false when the tokens make none. It begins
    // with a unit, "(", "/", "per", "square" or "cubic": a number there
    // belongs to the quantity ("1.5.3 m" is no 1.5 × 0.3 m).
    bool parse(UnitExpression &result)
    {
        // A leading number, a failed parse, or tokens left over after the expression all make the
        // text no expression.
        if (at(Kind::Number) || !expression(result) || m_at != m_tokens.size())
            return false;
        // At least one unit is needed: "(100)" parses, but it names no unit.
        return m_units > 0;
    }

private:
    bool at(Kind kind) const { return m_at < m_tokens.size() && m_tokens[m_at].kind == kind; }
    // Number is included so that term can see a factor starting and still refuse a number after
    // the first factor.
    bool startsFactor() const
    {
        return at(Kind::Unit) || at(Kind::Number) || at(Kind::Open) || at(Kind::Square) ||
               at(Kind::Cubic);
    }
    bool expression(UnitExpression &result);
    bool term(UnitExpression &result);
    bool factor(UnitExpression &result);
    bool primary(UnitExpression &result);
    UnitExpression unitValue(const Token &token);

    const UnitTextIndex &m_index;
    const QString &m_text;
    const std::vector<Token> &m_tokens;
    const ReadContext &m_context;
    // Index of the next token to read; each method advances it past what it consumes.
    std::size_t m_at = 0;
    // Counts the units read by primary, so that parse can reject an expression made of numbers
    // only.
    int m_units = 0;
};

// Terms joined by "*", "/" and "per", left to right; a leading "/" or
// "per" divides one ("/min", "per second").
bool Parser::expression(UnitExpression &result)
{
    // The result starts as factor 1 with the default Dimension(), the same dimension primary gives
    // a number; a leading "/" then divides it, so "/min" is 1/min.
    result = UnitExpression();
    bool first = true;
    while (true) {
        Kind op = Kind::Times;
        // Before the first term, only a Divide is read as an operator; otherwise Times is implied,
        // and the first term multiplies into 1.
        if (!first || at(Kind::Divide)) {
            // This is only reached after a term, so it returns true; "(" or the end of the tokens
            // is then checked by the caller.
            if (!at(Kind::Times) && !at(Kind::Divide))
                return !first;
            op = m_tokens[m_at++].kind;
        }
        UnitExpression next;
        if (!term(next))
            return false;
        // Left to right at one level: "kg/m*s" becomes ((1·kg)/m)·s.
        result = op == Kind::Divide ? quotient(result, next) : product(result, next);
        first = false;
    }
}

// Factors side by side, or joined by "·": one product. A number stands
// only first ("kWh/100 km"; "ft 3 kg" is no expression).
bool Parser::term(UnitExpression &result)
{
    if (!factor(result))
        return false;
    while (true) {
        // After "·" a factor must follow, so "kg·" and "kg·3" fail; without "·", a missing factor
        // just ends the term.
        const bool tight = at(Kind::Tight);
        if (tight)
            ++m_at;
        // Stopping at a number makes "ft 3 kg" fail later: expression finds no operator and
        // returns, and parse sees tokens left over.
        if (!startsFactor() || at(Kind::Number))
            return !tight;
        UnitExpression next;
        if (!factor(next))
            return false;
        result = product(result, next);
    }
}

bool Parser::factor(UnitExpression &result)
{
    // "square" or "cubic" sets the starting power, and each postfix power multiplies it: "square
    // m²" gives 2 × 2 = 4.
    int power = 1;
    if (at(Kind::Square) || at(Kind::Cubic))
        power = m_tokens[m_at++].kind == Kind::Square ? 2 : 3;
    if (!primary(result))
        return false;
    while (at(Kind::Power) || at(Kind::Squared) || at(Kind::Cubed)) {
        const Token &token = m_tokens[m_at++];
        power *= token.kind == Kind::Power ? token.power : token.kind == Kind::Squared ? 2 : 3;
        // The cap is checked after every multiplication. Exceeding it makes the text no expression
        // rather than a Problem, and it bounds raised's loop.
        if (std::abs(power) > MaxPower)
            return false;
    }
    // With power 1 the primary's value is kept exactly as read.
    if (power != 1)
        result = raised(result, power);
    return true;
}

bool Parser::primary(UnitExpression &result)
{
    if (at(Kind::Open)) {
        ++m_at;
        // An empty "()" fails, because primary inside it finds no factor.
        if (!expression(result) || !at(Kind::Close))
            return false;
        ++m_at;
        return true;
    }
    if (at(Kind::Number)) {
        // A number is a factor with the default dimension and is not counted in m_units, so
        // "kWh/100 km" divides by 100 km.
        result = {m_tokens[m_at++].number, Dimension()};
        return true;
    }
    if (!at(Kind::Unit))
        return false;
    result = unitValue(m_tokens[m_at++]);
    ++m_units;
    return true;
}

// The unit a unit text names here: the units after the preferences of the
// quantity reader (letter case, a chosen unit, language, a value) that
// can stand in an expression; units of one value are one.
UnitExpression Parser::unitValue(const Token &token)
{
    // A prefixed token already carries its unit and scale from the tokenizer, so it skips the
    // preference filters below.
    if (token.prefixed)
        return valueOf(token.prefixed, token.scale);
    const QStringView typed = QStringView(m_text).mid(token.start, token.length);
    QVarLengthArray<const UnitTextIndex::Entry *, 8> entries;
    for (const int e : *token.entries) {
        // With exactCase set, only entries written exactly as typed are kept; otherwise every
        // entry for the text stays.
        if (!token.exactCase || m_index.entry(e).writing == typed)
            entries.append(&m_index.entry(e));
    }
    // Narrows the entries only when at least one passes, so the list never empties: each filter is
    // a preference, not a requirement.
    const auto keepWhereAny = [&](auto predicate) {
        if (std::none_of(entries.cbegin(), entries.cend(), predicate))
            return;
        QVarLengthArray<const UnitTextIndex::Entry *, 8> kept;
        for (const UnitTextIndex::Entry *entry : std::as_const(entries)) {
            if (predicate(entry))
                kept.append(entry);
        }
        entries = kept;
    };
    // Filters in order: first the chosen unit, then entries with no language or the context's
    // language, then usable units.
    keepWhereAny([&](const UnitTextIndex::Entry *e) { return e->unit == m_context.chosen; });
    keepWhereAny([&](const UnitTextIndex::Entry *e) {
        return e->lang.isEmpty() || e->lang == m_context.language;
    });
    keepWhereAny([](const UnitTextIndex::Entry *e) { return usable(e->unit); });
    // When no entry is usable, the last filter kept them all, and the first one's reason is told
    // as a Problem.
    if (!usable(entries.first()->unit))
        throw Stop{ExpressionReading::Status::Problem,
                   unusableText(entries.first()->unit, typed.toString()), {}, {}};
    const UnitExpression value = valueOf(entries.first()->unit, 1.0L);
    // Because the first entry is usable, every entry left is usable. Different units with the same
    // coherent value are accepted with the first one's value; different values make a Choice.
    for (const UnitTextIndex::Entry *entry : std::as_const(entries)) {
        if (entry->unit != entries.first()->unit && !sameValue(valueOf(entry->unit, 1.0L), value))
            throw Stop{ExpressionReading::Status::Choice, {}, typed.toString(), {}};
    }
    return value;
}

// The number that starts a quantity, with its sign and fraction ("-3",
// "3/4", "1 1/2"); the place after it.
qsizetype leadingNumber(const QString &text, const NumberFormat &numbers, long double &value,
                        bool &tooLarge)
{
    // Blanks are skipped before the sign, and '-', U+2212 and '+' are accepted as signs. With no
    // digits, value stays ±1 and the place after the sign is returned, so "-m" reads as -1 m.
    qsizetype i = 0;
    while (i < text.size() && QuantityText::isBlank(text.at(i)))
        ++i;
    long double sign = 1.0L;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i).unicode() == 0x2212 ||
                            text.at(i) == QLatin1Char('+'))) {
        sign = text.at(i) == QLatin1Char('+') ? 1.0L : -1.0L;
        ++i;
    }
    const NumberToken whole = readNumber(text, i, numbers);
    value = sign;
    if (whole.length == 0)
        return i;
    tooLarge = whole.tooLarge;
    qsizetype end = i + whole.length;
    // A numerator, a '/' right after it with no blank, and a denominator; otherwise -1. For "3/h"
    // no denominator reads, so 3 stays whole and "/h" is left for the expression.
    const auto fractionAt = [&](qsizetype at, long double &fraction) {
        const NumberToken top = readNumber(text, at, numbers);
        const qsizetype slash = at + top.length;
        if (top.length == 0 || slash >= text.size() || text.at(slash) != QLatin1Char('/'))
            return qsizetype(-1);
        const NumberToken bottom = readNumber(text, slash + 1, numbers);
        if (bottom.length == 0)
            return qsizetype(-1);
        fraction = checkedDiv(top.value, bottom.value);
        return slash + 1 + bottom.length;
    };
    long double fraction = 0.0L;
    // A fraction is tried before the whole number: "3/4" gives 0.75. A successful end is always
    // past the slash, so it is above 0.
    if (const qsizetype fractionEnd = fractionAt(i, fraction); fractionEnd > 0) {
        value = sign * fraction;
        return fractionEnd;
    }
    value = sign * whole.value;
    qsizetype next = end;
    while (next < text.size() && QuantityText::isBlank(text.at(next)))
        ++next;
    // A mixed number needs at least one blank between its parts: "-1 1/2" gives -(1 + 0.5) = -1.5,
    // with the sign applied to the sum.
    if (next > end) {
        if (const qsizetype mixedEnd = fractionAt(next, fraction); mixedEnd > 0) {
            value = sign * cancellingAdd(whole.value, fraction);
            return mixedEnd;
        }
    }
    // The blanks after the whole number are left for the tokenizer.
    return end;
}

ExpressionReading readFrom(const Catalogue &catalogue, const QString &text, qsizetype start,
                           const ReadContext &context, ExpressionReading reading)
{
    const UnitTextIndex &index = catalogue.unitTextIndex();
    const ExpressionTokens::Tokens cut =
        ExpressionTokens::tokenize(index, text, start, context.numbers);
    // A text the tokenizer cannot take whole, or a number too large for it, returns the given
    // reading with its status None.
    if (!cut.whole || cut.tooLarge)
        return reading;
    reading.text = text.mid(start).trimmed();
    try {
        Parser parser(index, text, cut.tokens, context);
        // A failed parse drops even the leading number: the result is a fresh reading with status
        // None.
        if (!parser.parse(reading.expression))
            return ExpressionReading();
        reading.status = ExpressionReading::Status::Value;
    } catch (const Stop &stop) {
        reading.status = stop.status;
        reading.problem = stop.problem;
        reading.unitText = stop.unitText;
    } catch (const EngineError &error) {
        reading.status = ExpressionReading::Status::Problem;
        reading.problem = error.message();
    }
    if (reading.status == ExpressionReading::Status::Choice)
        reading.candidates = unitsNamedBy(catalogue, reading.unitText, context);
    return reading;
}

} // namespace

// For example, a number of 3 with an expression factor of 1000 gives 3000.
long double ExpressionReading::coherentValue() const
{
    return checkedMul(number, expression.factor);
}

ExpressionReading readExpressionQuantity(const Catalogue &catalogue, const QString &text,
                                         const ReadContext &context)
{
    ExpressionReading reading;
    bool tooLarge = false;
    try {
        // checkedDiv in a fraction such as "1/0" can raise EngineError, which the catch below
        // tells as a Problem.
        const qsizetype start = leadingNumber(text, context.numbers, reading.number, tooLarge);
        // A leading number too large to read means no expression rather than a Problem.
        if (tooLarge)
            return ExpressionReading();
        return readFrom(catalogue, text, start, context, reading);
    } catch (const EngineError &error) {
        reading.status = ExpressionReading::Status::Problem;
        reading.problem = error.message();
        return reading;
    }
}

ExpressionReading readUnitExpression(const Catalogue &catalogue, const QString &text,
                                     const ReadContext &context)
{
    // With no leading number, the number stays 1.
    return readFrom(catalogue, text, 0, context, ExpressionReading());
}

const Category *categoryMeasuring(const Catalogue &catalogue, const Dimension &dimension,
                                  const ReadContext &context)
{
    // A category counts only when its dimension equals the one given and its base unit is
    // resolved; the order is preferred category, then targets, then catalogue order.
    const auto measures = [&](const Category *category) {
        return category && category->dimension() == dimension && category->baseUnit() &&
               category->baseUnit()->isResolved();
    };
    if (measures(context.preferred))
        return context.preferred;
    for (const Category *target : context.targets) {
        if (measures(target))
            return target;
    }
    for (int c = 0; c < catalogue.count(); ++c) {
        if (measures(catalogue.category(c)))
            return catalogue.category(c);
    }
    return nullptr;
}

const Unit *unitEqualTo(const Category *category, long double baseFactor)
{
    for (int u = 0; u < category->count(); ++u) {
        const Unit *unit = category->unit(u);
        // These exclusions are usable's, except for the dimension test, which the caller's
        // category already passed.
        if (!unit->isResolved() || unit->isReciprocal() || unit->offset() != 0.0L)
            continue;
        const long double factor = unit->factor();
        // A relative 1e-12 of baseFactor; a baseFactor of 0 matches only a factor of exactly 0.
        if (std::fabs(factor - baseFactor) <= 1e-12L * std::fabs(baseFactor))
            return unit;
    }
    return nullptr;
}

UnitExpression inCycles(const UnitExpression &expression)
{
    // Parsed once on first use; the dereference relies on fromText reading these texts.
    static const Dimension AngularVelocity = *Dimension::fromText(u"A T-1");
    static const Dimension Cycles = *Dimension::fromText(u"T-1");
    constexpr long double TwoPi = 6.283185307179586476925286766559006L;
    // Only exactly A T-1 changes: a factor of 1 for rad/s becomes 1/2π, about 0.159 cycles per
    // second.
    if (expression.dimension != AngularVelocity)
        return expression;
    return {expression.factor / TwoPi, Cycles};
}

void readAsExpression(const Catalogue &catalogue, const QString &text, const ReadContext &context,
                      QuantityReading &reading)
{
    ExpressionReading read = readExpressionQuantity(catalogue, text, context);
    // Cycles are used only when no category measures the angular velocity as it stands.
    if (read.status == ExpressionReading::Status::Value &&
        !categoryMeasuring(catalogue, read.expression.dimension, context))
        read.expression = inCycles(read.expression);
    using Status = ExpressionReading::Status;
    // A text that is no expression leaves the caller's reading unchanged.
    if (read.status == Status::None)
        return;
    reading = QuantityReading();
    reading.namesUnit = true;
    // For a Choice this is the ambiguous unit text; for any other status it is the whole
    // expression.
    reading.unitText = read.status == Status::Choice ? read.unitText : read.text;
    if (read.status == Status::Choice) {
        reading.status = QuantityReading::Status::Choice;
        reading.candidates = read.candidates;
        return;
    }
    // Error is the default until a value is set; a Problem passes its text on as the message.
    reading.status = QuantityReading::Status::Error;
    if (read.status == Status::Problem) {
        reading.message = read.problem;
        return;
    }
    const Category *category = categoryMeasuring(catalogue, read.expression.dimension, context);
    if (!category) {
        reading.message = QStringLiteral("no category measures %1 (%2)")
                              .arg(read.expression.dimension.text(), read.text);
        return;
    }
    try {
        // The coherent factor divided by the dimension factor gives base units per expression
        // unit: km/h is 1000/3600, about 0.2778, with dimension factor 1, so 36 km/h gives a value
        // of 10.
        const long double factor = checkedDiv(read.expression.factor, category->dimensionFactor());
        reading.value = checkedMul(read.number, factor);
        reading.unit = unitEqualTo(category, factor);
        // With no listed unit of that size, the base unit stands, and the expression text is kept
        // to show what was typed.
        if (!reading.unit) {
            reading.unit = category->baseUnit();
            reading.expression = read.text;
        }
        reading.status = QuantityReading::Status::Value;
    } catch (const EngineError &error) {
        reading.message = error.message();
    }
}

QString cannotConvertText(const QString &fromText, const Dimension &from, const QString &intoText,
                          const Dimension &into)
{
    // One arg call fills %1 to %4 in a single pass, so a '%' inside a unit text is not read as a
    // placeholder.
    return QStringLiteral("cannot convert %1 (%2) into %3 (%4)")
        .arg(from.text(), fromText, into.text(), intoText);
}

} // namespace quorvix
