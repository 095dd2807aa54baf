#include "app/MainMenu.h"

#include "favourites/FavouritesMenu.h"
#include "language/Translate.h"

#include <QAction>
#include <QMenu>

namespace quorvix {

MainMenu::MainMenu(QWidget *parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenu1"));
    createFileMenu();
    createEditMenu();
    addFavouritesMenu();
    createHelpMenu();
}

void MainMenu::createFileMenu()
{
    QMenu *file = addMainMenu(QStringLiteral("&File"), 1000, QStringLiteral("File1"));
    QAction *updateRates = addCommand(file, QStringLiteral("Update Exchange Rates"), 1020,
                                      QStringLiteral("UpdateExchangeRates1"));
    setImage(updateRates, MenuImage::Globe);
    connect(updateRates, &QAction::triggered, this, &MainMenu::ratesUpdateRequested);

    QAction *saveAs = addCommand(file, QStringLiteral("Save &As..."), 0, QStringLiteral("SaveAs1"));
    saveAs->setVisible(false);
    connect(saveAs, &QAction::triggered, this, &MainMenu::saveAsRequested);

    addSeparator(file, QStringLiteral("N1"));
    QAction *exit = addCommand(file, QStringLiteral("E&xit"), 1099, QStringLiteral("Exit1"));
    setImage(exit, MenuImage::Cross);
    connect(exit, &QAction::triggered, this, &MainMenu::exitRequested);
}

void MainMenu::createEditMenu()
{
    QMenu *edit = addMainMenu(QStringLiteral("&Edit"), 1100, QStringLiteral("Edit3"));
    m_categoryMenu = addSubMenu(edit, QStringLiteral("Select Unit Category"), 1120,
                                QStringLiteral("SelectUnitClass1"));
    m_inputUnitMenu = addSubMenu(edit, QStringLiteral("Select Input Unit"), 1130,
                                 QStringLiteral("SelectInputUnit"));
    m_outputUnitMenu = addSubMenu(edit, QStringLiteral("Select Output Unit"), 1140,
                                  QStringLiteral("SelectOutputUnit"));
    addSeparator(edit, QStringLiteral("N6"));
    QAction *preferences =
        addCommand(edit, QStringLiteral("Preferences"), 1199, QStringLiteral("Preferences1"));
    setImage(preferences, MenuImage::FormEdit);
    connect(preferences, &QAction::triggered, this, &MainMenu::preferencesRequested);
}

void MainMenu::createHelpMenu()
{
    QMenu *help = addMainMenu(QStringLiteral("&Help"), 1800, QStringLiteral("Help1"));
    QAction *homepage =
        addCommand(help, QStringLiteral("Homepage"), 1832, QStringLiteral("Homepage1"));
    connect(homepage, &QAction::triggered, this, &MainMenu::homepageRequested);
    QAction *about = addCommand(help, QStringLiteral("&About..."), 1810, QStringLiteral("About1"));
    connect(about, &QAction::triggered, this, &MainMenu::aboutRequested);
}

void MainMenu::showImages()
{
    for (const auto &[item, image] : m_images)
        item->setIcon(menuIcon(image));
}

void MainMenu::addFavouritesMenu()
{
    m_favouritesMenu = new FavouritesMenu(this);
    m_favouritesMenu->setTitle(QStringLiteral("Favorites"));
    m_favouritesMenu->setObjectName(QStringLiteral("Favorites"));
    setTag(m_favouritesMenu, 1600);
    addMenu(m_favouritesMenu);
    QAction *add = addCommand(m_favouritesMenu, QStringLiteral("Add to Favorites"), 1610,
                              QStringLiteral("AddtoFavorites1"));
    setImage(add, MenuImage::FolderAdd);
    connect(add, &QAction::triggered, this, &MainMenu::addFavouriteRequested);
    QAction *manage = addCommand(m_favouritesMenu, QStringLiteral("Manage Favorites"), 1611,
                                 QStringLiteral("ManageFavorites1"));
    setImage(manage, MenuImage::Folder);
    connect(manage, &QAction::triggered, this, &MainMenu::favouritesRequested);
    m_favouritesMenu->addSeparator()->setObjectName(QStringLiteral("N7"));
}

QMenu *MainMenu::addMainMenu(const QString &caption, int tag, const QString &objectName)
{
    QMenu *menu = addMenu(caption);
    menu->setObjectName(objectName);
    setTag(menu, tag);
    return menu;
}

QMenu *MainMenu::addSubMenu(QMenu *menu, const QString &caption, int tag, const QString &objectName)
{
    QMenu *sub = menu->addMenu(caption);
    sub->setObjectName(objectName);
    setTag(sub, tag);
    // One empty item, so that it shows as a sub-menu before it is filled.
    sub->addAction(QString());
    return sub;
}

QAction *MainMenu::addCommand(QMenu *menu, const QString &caption, int tag,
                              const QString &objectName)
{
    auto *item = new QAction(caption, menu);
    item->setObjectName(objectName);
    if (tag != 0)
        setTag(item, tag);
    menu->addAction(item);
    return item;
}

void MainMenu::addSeparator(QMenu *menu, const QString &objectName)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(objectName);
}

void MainMenu::setImage(QAction *item, MenuImage image)
{
    m_images.emplace_back(item, image);
}

} // namespace quorvix
