// The stored favourites, in the group "Favorites" of the stored settings
// (openSettingsStorage in platform/AppContext.h): a key of the settings
// store in normal mode, section [Favorites] of "quorvix.ini" in the
// portable modes.
//
// Favourite i (from 0) is kept under three names made of i as upper-case
// hexadecimal with at least two digits ("00", ..., "0F", "10", ..., "100"):
// i.cat (the category's id), i.from and i.to (the units' names in the
// catalogue's language at saving). "Count" holds the number of favourites
// as decimal text; the settings interface holds strings only, so the
// settings store keeps it as a string too. Favourites are found again by
// the category's id and a name of the unit in any language, never by
// position, so they survive new unit files and a change of language.
#pragma once

#include "platform/SaveResult.h"

#include <QString>

namespace quorvix {

class Catalogue;
class FavouriteList;
class SettingsStorage;

// The most favourites a load reads, whatever "Count" says.
inline constexpr int MaxStoredFavourites = 65536;

// The name of a value of favourite index: "0A" + suffix.
QString favouriteEntryName(int index, const QString &suffix);

// The stored "Count": a decimal number, read as at most
// MaxStoredFavourites; 0 when it is missing, negative or not a number.
int storedFavouriteCount(const SettingsStorage &storage);

// Appends the stored favourites in stored order: with their units where the
// catalogue has the category and both units, else kept as stored (not
// shown, and written back unchanged). An entry of which no value is stored
// is passed over. Changes nothing in the store.
void loadFavourites(FavouriteList &favourites, const SettingsStorage &storage,
                    const Catalogue &catalogue);

// Writes the whole list as pending changes of the storage: the three values
// of each favourite in list order, then "Count". Values left from an
// earlier, longer list stay; "Count" bounds what is read.
void writeFavourites(const FavouriteList &favourites, SettingsStorage &storage);

// Writes the list and commits it, so that the store is rewritten once.
// Returns the commit's result.
SaveResult saveFavourites(const FavouriteList &favourites, SettingsStorage &storage);

} // namespace quorvix
