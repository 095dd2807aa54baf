// Helpers for the window tests: a catalogue built from inline XML, the main
// window's widgets found by their object names, and
// answering the modal dialogs that the code under test runs with exec().
#pragma once

#include "app/AppSettings.h"
#include "common/EngineFixture.h"
#include "favourites/Favourite.h"
#include "platform/AppContext.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QStatusBar;
class QToolButton;

using namespace quorvix;

// Units of the window tests. Length holds common metre and foot, inch in the
// Imperial group, chain in Imperial and Surveying, cubit in no group and a
// unit without a definition, which does not resolve; "min" names a unit of
// Time and one of Angle; Currency has two rates with dates over a base
// without one.
QByteArray windowTestUnits();

// The captions of a menu's items, in order.
QStringList captions(const QMenu *menu);
// The item with that caption, or null.
QAction *itemNamed(const QMenu *menu, const QString &caption);
// Opens a group sub-menu the way the user does (it fills itself as it
// opens), then closes it again.
void openSubMenu(QMenu *menu);

// The main window's controls and menus, found by their designed object
// names; complete() tells whether every one was found.
struct WindowWidgets
{
    explicit WindowWidgets(QWidget *window);
    bool complete() const;

    QLabel *categoryLabel;
    QToolButton *categoryButton;
    QLineEdit *input;
    QToolButton *inputUnitButton;
    QLabel *inputUnitName;
    QLabel *equalsLabel;
    QLineEdit *output;
    QToolButton *outputUnitButton;
    QLabel *outputUnitName;
    QToolButton *swapButton;
    QLabel *rateDate;
    QStatusBar *statusBar;
    std::array<QLabel *, 4> statusPanels;

    QMenu *fileMenu;
    QAction *exitItem;
    QMenu *editMenu;
    QMenu *categoryMenu;
    QMenu *inputUnitMenu;
    QMenu *outputUnitMenu;
    QMenu *helpMenu;
    QAction *homepageItem;
    QMenu *categoryPopup;
    QMenu *inputUnitPopup;
    QMenu *outputUnitPopup;
};

// Receives the pages a window asks the desktop to open (connect it as the
// URL handler of a scheme with QDesktopServices::setUrlHandler).
class PageCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> pages;
public slots:
    void open(const QUrl &url) { pages.append(url); }
};

// Calls answer with the next modal dialog that opens (polled from a timer),
// so that a test can drive a dialog that the window runs modally.
class ModalAnswer : public QObject
{
public:
    explicit ModalAnswer(std::function<void(QWidget *)> answer);
    bool answered() const { return m_answered; }
    QString text() const { return m_text; } // the text of a message box

private:
    QTimer m_timer;
    std::function<void(QWidget *)> m_answer;
    bool m_answered = false;
    QString m_text;
};

// Closes any modal dialog that stays open longer than a test would need and
// remembers it, so that a stray dialog fails the test instead of hanging it.
class ModalWatchdog : public QObject
{
public:
    ModalWatchdog();
    // True once a stray dialog was closed since the last call.
    bool takeStray();

private:
    QTimer m_timer;
    QPointer<QWidget> m_seen;
    int m_ticks = 0;
    bool m_stray = false;
};

namespace quorvix {
class MainWindow;
}

// The main window over the test units, shown and active with the input
// field focused, for the test classes of the window. init() and cleanup()
// of a test class call setUpWindow() and tearDownWindow().
class WindowFixture
{
protected:
    void setUpWindow(const QByteArray &units = windowTestUnits());
    // Drops the window without closing it (closing writes settings) and
    // fails the test if a modal dialog was left open.
    void tearDownWindow();

    void type(QLineEdit *edit, const QString &text);
    // Tab from the input field to the output field.
    void leaveInput();
    const Unit *unit(const char *categoryId, const char *unitId) const;
    const Unit *inputUnit() const;
    const Unit *outputUnit() const;

    AppContext m_context;
    AppSettings m_settings;
    FavouriteList m_favourites; // emptied with each window
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<WindowWidgets> m_ui;
    std::unique_ptr<ModalWatchdog> m_watchdog;
};
