#include "app/AppController.h"

#include "app/AboutDialog.h"
#include "app/ChooseUnitDialog.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/PreferencesDialog.h"
#include "app/SaveCatalogue.h"
#include "app/Settings.h"
#include "app/UpdateRatesDialog.h"
#include "engine/Catalogue.h"
#include "favourites/Favourite.h"
#include "favourites/FavouritesMenu.h"
#include "favourites/ManageFavouritesDialog.h"
#include "language/Language.h"
#include "platform/AppContext.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace quorvix {

namespace {

// String IDs of the buttons of the box after a failed save.
constexpr int RetryText = 3010;
constexpr int CloseWithoutSavingText = 3011;
constexpr int CancelText = 3001;

} // namespace

AppController::AppController(MainWindow &window, Catalogue &catalogue, const AppContext &context,
                             AppSettings &settings, FavouriteList &favourites)
    : QObject(&window), m_window(window), m_catalogue(catalogue), m_context(context),
      m_settings(settings), m_favourites(favourites)
{
    connectMenu();
    connect(&window, &MainWindow::unitChoiceRequested, this,
            [this](const QVector<const Unit *> &candidates) { chooseInputUnit(candidates); });
    connect(&window, &MainWindow::rateDateClicked, this, [this] { updateExchangeRates(); });
    connect(&window, &MainWindow::closeRequested, this,
            [this](QCloseEvent *event) { saveOnClose(event); });
    window.mainMenu()->favouritesMenu()->showFavourites(favourites);
}

void AppController::connectMenu()
{
    MainMenu *menu = m_window.mainMenu();
    connect(menu, &MainMenu::exitRequested, &m_window, &QWidget::close);
    connect(menu, &MainMenu::homepageRequested, this, [this] { openHomepage(); });
    connect(menu, &MainMenu::preferencesRequested, this,
            m_window.guarded([this] { openPreferences(); }));
    connect(menu, &MainMenu::aboutRequested, this, m_window.guarded([this] { openAbout(); }));
    connect(menu, &MainMenu::saveAsRequested, this,
            m_window.guarded([this] { saveCatalogueAs(); }));
    connect(menu, &MainMenu::ratesUpdateRequested, this, [this] { updateExchangeRates(); });
    connect(menu, &MainMenu::addFavouriteRequested, this, [this] { addFavourite(); });
    connect(menu, &MainMenu::favouritesRequested, this, [this] { manageFavourites(); });
    connect(menu->favouritesMenu(), &FavouritesMenu::favouriteChosen, this,
            m_window.guarded<int>([this](int index) { chooseFavourite(index); }));
}

void AppController::openPreferences()
{
    // Language files lie beside the shipped unit file.
    PreferencesDialog dialog(m_settings, m_context.shippedDataFolder, &m_window);
    dialog.exec();
}

void AppController::openAbout()
{
    AboutDialog dialog(m_window.dialogFont());
    dialog.exec();
}

void AppController::openHomepage()
{
    // A failure to open the page is not reported.
    QDesktopServices::openUrl(QUrl(QStringLiteral(QUORVIX_HOMEPAGE_URL)));
}

void AppController::saveCatalogueAs()
{
    const QString fileName = askUnitFileName(&m_window);
    if (!fileName.isEmpty())
        m_catalogue.saveToFile(fileName);
}

void AppController::updateExchangeRates()
{
    {
        UpdateRatesDialog dialog(m_catalogue, m_context, m_window.dialogFont(), &m_window);
        dialog.exec();
    }
    m_window.showCatalogueChange();
}

void AppController::chooseInputUnit(const QVector<const Unit *> &candidates)
{
    m_window.takeInputUnit(ChooseUnitDialog::choose(candidates));
}

void AppController::addFavourite()
{
    const Unit *from = m_window.state().inputUnit();
    const Unit *to = m_window.state().outputUnit();
    // Without units there is nothing to keep.
    if (!from || !to)
        return;
    m_favourites.append(from, to);
    m_window.mainMenu()->favouritesMenu()->addFavourite(
        m_favourites.menuItem(m_favourites.count() - 1));
}

void AppController::chooseFavourite(int index)
{
    const Favourite *favourite = m_favourites.at(index);
    // A favourite without units, or with a unit without a value, converts
    // nothing; the menu does not offer it.
    if (!favourite || !favourite->isUsable())
        return;
    m_window.showUnitPair(favourite->fromUnit(), favourite->toUnit());
}

void AppController::manageFavourites()
{
    ManageFavouritesDialog dialog(m_favourites, m_window.dialogFont());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The kept favourites take the dialog's order; the deleted ones are
    // released, and the menu items follow.
    m_favourites.reorder(dialog.favourites());
    m_window.mainMenu()->favouritesMenu()->showFavourites(m_favourites);
}

void AppController::saveOnClose(QCloseEvent *event)
{
    // A box left from an earlier attempt gives way to this one.
    if (QMessageBox *earlier = m_saveFailedBox) {
        m_saveFailedBox = nullptr;
        earlier->disconnect(this);
        earlier->hide();
        earlier->deleteLater();
    }
    if (m_closeWithoutSaving)
        return;
    const SaveResult saved = saveSettings(m_context, m_settings, m_favourites);
    if (saved)
        return;
    // The window stays open until the user decides (SavePolicy).
    event->ignore();
    askAfterFailedSave(saved.failure());
}

void AppController::askAfterFailedSave(const QString &message)
{
    QString title = QGuiApplication::applicationDisplayName();
    if (title.isEmpty())
        title = m_window.windowTitle();
    auto *box =
        new QMessageBox(QMessageBox::Critical, title, message, QMessageBox::NoButton, &m_window);
    box->setObjectName(QStringLiteral("SaveFailedMessage"));
    QPushButton *retry = box->addButton(langText(RetryText), QMessageBox::AcceptRole);
    retry->setObjectName(QStringLiteral("Retry"));
    QPushButton *discard =
        box->addButton(langText(CloseWithoutSavingText), QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("CloseWithoutSaving"));
    QPushButton *cancel = box->addButton(langText(CancelText), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("Cancel"));
    box->setDefaultButton(retry);
    box->setEscapeButton(cancel);
    connect(box, &QMessageBox::finished, this, [this, box, retry, discard] {
        const QAbstractButton *chosen = box->clickedButton();
        m_saveFailedBox = nullptr;
        box->deleteLater();
        if (chosen == discard)
            m_closeWithoutSaving = true;
        // Cancel, Escape, or the box closed by other means: the window stays.
        if (chosen == discard || chosen == retry)
            m_window.close();
    });
    m_saveFailedBox = box;
    // Shown without a loop of its own: whatever asked for the close (a menu
    // command, a close request from another instance) goes on at once.
    box->open();
}

std::unique_ptr<MainWindow> createApplicationWindow(Catalogue &catalogue, const AppContext &context,
                                                    AppSettings &settings,
                                                    FavouriteList &favourites)
{
    auto window = std::make_unique<MainWindow>(catalogue, context, settings);
    new AppController(*window, catalogue, context, settings, favourites);
    return window;
}

} // namespace quorvix
