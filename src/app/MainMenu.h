// The main window's menu bar "MainMenu1": File, Edit, Favorites and Help
// with their designed object names and Tags. It owns no behaviour: its
// commands are signals that the window connects.
#pragma once

#include <QMenuBar>

class FavouritesMenu;
class QAction;
class QMenu;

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

    // Gives every item the text of its Tag in the language in force.
    void retranslate();

signals:
    void exitRequested();
    void homepageRequested();
    void ratesUpdateRequested();
    void preferencesRequested();
    void favouritesRequested();
    void addFavouriteRequested();
    void aboutRequested();

private:
    QMenu *addMainMenu(const QString &caption, int tag, const QString &objectName);
    QMenu *addSubMenu(QMenu *menu, const QString &caption, int tag, const QString &objectName);
    QAction *addCommand(QMenu *menu, const QString &caption, int tag, const QString &objectName);
    void addFavouritesMenu();

    QMenu *m_categoryMenu = nullptr;
    QMenu *m_inputUnitMenu = nullptr;
    QMenu *m_outputUnitMenu = nullptr;
    FavouritesMenu *m_favouritesMenu = nullptr;
};
