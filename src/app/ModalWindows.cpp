#include "app/ModalWindows.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace {

// More would be a window that comes back as it is closed.
constexpr int MostWindows = 100;

// A visible modal window that is not the active one (a dialog shown by the
// platform's own dialog, for one).
QWidget *anyOpenModalWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowModality() != Qt::NonModal)
            return window;
    }
    return nullptr;
}

// Closes one window; a window that stays visible is hidden.
void closeWindow(QWidget *window)
{
    const QPointer<QWidget> guard(window);
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
    if (guard && guard->isVisible())
        guard->hide();
}

} // namespace

void closeModalWindows()
{
    for (int closed = 0; closed < MostWindows; ++closed) {
        QWidget *window = QApplication::activePopupWidget();
        if (!window)
            window = QApplication::activeModalWidget();
        if (!window)
            window = anyOpenModalWindow();
        if (!window)
            return;
        closeWindow(window);
    }
}
