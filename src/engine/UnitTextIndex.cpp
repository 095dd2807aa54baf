/*
 * Indexes every abbreviation and name of each catalogue unit by its lowered text, along with the
 * other writings it may be typed as. Each lowered text maps to a list of entries in the order they
 * were added, by category, then unit, then abbreviations before names. Each first-character group
 * keeps its distinct text lengths, longest first, so a caller can try the longest piece of text at
 * a word start first. Catalogue::unitTextIndex builds the index on first use and rebuilds it when
 * the catalogue's text generation or category count no longer matches.
 */
#include "engine/detail/UnitTextIndex.h"

#include "engine/Catalogue.h"
#include "engine/detail/TextIndexing.h"

#include <algorithm>

namespace quorvix {

using namespace TextIndexing;

namespace {

constexpr QChar MicroSign(0x00B5);
constexpr QChar GreekMu(0x03BC);

// The writings a listed text is also typed as.
QStringList writingsOf(const QString &text)
{
    // A text without a micro sign or Greek mu is written only as it stands.
    QStringList micro{text};
    if (text.contains(MicroSign) || text.contains(GreekMu)) {
        micro.clear();
        // Each pass turns both micro forms into one letter, so "µm" gives "µm", "μm" and "um".
        for (const QChar mu : {MicroSign, GreekMu, QChar(u'u')}) {
            QString writing = text;
            writing.replace(MicroSign, mu).replace(GreekMu, mu);
            micro.append(writing);
        }
    }
    QStringList writings;
    for (const QString &writing : micro) {
        writings.append(writing);
        // A writing with a superscript two or three also gets a caret form, so "m²" is also
        // indexed as "m^2".
        if (writing.contains(u'²') || writing.contains(u'³')) {
            QString powered = writing;
            powered.replace(u'²', QStringLiteral("^2")).replace(u'³', QStringLiteral("^3"));
            writings.append(powered);
        }
    }
    return writings;
}

} // namespace

UnitTextIndex::UnitTextIndex(const Catalogue &catalogue)
    : m_generation(catalogue.textGeneration()), m_categoryCount(catalogue.count())
{
    for (int c = 0; c < catalogue.count(); ++c) {
        const Category *category = catalogue.category(c);
        for (int u = 0; u < category->count(); ++u) {
            const Unit *unit = category->unit(u);
            // Abbreviations are added before names, so an entry list holds a unit's abbreviations
            // ahead of its names.
            for (const LocalizedTexts *texts : {&unit->abbreviations(), &unit->names()}) {
                for (int t = 0; t < texts->count(); ++t) {
                    for (const QString &writing : writingsOf(texts->at(t).text))
                        add(writing, texts->at(t).lang, unit, c, u);
                }
            }
        }
    }
    // Sorting and removing duplicates leaves each length once per group, longest first.
    for (std::vector<int> &lengths : m_lengths) {
        std::sort(lengths.begin(), lengths.end(), std::greater<>());
        lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    }
}

void UnitTextIndex::add(const QString &writing, const QString &lang, const Unit *unit, int category,
                        int unitOrder)
{
    const QString lower = lowerSameLength(writing);
    // Looking up a new lowered text creates an empty entry list for it.
    std::vector<int> &entries = m_byLower[lower];
    // The same writing of the same unit once is enough.
    for (const int e : entries) {
        if (m_entries[std::size_t(e)].unit == unit &&
            m_entries[std::size_t(e)].writing == writing && m_entries[std::size_t(e)].lang == lang)
            return;
    }
    // A length is pushed only the first time a lowered text is seen, so repeats come only from
    // different texts of the same length.
    if (entries.empty())
        m_lengths[firstCharacterKey(lower.at(0))].push_back(int(lower.size()));
    entries.push_back(int(m_entries.size()));
    m_entries.push_back({unit, writing, lang, category, unitOrder});
}

const std::vector<int> *UnitTextIndex::find(QStringView lower) const
{
    const auto found = m_byLower.find(lower);
    return found == m_byLower.end() ? nullptr : &found->second;
}

const std::vector<int> &UnitTextIndex::lengthsBeginningWith(QChar lower) const
{
    return m_lengths[firstCharacterKey(lower)];
}

bool UnitTextIndex::isCurrentFor(const Catalogue &catalogue) const
{
    return m_generation == catalogue.textGeneration() && m_categoryCount == catalogue.count();
}

const UnitTextIndex &Catalogue::unitTextIndex() const
{
    if (!m_unitTextIndex || !m_unitTextIndex->isCurrentFor(*this))
        m_unitTextIndex = std::make_shared<UnitTextIndex>(*this);
    return *m_unitTextIndex;
}

} // namespace quorvix
