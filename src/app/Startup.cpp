#include "app/Startup.h"

#include "app/AppController.h"
#include "app/AppSettings.h"
#include "app/InstanceBlockWarning.h"
#include "app/LoadNotice.h"
#include "app/MainWindow.h"
#include "app/ModalWindows.h"
#include "app/QtTranslation.h"
#include "app/Settings.h"

#include "engine/Catalogue.h"
#include "core/Error.h"
#include "favourites/Favourite.h"
#include "language/Language.h"
#include "platform/AppContext.h"
#include "platform/CloseRequest.h"
#include "platform/InstanceRegistry.h"
#include "platform/PlatformError.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <exception>

namespace quorvix {

namespace {

std::unique_ptr<QWidget> createProgramMainWindow(Catalogue &catalogue, const AppContext &context,
                                                 AppSettings &settings, FavouriteList &favourites)
{
    return createApplicationWindow(catalogue, context, settings, favourites);
}

void reportStartupError(const QString &message)
{
    std::fprintf(stderr, "Quorvix: %s\n", qPrintable(message));
}

// The instance registry of the run, or none when its shared block cannot
// be used; problem then says why.
std::unique_ptr<InstanceRegistry> openInstanceRegistry(QString &problem)
{
    try {
        return std::make_unique<InstanceRegistry>();
    } catch (const PlatformError &error) {
        problem = error.message();
        return nullptr;
    }
}

// "-stop": 0 when every registered instance closed, else 1, each instance
// left open named on standard error with what keeps it open.
int stopAllInstances(const InstanceRegistry *instances, const QString &registryProblem)
{
    if (!instances) {
        reportStartupError(registryProblem + QStringLiteral("; no instance could be reached"));
        return 1;
    }
    QVector<InstanceRegistry::LeftOpen> leftOpen;
    try {
        leftOpen = instances->closeAllInstances();
    } catch (const PlatformError &error) {
        reportStartupError(error.message() + QStringLiteral("; no instance could be reached"));
        return 1;
    }
    for (const InstanceRegistry::LeftOpen &instance : leftOpen)
        reportStartupError(QStringLiteral("instance %1 did not close: %2")
                               .arg(instance.handle)
                               .arg(instance.reason));
    return leftOpen.isEmpty() ? 0 : 1;
}

// Answers a close request for the main window. Nothing closes behind the
// user's back: a dialog holding changes not yet confirmed keeps the
// instance open. Other dialogs and menus close first, as their Cancel
// would (an open dialog would keep the program running after its window
// closed), then the window through QWidget::close(), so that its close
// handler runs and saves the settings.
void answerCloseRequest(const QPointer<QWidget> &target, const TCloseRequestListener::Reply &reply)
{
    const QString window = target ? describeWindow(target) : QStringLiteral("The program");
    if (const QWidget *unsaved = modalWindowWithUnsavedChanges()) {
        reply(false, window + QStringLiteral(" stays open: ") + describeWindow(unsaved) +
                         QStringLiteral(" is open with unsaved changes"));
        return;
    }
    closeModalWindows();
    if (!target) {
        QCoreApplication::quit();
        reply(true, QString());
        return;
    }
    // A window that puts up a message while it closes (its settings cannot
    // be written) stays open; the answer goes out at once, not once the
    // user has read the message.
    ModalWindowWatch watch([&reply, &window](QWidget *shown) {
        reply(false, window + QStringLiteral(" stays open: ") + describeWindow(shown));
    });
    const bool closed = target->close(); // returns once the close handler has run
    reply(closed, window + QStringLiteral(" refused to close"));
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
int runInstance(QApplication &application, InstanceRegistry *instances,
                const QString &registryProblem, const CommandLine &commandLine,
                const MainWindowFactory &createMainWindow)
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
    // Why this instance runs unregistered, if it does.
    const QString aloneBecause = instances ? instances->registerInstance() : registryProblem;
    if (!aloneBecause.isEmpty())
        reportStartupError(aloneBecause);

    readStoredSettings(context, settings);
    QList<LoadProblem> problems;
    const std::unique_ptr<Catalogue> catalogue = loadCatalogue(context, settings, &problems);
    FavouriteList favourites;
    readStoredFavourites(context, *catalogue, favourites);
    followLanguage(context, settings, *catalogue);
    // After the language's own follower, which gives the catalogue the
    // language's code.
    QtTranslation qtTexts;
    qtTexts.follow(settings, *catalogue);

    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvix!"));
    const std::unique_ptr<QWidget> mainWindow =
        createMainWindow(*catalogue, context, settings, favourites);
    if (!mainWindow)
        return 0;
    if (!aloneBecause.isEmpty())
        showInstanceBlockWarning(*mainWindow, aloneBecause);
    // Once the window is up, over it.
    QWidget *window = mainWindow.get();
    QTimer::singleShot(0, window, [window, &problems] { showLoadNotice(*window, problems); });
    runMainWindow(application, listener, *mainWindow);
    return 0;
}

} // namespace

int runMainWindow(QApplication &application, TCloseRequestListener &listener, QWidget &window)
{
    QPointer<QWidget> target(&window);
    listener.SetHandler(
        [target](const TCloseRequestListener::Reply &reply) { answerCloseRequest(target, reply); });
    window.show();
    const int result = application.exec();
    listener.SetHandler({});
    return result;
}

int quorvixMain(int argc, char *argv[])
{
    return quorvixMain(argc, argv, createProgramMainWindow);
}

int quorvixMain(int argc, char *argv[], const MainWindowFactory &createMainWindow)
{
    try {
        // The registry is open from the start; when it goes out of scope,
        // however start-up is left, this instance's entry is removed. When
        // its shared block cannot be used, the program runs on its own.
        QString registryProblem;
        const std::unique_ptr<InstanceRegistry> instances = openInstanceRegistry(registryProblem);
        // The arguments are read before the application object takes its
        // own out of argv.
        const CommandLine commandLine = readCommandLine(argumentsOf(argc, argv));
        if (commandLine.stop) {
            QCoreApplication application(argc, argv);
            return stopAllInstances(instances.get(), registryProblem);
        }
        // The application object comes before the folders (they start from
        // the executable's) and before the close-request listener (it needs
        // the event loop).
        QApplication application(argc, argv);
        return runInstance(application, instances.get(), registryProblem, commandLine,
                           createMainWindow);
    } catch (const Error &error) {
        // The engine's and the platform's errors alike.
        reportStartupError(error.message());
    } catch (const std::exception &error) {
        reportStartupError(QString::fromLocal8Bit(error.what()));
    }
    return 1;
}

} // namespace quorvix
