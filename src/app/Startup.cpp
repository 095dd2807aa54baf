#include "app/Startup.h"

#include "app/InstanceRegistry.h"
#include "app/LoadNotice.h"
#include "app/MainWindow.h"
#include "app/ModalWindows.h"
#include "app/Settings.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Error.h"
#include "favourites/Favourite.h"
#include "language/AppSettings.h"
#include "language/Language.h"
#include "platform/AppContext.h"
#include "platform/CloseRequest.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <exception>

namespace {

std::unique_ptr<QWidget> createProgramMainWindow(Catalogue &catalogue, const AppContext &context,
                                                 AppSettings &settings, FavouriteList &favourites)
{
    return std::make_unique<MainWindow>(catalogue, context, settings, favourites);
}

void reportStartupError(const QString &message)
{
    std::fprintf(stderr, "Quorvix: %s\n", qPrintable(message));
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The storage mode and folders of this run; the application object must
// exist.
AppContext contextOfThisRun(const CommandLine &commandLine)
{
    const QString u3Path = qEnvironmentVariable("U3_APP_DATA_PATH");
    return makeAppContext(readEnvironment(commandLine.mode, u3Path), u3Path,
                          PlatformFolders::ofThisProgram());
}

// Start-up after the command line, up to the end of the message loop.
int runInstance(QApplication &application, InstanceRegistry &instances,
                const CommandLine &commandLine, const MainWindowFactory &createMainWindow)
{
    const AppContext context = contextOfThisRun(commandLine);
    AppSettings settings;
    settings.setLanguage(initialLanguage());

    // The close-request listener stands for this instance's window; a
    // request that arrives during start-up waits in the event loop until
    // the main window exists.
    TCloseRequestListener listener(ApplicationHandle());
    if (!listener.Listen())
        reportStartupError(QStringLiteral("cannot receive close requests"));
    instances.registerInstance();

    FavouriteList favourites;
    QList<LoadProblem> problems;
    const std::unique_ptr<Catalogue> catalogue =
        loadSettingsAndData(context, settings, favourites, &problems);
    followLanguage(context, settings, *catalogue);

    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvix!"));
    const std::unique_ptr<QWidget> mainWindow =
        createMainWindow(*catalogue, context, settings, favourites);
    if (mainWindow) {
        // Once the window is up, over it.
        QWidget *window = mainWindow.get();
        QTimer::singleShot(0, window, [window, &problems] { showLoadNotice(*window, problems); });
        RunMainWindow(application, listener, *mainWindow);
    }
    return 0;
}

} // namespace

int RunMainWindow(QApplication &application, TCloseRequestListener &listener, QWidget &window)
{
    QPointer<QWidget> target(&window);
    listener.SetHandler([target] {
        // An open dialog would keep the program running after its window
        // closed: dialogs and menus go first, then the window.
        closeModalWindows();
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
    return QuorvixMain(argc, argv, createProgramMainWindow);
}

int QuorvixMain(int argc, char *argv[], const MainWindowFactory &createMainWindow)
{
    try {
        // The registry is open from the start; when it goes out of scope,
        // however start-up is left, this instance's entry is removed.
        InstanceRegistry instances;
        // The arguments are read before the application object takes its
        // own out of argv.
        const CommandLine commandLine = readCommandLine(argumentsOf(argc, argv));
        if (commandLine.stop) {
            QCoreApplication application(argc, argv);
            instances.closeAllInstances();
            return 0;
        }
        // The application object comes before the folders (they start from
        // the executable's) and before the close-request listener (it needs
        // the event loop).
        QApplication application(argc, argv);
        return runInstance(application, instances, commandLine, createMainWindow);
    } catch (const Error &error) {
        // The engine's and the platform's errors alike.
        reportStartupError(error.message());
    } catch (const std::exception &error) {
        reportStartupError(QString::fromLocal8Bit(error.what()));
    }
    return 1;
}
