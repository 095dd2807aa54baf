// The main window "Form1": two quantity fields, each with its unit,
// converting into each other as the user types. The window composes the
// parts that do the work: the conversion state (the units and the rules of
// the fields), the main menu, the category and unit menus, and the shared
// controls; it connects them and shows the state.
#pragma once

#include "app/ConversionState.h"
#include "app/UnitMenuBuilder.h"
#include "controls/DialogFont.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolButton;
class Catalogue;
class FavouriteList;
class MainMenu;
class BackgroundPanel;
class AppSettings;
struct AppContext;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The window refers to the catalogue's units, the run's context, the
    // user's settings and favourites; all four must outlive it.
    MainWindow(Catalogue &catalogue, const AppContext &context, AppSettings &settings,
               FavouriteList &favourites, QWidget *parent = nullptr);
    ~MainWindow() override;

    const ConversionState &state() const { return m_state; }
    // True while the window writes into its own fields.
    bool isUpdating() const { return m_updating; }
    // The font the window took over from the system, for the dialogs it
    // opens.
    const DialogFont &dialogFont() const { return m_dialogFont; }

    // Shows the state: the category and unit buttons, the unit names, the
    // date of the rates and the status bar.
    void updateDisplay();
    // Shows everything in the language in force, after a change of
    // language: translates the window, rebuilds its category and unit menus
    // (whose names follow the catalogue's language) and shows the state.
    void retranslate();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls(BackgroundPanel *client);
    void createStatusBar(qreal dpi);
    void createMenus();
    void connectControls();
    void applyDialogFont();
    // Opens at the designed position, moved as far as needed to lie within
    // the screen's available area.
    void placeOnScreen();

    // Handlers.
    void onShown();
    void onInputEdited();
    void onOutputEdited();
    void onInputLeft();
    void swapUnits();
    void chooseUnit(const Unit *unit, UnitMenuBuilder::Side side);
    void chooseCategory(const Category *category);
    void openCategoryMenu();
    void openInputUnitMenu();
    void openOutputUnitMenu();
    void openHomepage();
    void openPreferences();
    void openAbout();
    // Writes the whole catalogue into a unit definition file that the user
    // names.
    void saveCatalogueAs();
    // The currency update (MainWindowRates.cpp).
    void connectRatesUpdate();
    void updateExchangeRates();
    // The Favorites menu's commands (MainWindowFavourites.cpp).
    void addFavourite();
    void chooseFavourite(int index);
    void manageFavourites();

    // Writes the texts an operation returned into the fields without
    // converting back, rebuilds the Edit menu's unit lists after a change of
    // category, and shows the state.
    void applyTexts(const FieldTexts &texts);
    void rebuildEditUnitMenus();
    // The two halves of updateDisplay: the units (after every operation)
    // and the status panels (counts, language and storage mode).
    void showUnits();
    void showStatusPanels();

    // Runs a handler of the user's typing. Typing is never interrupted: an
    // error shows in the status bar, with the field that shows the result
    // emptied, until the next text that reads.
    void whileTyping(QLineEdit *resultField, const std::function<void()> &handler);
    // A handler for a connection of a deliberate action (a button, a menu
    // command, closing): runs it and shows the message of any error it
    // raises in the error box.
    template <typename... Args, typename Handler> auto guarded(Handler handler);
    void showError(const QString &message);
    // After the settings could not be written on closing: a box with the
    // message that offers to try again, to close without saving or to stay
    // open (MainWindowClose.cpp). It does not wait: the answer arrives
    // through the event loop.
    void askAfterFailedSave(const QString &message);

    Catalogue &m_catalogue;
    const AppContext &m_context;
    AppSettings &m_settings;
    FavouriteList &m_favourites;
    ConversionState m_state;
    DialogFont m_dialogFont;
    bool m_updating = false;
    bool m_placed = false;
    bool m_closeWithoutSaving = false;
    QPointer<QMessageBox> m_saveFailedBox;

    BackgroundPanel *m_client = nullptr;

    MainMenu *m_mainMenu = nullptr;
    UnitMenuBuilder *m_menuBuilder = nullptr;
    QMenu *m_categoryPopup = nullptr;
    QMenu *m_inputUnitPopup = nullptr;
    QMenu *m_outputUnitPopup = nullptr;

    QLabel *m_categoryLabel = nullptr;
    QToolButton *m_categoryButton = nullptr;
    QLineEdit *m_inputEdit = nullptr;
    QToolButton *m_inputUnitButton = nullptr;
    QLabel *m_inputUnitName = nullptr;
    QLabel *m_equalsLabel = nullptr;
    QLineEdit *m_outputEdit = nullptr;
    QToolButton *m_outputUnitButton = nullptr;
    QLabel *m_outputUnitName = nullptr;
    QToolButton *m_swapButton = nullptr;
    QLabel *m_rateDateLabel = nullptr;
    QStatusBar *m_statusBar = nullptr;
    std::array<QLabel *, 4> m_statusPanels = {};
};
