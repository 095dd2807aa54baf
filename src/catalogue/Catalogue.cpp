// The catalogue model and the resolution of unit definitions.
#include "catalogue/Catalogue.h"

#include <cmath>

// --- LocalizedTexts ----------------------------------------------------------

namespace {
quint64 textGeneration = 0;
} // namespace

quint64 LocalizedTexts::generation()
{
    return textGeneration;
}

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
    ++textGeneration;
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

void Unit::resolve() const
{
    if (m_resolved)
        return;
    m_resolving = true;
    if (m_category->baseUnit() == this) {
        m_factor = 1.0L;
        m_offset = 0.0L;
    } else if (m_definition.isEmpty()) {
        m_factor = 0.0L;
    } else {
        m_factor = 1.0L;
        m_offset = 0.0L;
        long double f = 1.0L;
        long double o = 0.0L;
        m_effectiveTime = m_time;
        // A definition names units of its own category only, with the base
        // unit as the default.
        auto evaluate = [&](const QString &text) {
            const Unit *base = m_category->baseUnit();
            if (!base)
                throw EngineError(QStringLiteral("No base unit to refer to"));
            const Quantity quantity = parseQuantity(text, base);
            m_effectiveTime = minNonZero(m_effectiveTime, quantity.unit->effectiveTime());
            return quantity.value;
        };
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
    m_resolved = m_factor != 0.0L && !std::isnan(m_factor);
    m_resolving = false;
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
    return m_units.back().get();
}

Unit *Category::findMutableUnit(const QString &id) const
{
    for (const auto &unit : m_units) {
        if (unit->id() == id)
            return unit.get();
    }
    return nullptr;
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
    for (const auto &unit : m_units)
        unit->m_resolved = false;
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
    for (const auto &category : m_categories) {
        if (category->id() == id)
            return category.get();
    }
    return nullptr;
}

const UnitGroup *Catalogue::findGroup(const QString &id) const
{
    for (const auto &group : m_groups) {
        if (group->id() == id)
            return group.get();
    }
    return nullptr;
}

int Catalogue::unitCount() const
{
    int total = 0;
    for (const auto &category : m_categories)
        total += category->count();
    return total;
}

// --- Conversion ---------------------------------------------------------------

long double toBase(const Unit *unit, long double value)
{
    const long double factor = unit->factor();
    return checkedMul(factor, checkedAdd(value, unit->offset()));
}

long double fromBase(const Unit *unit, long double baseValue)
{
    const long double factor = unit->factor();
    return checkedSub(checkedDiv(baseValue, factor), unit->offset());
}

double minNonZero(double a, double b)
{
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    return a < b ? a : b;
}

QString unitValueToText(const Unit *unit, long double value)
{
    if (!unit)
        return floatToText(value);
    return floatToText(fromBase(unit, value));
}
