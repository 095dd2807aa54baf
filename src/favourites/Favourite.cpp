/*
 * Keeps the favourite conversions and the list that owns them. A Favourite holds either two
 * catalogue units, or only the texts of a StoredFavourite whose units were not found, and hasUnits
 * tells these two cases apart throughout. FavouriteList owns each favourite through a unique_ptr
 * and hands out const pointers. These pointers stay valid until reorder releases that favourite or
 * clear empties the list. Menu items carry the complement of a favourite's index in the whole
 * list, stored-only favourites included.
 */
#include "favourites/Favourite.h"

#include "engine/Catalogue.h"

#include <algorithm>
#include <iterator>

namespace quorvix {

const Category *Favourite::category() const
{
    return m_from ? m_from->category() : nullptr;
}

bool Favourite::isUsable() const
{
    // hasUnits is tested first, so the resolve checks never reach a null unit.
    return hasUnits() && m_from->isResolved() && m_to->isResolved();
}

StoredFavourite Favourite::stored() const
{
    // A stored-only favourite gives back the texts it was loaded with. One with units reads the id
    // and names afresh from them.
    if (!hasUnits())
        return m_stored;
    return {m_from->category()->id(), m_from->name(), m_to->name()};
}

QString Favourite::caption() const
{
    // A missing unit gives an empty name.
    const auto name = [](const Unit *unit) { return unit ? unit->displayName() : QString(); };
    return name(m_from) + QStringLiteral(" -> ") + name(m_to);
}

const Favourite *FavouriteList::at(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_favourites[std::size_t(index)].get();
}

int FavouriteList::indexOf(const Favourite *favourite) const
{
    const auto found =
        std::find_if(m_favourites.cbegin(), m_favourites.cend(),
                     [favourite](const auto &owned) { return owned.get() == favourite; });
    // -1 for a pointer this list does not own.
    return found == m_favourites.cend() ? -1 : int(found - m_favourites.cbegin());
}

QVector<const Favourite *> FavouriteList::favourites() const
{
    QVector<const Favourite *> result;
    result.reserve(count());
    for (const auto &favourite : m_favourites) {
        // Stored-only favourites are left out, so indexes here differ from at(): [A, S, B] gives
        // [A, B].
        if (favourite->hasUnits())
            result.append(favourite.get());
    }
    return result;
}

const Favourite *FavouriteList::append(const Unit *fromUnit, const Unit *toUnit)
{
    m_favourites.push_back(std::make_unique<Favourite>(fromUnit, toUnit));
    return m_favourites.back().get();
}

const Favourite *FavouriteList::append(const StoredFavourite &stored)
{
    m_favourites.push_back(std::make_unique<Favourite>(stored));
    return m_favourites.back().get();
}

void FavouriteList::reorder(const QVector<const Favourite *> &order)
{
    // The kept favourites move over as they are; whatever stays behind in
    // the old list is released with it.
    std::vector<std::unique_ptr<Favourite>> wanted;
    wanted.reserve(m_favourites.size());
    for (const Favourite *named : order) {
        const auto found =
            std::find_if(m_favourites.begin(), m_favourites.end(), [named](const auto &owned) {
                // `owned &&` passes over slots emptied by an earlier match, so a repeat finds
                // nothing.
                return owned && owned.get() == named && owned->hasUnits();
            });
        if (found != m_favourites.end())
            wanted.push_back(std::move(*found));
    }
    // Those kept as stored keep their places; the others fill the places of
    // favourites with units, in the new order.
    std::vector<std::unique_ptr<Favourite>> kept;
    kept.reserve(m_favourites.size());
    auto next = wanted.begin();
    for (auto &old : m_favourites) {
        // Moved-out slots are null. With old [A, S, B, C] and order [C, A], the slots give C, S,
        // A, and nothing for C's slot.
        if (old && !old->hasUnits())
            kept.push_back(std::move(old));
        else if (next != wanted.end())
            kept.push_back(std::move(*next++));
    }
    std::move(next, wanted.end(), std::back_inserter(kept));
    // The old vector, now in `kept`, is destroyed on return, which releases B and every other
    // unnamed favourite with units.
    m_favourites.swap(kept);
}

void FavouriteList::clear()
{
    m_favourites.clear();
}

FavouriteMenuItem FavouriteList::menuItem(int index) const
{
    const Favourite *favourite = at(index);
    // An empty item (Tag 0) for an index out of range or a favourite kept as stored.
    if (!favourite || !favourite->hasUnits())
        return {};
    return {favourite->caption(), favouriteTag(index), favourite->fromUnit(), favourite->toUnit()};
}

} // namespace quorvix
