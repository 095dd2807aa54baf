// The catalogue model and the resolution of unit definitions.
#include "UnitClasses.h"

#include <cmath>

QString CurrentLanguage = QStringLiteral("en");

namespace {

// Lower case with one code point mapped to one, so that positions in the
// lowered text are positions in the original.
QString lowerSameLength(const QString &text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isHighSurrogate() && i + 1 < result.size() && result.at(i + 1).isLowSurrogate()) {
            const char32_t lower = QChar::toLower(QChar::surrogateToUcs4(c, result.at(i + 1)));
            if (QChar::requiresSurrogates(lower)) {
                result[i] = QChar::highSurrogate(lower);
                result[i + 1] = QChar::lowSurrogate(lower);
            }
            ++i;
        } else {
            const char32_t lower = QChar::toLower(char32_t(c.unicode()));
            if (!QChar::requiresSurrogates(lower))
                result[i] = QChar(lower);
        }
    }
    return result;
}

} // namespace

quint64 CharacterMask(QStringView text)
{
    quint64 mask = 0;
    for (QChar c : text)
        mask |= quint64(1) << (c.unicode() & 63);
    return mask;
}

QString LowerForMatching(const QString &text)
{
    return lowerSameLength(text);
}

// --- TLangNames -------------------------------------------------------------

QString TLangNames::FindText(const QString &lang) const
{
    for (const TLangName &item : FItems) {
        if (item.Lang == lang)
            return item.Text;
    }
    return QString();
}

QString TLangNames::GetText() const
{
    QString text = FindText(QString());
    if (text.isEmpty())
        text = FindText(CurrentLanguage);
    if (text.isEmpty())
        text = FindText(QStringLiteral("en"));
    return text;
}

quint64 TLangNames::Generation = 0;

void TLangNames::AddText(const QString &text, const QString &lang)
{
    if (text.isEmpty())
        return;
    ++Generation;
    FItems.append(TLangName{lang, text});
}

// --- TUnit ------------------------------------------------------------------

QString TUnit::GetDisplayName() const
{
    const QString name = GetName();
    const QString abbreviation = GetAbbreviation();
    if (abbreviation.isEmpty())
        return name;
    return name + QStringLiteral(" [") + abbreviation + QLatin1Char(']');
}

long double TUnit::GetFactor()
{
    if (!Resolved) {
        if (Resolving)
            throw EngineError(RecursiveDefinition);
        Resolve();
    }
    return Factor;
}

long double TUnit::GetOffset()
{
    if (!Resolved)
        Resolve();
    return Offset;
}

double TUnit::GetEffectiveTime()
{
    if (!Resolved) {
        if (Resolving)
            throw EngineError(RecursiveDefinition);
        Resolve();
    }
    return EffectiveTime;
}

void TUnit::Resolve()
{
    if (Resolved)
        return;
    Resolving = true;
    if (Owner->BaseUnit == this) {
        Factor = 1.0L;
        Offset = 0.0L;
    } else if (Definition.isEmpty()) {
        Factor = 0.0L;
    } else {
        Factor = 1.0L;
        Offset = 0.0L;
        long double f = 1.0L;
        long double o = 0.0L;
        EffectiveTime = Time;
        const TUnitClasses *catalogue = Owner->Owner;
        // A definition names units of its own category only, with the base
        // unit as the default.
        auto evaluate = [&](const QString &text) {
            TUnit *unit = Owner->BaseUnit;
            if (!unit)
                throw EngineError(QStringLiteral("No base unit to refer to"));
            const long double value = ParseQuantity(catalogue, text, unit);
            EffectiveTime = MinNonZero(EffectiveTime, unit->GetEffectiveTime());
            return value;
        };
        const qsizetype plus = Definition.indexOf(QLatin1Char('+'));
        if (plus < 0) {
            f = evaluate(Definition);
        } else {
            f = evaluate(Definition.left(plus).trimmed());
            o = evaluate(Definition.mid(plus + 1, 1000).trimmed());
        }
        Factor = f;
        Offset = o;
    }
    Resolved = Factor != 0.0L && !std::isnan(Factor);
    Resolving = false;
}

