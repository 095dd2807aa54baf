// The engine's text indexes, shared by the code that builds them and the
// code that searches them (not part of the engine's interface).
#pragma once

#include "engine/Catalogue.h"

#include <QHash>
#include <QStringView>

#include <array>
#include <unordered_map>
#include <vector>

namespace quorvix {

// Every abbreviation and name of a category's units in match order (units
// in list order; each unit's abbreviations, then its names), lower-cased
// once, and grouped by their first character.
struct CategoryTextIndex
{
    struct Text
    {
        quint64 charMask; // one bit per character (modulo 64) of lower
        QString lower;
        QString text;
        const Unit *unit;
    };
    std::vector<Text> texts;
    // Positions in texts, in match order, by the first character of
    // lower: an ASCII character by its code, any other as 127.
    std::array<std::vector<int>, 128> byFirstCharacter;
    // The first position of each lowered text, the next position with
    // the same text after each one (-1 after the last), and the lengths
    // the texts of each first character have, ascending: in a large
    // category the texts that match at one place are looked up.
    QHash<QStringView, int> firstByLower;
    std::vector<int> nextSameLower;
    std::array<std::vector<int>, 128> lengthsByFirstCharacter;
};

namespace TextIndexing {

// Categories with more texts than this look matches up by their text.
constexpr size_t LookUpFrom = 256;

// One bit per character (modulo 64) of the text.
quint64 characterMask(QStringView text);

// The group of the index a lower-case first character belongs to.
inline int firstCharacterKey(QChar c)
{
    return c.unicode() < 127 ? c.unicode() : 127;
}

// Lower case with one code point mapped to one, so that positions in the
// lowered text are positions in the original.
QString lowerSameLength(const QString &text);

// Links the texts of the index by their whole lowered text, in match
// order, and notes the lengths there are for each first character.
void indexByText(CategoryTextIndex &index);

} // namespace TextIndexing

// The catalogue-wide index: every indexed text of every category, chained
// by lowered text in catalogue order (categories in order, each in its
// match order).
struct CatalogueTextIndex
{
    struct Entry
    {
        const CategoryTextIndex::Text *text; // in its category's index
        int category;                        // the category's place in the catalogue
        int order;                           // the text's place in its category's index
        int next;                            // the next entry with the same lowered text, or -1
    };
    struct Chain
    {
        int first;
        int last;
    };
    struct ViewHash
    {
        using is_transparent = void;
        std::size_t operator()(QStringView text) const noexcept { return qHash(text); }
    };
    struct ViewEqual
    {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
    };

    std::vector<Entry> entries;
    std::unordered_map<QString, Chain, ViewHash, ViewEqual> byLowerText;
    // The distinct lengths of the lowered texts, ascending, by the group of
    // their first character.
    std::array<std::vector<int>, 128> lengthsByFirstCharacter;
    // What the index was built for, and what the last search found when
    // the index was out of date.
    quint64 generation = ~quint64(0);
    int categoryCount = -1;
    quint64 askedGeneration = ~quint64(0);
    int askedCategoryCount = -1;
};

} // namespace quorvix
