// The Favorites menu of the main window: its fixed items (Tags of 0 and
// more), then one item per favourite, drawn as the input unit's display
// name, a small arrow and the output unit's display name. Everything else
// about the menu, the keyboard included, is a normal QMenu.
#pragma once

#include <QMenu>
#include <QPixmap>

namespace quorvix {

class FavouriteList;
struct FavouriteMenuItem;

class FavouritesMenu : public QMenu
{
    Q_OBJECT

public:
    explicit FavouritesMenu(QWidget *parent = nullptr);

    // Appends the item of a favourite (AddToMenu): its caption (the names
    // as menu text, controls/MenuText.h), the complement of its index as
    // Tag, its units to draw from. The item is hidden while a unit of it
    // has no value (it is not resolved).
    QAction *addFavourite(const FavouriteMenuItem &item);
    // Removes every item with a negative Tag, from the last item down to
    // the second.
    void removeFavourites();
    // Replaces the favourite items by one per favourite of the list with
    // units, in order.
    void showFavourites(const FavouriteList &favourites);
    // The favourite items in menu order.
    QList<QAction *> favouriteItems() const;

signals:
    // A favourite item was chosen; index is the complement of its Tag.
    void favouriteChosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The captions follow the catalogue's language in force; an item shows
    // while both its units have a value.
    void refreshCaptions();
    void paintFavouriteItem(QPainter &painter, QAction *item);

    QPixmap m_arrow;
};

// Draws a favourite item into rect (DrawFavoritesItem): selected, the
// palette's highlight over the whole rectangle and its highlighted text
// (otherwise the caller has painted the menu's background, and the text
// takes the palette's text colour); 22 pixels in, left, with an "&" marking
// the accelerator as usual; after it the arrow; 16 pixels on, right. Both
// names on one line, centred vertically.
void drawFavouriteItem(QPainter &painter, const QRect &rect, const QString &left,
                       const QString &right, const QPalette &palette, bool selected,
                       const QPixmap &arrow);

// A unit's display name as a favourite item shows it: at most maxLength
// characters (no limit when negative), without surrounding blanks and
// control characters. The output unit's name shows at most 255.
QString favouriteItemText(QString displayName, qsizetype maxLength = -1);

// The text without its first "&", if it has one.
QString stripAccelerator(const QString &text);

// The arrow drawn between the two units (16 x 16).
QPixmap favouriteArrow();

// Makes the module's pictures available (a static library's resources are
// registered by a call).
void initFavouritesResources();

} // namespace quorvix
