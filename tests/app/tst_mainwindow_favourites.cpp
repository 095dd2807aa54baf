// The main window's Favorites menu on the real window: adding the current
// pair, choosing a favourite from the menu (by its command and by the
// keyboard), the favourites dialog with OK and Cancel, and saving on close.
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "favourites/FavouriteStorage.h"
#include "favourites/FavouritesMenu.h"
#include "language/Language.h"
#include "language/Translate.h"
#include "platform/SettingsStorage.h"
#include "tst_mainwindow_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using namespace quorvix;

// The Favorites tests use the fixture's window and m_favourites, the list the window adds to; the
// helpers below find actions by object name or caption.
class TestMainWindowFavourites : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theFavouritesMenuStandsBetweenEditAndHelpWithItsItems();
    void addingTheCurrentPairTwiceGivesTwoEqualItems();
    void aFavouriteOfAnotherCategorySwitchesTheWindowAndItsEditMenus();
    void theKeyboardChoosesAFavouriteFromTheOpenMenu();
    void aFavouriteItemWhoseIndexIsOutOfRangeDoesNothing();
    void aFavouriteWithAUnitWithoutValueIsNotOfferedUntilItHasOne();
    void okInTheDialogPutsTheKeptFavouritesInTheNewOrder();
    void cancelInTheDialogKeepsTheMenuAndTheList();
    void closingTheWindowStoresTheFavourites();

private:
    FavouritesMenu *menu() const
    {
        // Found by object name, not by title, so the lookup does not depend on the language in
        // force.
        return m_window->findChild<FavouritesMenu *>(QStringLiteral("Favorites"));
    }
    void trigger(const char *objectName);
    void chooseCategory(const char *name);
    QStringList favouriteCaptions() const;
    QVector<int> favouriteTags() const;
    // Runs the favourites dialog from its menu item and lets answer work it.
    void manage(const std::function<void(QWidget *)> &answer);
};

void TestMainWindowFavourites::initTestCase()
{
    // English must be in force so the fixed captions and the "unit -> unit" captions compare as
    // English strings.
    putLanguageInForce(UiLanguage::English);
}

void TestMainWindowFavourites::init()
{
    setUpWindow();
    // Every test uses menu(), so a missing menu fails here before the test body runs, instead of
    // dereferencing a null pointer later.
    QVERIFY(menu());
}

void TestMainWindowFavourites::cleanup()
{
    tearDownWindow();
}

void TestMainWindowFavourites::trigger(const char *objectName)
{
    QAction *item = m_window->findChild<QAction *>(QLatin1String(objectName));
    // QVERIFY2 prints the object name on failure; it returns only from this helper, so the calling
    // test goes on after the failure is recorded.
    QVERIFY2(item, objectName);
    item->trigger();
}

void TestMainWindowFavourites::chooseCategory(const char *name)
{
    QAction *item = itemNamed(m_ui->categoryMenu, QLatin1String(name));
    QVERIFY2(item, name);
    item->trigger();
}

// Captions of the favourite items alone, in menu order, without Add, Manage and the separator.
QStringList TestMainWindowFavourites::favouriteCaptions() const
{
    QStringList texts;
    for (const QAction *item : menu()->favouriteItems())
        texts.append(item->text());
    return texts;
}

// The favourite items are expected to carry tags -1, -2, ... in menu order, renumbered after every
// change.
QVector<int> TestMainWindowFavourites::favouriteTags() const
{
    QVector<int> tags;
    for (const QAction *item : menu()->favouriteItems())
        tags.append(tagOf(item));
    return tags;
}

void TestMainWindowFavourites::manage(const std::function<void(QWidget *)> &answer)
{
    // The answerer is installed before the item is triggered because the dialog runs modally
    // inside trigger; answered() proves it came up.
    ModalAnswer answering(answer);
    trigger("ManageFavorites1");
    QVERIFY(answering.answered());
}

void TestMainWindowFavourites::theFavouritesMenuStandsBetweenEditAndHelpWithItsItems()
{
    const QList<QAction *> bar = m_window->menuBar()->actions();
    // A menu's position is the index of its menuAction in the menu bar's action list.
    const auto position = [&bar](const QMenu *m) { return bar.indexOf(m->menuAction()); };
    QCOMPARE(position(menu()), position(m_ui->editMenu) + 1);
    QCOMPARE(position(m_ui->helpMenu), position(menu()) + 1);
    QCOMPARE(tagOf(menu()), 1600);
    QCOMPARE(menu()->title(), u"Favorites"_qs);

    const QList<QAction *> items = menu()->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0)->objectName(), u"AddtoFavorites1"_qs);
    QCOMPARE(tagOf(items.at(0)), 1610);
    QCOMPARE(items.at(1)->objectName(), u"ManageFavorites1"_qs);
    QCOMPARE(tagOf(items.at(1)), 1611);
    QCOMPARE(items.at(2)->objectName(), u"N7"_qs);
    QVERIFY(items.at(2)->isSeparator());
    // Translated when the window shows.
    QCOMPARE(items.at(0)->text(), u"Add Favorite"_qs);
    QCOMPARE(items.at(1)->text(), u"Manage Favorites..."_qs);
}

