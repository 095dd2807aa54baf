// The program's start-up with a stand-in main window: its close handler
// saves the settings, as the real window's does, and appends the name in
// QUORVIX_PROBE_NAME to the file QUORVIX_PROBE_LOG, slowly enough that a
// stopping process that did not wait for it would be caught out of order.
// It prints "shown" once the window is up. With QUORVIX_PROBE_SLOW_START set
// it prints "starting" when registered and takes a while to make the window.
#include "app/Settings.h"
#include "app/Startup.h"

#include <QCloseEvent>
#include <QFile>
#include <QThread>
#include <QWidget>

#include <cstdio>

namespace {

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
        std::printf("shown\n");
        std::fflush(stdout);
    }
    void closeEvent(QCloseEvent *event) override
    {
        saveSettings(m_context, m_settings);
        QThread::msleep(150);
        QFile log(qEnvironmentVariable("QUORVIX_PROBE_LOG"));
        if (log.open(QIODevice::Append))
            log.write(qgetenv("QUORVIX_PROBE_NAME") + '\n');
        event->accept();
    }

private:
    const AppContext &m_context;
    AppSettings &m_settings;
};

} // namespace

int main(int argc, char *argv[])
{
    return QuorvixMain(
        argc, argv,
        [](Catalogue &, const AppContext &context, AppSettings &settings, FavouriteList &) {
            if (qEnvironmentVariableIsSet("QUORVIX_PROBE_SLOW_START")) {
                std::printf("starting\n");
                std::fflush(stdout);
                QThread::msleep(1000);
            }
            return std::make_unique<LogWindow>(context, settings);
        });
}
