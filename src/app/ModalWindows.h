// Closing what a close request finds open in front of the main window.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace quorvix {

// Closes the open pop-up menus and the modal dialogs, the innermost first,
// as their Cancel or Escape would (a dialog ends rejected). The code that
// runs a dialog sees it end once control returns to its event loop. A
// window that refuses to close is hidden, so that nothing modal remains.
void closeModalWindows();

// An open modal window that holds changes the user has not confirmed yet
// (it carries Qt::WA_WindowModified, as the favourites dialog does once its
// list was changed), or none. Closing such a window would lose them.
QWidget *modalWindowWithUnsavedChanges();

// A window as a report names it: its title and, for a message box, its
// text.
QString describeWindow(const QWidget *window);

// Calls its handler the first time a modal window shows while it exists
// (a message box that a close handler puts up, for one).
class ModalWindowWatch : public QObject
{
public:
    explicit ModalWindowWatch(std::function<void(QWidget *shown)> handler);
    ~ModalWindowWatch() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(QWidget *shown)> m_handler;
};

} // namespace quorvix