void TestMainWindowFavourites::addingTheCurrentPairTwiceGivesTwoEqualItems()
{
    // The same pair added twice is kept twice: two items, two favourites, tags -1 and -2.
    trigger("AddtoFavorites1");
    trigger("AddtoFavorites1");
    QCOMPARE(favouriteCaptions(),
             (QStringList{u"metre [m] -> foot [ft]"_qs, u"metre [m] -> foot [ft]"_qs}));
    QCOMPARE(favouriteTags(), (QVector<int>{-1, -2}));
    QCOMPARE(m_favourites.count(), 2);
    QCOMPARE(m_favourites.at(1)->fromUnit(), unit("length", "m"));
    QCOMPARE(m_favourites.at(1)->toUnit(), unit("length", "ft"));
}

void TestMainWindowFavourites::aFavouriteOfAnotherCategorySwitchesTheWindowAndItsEditMenus()
{
    // Gram into kilogram is stored, then the window goes back to Length with 2500 typed.
    chooseCategory("Mass");
    trigger("AddtoFavorites1"); // gram into kilogram
    chooseCategory("Length");
    type(m_ui->input, u"2500"_qs);
    QCOMPARE(captions(m_ui->inputUnitMenu).first(), u"foot [ft]"_qs);

    // The favourite switches category and both units but keeps the text, so 2500 g shows as 2.5
    // kg.
    menu()->favouriteItems().first()->trigger();
    QCOMPARE(inputUnit(), unit("mass", "g"));
    QCOMPARE(outputUnit(), unit("mass", "kg"));
    QCOMPARE(m_ui->input->text(), u"2500"_qs);
    QCOMPARE(m_ui->output->text(), u"2.5"_qs);
    QCOMPARE(m_ui->categoryButton->text(), u"Mass"_qs);
    QCOMPARE(m_ui->inputUnitButton->text(), u"g"_qs);
    QCOMPARE(m_ui->outputUnitName->text(), u"kilogram"_qs);
    // The Edit menu's unit lists follow the new category.
    for (const QMenu *units : {m_ui->inputUnitMenu, m_ui->outputUnitMenu}) {
        QVERIFY(captions(units).contains(u"kilogram [kg]"_qs));
        QVERIFY(!captions(units).contains(u"metre [m]"_qs));
    }
}

void TestMainWindowFavourites::theKeyboardChoosesAFavouriteFromTheOpenMenu()
{
    chooseCategory("Temperature");
    trigger("AddtoFavorites1"); // kelvin into degrees Celsius
    chooseCategory("Length");
    type(m_ui->input, u"300"_qs);
    // The menu must be open and exposed for key events to move through it.
    menu()->popup(m_window->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(menu()));
    // The first Down activates Add Favorite, the second Manage Favorites, and the separator is
    // skipped, so the third lands on the first favourite.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(menu(), Qt::Key_Down);
    QCOMPARE(menu()->activeAction(), menu()->favouriteItems().first());
    QTest::keyClick(menu(), Qt::Key_Return);
    QCOMPARE(inputUnit(), unit("temperature", "K"));
    QCOMPARE(outputUnit(), unit("temperature", "degC"));
    // Text kept, units switched: 300 K = 26.85 °C.
    QCOMPARE(m_ui->output->text(), u"26.85"_qs);
}

void TestMainWindowFavourites::aFavouriteItemWhoseIndexIsOutOfRangeDoesNothing()
{
    trigger("AddtoFavorites1");
    type(m_ui->input, u"1"_qs);
    const QString output = m_ui->output->text();
    // Added straight to the menu with index 5 while the list holds one favourite; triggering it
    // must leave the units, the output and the list as they were.
    QAction *stray = menu()->addFavourite({u"kilogram [kg] -> pound [lb]"_qs, favouriteTag(5),
                                           unit("mass", "kg"), unit("mass", "lb")});
    stray->trigger();
    QCOMPARE(inputUnit(), unit("length", "m"));
    QCOMPARE(outputUnit(), unit("length", "ft"));
    QCOMPARE(m_ui->output->text(), output);
    QCOMPARE(m_favourites.count(), 1);
}

