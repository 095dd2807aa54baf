// The main window's menu bar "MainMenu1": File, Edit, Favorites and Help
// with their designed object names, Tags and images. It owns no behaviour:
// its commands are "...Requested" signals that the application controller
// connects. It is translated with the window it belongs to.
#pragma once

#include "controls/MenuImages.h"

#include <QMenuBar>

#include <utility>
#include <vector>
class QAction;
class QMenu;

namespace quorvix {

class FavouritesMenu;

class MainMenu : public QMenuBar
{
    Q_OBJECT

public:
    explicit MainMenu(QWidget *parent = nullptr);

    // The Edit menu's sub-menus for the category and the two units, filled
    // by the window.
    QMenu *categoryMenu() const { return m_categoryMenu; }
    QMenu *inputUnitMenu() const { return m_inputUnitMenu; }
    QMenu *outputUnitMenu() const { return m_outputUnitMenu; }
    // The Favorites menu, which holds the window's favourite items below its
    // fixed ones.
    FavouritesMenu *favouritesMenu() const { return m_favouritesMenu; }

    // From now on the items show their images (the window calls it once it
    // is shown).
    void showImages();

signals:
    void exitRequested();
    void homepageRequested();
    // The hidden File > Save As: not offered to the user, only triggered.
    void saveAsRequested();
    void ratesUpdateRequested();
    void preferencesRequested();
    void favouritesRequested();
    void addFavouriteRequested();
    void aboutRequested();

private:
    void createFileMenu();
    void createEditMenu();
    void createHelpMenu();

    QMenu *addMainMenu(const QString &caption, int tag, const QString &objectName);
    QMenu *addSubMenu(QMenu *menu, const QString &caption, int tag, const QString &objectName);
    QAction *addCommand(QMenu *menu, const QString &caption, int tag, const QString &objectName);
    void addSeparator(QMenu *menu, const QString &objectName);
    // The image an item shows from showImages() on.
    void setImage(QAction *item, MenuImage image);
    void addFavouritesMenu();

    QMenu *m_categoryMenu = nullptr;
    QMenu *m_inputUnitMenu = nullptr;
    QMenu *m_outputUnitMenu = nullptr;
    std::vector<std::pair<QAction *, MenuImage>> m_images;
    FavouritesMenu *m_favouritesMenu = nullptr;
};

} // namespace quorvix
