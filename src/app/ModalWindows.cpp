#include "app/ModalWindows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace quorvix {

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

QWidget *modalWindowWithUnsavedChanges()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowModality() != Qt::NonModal &&
            window->testAttribute(Qt::WA_WindowModified))
            return window;
    }
    return nullptr;
}

QString describeWindow(const QWidget *window)
{
    QString text = QLatin1Char('"') + window->windowTitle() + QLatin1Char('"');
    if (const auto *box = qobject_cast<const QMessageBox *>(window))
        text += QStringLiteral(": ") + box->text();
    return text;
}

ModalWindowWatch::ModalWindowWatch(std::function<void(QWidget *shown)> handler)
    : m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

ModalWindowWatch::~ModalWindowWatch()
{
    qApp->removeEventFilter(this);
}

bool ModalWindowWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && m_handler && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && window->windowModality() != Qt::NonModal)
            std::exchange(m_handler, nullptr)(window);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorvix
