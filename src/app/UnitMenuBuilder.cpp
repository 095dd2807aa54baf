// The category and unit menus of the main window: built from the catalogue
// at run time, as pop-up menus of the three buttons and as sub-menus of the
// Edit menu.
#include "app/MainWindow.h"

#include "catalogue/Catalogue.h"
#include "language/Language.h"
#include "language/Translate.h"

#include <QAction>
#include <QCollator>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int IdMore = 1590;

// Run-time items refer to catalogue objects through these properties; they
// carry no Tag, so translation leaves their captions alone.
constexpr char UnitClassProperty[] = "TagUnitClass";
constexpr char UnitProperty[] = "TagUnit";
constexpr char GroupProperty[] = "TagGroup";

template <typename T> void SetItemObject(QAction *item, const char *property, T *object)
{
    item->setProperty(property, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
}

template <typename T> T *GetItemObject(const QAction *item, const char *property)
{
    return item ? reinterpret_cast<T *>(item->property(property).value<quintptr>()) : nullptr;
}

// Menu lists sort by name in the user's locale, ignoring letter case.
template <typename T> void SortByName(QVector<T *> &entries)
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entries.begin(), entries.end(), [&collator](const T *a, const T *b) {
        return collator.compare(a->name(), b->name()) < 0;
    });
}

// Removes an item from its menu; the item goes once control is back in the
// event loop, since it may be the one whose click is running.
void ReleaseItem(QMenu *parent, QAction *item)
{
    parent->removeAction(item);
    if (QMenu *sub = item->menu())
        sub->deleteLater();
    if (item->parent() == parent)
        item->deleteLater();
}

void ClearMenu(QMenu *parent)
{
    const QList<QAction *> items = parent->actions();
    for (QAction *item : items)
        ReleaseItem(parent, item);
}

QMenu *AddSubMenu(QMenu *parent, const QString &caption, int tag, const QString &name)
{
    QMenu *sub = parent->addMenu(caption);
    sub->setObjectName(name);
    SetTag(sub, tag);
    // Designed with one empty item, so that it shows as a sub-menu before it
    // is first filled.
    sub->addAction(QString());
    return sub;
}

// A menu of the main menu bar with its designed name and Tag.
QMenu *AddMainMenu(QMenuBar *bar, const QString &caption, int tag, const QString &name)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    SetTag(menu, tag);
    return menu;
}

// A command item with its designed name and Tag.
QAction *AddCommand(QMenu *menu, const QString &caption, int tag, const QString &name)
{
    QAction *action = new QAction(caption, menu);
    action->setObjectName(name);
    SetTag(action, tag);
    menu->addAction(action);
    return action;
}

} // namespace

const Category *MainWindow::ItemUnitClass(const QAction *item)
{
    return GetItemObject<Category>(item, UnitClassProperty);
}

const Unit *MainWindow::ItemUnit(const QAction *item)
{
    return GetItemObject<Unit>(item, UnitProperty);
}

const UnitGroup *MainWindow::ItemGroup(const QAction *item)
{
    return GetItemObject<UnitGroup>(item, GroupProperty);
}

void MainWindow::CreateMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    File1 = AddMainMenu(bar, QStringLiteral("&File"), 1000, QStringLiteral("File1"));
    Exit1 = AddCommand(File1, QStringLiteral("E&xit"), 1099, QStringLiteral("Exit1"));
    connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });

    Edit3 = AddMainMenu(bar, QStringLiteral("&Edit"), 1100, QStringLiteral("Edit3"));
    SelectUnitClass1 = AddSubMenu(Edit3, QStringLiteral("Select Unit Category"), 1120,
                                  QStringLiteral("SelectUnitClass1"));
    SelectInputUnit = AddSubMenu(Edit3, QStringLiteral("Select Input Unit"), 1130,
                                 QStringLiteral("SelectInputUnit"));
    SelectOutputUnit = AddSubMenu(Edit3, QStringLiteral("Select Output Unit"), 1140,
                                  QStringLiteral("SelectOutputUnit"));

    Help1 = AddMainMenu(bar, QStringLiteral("&Help"), 1800, QStringLiteral("Help1"));
    Homepage1 = AddCommand(Help1, QStringLiteral("Homepage"), 1832, QStringLiteral("Homepage1"));
    connect(Homepage1, &QAction::triggered, this, [this] { Homepage1Click(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenuInUnit = new QMenu(this);
    PopupMenuInUnit->setObjectName(QStringLiteral("PopupMenuInUnit"));
    PopupMenuOutUnit = new QMenu(this);
    PopupMenuOutUnit->setObjectName(QStringLiteral("PopupMenuOutUnit"));
}

void MainWindow::BuildUnitClassMenu(QMenu *parent)
{
    ClearMenu(parent);
    QVector<const Category *> classes;
    classes.reserve(FCatalogue.count());
    for (int i = 0; i < FCatalogue.count(); ++i)
        classes.append(FCatalogue.category(i));
    SortByName(classes);
    for (const Category *unitClass : std::as_const(classes)) {
        QAction *item = new QAction(unitClass->name(), parent);
        SetItemObject(item, UnitClassProperty, unitClass);
        parent->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, item] { Guarded([this, item] { SetClassClick(item); }); });
    }
}

