// Reading typed quantities: which units the parts name, and their value.
#include "engine/QuantityReader.h"

#include "engine/Catalogue.h"
#include "engine/Conversion.h"
#include "engine/EngineError.h"
#include "engine/QuantityText.h"
#include "engine/UnitExpression.h"
#include "engine/detail/TextIndexing.h"
#include "engine/detail/UnitTextIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvix {

using QuantityText::Part;

namespace {

// The units one unit text may name: the entries left after the letter
// case, language and value preferences, and whether what is left is a tie
// of different units that match only in another letter case.
struct NamedUnits
{
    // The matches in the order index.find lists them, after every filter below has run.
    QVector<const UnitTextIndex::Entry *> entries;
    // Set only when no writing matched in the typed letter case and the case-insensitive matches
    // belong to more than one unit; a chosen unit among the matches clears it.
    bool caseTie = false;
};

// Returns an empty result when no text has this lower-case form. Each later preference narrows the
// list only where some entry meets it, so a list that had matches never ends empty.
NamedUnits unitsOfWriting(const UnitTextIndex &index, QStringView typed, QStringView lower,
                          const ReadContext &context)
{
    const QString &language = context.language;
    NamedUnits named;
    const std::vector<int> *found = index.find(lower);
    if (!found)
        return named;
    for (const int e : *found) {
        if (index.entry(e).writing == typed)
            named.entries.append(&index.entry(e));
    }
    // With no exact-case writing, every case-insensitive match is kept. For example, typed "MM"
    // where only "mm" and "Mm" are listed takes both, and they tie if they are different units.
    if (named.entries.isEmpty()) {
        for (const int e : *found)
            named.entries.append(&index.entry(e));
        for (const UnitTextIndex::Entry *entry : std::as_const(named.entries))
            named.caseTie = named.caseTie || entry->unit != named.entries.first()->unit;
    }
    const auto chosen = [&](const UnitTextIndex::Entry *e) { return e->unit == context.chosen; };
    // The user's chosen unit wins only when it is among the matches; it then also settles a case
    // tie.
    if (context.chosen && std::any_of(named.entries.cbegin(), named.entries.cend(), chosen)) {
        named.entries.removeIf([&](const UnitTextIndex::Entry *e) { return !chosen(e); });
        named.caseTie = false;
    }
    // Filters only when at least one entry passes; if every entry is of another language, they all
    // stay.
    const auto keepWhereAny = [&](auto predicate) {
        if (std::any_of(named.entries.cbegin(), named.entries.cend(), predicate))
            named.entries.removeIf([&](const UnitTextIndex::Entry *e) { return !predicate(e); });
    };
    // Language is applied before value, so an unresolved unit of the language in force beats a
    // resolved unit of another language.
    keepWhereAny(
        [&](const UnitTextIndex::Entry *e) { return e->lang.isEmpty() || e->lang == language; });
    keepWhereAny([](const UnitTextIndex::Entry *e) { return e->unit->isResolved(); });
    return named;
}

// The unit listed first in each category, in catalogue order.
QVector<const Unit *> firstInEachCategory(const QVector<const UnitTextIndex::Entry *> &entries)
{
    // Sorts a copy by category, then by unit order; the stable sort keeps index order among equal
    // keys, such as two writings of one unit.
    QVector<const UnitTextIndex::Entry *> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](auto *a, auto *b) {
        return a->category != b->category ? a->category < b->category : a->unitOrder < b->unitOrder;
    });
    QVector<const Unit *> units;
    for (const UnitTextIndex::Entry *entry : std::as_const(sorted)) {
        // After the sort each category's entries are adjacent, so the first of each run is that
        // category's first-listed unit.
        if (units.isEmpty() || units.last()->category() != entry->unit->category())
            units.append(entry->unit);
    }
    return units;
}

// Gives the first unit of the category, or null; on a list from firstInEachCategory there is at
// most one.
const Unit *unitIn(const QVector<const Unit *> &units, const Category *category)
{
    for (const Unit *unit : units) {
        if (unit->category() == category)
            return unit;
    }
    return nullptr;
}

