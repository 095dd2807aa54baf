// The unit-choice dialog: picks one of several units that a typed text
// names equally well.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class Unit;

class ChooseUnitDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChooseUnitDialog(QWidget *parent = nullptr);

    QListWidget *ListBox1 = nullptr;
    QPushButton *Button1 = nullptr;

    // Adds a line showing the unit's display name and carrying the unit.
    void AddUnit(const Unit *unit);
    // The unit carried by the selected line, or none.
    const Unit *SelectedUnit() const;

    void ListBox1DblClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
};
