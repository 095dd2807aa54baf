// The application controller: what the program does when the user asks for
// more than a conversion. It connects the main window's signals and its
// menu's requests to the dialogs (preferences, About, the unit choice, the
// favourites, the currency update) and to the services (saving the
// settings on close, writing the catalogue, the favourite list, the home
// page). The window shows; the controller acts.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

#include <memory>

class QCloseEvent;
class QMessageBox;

namespace quorvix {

class AppSettings;
class Catalogue;
class FavouriteList;
class MainWindow;
class Unit;
struct AppContext;

class AppController : public QObject
{
    Q_OBJECT

public:
    // The controller of a window: a child of it, living as long as it. The
    // catalogue, context, settings and favourites must outlive both.
    AppController(MainWindow &window, Catalogue &catalogue, const AppContext &context,
                  AppSettings &settings, FavouriteList &favourites);

private:
    void connectMenu();
    void openPreferences();
    void openAbout();
    void openHomepage();
    // Writes the whole catalogue into a unit definition file that the user
    // names.
    void saveCatalogueAs();
    // The currency update: File > "Update Exchange Rates" and a click on the
    // date of the rates open the dialog; when it closes the window converts
    // again, so that merged rates and their date show at once.
    void updateExchangeRates();
    void chooseInputUnit(const QVector<const Unit *> &candidates);

    // The Favorites menu's commands: adding the current pair of units,
    // choosing a favourite, and the favourites dialog.
    void addFavourite();
    void chooseFavourite(int index);
    void manageFavourites();

    // Closing: the settings are written on the way out, and when they
    // cannot be, the window stays open and asks the user what to do.
    void saveOnClose(QCloseEvent *event);
    // A box with the message that offers to try again, to close without
    // saving or to stay open. It does not wait: the answer arrives through
    // the event loop.
    void askAfterFailedSave(const QString &message);

    MainWindow &m_window;
    Catalogue &m_catalogue;
    const AppContext &m_context;
    AppSettings &m_settings;
    FavouriteList &m_favourites;
    bool m_closeWithoutSaving = false;
    QPointer<QMessageBox> m_saveFailedBox;
};

// The program's main window with its controller.
std::unique_ptr<MainWindow> createApplicationWindow(Catalogue &catalogue, const AppContext &context,
                                                    AppSettings &settings,
                                                    FavouriteList &favourites);

} // namespace quorvix
