// The unit-choice dialog "ChooseUnitForm": picks one of several units that
// a typed text names equally well. Each line of its list carries its unit;
// OK, Enter and a double-click accept the selected line.
#pragma once

#include <QDialog>
#include <QVector>

class QListWidget;
class QPushButton;

namespace quorvix {

class Unit;

class ChooseUnitDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChooseUnitDialog(QWidget *parent = nullptr);

    // Adds a line showing the unit's display name and its category, as in
    // "tonne [t] (Mass)", and carrying the unit.
    void addUnit(const Unit *unit);
    // The unit carried by the selected line, or none.
    const Unit *selectedUnit() const;

    // Shows the dialog modally with one line per candidate, the first one
    // selected; the unit of the accepted line, or none when the dialog was
    // closed otherwise.
    static const Unit *choose(const QVector<const Unit *> &candidates);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QListWidget *m_unitList = nullptr;
    QPushButton *m_okButton = nullptr;
};

} // namespace quorvix
