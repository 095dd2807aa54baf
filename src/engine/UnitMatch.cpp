// Recognising units in quantity text: the index of every abbreviation and
// name of a category, and the rules by which one match beats another.
//
// A match counts only where it begins a word. Of two matches the earlier
// start wins, then the one that also ends a word (so "ft" beats "ft3" in
// "5ft3in"), then the longer one ("mile" beats "mi" in "1 miles"), then the
// one in the text's exact letter case ("h" is hour, "H" henry). Within a
// category the unit listed first wins what still ties; across categories
// the caller's preferred category does.
#include "engine/UnitMatch.h"

#include "engine/Catalogue.h"
#include "engine/NumberText.h"
#include "engine/QuantityParser.h"
#include "engine/detail/TextIndexing.h"

#include <QVarLengthArray>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace quorvix {

using namespace TextIndexing;

namespace {

// Matches start within the first 1000 characters.
constexpr qsizetype MaxStart = 1000;

bool isWordCharacter(char32_t c)
{
    return QChar::isLetter(c) || QChar::isMark(c);
}

// The code point that starts at index i belongs to a word.
bool isWordCharacterAt(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return isWordCharacter(QChar::surrogateToUcs4(c, text.at(i + 1)));
    return isWordCharacter(c.unicode());
}

// The code point that ends just before index i belongs to a word.
bool isWordCharacterBefore(const QString &text, qsizetype i)
{
    const QChar c = text.at(i - 1);
    if (c.isLowSurrogate() && i >= 2 && text.at(i - 2).isHighSurrogate())
        return isWordCharacter(QChar::surrogateToUcs4(text.at(i - 2), c));
    return isWordCharacter(c.unicode());
}

// A quantity text prepared for matching: lowered once, with the places
// where words begin and a mask of the characters it holds.
class ScannedText
{
public:
    explicit ScannedText(const QString &text) : m_text(text), m_lower(lowerSameLength(text))
    {
        m_mask = characterMask(m_lower);
        const qsizetype starts = qMin(m_text.size(), MaxStart);
        std::array<bool, 128> seen{};
        for (qsizetype i = 0; i < starts; ++i) {
            if (i == 0 || !isWordCharacterBefore(m_text, i)) {
                m_starts.push_back(i);
                const int key = firstCharacterKey(m_lower.at(i));
                if (!seen[key])
                    m_startKeys.push_back(key);
                seen[key] = true;
            }
        }
    }

    const QString &text() const { return m_text; }
    const QString &lower() const { return m_lower; }
    // Where words begin (within the first 1000 characters), in order.
    const QVarLengthArray<qsizetype, 32> &starts() const { return m_starts; }
    // The index groups of the characters that begin words, each once.
    const QVarLengthArray<int, 16> &startKeys() const { return m_startKeys; }

    // The rank of the indexed text found at index i.
    TextMatchRank rankAt(qsizetype i, const CategoryTextIndex::Text &entry) const
    {
        const qsizetype length = entry.lower.size();
        TextMatchRank rank;
        rank.pos = int(i) + 1;
        rank.len = int(length);
        rank.endsWord = i + length == m_text.size() || !isWordCharacterAt(m_text, i + length);
        rank.exactCase = QStringView(m_text).mid(i, length) == entry.text;
        return rank;
    }

    // The first place where the indexed text begins a word, which is its
    // best match here: the earliest start outranks everything else.
    TextMatchRank match(const CategoryTextIndex::Text &entry) const
    {
        if (entry.charMask & ~m_mask)
            return {}; // a character of it is not in the text
        const qsizetype length = entry.lower.size();
        const QChar first = entry.lower.at(0);
        for (const qsizetype i : m_starts) {
            if (i + length > m_lower.size())
                break;
            if (m_lower.at(i) != first || QStringView(m_lower).mid(i, length) != entry.lower)
                continue;
            return rankAt(i, entry);
        }
        return {};
    }

private:
    QString m_text;
    QString m_lower;
    quint64 m_mask = 0;
    QVarLengthArray<qsizetype, 32> m_starts; // where words begin
    QVarLengthArray<int, 16> m_startKeys;
};

struct UnitMatch
{
    const Unit *unit = nullptr;
    TextMatchRank rank;
};

// The category's best match; the unit listed first wins a full tie. Only
// texts whose first character begins a word in the text are tried; matches
// at one place share their first character, so they tie only within one
// group of the index, where the match order holds.
// The same, in a large category: the texts that match at each place where
// a word begins are looked up by their text and length, so the work does
// not grow with the category. The earliest place with a match has the best
// one; there the longer texts come later, and texts of one length in match
// order, so the first of a full tie stays.
UnitMatch bestByLookUp(const CategoryTextIndex &index, const ScannedText &text)
{
    UnitMatch best;
    const QStringView lower(text.lower());
    for (const qsizetype i : text.starts()) {
        for (const int length : index.lengthsByFirstCharacter[firstCharacterKey(lower.at(i))]) {
            if (i + length > lower.size())
                break;
            int position = index.firstByLower.value(lower.mid(i, length), -1);
            for (; position >= 0; position = index.nextSameLower[position]) {
                const CategoryTextIndex::Text &entry = index.texts[position];
                if (!entry.unit->isResolved())
                    continue;
                const TextMatchRank rank = text.rankAt(i, entry);
                if (betterMatch(rank, best.rank))
                    best = {entry.unit, rank};
            }
        }
        if (best.unit)
            return best;
    }
    return best;
}

UnitMatch bestInCategory(const Category &category, const ScannedText &text)
{
    const CategoryTextIndex &index = category.textIndex();
    if (index.texts.size() > LookUpFrom)
        return bestByLookUp(index, text);
    UnitMatch best;
    for (const int key : text.startKeys()) {
        for (const int position : index.byFirstCharacter[key]) {
            const CategoryTextIndex::Text &entry = index.texts[position];
            if (!entry.unit->isResolved())
                continue; // not offered, not recognised
            const TextMatchRank rank = text.match(entry);
            if (betterMatch(rank, best.rank))
                best = {entry.unit, rank};
        }
    }
    return best;
}

// The texts before and after a match. A match that ends inside a word
// takes the rest of the word ("1 miles" read as mile); then one character,
// normally the blank before the next part, is skipped, but a digit starts
// the next part ("5ft3in").
void cutAround(const QString &text, const TextMatchRank &rank, QString &before, QString &after)
{
    before = text.left(rank.pos - 1);
    qsizetype next = rank.pos - 1 + rank.len;
    while (next < text.size() && isWordCharacterAt(text, next))
        next += text.at(next).isHighSurrogate() ? 2 : 1;
    if (next < text.size() && !isAsciiDigit(text.at(next)))
        ++next;
    after = text.mid(next, TextLimit::AfterUnit);
}

QVector<const Category *> categoriesOf(const Catalogue &catalogue)
{
    QVector<const Category *> categories;
    categories.reserve(catalogue.count());
    for (int c = 0; c < catalogue.count(); ++c)
        categories.append(catalogue.category(c));
    return categories;
}

// One category's best match while the catalogue's index is searched: the
// better match wins, and of two that tie the text earlier in the category's
// match order, as the category's own search finds it first.
struct CategoryMatch
{
    int category;
    int order;
    UnitMatch best;

