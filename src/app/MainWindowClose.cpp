// Closing the main window: the settings are written on the way out, and a
// window whose settings cannot be written asks the user what to do.
#include "app/MainWindow.h"
#include "app/Settings.h"

#include "core/Error.h"
#include "language/Language.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <exception>

namespace {

// String IDs of the box's buttons.
constexpr int RetryText = 3010;
constexpr int CloseWithoutSavingText = 3011;
constexpr int CancelText = 3001;

} // namespace

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A box left from an earlier attempt gives way to this one.
    if (QMessageBox *earlier = m_saveFailedBox) {
        m_saveFailedBox = nullptr;
        earlier->disconnect(this);
        earlier->hide();
        earlier->deleteLater();
    }
    if (m_closeWithoutSaving) {
        event->accept();
        return;
    }
    QString failure;
    try {
        saveSettings(m_context, m_settings, m_favourites);
        event->accept();
        return;
    } catch (const Error &error) {
        failure = error.message();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // The window stays open until the user decides.
    event->ignore();
    askAfterFailedSave(failure);
}

void MainWindow::askAfterFailedSave(const QString &message)
{
    QString title = QGuiApplication::applicationDisplayName();
    if (title.isEmpty())
        title = windowTitle();
    auto *box = new QMessageBox(QMessageBox::Critical, title, message, QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("SaveFailedMessage"));
    QPushButton *retry = box->addButton(GetLangText(RetryText), QMessageBox::AcceptRole);
    retry->setObjectName(QStringLiteral("Retry"));
    QPushButton *discard =
        box->addButton(GetLangText(CloseWithoutSavingText), QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("CloseWithoutSaving"));
    QPushButton *cancel = box->addButton(GetLangText(CancelText), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    box->setDefaultButton(retry);
    box->setEscapeButton(cancel);
    connect(box, &QMessageBox::finished, this, [this, box, retry, discard] {
        const QAbstractButton *chosen = box->clickedButton();
        m_saveFailedBox = nullptr;
        box->deleteLater();
        if (chosen == discard)
            m_closeWithoutSaving = true;
        // Cancel, Escape, or the box closed by other means: the window stays.
        if (chosen == discard || chosen == retry)
            close();
    });
    m_saveFailedBox = box;
    // Shown without a loop of its own: whatever asked for the close (a menu
    // command, a close request from another instance) goes on at once.
    box->open();
}
