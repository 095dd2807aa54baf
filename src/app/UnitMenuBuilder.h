// The category and unit menus, built from the catalogue at run time: as
// pop-up menus of the window's buttons and as sub-menus of the Edit menu.
//
// Items carry what they stand for as their data (a const Category *, Unit *
// or UnitGroup *); they have no Tag, so translation leaves them alone.
// Rebuilding a menu releases its old items once control is back in the
// event loop, since the clicked item may be among them.
#pragma once

#include <QObject>
#include <QVector>

class QAction;
class QMenu;

namespace quorvix {

class Catalogue;
class Category;
class Unit;
class UnitGroup;

class UnitMenuBuilder : public QObject
{
    Q_OBJECT

public:
    // Which field a unit menu chooses the unit of.
    enum class Side
    {
        Input,
        Output
    };

    explicit UnitMenuBuilder(const Catalogue &catalogue, QObject *parent = nullptr);

    // Replaces the menu's items with every category, sorted by name.
    void buildCategoryMenu(QMenu *menu);
    // Replaces the menu's items with the resolved units of the category:
    // the common units, then one sub-menu per group of the other units,
    // then "... more" for those in no group, each list sorted by name.
    // Group sub-menus fill as they open. No category leaves the menu empty.
    // A list of more than 300 units shows its first 300 and then an item
    // "... more" that offers all of them in the unit choice. Every menu
    // filled here scrolls when it is longer than the screen is high.
    void buildUnitMenu(QMenu *menu, const Category *category, Side side);

    // What an item stands for; none for other items.
    static const Category *categoryOf(const QAction *item);
    static const Unit *unitOf(const QAction *item);
    static const UnitGroup *groupOf(const QAction *item);

signals:
    void categoryChosen(const Category *category);
    void unitChosen(const Unit *unit, UnitMenuBuilder::Side side);

private:
    void addUnitItems(QMenu *menu, QVector<const Unit *> units, Side side);
    void addGroupItem(QMenu *menu, const QString &caption, const Category *category,
                      const UnitGroup *group, Side side);
    // Fills a group's sub-menu as it opens, replacing the items of the
    // previous opening: the category's units in the group, or in no group
    // for "... more" (group none).
    void fillGroupMenu(QMenu *menu, const Category *category, const UnitGroup *group, Side side);

    const Catalogue &m_catalogue;
};

} // namespace quorvix