    bool beats(const CategoryMatch &other) const
    {
        if (betterMatch(best.rank, other.best.rank))
            return true;
        return !betterMatch(other.best.rank, best.rank) && order < other.order;
    }
};

// The units whose match ties for the best, in the order their categories
// were offered; the preferred category's alone when it is among them.
class BestAcrossCategories
{
public:
    void add(const UnitMatch &match)
    {
        if (!match.unit)
            return;
        if (betterMatch(match.rank, m_rank)) {
            m_candidates.clear();
            m_rank = match.rank;
        }
        if (!betterMatch(m_rank, match.rank))
            m_candidates.append(match.unit);
    }

    QVector<const Unit *> result(const Category *preferred) const
    {
        for (const Unit *unit : m_candidates) {
            if (unit->category() == preferred)
                return {unit};
        }
        return m_candidates;
    }

private:
    TextMatchRank m_rank;
    QVector<const Unit *> m_candidates;
};

} // namespace

bool betterMatch(const TextMatchRank &a, const TextMatchRank &b)
{
    if (a.pos == 0 || b.pos == 0)
        return b.pos == 0 && a.pos != 0;
    if (a.pos != b.pos)
        return a.pos < b.pos;
    if (a.endsWord != b.endsWord)
        return a.endsWord;
    if (a.len != b.len)
        return a.len > b.len;
    return a.exactCase && !b.exactCase;
}

Category::TextMatch Category::findUnitInText(const QString &text) const
{
    const UnitMatch best = bestInCategory(*this, ScannedText(text));
    TextMatch match;
    if (best.unit) {
        match.unit = best.unit;
        match.rank = best.rank;
        cutAround(text, best.rank, match.before, match.after);
    }
    return match;
}

QVector<const Unit *> findUnitsInCategories(const QVector<const Category *> &categories,
                                            const QString &text, const Category *preferred)
{
    const ScannedText scanned(text);
    BestAcrossCategories best;
    for (const Category *category : categories)
        best.add(bestInCategory(*category, scanned));
    return best.result(preferred);
}

QVector<const Unit *> findUnitsInAllCategories(const Catalogue &catalogue, const QString &text,
                                               const Category *preferred)
{
    const CatalogueTextIndex *const indexed = catalogue.textIndex();
    if (!indexed)
        return findUnitsInCategories(categoriesOf(catalogue), text, preferred);
    const CatalogueTextIndex &index = *indexed;
    const ScannedText scanned(text);
    const QString &lower = scanned.lower();
    // The best match of each category that has one, found by looking up
    // every piece of the text that begins a word and has the length of
    // some indexed text with its first character.
    std::vector<CategoryMatch> matches;
    std::unordered_map<int, std::size_t> slotOfCategory;
    std::unordered_set<int> chainsSeen;
    for (const qsizetype start : scanned.starts()) {
        const std::vector<int> &lengths =
            index.lengthsByFirstCharacter[firstCharacterKey(lower.at(start))];
        for (const int length : lengths) {
            if (start + length > lower.size())
                break;
            const auto chain = index.byLowerText.find(QStringView(lower).mid(start, length));
            // A text matches first at the earliest start where it occurs.
            if (chain == index.byLowerText.end() || !chainsSeen.insert(chain->second.first).second)
                continue;
            for (int e = chain->second.first; e >= 0; e = index.entries[e].next) {
                const CatalogueTextIndex::Entry &entry = index.entries[e];
                if (!entry.text->unit->isResolved())
                    continue; // not offered, not recognised
                const CategoryMatch candidate{
                    entry.category,
                    entry.order,
                    {entry.text->unit, scanned.rankAt(start, *entry.text)}};
                const auto [slot, added] =
                    slotOfCategory.try_emplace(entry.category, matches.size());
                if (added)
                    matches.push_back(candidate);
                else if (candidate.beats(matches[slot->second]))
                    matches[slot->second] = candidate;
            }
        }
    }
    std::sort(matches.begin(), matches.end(), [](const CategoryMatch &a, const CategoryMatch &b) {
        return a.category < b.category;
    });
    BestAcrossCategories best;
    for (const CategoryMatch &match : matches)
        best.add(match.best);
    return best.result(preferred);
}

} // namespace quorvix