void TestMainWindowFavourites::aFavouriteWithAUnitWithoutValueIsNotOfferedUntilItHasOne()
{
    // "undefined" has no definition, as a currency has no rate before an
    // update: it does not resolve.
    QVERIFY(!unit("length", "nd")->isResolved());
    // Appended to the list and shown with showFavourites, not added through the window, so a pair
    // with an unresolved unit can be listed.
    m_favourites.append(unit("length", "m"), unit("length", "ft"));
    m_favourites.append(unit("length", "m"), unit("length", "nd"));
    menu()->showFavourites(m_favourites);
    type(m_ui->input, u"1"_qs);
    const QString output = m_ui->output->text();

    menu()->popup(m_window->mapToGlobal(QPoint(0, 0)));
    // QTRY_VERIFY waits until the popup is shown; only then is the item's visibility compared.
    QTRY_VERIFY(menu()->isVisible());
    QCOMPARE(menu()->favouriteItems().size(), 2);
    QVERIFY(menu()->favouriteItems().at(0)->isVisible());
    QVERIFY(!menu()->favouriteItems().at(1)->isVisible());
    menu()->close();
    // Chosen anyway, it changes nothing and raises nothing.
    menu()->favouriteItems().at(1)->trigger();
    QCOMPARE(outputUnit(), unit("length", "ft"));
    QCOMPARE(m_ui->output->text(), output);
    QVERIFY(m_ui->statusBar->currentMessage().isEmpty());

    // Once the unit has a value, the favourite is offered.
    m_catalogue->loadFromData(
        R"(<units><class ref="length"><unit ref="nd"><definition>2 m</definition></unit></class></units>)");
    QVERIFY(unit("length", "nd")->isResolved());
    menu()->popup(m_window->mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(menu()->isVisible());
    QVERIFY(menu()->favouriteItems().at(1)->isVisible());
    menu()->close();
    menu()->favouriteItems().at(1)->trigger();
    QCOMPARE(outputUnit(), unit("length", "nd"));
}

void TestMainWindowFavourites::okInTheDialogPutsTheKeptFavouritesInTheNewOrder()
{
    // Dialog rows after these adds: 0 metre into foot, 1 foot into metre, 2 and 3 gram into
    // kilogram.
    trigger("AddtoFavorites1"); // metre -> foot
    QTest::mouseClick(m_ui->swapButton, Qt::LeftButton);
    trigger("AddtoFavorites1"); // foot -> metre
    chooseCategory("Mass");
    trigger("AddtoFavorites1"); // gram -> kilogram
    trigger("AddtoFavorites1"); // gram -> kilogram, deleted below
    const QVector<const Favourite *> before = m_favourites.favourites();

    // Row 3 is deleted; the test expects the selection then on row 2, which two Up clicks move to
    // row 0 before OK.
    manage([](QWidget *dialog) {
        auto *list = dialog->findChild<QListWidget *>(u"ListBox1"_qs);
        auto *up = dialog->findChild<QToolButton *>(u"MoveUp"_qs);
        list->setCurrentRow(3);
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"Delete"_qs), Qt::LeftButton);
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"OK"_qs), Qt::LeftButton);
    });
    // The very same favourites in the new order, without the deleted one.
    QCOMPARE(m_favourites.favourites(),
             (QVector<const Favourite *>{before[2], before[0], before[1]}));
    QCOMPARE(favouriteCaptions(),
             (QStringList{u"gram [g] -> kilogram [kg]"_qs, u"metre [m] -> foot [ft]"_qs,
                          u"foot [ft] -> metre [m]"_qs}));
    // The tags follow the new order.
    QCOMPARE(favouriteTags(), (QVector<int>{-1, -2, -3}));
    // The third item, foot into metre, still selects its own pair after the reorder.
    menu()->favouriteItems().at(2)->trigger();
    QCOMPARE(inputUnit(), unit("length", "ft"));
}

void TestMainWindowFavourites::cancelInTheDialogKeepsTheMenuAndTheList()
{
    trigger("AddtoFavorites1");
    chooseCategory("Mass");
    trigger("AddtoFavorites1");
    const QVector<const Favourite *> before = m_favourites.favourites();
    const QStringList captions = favouriteCaptions();

    // Button1 ends this dialog without keeping the Delete and MoveDown made before it.
    manage([](QWidget *dialog) {
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"Delete"_qs), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"MoveDown"_qs), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"Button1"_qs), Qt::LeftButton);
    });
    // The same favourites, compared as pointers, in the same order.
    QCOMPARE(m_favourites.favourites(), before);
    QCOMPARE(favouriteCaptions(), captions);
    QCOMPARE(favouriteTags(), (QVector<int>{-1, -2}));
}

void TestMainWindowFavourites::closingTheWindowStoresTheFavourites()
{
    trigger("AddtoFavorites1");
    chooseCategory("Currency");
    trigger("AddtoFavorites1");
    // close() returns true when the window accepts closing; the favourites are stored during it.
    QVERIFY(m_window->close());

    FavouriteList stored;
    // Read back through a new storage for the favourites group and resolved against the same
    // catalogue.
    loadFavourites(stored, *openSettingsStorage(m_context, SettingsGroup::Favourites), *m_catalogue);
    QCOMPARE(stored.count(), 2);
    QCOMPARE(stored.at(0)->caption(), u"metre [m] -> foot [ft]"_qs);
    // Currency starts as euro into US dollar.
    QCOMPARE(stored.at(1)->caption(), u"euro [EUR] -> US dollar [USD]"_qs);
}

int main(int argc, char **argv)
{
    // A widget application is needed for the window; qExec runs each slot with init before and
    // cleanup after it.
    QApplication app(argc, argv);
    TestMainWindowFavourites test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_favourites.moc"
