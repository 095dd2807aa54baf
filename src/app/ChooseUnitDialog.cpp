/*
 * Builds the unit-choice dialog, places its list and button from a fixed layout, and stores each
 * candidate's unit pointer on its list line. choose fills the list, selects the first line, runs
 * the dialog modally and returns the selected line's unit only when the dialog was accepted. Each
 * new showing translates the form and puts the focus on the list.
 */
#include "app/ChooseUnitDialog.h"

#include "engine/Catalogue.h"
#include "controls/DesignLayout.h"
#include "controls/MenuText.h"
#include "language/Translate.h"

#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include <array>

namespace quorvix {

namespace {

// Line texts can repeat, so the unit is told apart by the pointer stored under this role, not by
// the text.
constexpr int UnitRole = Qt::UserRole;

// Client area and controls at 96 dpi.
constexpr QSize ClientSize(309, 169);
constexpr std::array<DesignPlacement, 2> Design{{
    {"ListBox1", 0, {8, 8, 289, 121}},
    {"Button1", 3000, {224, 136, 75, 25}},
}};

} // namespace

ChooseUnitDialog::ChooseUnitDialog(QWidget *parent) : QDialog(parent, designedDialogFlags())
{
    setObjectName(QStringLiteral("ChooseUnitForm"));
    setWindowTitle(QStringLiteral("Choose Unit"));
    setTag(this, 5200);
    setBackgroundColor(this, QColor(232, 240, 255));

    m_unitList = new QListWidget(this);
    m_unitList->setObjectName(QStringLiteral("ListBox1"));
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("Button1"));
    m_okButton->setDefault(true);

    placeDesignedWindow(this, ClientSize, Design);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    // OK accepts even with no line selected; selectedUnit then gives null.
    connect(m_unitList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void ChooseUnitDialog::addUnit(const Unit *unit)
{
    // The category tells apart units of the same name in different ones.
    const QString text = unitMenuText(*unit) + QStringLiteral(" (") +
                         menuText(unit->category()->name()) + QLatin1Char(')');
    auto *line = new QListWidgetItem(text, m_unitList);
    line->setData(UnitRole, QVariant::fromValue(unit));
}

const Unit *ChooseUnitDialog::selectedUnit() const
{
    const QListWidgetItem *line = m_unitList->currentItem();
    // A current line need not be selected (it can be deselected), so both are checked; an empty
    // list has no current line.
    if (!line || !line->isSelected())
        return nullptr;
    return line->data(UnitRole).value<const Unit *>();
}

const Unit *ChooseUnitDialog::choose(const QVector<const Unit *> &candidates)
{
    ChooseUnitDialog dialog;
    for (const Unit *candidate : candidates)
        dialog.addUnit(candidate);
    // With no candidates there is no row 0, and an accepted dialog returns null.
    dialog.m_unitList->setCurrentRow(0);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return dialog.selectedUnit();
}

void ChooseUnitDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring from the task bar is a spontaneous show: not a new showing.
    if (event->spontaneous())
        return;
    // Translation runs before the focus is set, on every non-spontaneous show.
    translateForm(this);
    m_unitList->setFocus();
}

} // namespace quorvix