// The categories left after the preferred one and the targets' ones.
QVector<const Category *> preferredCategories(QVector<const Category *> categories,
                                              const ReadContext &context)
{
    if (categories.contains(context.preferred))
        return {context.preferred};
    QVector<const Category *> convertible;
    for (const Category *category : std::as_const(categories)) {
        for (const Category *target : context.targets) {
            if (convertsInto(category, target)) {
                convertible.append(category);
                break;
            }
        }
    }
    // When no candidate converts into any target, nothing is narrowed, so a non-empty input never
    // gives an empty result.
    return convertible.isEmpty() ? categories : convertible;
}

// Holds references to the catalogue's unit text index, the text and the context, so it must not
// outlive them; readQuantity uses it only as a temporary.
class Reader
{
public:
    Reader(const Catalogue &catalogue, const QString &text, const ReadContext &context)
        : m_index(catalogue.unitTextIndex()), m_text(text), m_context(context)
    {
    }

    QuantityReading read();

private:
    QStringView unitTextOf(const Part &part) const
    {
        return QStringView(m_text).mid(part.unitStart, part.unitLength);
    }
    bool chooseUnits(const std::vector<Part> &parts, QuantityReading &reading,
                     std::vector<const Unit *> &units) const;
    void assignUnits(const std::vector<Part> &parts,
                     const std::vector<QVector<const Unit *>> &named, const Category *category,
                     std::vector<const Unit *> &units) const;
    void evaluate(const std::vector<Part> &parts, const std::vector<const Unit *> &units,
                  QuantityReading &reading) const;

    const UnitTextIndex &m_index;
    const QString &m_text;
    const ReadContext &m_context;
};

QuantityReading Reader::read()
{
    QuantityReading reading;
    // An empty text passes too; the status stays Empty, with the default unit.
    if (std::all_of(m_text.cbegin(), m_text.cend(), QuantityText::isBlank)) {
        reading.unit = m_context.defaultUnit;
        return reading;
    }
    const QuantityText::Cut cut = QuantityText::cutQuantity(m_text, m_context.numbers, m_index);
    // Checked before whole, because the cut flags any number too large that it tried, including
    // ones on readings it dropped.
    if (cut.tooLarge) {
        reading.status = QuantityReading::Status::Error;
        reading.message = QStringLiteral("number too large");
        return reading;
    }
    if (!cut.whole) {
        // Widens the stuck place to the blank-delimited word around it: in "1 m garbage", a stuck
        // place of 4 gives start 4, end 11 and the word "garbage".
        qsizetype start = qMin(cut.stuckAt, m_text.size());
        while (start > 0 && !QuantityText::isBlank(m_text.at(start - 1)))
            --start;
        qsizetype end = start;
        while (end < m_text.size() && !QuantityText::isBlank(m_text.at(end)))
            ++end;
        reading.status = QuantityReading::Status::Unreadable;
        reading.unreadable = m_text.mid(start, end - start);
        return reading;
    }
    std::vector<const Unit *> units(cut.parts.size(), nullptr);
    if (!chooseUnits(cut.parts, reading, units))
        return reading;
    evaluate(cut.parts, units, reading);
    return reading;
}

