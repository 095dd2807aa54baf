/*
 * Finds units in five steps, in the same order, in two ways. The first look-up walks every unit.
 * Later ones use one hash per step, built once in the order the walk visits units, so the first
 * unit listed under a key is the one the walk would return. The any-case hashes are keyed by a
 * folded form that may join different texts, so each hit there is confirmed by a case-insensitive
 * comparison.
 */
#include "cli/UnitLookup.h"

#include "engine/Catalogue.h"

namespace quorvix {

namespace {

// The same for every pair of texts that compare equal ignoring case: each
// UTF-16 unit case-folded, and every surrogate as one value. It may also
// join texts that differ, which the comparison then tells apart.
QString foldedKey(const QString &text)
{
    QString key = text;
    QChar *data = key.data();
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = data[i].unicode();
        // All surrogates map to one value. Two texts that differ only in a character outside the
        // Basic Multilingual Plane therefore share a key, and only the comparison tells them
        // apart.
        data[i] = QChar::isSurrogate(c) ? QChar(0xD800) : QChar(char16_t(QChar::toCaseFolded(c)));
    }
    return key;
}

bool anyTextMatches(const LocalizedTexts &texts, const QString &text, Qt::CaseSensitivity cs)
{
    for (int i = 0; i < texts.count(); ++i) {
        if (texts.at(i).text.compare(text, cs) == 0)
            return true;
    }
    return false;
}

} // namespace

UnitLookup::UnitLookup(QVector<const Category *> categories) : m_categories(std::move(categories))
{
}

const Unit *UnitLookup::find(const QString &text)
{
    // A single look-up, as a one-off conversion makes, never pays for building the tables.
    if (++m_lookups == 1)
        return findByWalking(m_categories, text);
    return findInTables(text);
}

const Unit *UnitLookup::findByWalking(const QVector<const Category *> &categories,
                                      const QString &text)
{
    const auto matches = [&text](int step, const Unit *u) {
        switch (step) {
        case Id:
            return u->id() == text;
        case Abbreviation:
            return anyTextMatches(u->abbreviations(), text, Qt::CaseSensitive);
        case AbbreviationAnyCase:
            return anyTextMatches(u->abbreviations(), text, Qt::CaseInsensitive);
        case Name:
            return anyTextMatches(u->names(), text, Qt::CaseSensitive);
        default:
            return anyTextMatches(u->names(), text, Qt::CaseInsensitive);
        }
    };
    // The step is the outer loop, so an id in a later category wins over an abbreviation in an
    // earlier one.
    for (int step = 0; step < StepCount; ++step) {
        for (const Category *category : categories) {
            for (int i = 0; i < category->count(); ++i) {
                if (matches(step, category->unit(i)))
                    return category->unit(i);
            }
        }
    }
    return nullptr;
}

void UnitLookup::buildTables()
{
    m_built = true;
    for (const Category *category : std::as_const(m_categories)) {
        for (int u = 0; u < category->count(); ++u) {
            const Unit *unit = category->unit(u);
            add(Id, unit->id(), unit);
            for (int i = 0; i < unit->abbreviations().count(); ++i) {
                const QString &text = unit->abbreviations().at(i).text;
                add(Abbreviation, text, unit);
                add(AbbreviationAnyCase, foldedKey(text), unit);
            }
            for (int i = 0; i < unit->names().count(); ++i) {
                const QString &text = unit->names().at(i).text;
                add(Name, text, unit);
                add(NameAnyCase, foldedKey(text), unit);
            }
        }
    }
}

void UnitLookup::add(Step step, const QString &key, const Unit *unit)
{
    QVector<const Unit *> &units = m_tables[step][key];
    // A unit whose texts give one key twice is listed once, such as abbreviations "KM" and "km"
    // under their folded key. Checking only the last entry suffices because one unit's keys for a
    // step are added together.
    if (units.isEmpty() || units.constLast() != unit)
        units.append(unit);
}

const Unit *UnitLookup::findInTables(const QString &text)
{
    if (!m_built)
        buildTables();
    const QString folded = foldedKey(text);
    for (int step = 0; step < StepCount; ++step) {
        const bool anyCase = step == AbbreviationAnyCase || step == NameAnyCase;
        const auto found = m_tables[step].constFind(anyCase ? folded : text);
        if (found == m_tables[step].constEnd())
            continue;
        if (!anyCase)
            return found->constFirst();
        // A folded key can hold units whose texts only fold alike. The first in search order that
        // truly matches, ignoring case, wins; if none does, the next step is tried.
        for (const Unit *unit : *found) {
            const LocalizedTexts &texts =
                step == AbbreviationAnyCase ? unit->abbreviations() : unit->names();
            if (anyTextMatches(texts, text, Qt::CaseInsensitive))
                return unit;
        }
    }
    return nullptr;
}

} // namespace quorvix
