// Building the text indexes: each category's, rebuilt when its own texts
// changed, and the catalogue's for the search across all categories.
#include "engine/detail/TextIndexing.h"

#include <algorithm>

namespace quorvix {

namespace TextIndexing {

// Sets bit (code & 63) for each UTF-16 unit, so different characters can share a bit: 'a' (97) and
// '!' (33) both set bit 33. A text holding every character of another has all of its bits, but a
// shared bit proves nothing.
quint64 characterMask(QStringView text)
{
    quint64 mask = 0;
    for (QChar c : text)
        mask |= quint64(1) << (c.unicode() & 63);
    return mask;
}

// Lowers case without changing the length, so a position in the lowered text is the same position
// in the original. A character whose lower form needs a different number of UTF-16 units is left
// as it is.
QString lowerSameLength(const QString &text)
{
    QString result = text;
    QChar *data = nullptr;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.unicode() < 128) { // ASCII: the common case, without a table look-up
            if (c.unicode() >= 'A' && c.unicode() <= 'Z') {
                // data() is fetched only on the first change, so a text with nothing to lower
                // stays shared with the input.
                if (!data)
                    data = result.data();
                data[i] = QChar(c.unicode() + ('a' - 'A'));
            }
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < result.size() && result.at(i + 1).isLowSurrogate()) {
            const char32_t lower = QChar::toLower(QChar::surrogateToUcs4(c, result.at(i + 1)));
            if (QChar::requiresSurrogates(lower)) {
                data = result.data();
                data[i] = QChar::highSurrogate(lower);
                data[i + 1] = QChar::lowSurrogate(lower);
            }
            ++i;
        } else {
            const char32_t lower = QChar::toLower(char32_t(c.unicode()));
            if (lower != c.unicode() && !QChar::requiresSurrogates(lower)) {
                data = result.data();
                data[i] = QChar(lower);
            }
        }
    }
    return result;
}

// firstByLower gives the first position of each lower-case text, nextSameLower chains later
// positions with that text, and lengthsByFirstCharacter lists distinct lengths per first
// character. For texts "m", "mi" and "m" at 0, 1 and 2: m maps to 0, mi to 1, nextSameLower[0] is
// 2, and the lengths for m are 1 and 2.
void indexByText(CategoryTextIndex &index)
{
    index.firstByLower.clear();
    index.nextSameLower.clear();
    for (std::vector<int> &lengths : index.lengthsByFirstCharacter)
        lengths.clear();
    if (index.texts.size() <= LookUpFrom)
        return; // searched by first character alone
    index.nextSameLower.assign(index.texts.size(), -1);
    // Indexed by a chain's first position, this holds the chain's current last position, so each
    // append takes constant time.
    std::vector<int> lastByPosition(index.texts.size(), -1);
    for (int position = 0; position < int(index.texts.size()); ++position) {
        // The keys view the stored lower texts, so texts must not change without a rebuild.
        const QStringView lower(index.texts[position].lower);
        const auto first = index.firstByLower.constFind(lower);
        if (first == index.firstByLower.cend()) {
            index.firstByLower.insert(lower, position);
            lastByPosition[position] = position;
            index.lengthsByFirstCharacter[firstCharacterKey(lower.at(0))].push_back(
                int(lower.size()));
        } else {
            int &last = lastByPosition[*first];
            index.nextSameLower[last] = position;
            last = position;
        }
    }
    for (std::vector<int> &lengths : index.lengthsByFirstCharacter) {
        std::sort(lengths.begin(), lengths.end());
        lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    }
}

} // namespace TextIndexing

using namespace TextIndexing;

const CategoryTextIndex &Category::textIndex() const
{
    if (!m_textIndex)
        m_textIndex = std::make_shared<CategoryTextIndex>();
    CategoryTextIndex &index = *m_textIndex;
    // Rebuilt at most once per text generation; the generation is recorded before the count check,
    // so the units are not recounted until the next generation.
    if (m_textIndexGeneration == m_catalogue->textGeneration())
        return index;
    // Texts were added somewhere; only as many as before here means none here.
    qsizetype total = 0;
    for (const auto &unit : m_units)
        total += unit->abbreviations().count() + unit->names().count();
    m_textIndexGeneration = m_catalogue->textGeneration();
    if (total == m_textIndexTextCount)
        return index;
    m_textIndexTextCount = total;
    index.texts.clear();
    for (std::vector<int> &group : index.byFirstCharacter)
        group.clear();
    index.texts.reserve(total);
    // A text's position is pushed to its first-character group before the text is appended, so the
    // group holds its index in texts; within a unit, abbreviations come before names.
    auto add = [&index](const LocalizedTexts &texts, const Unit *unit) {
        for (int i = 0; i < texts.count(); ++i) {
            const QString &text = texts.at(i).text;
            const QString lower = lowerSameLength(text);
            index.byFirstCharacter[firstCharacterKey(lower.at(0))].push_back(
                int(index.texts.size()));
            index.texts.push_back({characterMask(lower), lower, text, unit});
        }
    };
    for (const auto &unit : m_units) {
        add(unit->abbreviations(), unit.get());
        add(unit->names(), unit.get());
    }
    indexByText(index);
    return index;
}

const CatalogueTextIndex *Catalogue::textIndex() const
{
    if (!m_textIndex)
        m_textIndex = std::make_shared<CatalogueTextIndex>();
    CatalogueTextIndex &index = *m_textIndex;
    const quint64 generation = m_textGeneration;
    if (index.generation == generation && index.categoryCount == count())
        return &index;
    // A new generation or category count first gets null and is only recorded; the next call that
    // sees the same pair builds. For generation 5, the first call gives null, the second builds,
    // and later calls return the cached index.
    if (index.askedGeneration != generation || index.askedCategoryCount != count()) {
        index.askedGeneration = generation;
        index.askedCategoryCount = count();
        return nullptr;
    }
    index.entries.clear();
    index.byLowerText.clear();
    for (std::vector<int> &lengths : index.lengthsByFirstCharacter)
        lengths.clear();
    for (int c = 0; c < count(); ++c) {
        const CategoryTextIndex &texts = category(c)->textIndex();
        for (const CategoryTextIndex::Text &text : texts.texts) {
            const int entry = int(index.entries.size());
            // Entries point into each category's texts, which a rebuild of that category's index
            // clears. Each holds the category number and the text's position, with next not yet
            // linked.
            index.entries.push_back({&text, c, int(&text - texts.texts.data()), -1});
            // A lower text seen before is appended to its chain through the previous last entry's
            // next.
            const auto [chain, added] =
                index.byLowerText.try_emplace(text.lower, CatalogueTextIndex::Chain{entry, entry});
            if (added) {
                index.lengthsByFirstCharacter[firstCharacterKey(text.lower.at(0))].push_back(
                    int(text.lower.size()));
            } else {
                index.entries[chain->second.last].next = entry;
                chain->second.last = entry;
            }
        }
    }
    for (std::vector<int> &lengths : index.lengthsByFirstCharacter) {
        std::sort(lengths.begin(), lengths.end());
        lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    }
    index.generation = generation;
    index.categoryCount = count();
    return &index;
}

} // namespace quorvix