// Gives every part its unit: all parts that name one must name a unit of
// one category; parts without one take the unit of the part before.
bool Reader::chooseUnits(const std::vector<Part> &parts, QuantityReading &reading,
                         std::vector<const Unit *> &units) const
{
    // named[i] holds part i's candidate units, one per category; categories holds what all
    // unit-naming parts so far share.
    std::vector<QVector<const Unit *>> named(parts.size());
    QVector<const Category *> categories;
    bool first = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].hasUnit())
            continue;
        const QStringView typed = unitTextOf(parts[i]);
        const NamedUnits found = unitsOfWriting(
            m_index, typed, TextIndexing::lowerSameLength(typed.toString()), m_context);
        // The first unit-naming part's text is kept for the Choice message.
        if (first)
            reading.unitText = typed.toString();
        // A case tie stops at the first part that has one; its distinct units become the
        // candidates.
        if (found.caseTie) {
            reading.status = QuantityReading::Status::Choice;
            for (const UnitTextIndex::Entry *entry : found.entries) {
                if (!reading.candidates.contains(entry->unit))
                    reading.candidates.append(entry->unit);
            }
            return false;
        }
        named[i] = firstInEachCategory(found.entries);
        QVector<const Category *> own;
        for (const Unit *unit : std::as_const(named[i]))
            own.append(unit->category());
        // The first naming part sets the categories, and each later one keeps only those it
        // shares, e.g. "5 ft 3 in" keeps the categories that both "ft" and "in" may name.
        if (first)
            categories = own;
        else
            categories.removeIf([&](const Category *c) { return !own.contains(c); });
        first = false;
    }
    reading.namesUnit = !first;
    if (first) {
        // With no unit text, every part takes the default unit; null means bare numbers.
        std::fill(units.begin(), units.end(), m_context.defaultUnit);
        return true;
    }
    // No category common to all parts gives Mixed, which readQuantity retries as an expression.
    if (categories.isEmpty()) {
        reading.status = QuantityReading::Status::Mixed;
        return false;
    }
    categories = preferredCategories(categories, m_context);
    // Candidates come from the first part that has a unit in the remaining categories, one per
    // category; parts without a unit have empty lists and are passed over.
    if (categories.size() > 1) {
        reading.status = QuantityReading::Status::Choice;
        for (std::size_t i = 0; i < parts.size() && reading.candidates.isEmpty(); ++i) {
            for (const Category *category : std::as_const(categories)) {
                if (const Unit *unit = unitIn(named[i], category))
                    reading.candidates.append(unit);
            }
        }
        return false;
    }
    // preferredCategories never empties a non-empty list, so exactly one category is left here.
    assignUnits(parts, named, categories.first(), units);
    return true;
}

// Gives every part its unit of the category read: the one it names, else
// the unit of the part before. Numbers before the first unit are in the
// default unit where it is of that category, else in that first unit.
void Reader::assignUnits(const std::vector<Part> &parts,
                         const std::vector<QVector<const Unit *>> &named, const Category *category,
                         std::vector<const Unit *> &units) const
{
    // The default unit leads only when it is of the category read; later parts carry forward the
    // last unit named.
    const Unit *previous = m_context.defaultUnit;
    if (!previous || previous->category() != category)
        previous = nullptr;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].hasUnit())
            previous = unitIn(named[i], category);
        units[i] = previous;
    }
    // Fills leading null parts with the first unit found, e.g. "3 5 ft" with a default in kg gives
    // [null, ft], then [ft, ft]. One is always found, since every naming part has a unit in the
    // chosen category.
    for (std::size_t i = 0; i < parts.size() && !units[i]; ++i)
        units[i] = *std::find_if(units.begin(), units.end(), [](const Unit *u) { return u; });
}

// A part without a number counts as its sign (±1) only when no part has a number, else as 0.
// Otherwise the value is whole plus numerator/denominator, signed: "1 1/2" gives 1.5 and "-3/4"
// gives -0.75. An EngineError thrown here reaches evaluate's handler.
long double partNumber(const Part &part, bool countAlone)
{
    if (!part.hasNumber)
        return countAlone ? part.sign : 0.0L;
    long double number = part.whole;
    if (part.hasFraction)
        number = cancellingAdd(number, checkedDiv(part.numerator, part.denominator));
    return part.sign * number;
}

