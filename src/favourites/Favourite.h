// Favourite conversions: a pair of units of one category that the user
// keeps in the Favorites menu, and the ordered list of them that the menu,
// the favourites dialog and the stored favourites follow. No widgets.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

#include <memory>
#include <utility>
#include <vector>

namespace quorvix {

class Category;
class Unit;

// A favourite as it is stored: the category's id and the two units' names.
struct StoredFavourite
{
    QString categoryId;
    QString fromName;
    QString toName;
};

// An input unit and an output unit, both owned by the catalogue (which
// outlives every favourite). The favourite's category is the input unit's.
//
// A stored favourite whose category or units the catalogue lacks (another
// "units.xml", a currency not yet fetched) is kept as it was stored,
// without units: it is not shown, and it is stored again unchanged.
class Favourite
{
public:
    Favourite(const Unit *fromUnit, const Unit *toUnit) : m_from(fromUnit), m_to(toUnit) {}
    explicit Favourite(StoredFavourite stored) : m_stored(std::move(stored)) {}

    const Unit *fromUnit() const { return m_from; }
    const Unit *toUnit() const { return m_to; }
    const Category *category() const;
    // Both units are in the catalogue (false for one kept as stored).
    bool hasUnits() const { return m_from && m_to; }
    // Both units are in the catalogue and have a value (a currency
    // without a rate has none): the favourite can convert.
    bool isUsable() const;
    // What is stored for it: the category's id and the units' names in
    // the catalogue's language, or the texts it was kept as.
    StoredFavourite stored() const;

    // The two units' display names in the catalogue's language, joined by
    // " -> ": "metre [m] -> foot [ft]".
    QString caption() const;

private:
    const Unit *m_from = nullptr;
    const Unit *m_to = nullptr;
    StoredFavourite m_stored; // for a favourite without units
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

    // Every favourite, those kept as stored included.
    int count() const { return int(m_favourites.size()); }
    bool isEmpty() const { return m_favourites.empty(); }
    // The favourite at index, or none when the index is out of range.
    const Favourite *at(int index) const;
    // The index of a favourite of this list, -1 for any other.
    int indexOf(const Favourite *favourite) const;
    // The favourites with units, in order: those the user sees and orders.
    QVector<const Favourite *> favourites() const;

    // Appends a favourite of the two units and returns it.
    const Favourite *append(const Unit *fromUnit, const Unit *toUnit);
    // Appends a favourite kept as stored.
    const Favourite *append(const StoredFavourite &stored);
    // Keeps the favourites named in order, in that order, and releases the
    // other favourites with units. A favourite of another list, and a
    // repeat, is passed over. Favourites kept as stored stay where they
    // were.
    void reorder(const QVector<const Favourite *> &order);
    void clear();

    // The menu item of the favourite at index (AddToMenu's data); an empty
    // one (Tag 0) for a favourite without units.
    FavouriteMenuItem menuItem(int index) const;

private:
    std::vector<std::unique_ptr<Favourite>> m_favourites;
};

} // namespace quorvix

Q_DECLARE_METATYPE(const quorvix::Favourite *)
Q_DECLARE_METATYPE(quorvix::FavouriteMenuItem)
