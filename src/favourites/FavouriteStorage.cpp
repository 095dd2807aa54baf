/*
 * Saves the favourite list to settings storage and loads it back, one entry per index named by
 * hexadecimal number. Loading reads "Count", clamps it, and reads three values for each index. It
 * then looks up the category by id and the units by name, and keeps a favourite as stored when any
 * of these is missing. Writing puts every favourite's three values in list order and then "Count".
 * Saving writes the list and commits it once.
 */
#include "favourites/FavouriteStorage.h"

#include "engine/Catalogue.h"
#include "favourites/Favourite.h"
#include "platform/SettingsStorage.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace quorvix {

namespace {

const QString CountName = QStringLiteral("Count");
// Added to the hexadecimal index: "0A.cat".
const QString CategorySuffix = QStringLiteral(".cat");
const QString FromSuffix = QStringLiteral(".from");
const QString ToSuffix = QStringLiteral(".to");

bool isDecimal(QStringView digits)
{
    // An empty view is not a number, so "" and a lone "+" give false.
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

} // namespace

QString favouriteEntryName(int index, const QString &suffix)
{
    // Index 10 gives "a", then "A", then "0A". rightJustified only pads, so 256 stays "100".
    return QString::number(uint(index), 16).toUpper().rightJustified(2, QLatin1Char('0')) + suffix;
}

int storedFavouriteCount(const SettingsStorage &storage)
{
    // A missing "Count" reads as empty and gives 0.
    const QString text = storage.readString(CountName, QString()).trimmed();
    QStringView digits(text);
    // "+12" reads as 12. "-3" strips to digits but is still refused.
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative || digits.startsWith(QLatin1Char('+')))
        digits = digits.mid(1);
    if (!isDecimal(digits) || negative)
        return 0;
    // Leading zeros aside, more than six digits is more than the limit.
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits = digits.mid(1);
    if (digits.size() > 6)
        return MaxStoredFavourites;
    return std::min(digits.toInt(), MaxStoredFavourites);
}

void loadFavourites(FavouriteList &favourites, const SettingsStorage &storage,
                    const Catalogue &catalogue)
{
    const int count = storedFavouriteCount(storage);
    for (int i = 0; i < count; ++i) {
        // An empty optional means the value is absent.
        const std::optional<QString> values[] = {
            storage.readString(favouriteEntryName(i, CategorySuffix)),
            storage.readString(favouriteEntryName(i, FromSuffix)),
            storage.readString(favouriteEntryName(i, ToSuffix))};
        // "Count" beyond the entries there are: nothing is stored there.
        if (std::none_of(std::begin(values), std::end(values),
                         [](const auto &value) { return value.has_value(); }))
            continue;
        const StoredFavourite stored{values[0].value_or(QString()), values[1].value_or(QString()),
                                     values[2].value_or(QString())};
        const Category *category = catalogue.findCategory(stored.categoryId);
        const Unit *from = category ? category->findUnitByName(stored.fromName) : nullptr;
        const Unit *to = category ? category->findUnitByName(stored.toName) : nullptr;
        // Both units are needed. Otherwise the texts read are kept so they can be written back
        // unchanged.
        if (from && to)
            favourites.append(from, to);
        else
            favourites.append(stored);
    }
}

void writeFavourites(const FavouriteList &favourites, SettingsStorage &storage)
{
    for (int i = 0; i < favourites.count(); ++i) {
        // Stored-only favourites are written too, at their place in the list.
        const StoredFavourite stored = favourites.at(i)->stored();
        storage.writeString(favouriteEntryName(i, CategorySuffix), stored.categoryId);
        storage.writeString(favouriteEntryName(i, FromSuffix), stored.fromName);
        storage.writeString(favouriteEntryName(i, ToSuffix), stored.toName);
    }
    // "Count" is written last and bounds what a load reads.
    storage.writeString(CountName, QString::number(favourites.count()));
}

SaveResult saveFavourites(const FavouriteList &favourites, SettingsStorage &storage)
{
    writeFavourites(favourites, storage);
    return storage.commit();
}

} // namespace quorvix
