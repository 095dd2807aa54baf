// The main window "Form1": two quantity fields, each with its unit,
// converting into each other as the user types. The window composes the
// parts that do the work: the conversion state (the units and the rules of
// the fields), the main menu, the category and unit menus, and the shared
// controls; it connects them and shows the state. Commands that reach
// beyond the window (dialogs, saving, the rates, the favourites) are
// signals, which the application controller (AppController.h) acts on.
#pragma once

#include "app/ConversionState.h"
#include "app/UnitMenuBuilder.h"
#include "controls/DialogFont.h"
#include "core/Error.h"
#include "engine/Catalogue.h" // Unit, complete for the signals

#include <QMainWindow>
#include <QVector>

#include <array>
#include <exception>
#include <functional>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolButton;

namespace quorvix {

class Catalogue;
class MainMenu;
class BackgroundPanel;
class AppSettings;
struct AppContext;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The window refers to the catalogue's units, the run's context and the
    // user's settings; all three must outlive it. It shows itself in a new
    // language when the settings' language changes.
    MainWindow(Catalogue &catalogue, const AppContext &context, AppSettings &settings,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    const ConversionState &state() const { return m_state; }
    // True while the window writes into its own fields.
    bool isUpdating() const { return m_updating; }
    // The font the window took over from the system, for the dialogs opened
    // over it.
    const DialogFont &dialogFont() const { return m_dialogFont; }
    // The menu bar, whose commands are requests for whoever acts on them.
    MainMenu *mainMenu() const { return m_mainMenu; }

    // Shows the state: the category and unit buttons, the unit names, the
    // date of the rates and the status bar.
    void updateDisplay();
    // Shows everything in the language in force: translates the window,
    // rebuilds its category and unit menus (whose names follow the
    // catalogue's language) and shows the state.
    void retranslate();

    // What the commands of others show in the window.
    //
    // Converts from the input unit into the output unit, the category
    // following them, as a favourite does.
    void showUnitPair(const Unit *from, const Unit *to);
    // Completes leaving the input field with the unit chosen among the
    // candidates of unitChoiceRequested; none changes nothing.
    void takeInputUnit(const Unit *unit);
    // After the catalogue's rates changed (an update merged new ones, or
    // added currencies): converts the input again and shows the counts.
    void showCatalogueChange();
    // Shows a message in the error box over the window.
    void showError(const QString &message);
    // A handler for a connection of a deliberate action (a button, a menu
    // item, a command of the controller): runs it and shows the message of
    // any error it raises in the error box.
    template <typename... Args, typename Handler> auto guarded(Handler handler)
    {
        return [this, handler](Args... args) {
            try {
                handler(args...);
            } catch (const Error &error) {
                showError(error.message());
            } catch (const std::exception &error) {
                showError(QString::fromUtf8(error.what()));
            }
        };
    }

signals:
    // Leaving the input field found several units that its text names
    // equally well; the choice comes back through takeInputUnit().
    void unitChoiceRequested(const QVector<const Unit *> &candidates);
    // A click on the date of the rates.
    void rateDateClicked();
    // The window is asked to close. A receiver (connected directly) that
    // ignores the event keeps the window open.
    void closeRequested(QCloseEvent *event);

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
    Catalogue &m_catalogue;
    const AppContext &m_context;
    ConversionState m_state;
    DialogFont m_dialogFont;
    bool m_updating = false;
    bool m_placed = false;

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

} // namespace quorvix
