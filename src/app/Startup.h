// The program's entry point: instance registry, command line, storage mode
// and folders, language, settings and catalogue, then the main window and
// its message loop.
#pragma once

#include <functional>
#include <memory>

class QApplication;
class QWidget;

namespace quorvix {

class TCloseRequestListener;
class AppSettings;
class Catalogue;
class FavouriteList;
struct AppContext;

// Creates the main window over the run's catalogue, context, settings and
// favourites (which all outlive the window); a null result ends the
// program without showing a window.
using MainWindowFactory =
    std::function<std::unique_ptr<QWidget>(Catalogue &catalogue, const AppContext &context,
                                           AppSettings &settings, FavouriteList &favourites)>;

// Runs the program with its own main window; returns the exit code ("-stop":
// 1 when an instance stayed open). When the shared instance block cannot be
// used, the program runs unregistered and says so in a message box.
int quorvixMain(int argc, char *argv[]);
// Runs the program with the main window the factory makes.
int quorvixMain(int argc, char *argv[], const MainWindowFactory &createMainWindow);

// Shows the main window and runs the message loop until it has closed. A
// close request from "-stop" is answered "not closed" while a modal dialog
// holds changes the user has not confirmed; otherwise it first closes any
// open modal dialog and pop-up menu, then the window through
// QWidget::close(), so its close handler runs (and saves the settings). It
// is answered once the window has handled it: closed, or not closed with
// the message the window put up (settings that cannot be written).
int runMainWindow(QApplication &application, TCloseRequestListener &listener, QWidget &window);

} // namespace quorvix