// --- TUnitClass ---------------------------------------------------------------

TUnit *TUnitClass::AddUnit(const QString &id)
{
    FAbbreviationsGeneration = ~quint64(0);
    FUnits.push_back(std::make_unique<TUnit>(this));
    FUnits.back()->Id = id;
    return FUnits.back().get();
}

const std::vector<TUnitClass::AbbreviationEntry> &TUnitClass::Abbreviations() const
{
    if (FAbbreviationsGeneration != TLangNames::Generation) {
        FAbbreviations.clear();
        for (const auto &unit : FUnits) {
            for (int i = 0; i < unit->Abbreviations.count(); ++i) {
                const QString &text = unit->Abbreviations.GetItem(i).Text;
                const QString lower = lowerSameLength(text);
                FAbbreviations.push_back({CharacterMask(lower), lower, text, unit.get()});
            }
        }
        FAbbreviationsGeneration = TLangNames::Generation;
    }
    return FAbbreviations;
}

TUnit *TUnitClass::FindUnit(const QString &id) const
{
    for (const auto &unit : FUnits) {
        if (unit->Id == id)
            return unit.get();
    }
    return nullptr;
}

TUnit *TUnitClass::FindUnitByName(const QString &name) const
{
    for (const auto &unit : FUnits) {
        for (int i = 0; i < unit->Names.count(); ++i) {
            if (unit->Names.GetItem(i).Text == name)
                return unit.get();
        }
    }
    return nullptr;
}

void TUnitClass::ResolveAll()
{
    for (const auto &unit : FUnits)
        unit->Resolved = false;
    for (const auto &unit : FUnits) {
        try {
            unit->Resolve();
        } catch (const EngineError &) {
            // The unit stays unresolved; the others still resolve.
        }
    }
}

// --- TUnitClasses -------------------------------------------------------------

TUnitClass *TUnitClasses::FindUnitClass(const QString &id) const
{
    for (const auto &unitClass : FClasses) {
        if (unitClass->Id == id)
            return unitClass.get();
    }
    return nullptr;
}

TUnitGroup *TUnitClasses::FindGroup(const QString &id) const
{
    for (const auto &group : FGroups) {
        if (group->Id == id)
            return group.get();
    }
    return nullptr;
}

int TUnitClasses::UnitCount() const
{
    int total = 0;
    for (const auto &unitClass : FClasses)
        total += unitClass->count();
    return total;
}

TUnitClass *TUnitClasses::AddUnitClass(const QString &id)
{
    FClasses.push_back(std::make_unique<TUnitClass>(this));
    FClasses.back()->Id = id;
    return FClasses.back().get();
}

TUnitGroup *TUnitClasses::AddGroup(const QString &id)
{
    FGroups.push_back(std::make_unique<TUnitGroup>());
    FGroups.back()->Owner = this;
    FGroups.back()->Id = id;
    return FGroups.back().get();
}

// --- Conversion ---------------------------------------------------------------

long double ToBase(TUnit *unit, long double value)
{
    const long double factor = unit->GetFactor();
    return CheckedMul(factor, CheckedAdd(value, unit->GetOffset()));
}

long double FromBase(TUnit *unit, long double baseValue)
{
    const long double factor = unit->GetFactor();
    return CheckedSub(CheckedDiv(baseValue, factor), unit->GetOffset());
}

double MinNonZero(double a, double b)
{
    if (a == 0)
        return b;
    if (b == 0)
        return a;
    return a < b ? a : b;
}

QString UnitValueToText(TUnit *unit, long double value)
{
    if (!unit)
        return FloatToText(value);
    return FloatToText(FromBase(unit, value));
}
