#include "app/UnitMenuBuilder.h"

#include "app/ChooseUnitDialog.h"
#include "engine/Catalogue.h"
#include "controls/MenuText.h"
#include "language/Language.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QMenu>
#include <QProxyStyle>
#include <QSet>

#include <algorithm>
#include <vector>

namespace quorvix {

namespace {

constexpr int IdMore = 1590;
// The most units one menu lists; the rest are offered in the unit choice.
constexpr qsizetype UnitItemLimit = 300;

template <typename T> const T *dataOf(const QAction *item)
{
    return item ? item->data().value<const T *>() : nullptr;
}

// Menu lists sort by name in the user's locale, ignoring letter case. Each
// name is looked up and turned into its collation key once.
template <typename T> void sortByName(QVector<const T *> &entries)
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Keyed
    {
        QCollatorSortKey key;
        const T *entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(entries.size()));
    for (const T *entry : std::as_const(entries))
        keyed.push_back({collator.sortKey(entry->name()), entry});
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed &a, const Keyed &b) { return a.key.compare(b.key) < 0; });
    for (qsizetype i = 0; i < entries.size(); ++i)
        entries[i] = keyed[size_t(i)].entry;
}

// The application's style, except that a menu longer than the screen is
// high scrolls instead of spreading into columns beyond the screen's edge.
class ScrollingMenuStyle : public QProxyStyle
{
public:
    ScrollingMenuStyle() : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Lets the menu scroll (once; the style belongs to the menu).
void makeScrollable(QMenu *menu)
{
    if (dynamic_cast<ScrollingMenuStyle *>(menu->style()))
        return;
    auto *style = new ScrollingMenuStyle;
    style->setParent(menu);
    menu->setStyle(style);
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
    makeScrollable(menu);
    QVector<const Category *> categories;
    categories.reserve(m_catalogue.count());
    for (int i = 0; i < m_catalogue.count(); ++i)
        categories.append(m_catalogue.category(i));
    sortByName(categories);
    QList<QAction *> items;
    items.reserve(categories.size());
    for (const Category *category : std::as_const(categories)) {
        QAction *item = new QAction(menuText(category->name()), menu);
        item->setData(QVariant::fromValue(category));
        connect(item, &QAction::triggered, this,
                [this, category] { emit categoryChosen(category); });
        items.append(item);
    }
    menu->addActions(items);
}

void UnitMenuBuilder::buildUnitMenu(QMenu *menu, const Category *category, Side side)
{
    clearMenu(menu);
    makeScrollable(menu);
    if (!category)
        return;
    QVector<const Unit *> common;
    QVector<const UnitGroup *> groups;
    QSet<const UnitGroup *> seen;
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
            if (!seen.contains(group)) {
                seen.insert(group);
                groups.append(group);
            }
        }
        if (unit->groups().isEmpty())
            ungrouped = true;
    }
    addUnitItems(menu, common, side);
    sortByName(groups);
    for (const UnitGroup *group : std::as_const(groups))
        addGroupItem(menu, menuText(group->name()), category, group, side);
    if (ungrouped)
        addGroupItem(menu, langText(IdMore), category, nullptr, side);
}

void UnitMenuBuilder::addUnitItems(QMenu *menu, QVector<const Unit *> units, Side side)
{
    sortByName(units);
    const qsizetype shown = std::min(units.size(), UnitItemLimit);
    QList<QAction *> items;
    items.reserve(shown + 1);
    for (qsizetype i = 0; i < shown; ++i) {
        const Unit *unit = units.at(i);
        QAction *item = new QAction(unitMenuText(*unit), menu);
        item->setData(QVariant::fromValue(unit));
        connect(item, &QAction::triggered, this,
                [this, unit, side] { emit unitChosen(unit, side); });
        items.append(item);
    }
    // A longer list ends in "... more", which offers all of its units in
    // the unit choice: a menu of thousands of items is slow to build and
    // hard to go through.
    if (units.size() > shown) {
        QAction *more = new QAction(langText(IdMore), menu);
        connect(more, &QAction::triggered, this, [this, units, side] {
            if (const Unit *unit = ChooseUnitDialog::choose(units))
                emit unitChosen(unit, side);
        });
        items.append(more);
    }
    menu->addActions(items);
}

void UnitMenuBuilder::addGroupItem(QMenu *menu, const QString &caption, const Category *category,
                                   const UnitGroup *group, Side side)
{
    QMenu *sub = menu->addMenu(caption);
    makeScrollable(sub);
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

} // namespace quorvix
