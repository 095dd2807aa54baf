// The main window's way to the currency update: File > "Update Exchange
// Rates" and a click on the date of the rates open the dialog; when it
// closes the window converts again, so that merged rates and their date
// show at once.
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/UpdateRatesDialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>

namespace {

// Runs an action for a left click on the widget it watches: the button
// pressed on it and released over it.
class ClickWatcher : public QObject
{
public:
    ClickWatcher(QWidget *widget, std::function<void()> onClick)
        : QObject(widget), m_onClick(std::move(onClick))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const auto *widget = static_cast<QWidget *>(watched);
            if (mouse->button() == Qt::LeftButton &&
                widget->rect().contains(mouse->position().toPoint()))
                m_onClick();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

void MainWindow::connectRatesUpdate()
{
    m_rateDateLabel->setCursor(Qt::PointingHandCursor);
    new ClickWatcher(m_rateDateLabel, [this] { updateExchangeRates(); });
    // The menu item is there to be used now that the dialog is.
    m_mainMenu->setCommandAvailable(MainMenu::Command::UpdateExchangeRates, true);
    connect(m_mainMenu, &MainMenu::ratesUpdateRequested, this, [this] { updateExchangeRates(); });
}

void MainWindow::updateExchangeRates()
{
    {
        UpdateRatesDialog dialog(m_catalogue, m_context, m_dialogFont, this);
        dialog.exec();
    }
    // The rates may have changed under the units shown, and the merge may
    // have added currencies.
    whileTyping(m_outputEdit, [this] { onInputEdited(); });
    updateDisplay();
}