void MainWindow::BuildUnitMenu(QMenu *parent, bool topLevel, bool isOutput, const UnitGroup *group,
                               UnitHandler handler)
{
    if (topLevel)
        ClearMenu(parent);
    if (!FInUnit)
        return;

    // The units offered are those of the input unit's category, for the
    // output menus as well.
    const Category *unitClass = FInUnit->category();
    QVector<const Unit *> entries;
    QVector<const UnitGroup *> groups;
    bool ungrouped = false;
    for (int i = 0; i < unitClass->count(); ++i) {
        const Unit *unit = unitClass->unit(i);
        if (!unit->isResolved())
            continue;
        if (topLevel) {
            if (unit->isCommon()) {
                entries.append(unit);
                continue;
            }
            for (const UnitGroup *unitGroup : std::as_const(unit->groups())) {
                if (!groups.contains(unitGroup))
                    groups.append(unitGroup);
            }
            if (unit->groups().isEmpty())
                ungrouped = true;
        } else if (group ? unit->groups().contains(group) : unit->groups().isEmpty()) {
            entries.append(unit);
        }
    }

    SortByName(entries);
    for (const Unit *unit : std::as_const(entries)) {
        QAction *item = new QAction(unit->displayName(), parent);
        SetItemObject(item, UnitProperty, unit);
        parent->addAction(item);
        connect(item, &QAction::triggered, this, [this, item, handler] {
            Guarded([this, item, handler] { (this->*handler)(item); });
        });
    }

    if (!topLevel)
        return;
    const auto addGroupItem = [this, parent, isOutput](const QString &caption,
                                                       const UnitGroup *unitGroup) {
        QMenu *sub = parent->addMenu(caption);
        SetItemObject(sub->menuAction(), GroupProperty, unitGroup);
        sub->addAction(QString());
        connect(sub, &QMenu::aboutToShow, this, [this, sub, isOutput] {
            Guarded([this, sub, isOutput] {
                if (isOutput)
                    OutputGroupClick(sub);
                else
                    InputGroupClick(sub);
            });
        });
    };
    SortByName(groups);
    for (const UnitGroup *unitGroup : std::as_const(groups))
        addGroupItem(unitGroup->name(), unitGroup);
    if (ungrouped)
        addGroupItem(GetLangText(IdMore), nullptr);
}

void MainWindow::InputGroupClick(QMenu *item)
{
    GroupClick(item, false, &MainWindow::SetInUnit);
}

void MainWindow::OutputGroupClick(QMenu *item)
{
    GroupClick(item, true, &MainWindow::SetOutUnit);
}

// Fills a group's sub-menu as it opens, replacing the placeholder and the
// items of the previous opening.
void MainWindow::GroupClick(QMenu *item, bool isOutput, UnitHandler handler)
{
    if (!item)
        return;
    const QList<QAction *> old = item->actions();
    for (QAction *child : old)
        child->setText(QString());
    BuildUnitMenu(item, false, isOutput, ItemGroup(item->menuAction()), handler);
    const QList<QAction *> children = item->actions();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if ((*it)->text().isEmpty())
            ReleaseItem(item, *it);
    }
}

void MainWindow::SetClassClick(QAction *item)
{
    ApplyUnitClass(ItemUnitClass(item));
    Edit1Change();
}

void MainWindow::SetUnitClassClick()
{
    BuildUnitClassMenu(PopupMenu1);
    PopupMenu1->popup(SetUnitClass->mapToGlobal(QPoint(0, 0)));
}

void MainWindow::ChangeInUnitClick()
{
    BuildUnitMenu(PopupMenuInUnit, true, false, nullptr, &MainWindow::SetInUnit);
    PopupMenuInUnit->popup(ChangeInUnit->mapToGlobal(QPoint(0, 0)));
}

void MainWindow::ChangeOutUnitClick()
{
    BuildUnitMenu(PopupMenuOutUnit, true, true, nullptr, &MainWindow::SetOutUnit);
    PopupMenuOutUnit->popup(ChangeOutUnit->mapToGlobal(QPoint(0, 0)));
}
