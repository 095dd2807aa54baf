// Matching unit names and abbreviations in a text: the ranking of two
// matches and the search across categories. A category's own search is
// Category::findUnitInText (Catalogue.h).
#pragma once

#include <QString>
#include <QVector>

namespace quorvix {

class Catalogue;
class Category;
class Unit;

// How one name or abbreviation of a unit matches a quantity text. A match
// always begins a word: the character before it is not a letter (nor a
// combining mark); digits, blanks and punctuation such as "/" or "°" are
// no part of a word.
struct TextMatchRank
{
    int pos = 0; // 1-based start in the text; 0 for no match
    int len = 0;
    bool endsWord = false;  // the character after it is no part of a word
    bool exactCase = false; // the text holds it in its own letter case
};

// True when match a beats match b: a match beats none; then the earlier
// start wins, then a match that ends a word, then the longer one, then the
// one in the text's exact letter case.
bool betterMatch(const TextMatchRank &a, const TextMatchRank &b);

// The units whose name or abbreviation matches the text best across all
// categories (one per category, as findUnitInText chooses it); when several
// categories tie, the unit of the preferred category alone. Empty when
// nothing matches. Looks the text's words up in the catalogue's index, so
// its cost does not grow with the catalogue.
QVector<const Unit *> findUnitsInAllCategories(const Catalogue &catalogue, const QString &text,
                                               const Category *preferred = nullptr);
// The same search over the given categories only, category by category.
QVector<const Unit *> findUnitsInCategories(const QVector<const Category *> &categories,
                                            const QString &text,
                                            const Category *preferred = nullptr);

} // namespace quorvix
