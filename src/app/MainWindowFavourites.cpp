// The main window's Favorites commands: adding the current pair of units,
// choosing a favourite, and the favourites dialog.
#include "app/MainMenu.h"
#include "app/MainWindow.h"

#include "catalogue/Catalogue.h"
#include "favourites/Favourite.h"
#include "favourites/FavouritesMenu.h"
#include "favourites/ManageFavoritesDialog.h"

#include <QLineEdit>

void MainWindow::addFavourite()
{
    const Unit *from = m_state.inputUnit();
    const Unit *to = m_state.outputUnit();
    // Without units there is nothing to keep.
    if (!from || !to)
        return;
    m_favourites.append(from, to);
    m_mainMenu->favouritesMenu()->addFavourite(m_favourites.menuItem(m_favourites.count() - 1));
}

void MainWindow::chooseFavourite(int index)
{
    const Favourite *favourite = m_favourites.at(index);
    // A favourite without units, or with a unit without a value, converts
    // nothing; the menu does not offer it.
    if (!favourite || !favourite->isUsable())
        return;
    // A favourite of another category also brings the Edit menu's unit
    // lists to that category.
    applyTexts(
        m_state.chooseFavourite(favourite->fromUnit(), favourite->toUnit(), m_inputEdit->text()));
}

void MainWindow::manageFavourites()
{
    ManageFavoritesDialog dialog(m_favourites, m_dialogFont);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The kept favourites take the dialog's order; the deleted ones are
    // released, and the menu items follow.
    m_favourites.reorder(dialog.favourites());
    m_mainMenu->favouritesMenu()->showFavourites(m_favourites);
}
