// The program's start-up with a stand-in main window: its close handler
// saves the settings, as the real window's does, and appends the name in
// QUORVIX_PROBE_NAME to the file QUORVIX_PROBE_LOG, slowly enough that a
// stopping process that did not wait for it would be caught out of order.
// It prints "shown" once the window is up. With QUORVIX_PROBE_SLOW_START set
// it prints "starting" when registered and takes a while to make the window.
//
// QUORVIX_PROBE_MODAL opens a modal window once the main window is up and
// prints "modal <object name>" when it shows:
// - "dialog": a plain dialog over the stand-in window, which logs "dialog
//   closed" when it closes and "dialog ended" when its exec() returns;
// - "choose-unit": the real main window instead of the stand-in, with "5 kt"
//   entered in its input field, which opens the unit choice (the shipped
//   catalogue names a kilotonne and a knot "kt");
// - "favourites": the real main window, which adds its units to the
//   favourites and opens the favourites dialog; with QUORVIX_PROBE_EDIT set
//   to "delete" the dialog's Delete button is clicked before "modal
//   ManageFavoritesForm" is printed.
//
// - "window": the real main window as it starts, nothing more.
//
// With QUORVIX_PROBE_BOXES set it prints "box <text>" for every message box
// that shows. It reads commands from standard input, one per line:
// "press <button>" clicks the button of that object name in the message box
// shown for settings that cannot be written, and prints "pressed <button>"
// (or "no box" when none is shown).
#include "app/AppController.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "engine/Catalogue.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace quorvix;

namespace {

void logLine(const QByteArray &line)
{
    QFile log(qEnvironmentVariable("QUORVIX_PROBE_LOG"));
    if (log.open(QIODevice::Append))
        log.write(line + '\n');
}

void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// Prints "modal <name>" once a modal window shows.
void reportModalWindow()
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            say("modal " + modal->objectName().toUtf8());
            timer->deleteLater();
        }
    });
    timer->start();
}

// Prints "box <text>" once for every message box that shows.
void reportMessageBoxes()
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    auto seen = std::make_shared<QList<QPointer<QWidget>>>();
    QObject::connect(timer, &QTimer::timeout, timer, [seen] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (!box || !box->isVisible() || seen->contains(box))
                continue;
            seen->append(box);
            say("box " + box->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8());
        }
    });
    timer->start();
}

// Carries out one command of standard input.
void runCommand(const QByteArray &command)
{
    if (!command.startsWith("press ")) {
        say("unknown " + command);
        return;
    }
    const QString name = QString::fromUtf8(command.mid(6));
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QLatin1String("SaveFailedMessage") || !window->isVisible())
            continue;
        if (auto *button = window->findChild<QPushButton *>(name)) {
            say("pressed " + name.toUtf8());
            button->click();
            return;
        }
    }
    say("no box");
}

// Reads the commands of standard input as they come.
void readCommands()
{
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, pending] {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            notifier->setEnabled(false);
            return;
        }
        pending->append(buffer, qsizetype(count));
        while (pending->contains('\n')) {
            const qsizetype end = pending->indexOf('\n');
            const QByteArray command = pending->left(end).trimmed();
            pending->remove(0, end + 1);
            runCommand(command);
        }
    });
}

// Once the favourites dialog shows: makes the change QUORVIX_PROBE_EDIT
// names, then prints "modal ManageFavoritesForm".
void editFavouritesDialog()
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() ||
            modal->objectName() != QLatin1String("ManageFavoritesForm"))
            return;
        if (qEnvironmentVariable("QUORVIX_PROBE_EDIT") == QLatin1String("delete"))
            modal->findChild<QToolButton *>(QStringLiteral("Delete"))->click();
        say("modal " + modal->objectName().toUtf8());
        timer->deleteLater();
    });
    timer->start();
}

class LogWindow : public QWidget
{
public:
    LogWindow(const AppContext &context, AppSettings &settings)
        : m_context(context), m_settings(settings)
    {
    }

protected:
    void showEvent(QShowEvent *) override
    {
        say("shown");
        if (qEnvironmentVariable("QUORVIX_PROBE_MODAL") == QLatin1String("dialog")) {
            reportModalWindow();
            QTimer::singleShot(0, this, [this] {
                QDialog dialog(this);
                dialog.setObjectName(QStringLiteral("ProbeDialog"));
                QObject::connect(&dialog, &QDialog::finished, [] { logLine("dialog closed"); });
                dialog.exec();
                logLine("dialog ended");
            });
        }
    }
    void closeEvent(QCloseEvent *event) override
    {
        // Whether the settings were written plays no part in what the probe tells.
        static_cast<void>(saveSettings(m_context, m_settings));
        QThread::msleep(150);
        logLine(qgetenv("QUORVIX_PROBE_NAME"));
        event->accept();
    }

private:
    const AppContext &m_context;
    AppSettings &m_settings;
};

std::unique_ptr<QWidget> realWindowChoosingAUnit(Catalogue &catalogue, const AppContext &context,
                                                 AppSettings &settings, FavouriteList &favourites)
{
    auto window = createApplicationWindow(catalogue, context, settings, favourites);
    QLineEdit *input = window->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    QTimer::singleShot(0, window.get(), [input] {
        say("shown");
        reportModalWindow();
        input->setText(QStringLiteral("5 kt"));
        emit input->returnPressed();
    });
    return window;
}

std::unique_ptr<QWidget> realWindowManagingFavourites(Catalogue &catalogue,
                                                      const AppContext &context,
                                                      AppSettings &settings,
                                                      FavouriteList &favourites)
{
    auto window = createApplicationWindow(catalogue, context, settings, favourites);
    MainWindow *target = window.get();
    QTimer::singleShot(0, target, [target] {
        say("shown");
        target->findChild<QAction *>(QStringLiteral("AddtoFavorites1"))->trigger();
        editFavouritesDialog();
        target->findChild<QAction *>(QStringLiteral("ManageFavorites1"))->trigger();
    });
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    return quorvixMain(
        argc, argv,
        [](Catalogue &catalogue, const AppContext &context, AppSettings &settings,
           FavouriteList &favourites) -> std::unique_ptr<QWidget> {
            if (qEnvironmentVariableIsSet("QUORVIX_PROBE_BOXES")) {
                reportMessageBoxes();
                readCommands();
            }
            const QString modal = qEnvironmentVariable("QUORVIX_PROBE_MODAL");
            if (modal == QLatin1String("window")) {
                auto window = createApplicationWindow(catalogue, context, settings, favourites);
                QTimer::singleShot(0, window.get(), [] { say("shown"); });
                return window;
            }
            if (modal == QLatin1String("choose-unit"))
                return realWindowChoosingAUnit(catalogue, context, settings, favourites);
            if (modal == QLatin1String("favourites"))
                return realWindowManagingFavourites(catalogue, context, settings, favourites);
            if (qEnvironmentVariableIsSet("QUORVIX_PROBE_SLOW_START")) {
                say("starting");
                QThread::msleep(1000);
            }
            return std::make_unique<LogWindow>(context, settings);
        });
}
