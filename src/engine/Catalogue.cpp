// The catalogue model and the resolution of unit definitions.
#include "engine/Catalogue.h"

#include "engine/Conversion.h"
#include "engine/EngineError.h"
#include "engine/QuantityParser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvix {

// --- LocalizedTexts ----------------------------------------------------------

QString LocalizedTexts::findText(const QString &lang) const
{
    for (const LocalizedText &item : m_items) {
        if (item.lang == lang)
            return item.text;
    }
    return QString();
}

QString LocalizedTexts::text(const QString &language) const
{
    QString text = findText(QString());
    if (text.isEmpty())
        text = findText(language);
    if (text.isEmpty())
        text = findText(QStringLiteral("en"));
    return text;
}

void LocalizedTexts::addText(const QString &text, const QString &lang)
{
    if (text.isEmpty())
        return;
    m_items.append(LocalizedText{lang, text});
}

QString UnitGroup::name() const
{
    return m_names.text(m_catalogue->language());
}

// --- Unit ---------------------------------------------------------------------

QString Unit::name() const
{
    return m_names.text(m_category->catalogue()->language());
}

QString Unit::abbreviation() const
{
    return m_abbreviations.text(m_category->catalogue()->language());
}

QString Unit::displayName() const
{
    const QString unitName = name();
    const QString symbol = abbreviation();
    if (symbol.isEmpty())
        return unitName;
    return unitName + QStringLiteral(" [") + symbol + QLatin1Char(']');
}

bool Unit::isReciprocal() const
{
    return m_reciprocal && m_category->baseUnit() != this;
}

long double Unit::factor() const
{
    if (!m_resolved) {
        if (m_resolving)
            throw EngineError(RecursiveDefinition);
        resolve();
    }
    return m_factor;
}

long double Unit::offset() const
{
    if (!m_resolved)
        resolve();
    return m_offset;
}

double Unit::effectiveTime() const
{
    if (!m_resolved) {
        if (m_resolving)
            throw EngineError(RecursiveDefinition);
        resolve();
    }
    return m_effectiveTime;
}

namespace {

// Marks a unit as being resolved for its lifetime, so that the mark is
// cleared on every way out of a resolution, an error's included.
class ResolvingMark
{
public:
    explicit ResolvingMark(bool &mark) : m_mark(mark) { m_mark = true; }
    ~ResolvingMark() { m_mark = false; }
    ResolvingMark(const ResolvingMark &) = delete;
    ResolvingMark &operator=(const ResolvingMark &) = delete;

private:
    bool &m_mark;
};

} // namespace

void Unit::resolve() const
{
    if (m_resolved)
        return;
    if (!m_failure.isEmpty())
        throw EngineError(m_failure);
    const ResolvingMark mark(m_resolving);
    try {
        evaluateDefinition();
    } catch (const EngineError &error) {
        m_factor = 0.0L;
        m_failure = error.message();
        throw;
    }
    // A zero of a reciprocal unit can make an infinite factor; it resolves
    // no more than a zero or NaN one.
    m_resolved = m_factor != 0.0L && std::isfinite(m_factor);
}

void Unit::evaluateDefinition() const
{
    if (m_category->baseUnit() == this) {
        m_factor = 1.0L;
        m_offset = 0.0L;
        return;
    }
    if (m_definition.isEmpty()) {
        m_factor = 0.0L;
        return;
    }
    m_factor = 1.0L;
    m_offset = 0.0L;
    m_effectiveTime = m_time;
    // A definition names units of its own category only, with the base
    // unit as the default. Its value is the factor as it stands, which is
    // right for a reciprocal unit whatever unit it names, but not for a
    // linear unit defined through a reciprocal one: that one does not
    // resolve.
    auto evaluate = [&](const QString &text) {
        const Unit *base = m_category->baseUnit();
        if (!base)
            throw EngineError(NoBaseUnit);
        // Unit files write their numbers with ".".
        const Quantity quantity = parseQuantity(text, base, QLatin1Char('.'));
        m_effectiveTime = minNonZero(m_effectiveTime, quantity.unit->effectiveTime());
        if (quantity.unit->isReciprocal() && !isReciprocal())
            return std::numeric_limits<long double>::quiet_NaN();
        return quantity.value;
    };
    long double f = 1.0L;
    long double o = 0.0L;
    const qsizetype plus = m_definition.indexOf(QLatin1Char('+'));
    if (plus < 0) {
        f = evaluate(m_definition);
    } else {
        f = evaluate(m_definition.left(plus).trimmed());
        o = evaluate(m_definition.mid(plus + 1, TextLimit::AfterUnit).trimmed());
    }
    m_factor = f;
    m_offset = o;
}

// --- Category -----------------------------------------------------------------

QString Category::name() const
{
    return m_names.text(m_catalogue->language());
}

Unit *Category::addUnit(const QString &id)
{
    m_textIndexGeneration = ~quint64(0);
    m_units.push_back(std::make_unique<Unit>(this, id));
    Unit *unit = m_units.back().get();
    // A later unit of the same id is not found by it.
    if (!m_unitsById.contains(id))
        m_unitsById.insert(id, unit);
    return unit;
}

Unit *Category::findMutableUnit(const QString &id) const
{
    return m_unitsById.value(id, nullptr);
}

const Unit *Category::findUnit(const QString &id) const
{
    return findMutableUnit(id);
}

const Unit *Category::findUnitByName(const QString &name) const
{
    for (const auto &unit : m_units) {
        for (int i = 0; i < unit->names().count(); ++i) {
            if (unit->names().at(i).text == name)
                return unit.get();
        }
    }
    return nullptr;
}

void Category::resolveAll()
{
    for (const auto &unit : m_units) {
        unit->m_resolved = false;
        unit->m_failure.clear();
    }
    for (const auto &unit : m_units) {
        try {
            unit->resolve();
        } catch (const EngineError &) {
            // The unit stays unresolved; the others still resolve.
        }
    }
}

// --- Catalogue ----------------------------------------------------------------

Catalogue::~Catalogue() = default;

const Category *Catalogue::findCategory(const QString &id) const
{
    return m_categoriesById.value(id, nullptr);
}

const UnitGroup *Catalogue::findGroup(const QString &id) const
{
    return m_groupsById.value(id, nullptr);
}

Category *Catalogue::addCategory(const QString &id)
{
    m_categories.push_back(std::make_unique<Category>(this, id));
    Category *category = m_categories.back().get();
    if (!m_categoriesById.contains(id))
        m_categoriesById.insert(id, category);
    return category;
}

UnitGroup *Catalogue::addGroup(const QString &id)
{
    m_groups.push_back(std::make_unique<UnitGroup>(this, id));
    UnitGroup *group = m_groups.back().get();
    if (!m_groupsById.contains(id))
        m_groupsById.insert(id, group);
    return group;
}

int Catalogue::unitCount() const
{
    int total = 0;
    for (const auto &category : m_categories)
        total += category->count();
    return total;
}

} // namespace quorvix
