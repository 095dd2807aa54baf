// Recognising units in quantity text: the index of every abbreviation and
// name of a category, and the rules by which one match beats another.
//
// A match counts only where it begins a word. Of two matches the earlier
// start wins, then the one that also ends a word (so "ft" beats "ft3" in
// "5ft3in"), then the longer one ("mile" beats "mi" in "1 miles"), then the
// one in the text's exact letter case ("h" is hour, "H" henry). Within a
// category the unit listed first wins what still ties; across categories
// the caller's preferred category does.
#include "catalogue/Catalogue.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

// Matches start within the first 1000 characters.
constexpr qsizetype MaxStart = 1000;

// Categories with more texts than this look matches up by their text.
constexpr size_t LookUpFrom = 256;

quint64 characterMask(QStringView text)
{
    quint64 mask = 0;
    for (QChar c : text)
        mask |= quint64(1) << (c.unicode() & 63);
    return mask;
}

// The group of the index a lower-case first character belongs to.
int firstCharacterKey(QChar c)
{
    return c.unicode() < 127 ? c.unicode() : 127;
}

// Lower case with one code point mapped to one, so that positions in the
// lowered text are positions in the original.
QString lowerSameLength(const QString &text)
{
    QString result = text;
    QChar *data = nullptr;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.unicode() < 128) { // ASCII: the common case, without a table look-up
            if (c.unicode() >= 'A' && c.unicode() <= 'Z') {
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
    // The index groups of the characters that begin words, each once.
    const QVarLengthArray<int, 16> &startKeys() const { return m_startKeys; }

    // The first place where the indexed text begins a word, which is its
    // best match here: the earliest start outranks everything else.
    TextMatchRank match(const Category::IndexedText &entry) const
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
            return rankAt(entry, i);
        }
        return {};
    }

    // The rank of a text that matches at index i.
    TextMatchRank rankAt(const Category::IndexedText &entry, qsizetype i) const
    {
        const qsizetype length = entry.lower.size();
        TextMatchRank rank;
        rank.pos = int(i) + 1;
        rank.len = int(length);
        rank.endsWord = i + length == m_text.size() || !isWordCharacterAt(m_text, i + length);
        rank.exactCase = QStringView(m_text).mid(i, length) == entry.text;
        return rank;
    }

    const QString &lower() const { return m_lower; }
    const QVarLengthArray<qsizetype, 32> &starts() const { return m_starts; }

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
UnitMatch bestByLookUp(const Category::TextIndex &index, const ScannedText &text)
{
    UnitMatch best;
    const QStringView lower(text.lower());
    for (const qsizetype i : text.starts()) {
        for (const int length : index.lengthsByFirstCharacter[firstCharacterKey(lower.at(i))]) {
            if (i + length > lower.size())
                break;
            int position = index.firstByLower.value(lower.mid(i, length), -1);
            for (; position >= 0; position = index.nextSameLower[position]) {
                const Category::IndexedText &entry = index.texts[position];
                if (!entry.unit->isResolved())
                    continue;
                const TextMatchRank rank = text.rankAt(entry, i);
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
    const Category::TextIndex &index = category.textIndex();
    if (index.texts.size() > LookUpFrom)
        return bestByLookUp(index, text);
    UnitMatch best;
    for (const int key : text.startKeys()) {
        for (const int position : index.byFirstCharacter[key]) {
            const Category::IndexedText &entry = index.texts[position];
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

// Links the texts of the index by their whole lowered text, in match
// order, and notes the lengths there are for each first character.
void indexByText(Category::TextIndex &index)
{
    index.firstByLower.clear();
    index.nextSameLower.clear();
    for (std::vector<int> &lengths : index.lengthsByFirstCharacter)
        lengths.clear();
    if (index.texts.size() <= LookUpFrom)
        return; // searched by first character alone
    index.nextSameLower.assign(index.texts.size(), -1);
    std::vector<int> lastByPosition(index.texts.size(), -1);
    for (int position = 0; position < int(index.texts.size()); ++position) {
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

const Category::TextIndex &Category::textIndex() const
{
    if (m_textIndexValid)
        return m_textIndex;
    m_textIndex.texts.clear();
    for (std::vector<int> &group : m_textIndex.byFirstCharacter)
        group.clear();
    qsizetype total = 0;
    for (const auto &unit : m_units)
        total += unit->abbreviations().count() + unit->names().count();
    m_textIndex.texts.reserve(total);
    auto add = [this](const LocalizedTexts &texts, const Unit *unit) {
        for (int i = 0; i < texts.count(); ++i) {
            const QString &text = texts.at(i).text;
            const QString lower = lowerSameLength(text);
            m_textIndex.byFirstCharacter[firstCharacterKey(lower.at(0))].push_back(
                int(m_textIndex.texts.size()));
            m_textIndex.texts.push_back({characterMask(lower), lower, text, unit});
        }
    };
    for (const auto &unit : m_units) {
        add(unit->abbreviations(), unit.get());
        add(unit->names(), unit.get());
    }
    indexByText(m_textIndex);
    m_textIndexValid = true;
    return m_textIndex;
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
    TextMatchRank bestRank;
    QVector<const Unit *> candidates;
    for (const Category *category : categories) {
        const UnitMatch match = bestInCategory(*category, scanned);
        if (!match.unit)
            continue;
        if (betterMatch(match.rank, bestRank)) {
            candidates.clear();
            bestRank = match.rank;
        }
        if (!betterMatch(bestRank, match.rank))
            candidates.append(match.unit);
    }
    for (const Unit *unit : std::as_const(candidates)) {
        if (unit->category() == preferred)
            return {unit};
    }
    return candidates;
}

QVector<const Unit *> findUnitsInAllCategories(const Catalogue &catalogue, const QString &text,
                                               const Category *preferred)
{
    QVector<const Category *> categories;
    categories.reserve(catalogue.count());
    for (int c = 0; c < catalogue.count(); ++c)
        categories.append(catalogue.category(c));
    return findUnitsInCategories(categories, text, preferred);
}
