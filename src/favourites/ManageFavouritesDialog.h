// The favourites dialog "ManageFavoritesForm": the user reorders and
// deletes favourites in its list. The dialog edits only its own list; the
// caller reads the favourites of its lines after OK and leaves the list
// alone after Cancel. While its list differs from the favourites it was
// given, the dialog is marked modified (Qt::WA_WindowModified), so that
// nothing closes it as Cancel behind the user's back.
#pragma once

#include "controls/DialogFont.h"

#include <QDialog>
#include <QVector>
class QListWidget;
class QPushButton;
class QToolButton;

namespace quorvix {

class Favourite;
class FavouriteList;

class ManageFavouritesDialog : public QDialog
{
    Q_OBJECT

public:
    // Shows the favourites of the list (which must outlive the dialog) in
    // the dialog font.
    ManageFavouritesDialog(const FavouriteList &favourites, const DialogFont &font,
                           QWidget *parent = nullptr);

    // The favourites carried by the lines, in the lines' order.
    QVector<const Favourite *> favourites() const;
    // The selected line, -1 for none.
    int selectedLine() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createHeader();
    void createControls();
    void fillList();
    // Enables the buttons for the selection: Delete with a selected line,
    // MoveUp on a selected line below the first, MoveDown on a selected
    // line above the last (none of them without a selection); marks the
    // dialog modified while its list differs from the favourites given.
    void updateButtons();
    void moveSelected(int step);
    void deleteSelected();
    void selectLine(int line);

    const FavouriteList &m_source;
    DialogFont m_font;
    QListWidget *m_list = nullptr;
    QToolButton *m_moveUpButton = nullptr;
    QToolButton *m_deleteButton = nullptr;
    QToolButton *m_moveDownButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

} // namespace quorvix