// The first part is the quantity in its unit; every later one adds a
// difference (without the offset) in its own unit. Differences of a
// reciprocal measure mean nothing: such a sum is NaN.
void Reader::evaluate(const std::vector<Part> &parts, const std::vector<const Unit *> &units,
                      QuantityReading &reading) const
{
    // The first part's unit, which is null when no unit applies.
    reading.unit = units.front();
    for (const Unit *unit : units) {
        // Any part in a unit without a value stops the sum; that unit is reported, not the first
        // part's.
        if (unit && !unit->isResolved()) {
            reading.status = QuantityReading::Status::NoValue;
            reading.unit = unit;
            return;
        }
    }
    // A unit alone is one of it ("km", "cm^3"); beside a number it adds
    // nothing ("ft 5").
    const bool countAlone =
        std::none_of(parts.cbegin(), parts.cend(), [](const Part &part) { return part.hasNumber; });
    try {
        long double value = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const long double number = partNumber(parts[i], countAlone);
            const Unit *unit = units[i];
            long double base = number;
            // Only the first part goes through toBase; later parts are scaled by the factor alone,
            // so "10 °C + 5 °C" adds a 5 °C difference rather than a second offset.
            if (unit && i == 0)
                base = toBase(unit, number);
            else if (unit && (unit->isReciprocal() || reading.unit->isReciprocal()))
                base = std::numeric_limits<long double>::quiet_NaN();
            else if (unit)
                base = checkedMul(unit->factor(), number);
            value = i == 0 ? base : cancellingAdd(value, base);
        }
        reading.value = value;
        reading.status = QuantityReading::Status::Value;
    } catch (const EngineError &error) {
        reading.status = QuantityReading::Status::Error;
        reading.message = error.message();
    }
}

} // namespace

QuantityReading readQuantity(const Catalogue &catalogue, const QString &text,
                             const ReadContext &context)
{
    // Unreadable and Mixed readings are handed to readAsExpression with the text, for texts such
    // as "2 kJ/min" that name no listed unit.
    QuantityReading reading = Reader(catalogue, text, context).read();
    if (reading.status == QuantityReading::Status::Unreadable ||
        reading.status == QuantityReading::Status::Mixed)
        readAsExpression(catalogue, text, context, reading);
    return reading;
}

QVector<const Unit *> unitsNamedBy(const Catalogue &catalogue, const QString &text,
                                   const ReadContext &context)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    const NamedUnits found = unitsOfWriting(catalogue.unitTextIndex(), typed,
                                            TextIndexing::lowerSameLength(typed), context);
    QVector<const Unit *> units = firstInEachCategory(found.entries);
    // On a case tie, every distinct tied unit is returned rather than one per category, as
    // chooseUnits does for its candidates.
    if (found.caseTie) {
        units.clear();
        for (const UnitTextIndex::Entry *entry : found.entries) {
            if (!units.contains(entry->unit))
                units.append(entry->unit);
        }
    }
    return units;
}

QString noValueText(const Unit *unit)
{
    // The label falls back from abbreviation to name to id.
    QString label = unit->abbreviation();
    if (label.isEmpty())
        label = unit->name().isEmpty() ? unit->id() : unit->name();
    // A currency, or a unit that was never given a definition, waits for
    // its rate; a definition that failed says why.
    QString text =
        unit->definition().isEmpty() || unit->category()->id() == QLatin1String("currencies")
            ? QStringLiteral("no rate for %1").arg(label)
            : QStringLiteral("no value for %1").arg(label);
    if (!unit->failure().isEmpty())
        text += QStringLiteral(": ") + unit->failure();
    return text;
}

QString readingProblemText(const QuantityReading &reading, const QString &text)
{
    using Status = QuantityReading::Status;
    switch (reading.status) {
    case Status::Unreadable:
        return QStringLiteral("cannot read \"%1\" in \"%2\"").arg(reading.unreadable, text);
    case Status::Choice: {
        QStringList names;
        for (const Unit *unit : reading.candidates)
            names.append(unit->displayName() + QStringLiteral(" (") + unit->category()->name() +
                         QLatin1Char(')'));
        return QStringLiteral("\"%1\" may be %2")
            .arg(reading.unitText, names.join(QStringLiteral(", ")));
    }
    case Status::Mixed:
        return QStringLiteral("the units of \"%1\" do not add up").arg(text);
    case Status::NoValue:
        return noValueText(reading.unit);
    case Status::Error:
        return reading.message;
    case Status::Empty:
        return QStringLiteral("no quantity");
    case Status::Value:
        break;
    }
    return QString();
}

} // namespace quorvix
