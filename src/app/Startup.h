// The program's entry point: language, instance registry, command line,
// storage mode, settings and catalogue, then the main window and its
// message loop.
#pragma once

#include <functional>
#include <memory>

class QApplication;
class QWidget;
class TCloseRequestListener;
class Catalogue;

// Creates the main window over the catalogue (which outlives the window);
// a null result ends the program without showing a window.
using TMainWindowFactory = std::function<std::unique_ptr<QWidget>(Catalogue &catalogue)>;

// Runs the program with its own main window; returns the exit code.
int QuorvixMain(int argc, char *argv[]);
// Runs the program with the main window the factory makes.
int QuorvixMain(int argc, char *argv[], const TMainWindowFactory &createMainWindow);

// Shows the main window and runs the message loop until it has closed. A
// close request from "-stop" closes the window through QWidget::close(),
// so its close handler runs (and saves the settings), and is answered once
// the window has handled it.
int RunMainWindow(QApplication &application, TCloseRequestListener &listener, QWidget &window);
