// Every writing of every unit's names and abbreviations, by its lower-case
// text, for reading typed quantities (not part of the engine's interface).
// Besides each text as listed, a text with "²" or "³" is also found written
// "^2" or "^3", and one with a micro sign also with the Greek mu or "u".
#pragma once

#include "engine/detail/TextIndexing.h"

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <array>
#include <unordered_map>
#include <vector>

namespace quorvix {

class Catalogue;
class Unit;

class UnitTextIndex
{
public:
    struct Entry
    {
        const Unit *unit;
        QString writing; // in its own letter case
        QString lang;    // empty for a text of every language
        int category;    // the category's place in the catalogue
        int unitOrder;   // the unit's place in its category
    };

    explicit UnitTextIndex(const Catalogue &catalogue);

    // The entries whose lower-case writing is `lower`, in catalogue order;
    // null for none.
    const std::vector<int> *find(QStringView lower) const;
    // The lengths of the writings that begin with this lower-case
    // character, longest first.
    const std::vector<int> &lengthsBeginningWith(QChar lower) const;
    const Entry &entry(int index) const { return m_entries[std::size_t(index)]; }

    bool isCurrentFor(const Catalogue &catalogue) const;

private:
    using ViewHash = CatalogueTextIndex::ViewHash;
    using ViewEqual = CatalogueTextIndex::ViewEqual;

    void add(const QString &writing, const QString &lang, const Unit *unit, int category,
             int unitOrder);

    std::vector<Entry> m_entries;
    std::unordered_map<QString, std::vector<int>, ViewHash, ViewEqual> m_byLower;
    std::array<std::vector<int>, 128> m_lengths; // by firstCharacterKey
    quint64 m_generation;
    int m_categoryCount;
};

} // namespace quorvix
