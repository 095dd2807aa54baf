#include "app/UnitMenuBuilder.h"

#include "catalogue/Catalogue.h"
#include "language/Language.h"

#include <QAction>
#include <QCollator>
#include <QMenu>

#include <algorithm>

namespace {

constexpr int IdMore = 1590;

template <typename T> const T *dataOf(const QAction *item)
{
    return item ? item->data().value<const T *>() : nullptr;
}

// Menu lists sort by name in the user's locale, ignoring letter case.
template <typename T> void sortByName(QVector<const T *> &entries)
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entries.begin(), entries.end(), [&collator](const T *a, const T *b) {
        return collator.compare(a->name(), b->name()) < 0;
    });
}

// Removes every item of a menu; an item goes once control is back in the
// event loop, since it may be the one whose click is running.
void clearMenu(QMenu *menu)
{
    const QList<QAction *> items = menu->actions();
    for (QAction *item : items) {
        menu->removeAction(item);
        if (QMenu *sub = item->menu())
            sub->deleteLater();
        if (item->parent() == menu)
            item->deleteLater();
    }
}

} // namespace

UnitMenuBuilder::UnitMenuBuilder(const Catalogue &catalogue, QObject *parent)
    : QObject(parent), m_catalogue(catalogue)
{
}

const Category *UnitMenuBuilder::categoryOf(const QAction *item)
{
    return dataOf<Category>(item);
}

const Unit *UnitMenuBuilder::unitOf(const QAction *item)
{
    return dataOf<Unit>(item);
}

const UnitGroup *UnitMenuBuilder::groupOf(const QAction *item)
{
    return dataOf<UnitGroup>(item);
}

void UnitMenuBuilder::buildCategoryMenu(QMenu *menu)
{
    clearMenu(menu);
    QVector<const Category *> categories;
    categories.reserve(m_catalogue.count());
    for (int i = 0; i < m_catalogue.count(); ++i)
        categories.append(m_catalogue.category(i));
    sortByName(categories);
    for (const Category *category : std::as_const(categories)) {
        QAction *item = new QAction(category->name(), menu);
        item->setData(QVariant::fromValue(category));
        menu->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, item] { emit categoryChosen(categoryOf(item)); });
    }
}

void UnitMenuBuilder::buildUnitMenu(QMenu *menu, const Category *category, Side side)
{
    clearMenu(menu);
    if (!category)
        return;
    QVector<const Unit *> common;
    QVector<const UnitGroup *> groups;
    bool ungrouped = false;
    for (int i = 0; i < category->count(); ++i) {
        const Unit *unit = category->unit(i);
        if (!unit->isResolved())
            continue;
        if (unit->isCommon()) {
            common.append(unit);
            continue;
        }
        for (const UnitGroup *group : std::as_const(unit->groups())) {
            if (!groups.contains(group))
                groups.append(group);
        }
        if (unit->groups().isEmpty())
            ungrouped = true;
    }
    addUnitItems(menu, common, side);
    sortByName(groups);
    for (const UnitGroup *group : std::as_const(groups))
        addGroupItem(menu, group->name(), category, group, side);
    if (ungrouped)
        addGroupItem(menu, GetLangText(IdMore), category, nullptr, side);
}

void UnitMenuBuilder::addUnitItems(QMenu *menu, QVector<const Unit *> units, Side side)
{
    sortByName(units);
    for (const Unit *unit : std::as_const(units)) {
        QAction *item = new QAction(unit->displayName(), menu);
        item->setData(QVariant::fromValue(unit));
        menu->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, item, side] { emit unitChosen(unitOf(item), side); });
    }
}

void UnitMenuBuilder::addGroupItem(QMenu *menu, const QString &caption, const Category *category,
                                   const UnitGroup *group, Side side)
{
    QMenu *sub = menu->addMenu(caption);
    sub->menuAction()->setData(QVariant::fromValue(group));
    // One empty item, so that it shows as a sub-menu before it is filled.
    sub->addAction(QString());
    connect(sub, &QMenu::aboutToShow, this,
            [this, sub, category, group, side] { fillGroupMenu(sub, category, group, side); });
}

void UnitMenuBuilder::fillGroupMenu(QMenu *menu, const Category *category, const UnitGroup *group,
                                    Side side)
{
    clearMenu(menu);
    QVector<const Unit *> units;
    for (int i = 0; i < category->count(); ++i) {
        const Unit *unit = category->unit(i);
        if (unit->isResolved() &&
            (group ? unit->groups().contains(group) : unit->groups().isEmpty()))
            units.append(unit);
    }
    addUnitItems(menu, units, side);
}
