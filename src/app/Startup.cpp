#include "app/Startup.h"

#include "app/InstanceTalk.h"
#include "app/MainWindow.h"
#include "app/Settings.h"

#include "catalogue/Catalogue.h"
#include "language/Language.h"
#include "platform/CloseRequest.h"
#include "platform/PlatformError.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <exception>

namespace {

std::unique_ptr<QWidget> CreateProgramMainWindow(Catalogue &catalogue)
{
    // The program's main window, on the catalogue that start-up loaded.
    return std::make_unique<MainWindow>(catalogue);
}

void ReportStartupError(const QString &message)
{
    std::fprintf(stderr, "Quorvix: %s\n", qPrintable(message));
}

// Ends the registration when start-up is left in any way.
struct TModuleEnd
{
    ~TModuleEnd() { UnregisterInstance(); }
};

} // namespace

int RunMainWindow(QApplication &application, TCloseRequestListener &listener, QWidget &window)
{
    QPointer<QWidget> target(&window);
    listener.SetHandler([target] {
        if (target)
            target->close(); // returns once the close handler has run
        else
            QCoreApplication::quit();
    });
    window.show();
    const int result = application.exec();
    listener.SetHandler({});
    return result;
}

int QuorvixMain(int argc, char *argv[])
{
    return QuorvixMain(argc, argv, CreateProgramMainWindow);
}

int QuorvixMain(int argc, char *argv[], const TMainWindowFactory &createMainWindow)
{
    try {
        // Module start: the first language, then the instance block.
        InitLanguage();
        OpenInstanceTalk();
        TModuleEnd moduleEnd;

        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        if (ReadCommandLine(arguments)) {
            QCoreApplication application(argc, argv);
            CloseAllInstances();
            return 0;
        }
        ReadEnvironment();
        SetUpFolders();

        // The application object comes first here: the close-request
        // listener that stands for this instance's window needs its event
        // loop, and a request that arrives during start-up waits there
        // until the main window exists.
        QApplication application(argc, argv);
        TCloseRequestListener listener(ApplicationHandle());
        if (!listener.Listen())
            ReportStartupError(QStringLiteral("cannot receive close requests"));
        RegisterInstance();

        const std::unique_ptr<Catalogue> catalogue = LoadSettingsAndData();

        QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvix!"));
        const std::unique_ptr<QWidget> mainWindow = createMainWindow(*catalogue);
        if (!mainWindow)
            return 0;
        RunMainWindow(application, listener, *mainWindow);
        return 0;
    } catch (const PlatformError &error) {
        ReportStartupError(error.message());
    } catch (const EngineError &error) {
        ReportStartupError(error.message());
    } catch (const std::exception &error) {
        ReportStartupError(QString::fromLocal8Bit(error.what()));
    }
    return 1;
}
