// Favourite conversions: a pair of units of one category that the user
// keeps in the Favorites menu, and the ordered list of them that the menu,
// the favourites dialog and the stored favourites follow. No widgets.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class Category;
class Unit;

// An input unit and an output unit, both owned by the catalogue (which
// outlives every favourite). The favourite's category is the input unit's.
class Favourite
{
public:
    Favourite(const Unit *fromUnit, const Unit *toUnit) : m_from(fromUnit), m_to(toUnit) {}

    const Unit *fromUnit() const { return m_from; }
    const Unit *toUnit() const { return m_to; }
    const Category *category() const;

    // The two units' display names in the catalogue's language, joined by
    // " -> ": "metre [m] -> foot [ft]".
    QString caption() const;

private:
    const Unit *m_from;
    const Unit *m_to;
};

// A menu item of a favourite carries the bitwise complement of the
// favourite's index as its Tag (-1 for the first); every other item of the
// menu has a Tag of 0 or more.
constexpr int favouriteTag(int index)
{
    return ~index;
}
constexpr int favouriteIndexOfTag(int tag)
{
    return ~tag;
}
constexpr bool isFavouriteTag(int tag)
{
    return tag < 0;
}

// What the menu item of a favourite shows and carries: its caption, its
// Tag and the two units it is drawn from.
struct FavouriteMenuItem
{
    QString caption;
    int tag = 0;
    const Unit *fromUnit = nullptr;
    const Unit *toUnit = nullptr;
};

// The user's favourites in menu order. The list owns them: a favourite
// leaves it only by being released.
class FavouriteList
{
public:
    FavouriteList() = default;
    FavouriteList(const FavouriteList &) = delete;
    FavouriteList &operator=(const FavouriteList &) = delete;

    int count() const { return int(m_favourites.size()); }
    bool isEmpty() const { return m_favourites.empty(); }
    // The favourite at index, or none when the index is out of range.
    const Favourite *at(int index) const;
    // The index of a favourite of this list, -1 for any other.
    int indexOf(const Favourite *favourite) const;
    // The favourites in order.
    QVector<const Favourite *> favourites() const;

    // Appends a favourite of the two units and returns it.
    const Favourite *append(const Unit *fromUnit, const Unit *toUnit);
    // Keeps the favourites named in order, in that order, and releases the
    // others. A favourite of another list, and a repeat, is passed over.
    void reorder(const QVector<const Favourite *> &order);
    void clear();

    // The menu item of the favourite at index (AddToMenu's data).
    FavouriteMenuItem menuItem(int index) const;

private:
    std::vector<std::unique_ptr<Favourite>> m_favourites;
};

Q_DECLARE_METATYPE(const Favourite *)
Q_DECLARE_METATYPE(FavouriteMenuItem)
