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
//   catalogue names a kilotonne and a knot "kt").
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/Startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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
        saveSettings(m_context, m_settings);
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
    auto window = std::make_unique<MainWindow>(catalogue, context, settings, favourites);
    QLineEdit *input = window->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    QTimer::singleShot(0, window.get(), [input] {
        say("shown");
        reportModalWindow();
        input->setText(QStringLiteral("5 kt"));
        emit input->returnPressed();
    });
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    return QuorvixMain(
        argc, argv,
        [](Catalogue &catalogue, const AppContext &context, AppSettings &settings,
           FavouriteList &favourites) -> std::unique_ptr<QWidget> {
            if (qEnvironmentVariable("QUORVIX_PROBE_MODAL") == QLatin1String("choose-unit"))
                return realWindowChoosingAUnit(catalogue, context, settings, favourites);
            if (qEnvironmentVariableIsSet("QUORVIX_PROBE_SLOW_START")) {
                say("starting");
                QThread::msleep(1000);
            }
            return std::make_unique<LogWindow>(context, settings);
        });
}
