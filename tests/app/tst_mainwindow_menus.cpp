// The main window's menus on the real widgets: the category and unit menus
// as pop-ups of the buttons and in the Edit menu, and the main menu's items
// and commands.
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/UnitMenuBuilder.h"
#include "language/Language.h"
#include "language/Translate.h"
#include "tst_mainwindow_support.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace quorvix;

// Checks the main window's menus on the real widgets through QTest: the category and unit lists,
// both as button pop-ups and in the Edit menu, and the main menu bar's items, tags, order,
// signals, images and translation. The class joins QObject, so that QTest can run its private
// slots, with WindowFixture, whose setUpWindow and tearDownWindow are called before and after each
// test. initTestCase puts English in force once for the whole run, and the one test that switches
// to German switches back before it checks anything. Tests of MainMenu alone build their own
// instance apart from the window and watch its request signals with QSignalSpy.
class TestMainWindowMenus : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theUnitMenuListsCommonUnitsThenGroupsThenMore();
    void groupSubMenusFillWhenOpened_data();
    void groupSubMenusFillWhenOpened();
    void theOutputMenuListsTheInputCategory();
    void choosingAnInputUnitKeepsTheNumberOfTheTypedQuantity();
    void choosingAnOutputUnitConverts();
    void theCategoryMenuSwitchesCategoryAndRebuildsTheEditMenus();
    void theCategoryMenuIsSortedByName();
    void menuItemsCarryWhatTheyStandFor();
    void theMainMenuHasTheDesignedItemsAndTags_data();
    void theMainMenuHasTheDesignedItemsAndTags();
    void theMainMenuCommandsAreRequests();
    void theMenusListTheirItemsInTheDesignedOrder();
    void everyCommandIsOfferedAndRequestsItsAction_data();
    void everyCommandIsOfferedAndRequestsItsAction();
    void saveAsIsHiddenButItsCommandRuns();
    void itemsShowTheirImagesOnceTheWindowIsShown_data();
    void itemsShowTheirImagesOnceTheWindowIsShown();
    void theNewItemsAreTranslatedByTheirTags();
};

// Runs once before all tests, so every caption compared in this class is the English one, apart
// from the German ones read in the translation test.
void TestMainWindowMenus::initTestCase()
{
    putLanguageInForce(UiLanguage::English);
}

// QTest calls this before each test function, and again before each data row of a data-driven
// test, so every row starts from a window that has just been set up.
void TestMainWindowMenus::init()
{
    setUpWindow();
}

// QTest calls this after each test function and each row, even one that failed, so the next row
// never meets this row's window.
void TestMainWindowMenus::cleanup()
{
    tearDownWindow();
}

void TestMainWindowMenus::theUnitMenuListsCommonUnitsThenGroupsThenMore()
{
    // Common units come first (foot before metre), then the group sub-menus, and last "... more".
    // The Edit menu's input and output lists and the button pop-up must all hold this same list.
    const QStringList expected{"foot [ft]", "metre [m]", "Imperial", "Surveying", "... more"};
    QCOMPARE(captions(m_ui->inputUnitMenu), expected);
    QCOMPARE(captions(m_ui->outputUnitMenu), expected);
    // The click must show the pop-up. It is hidden again before its captions are read, so no open
    // menu is left behind for the steps that follow.
    QTest::mouseClick(m_ui->inputUnitButton, Qt::LeftButton);
    QVERIFY(m_ui->inputUnitPopup->isVisible());
    m_ui->inputUnitPopup->hide();
    QCOMPARE(captions(m_ui->inputUnitPopup), expected);
    // Group items are sub-menus, filled when they open.
    QVERIFY(itemNamed(m_ui->inputUnitPopup, "Imperial")->menu());
}

void TestMainWindowMenus::groupSubMenusFillWhenOpened_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("units");

    // Each row names a sub-menu of the input unit menu and the captions it must hold once opened.
    // Chain appears under both Imperial and Surveying, so one unit can sit in more than one group.
    QTest::newRow("Imperial") << "Imperial" << QStringList{"chain [ch]", "inch [in]"};
    QTest::newRow("Surveying") << "Surveying" << QStringList{"chain [ch]"};
    // The unresolvable unit is in no menu; common units without a group are.
    QTest::newRow("more") << "... more" << QStringList{"cubit [cu]", "foot [ft]", "metre [m]"};
}

void TestMainWindowMenus::groupSubMenusFillWhenOpened()
{
    QFETCH(QString, group);
    QFETCH(QStringList, units);

    // The sub-menu is opened twice and must hold the same list both times, so filling it on
    // opening must not add its units again.
    QMenu *sub = itemNamed(m_ui->inputUnitMenu, group)->menu();
    openSubMenu(sub);
    QCOMPARE(captions(sub), units);
    openSubMenu(sub);
    QCOMPARE(captions(sub), units);

    // A unit picked from a group becomes the input unit.
    type(m_ui->input, "2");
    itemNamed(sub, units.first())->trigger();
    // The button shows the abbreviation: for "chain [ch]", section after '[' gives "ch]", and
    // chopped(1) drops the bracket to leave "ch".
    QCOMPARE(m_ui->inputUnitButton->text(), units.first().section('[', 1).chopped(1));
}

void TestMainWindowMenus::theOutputMenuListsTheInputCategory()
{
    QTest::mouseClick(m_ui->outputUnitButton, Qt::LeftButton);
    m_ui->outputUnitPopup->hide();
    QMenu *imperial = itemNamed(m_ui->outputUnitPopup, "Imperial")->menu();
    openSubMenu(imperial);
    QAction *inch = itemNamed(imperial, "inch [in]");
    QVERIFY(inch);
    // With 1 m typed, choosing inch from the output pop-up's Imperial sub-menu gives 1 / 0.0254 =
    // 39.3700787401575, and metre stays the input unit.
    type(m_ui->input, "1");
    inch->trigger();
    QCOMPARE(outputUnit(), unit("length", "in"));
    QCOMPARE(inputUnit(), unit("length", "m"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("39.3700787401575"));
}

void TestMainWindowMenus::choosingAnInputUnitKeepsTheNumberOfTheTypedQuantity()
{
    // Typing "3 in" makes inch the input unit. Picking metre then keeps the number 3 and does not
    // convert it, so the output is 3 m in feet, 3 / 0.3048 = 9.84251968503937.
    type(m_ui->input, "3 in");
    QCOMPARE(inputUnit(), unit("length", "in"));
    QTest::mouseClick(m_ui->inputUnitButton, Qt::LeftButton);
    m_ui->inputUnitPopup->hide();
    QAction *metre = itemNamed(m_ui->inputUnitPopup, "metre [m]");
    QVERIFY(metre);
    metre->trigger();
    QCOMPARE(m_ui->input->text(), QStringLiteral("3"));
    QCOMPARE(inputUnit(), unit("length", "m"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("9.84251968503937"));
}

void TestMainWindowMenus::choosingAnOutputUnitConverts()
{
    // 5 ft 3 in is 5.25 ft, and 5.25 × 0.3048 = 1.6002 m. The output button then shows the
    // abbreviation of the chosen unit.
    type(m_ui->input, "5 ft 3 in");
    itemNamed(m_ui->outputUnitMenu, "metre [m]")->trigger();
    QCOMPARE(m_ui->output->text(), QStringLiteral("1.6002"));
    QCOMPARE(m_ui->outputUnitButton->text(), QStringLiteral("m"));
}

void TestMainWindowMenus::theCategoryMenuSwitchesCategoryAndRebuildsTheEditMenus()
{
    // Switching to Mass with 3 typed makes gram the input unit and kilogram the output unit, so
    // the output reads 0.003. The Edit menu's output list is rebuilt with the mass units.
    type(m_ui->input, "3");
    itemNamed(m_ui->categoryMenu, "Mass")->trigger();
    QCOMPARE(m_ui->categoryButton->text(), QStringLiteral("Mass"));
    QCOMPARE(inputUnit(), unit("mass", "g"));
    QCOMPARE(outputUnit(), unit("mass", "kg"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("0.003"));
    QCOMPARE(captions(m_ui->outputUnitMenu),
             (QStringList{"gram [g]", "kilogram [kg]", "pound [lb]"}));
}

void TestMainWindowMenus::theCategoryMenuIsSortedByName()
{
    // The category menu and the button's pop-up must both list the categories in this alphabetical
    // order.
    const QStringList sorted{"Angle", "Currency", "Length", "Mass", "Temperature", "Time"};
    QCOMPARE(captions(m_ui->categoryMenu), sorted);
    QTest::mouseClick(m_ui->categoryButton, Qt::LeftButton);
    QVERIFY(m_ui->categoryPopup->isVisible());
    m_ui->categoryPopup->hide();
    QCOMPARE(captions(m_ui->categoryPopup), sorted);
}

void TestMainWindowMenus::menuItemsCarryWhatTheyStandFor()
{
    const QAction *mass = itemNamed(m_ui->categoryMenu, "Mass");
    // Each item carries what it stands for: a category item gives its category and no unit, a unit
    // item gives its unit, a group item gives its group, and "... more" gives no group.
    QCOMPARE(UnitMenuBuilder::categoryOf(mass), m_catalogue->findCategory("mass"));
    QVERIFY(!UnitMenuBuilder::unitOf(mass));
    QCOMPARE(UnitMenuBuilder::unitOf(itemNamed(m_ui->inputUnitMenu, "foot [ft]")),
             unit("length", "ft"));
    QCOMPARE(UnitMenuBuilder::groupOf(itemNamed(m_ui->inputUnitMenu, "Imperial")),
             m_catalogue->findGroup("imperial"));
    QVERIFY(!UnitMenuBuilder::groupOf(itemNamed(m_ui->inputUnitMenu, "... more")));
    // Run-time items have no Tag, so translation leaves their captions.
    QCOMPARE(tagOf(mass), 0);
}

void TestMainWindowMenus::theMainMenuHasTheDesignedItemsAndTags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("tag");

    // Each row gives an item's object name, the object name of its direct parent and its Tag. Save
    // As has Tag 0, and the translation test relies on that to keep its designed caption.
    QTest::newRow("File") << "File1"
                          << "MainMenu1" << 1000;
    QTest::newRow("Update Exchange Rates") << "UpdateExchangeRates1"
                                           << "File1" << 1020;
    QTest::newRow("Save As") << "SaveAs1"
                             << "File1" << 0;
    QTest::newRow("Exit") << "Exit1"
                          << "File1" << 1099;
    QTest::newRow("Edit") << "Edit3"
                          << "MainMenu1" << 1100;
    QTest::newRow("category") << "SelectUnitClass1"
                              << "Edit3" << 1120;
    QTest::newRow("input unit") << "SelectInputUnit"
                                << "Edit3" << 1130;
    QTest::newRow("output unit") << "SelectOutputUnit"
                                 << "Edit3" << 1140;
    QTest::newRow("Preferences") << "Preferences1"
                                 << "Edit3" << 1199;
    QTest::newRow("Help") << "Help1"
                          << "MainMenu1" << 1800;
    QTest::newRow("About") << "About1"
                           << "Help1" << 1810;
    QTest::newRow("Homepage") << "Homepage1"
                              << "Help1" << 1832;
}

void TestMainWindowMenus::theMainMenuHasTheDesignedItemsAndTags()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(int, tag);

    // The bar is found by its object name and must be the window's own menu bar. findChild
    // searches the whole tree below the bar, so the parent check is what pins each item under the
    // right menu.
    auto *bar = m_window->findChild<MainMenu *>("MainMenu1");
    QVERIFY(bar);
    QCOMPARE(m_window->menuBar(), bar);
    const QObject *item = bar->findChild<QObject *>(name);
    QVERIFY(item);
    QCOMPARE(item->parent()->objectName(), parent);
    QCOMPARE(tagOf(item), tag);
}

void TestMainWindowMenus::theMainMenuCommandsAreRequests()
{
    // Built apart from the window. Each trigger must raise only its own request signal: Exit adds
    // no homepage request, and Homepage adds no exit request.
    MainMenu menu;
    QSignalSpy exits(&menu, &MainMenu::exitRequested);
    QSignalSpy homepages(&menu, &MainMenu::homepageRequested);
    menu.findChild<QAction *>("Exit1")->trigger();
    QCOMPARE(exits.count(), 1);
    QCOMPARE(homepages.count(), 0);
    menu.findChild<QAction *>("Homepage1")->trigger();
    QCOMPARE(homepages.count(), 1);
    QCOMPARE(exits.count(), 1);
    // The Edit menu's lists are the window's to fill.
    QCOMPARE(menu.categoryMenu()->objectName(), QStringLiteral("SelectUnitClass1"));
    QCOMPARE(menu.inputUnitMenu()->objectName(), QStringLiteral("SelectInputUnit"));
    QCOMPARE(menu.outputUnitMenu()->objectName(), QStringLiteral("SelectOutputUnit"));
}

// Names a sub-menu item by the object name of its menu, and every other item, separators included,
// by its own object name. In the menu bar this gives File1, Edit3 and Help1.
static QStringList objectNames(const QList<QAction *> &items)
{
    QStringList names;
    for (const QAction *item : items)
        names.append(item->menu() ? item->menu()->objectName() : item->objectName());
    return names;
}

void TestMainWindowMenus::theMenusListTheirItemsInTheDesignedOrder()
{
    // N1 and N6 are separators, found by name and checked just below.
    QCOMPARE(objectNames(m_ui->fileMenu->actions()),
             (QStringList{"UpdateExchangeRates1", "SaveAs1", "N1", "Exit1"}));
    QCOMPARE(objectNames(m_ui->editMenu->actions()),
             (QStringList{"SelectUnitClass1", "SelectInputUnit", "SelectOutputUnit", "N6",
                          "Preferences1"}));
    QCOMPARE(objectNames(m_ui->helpMenu->actions()), (QStringList{"Homepage1", "About1"}));
    QVERIFY(m_ui->fileMenu->findChild<QAction *>("N1")->isSeparator());
    QVERIFY(m_ui->editMenu->findChild<QAction *>("N6")->isSeparator());
    // File and Edit come first and Help last; other menus go between them.
    const QStringList bar = objectNames(m_window->menuBar()->actions());
    QCOMPARE(bar.mid(0, 2), (QStringList{"File1", "Edit3"}));
    QCOMPARE(bar.last(), QStringLiteral("Help1"));
}

void TestMainWindowMenus::everyCommandIsOfferedAndRequestsItsAction_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("request");

    // Each row pairs an item's object name with the signal, in SIGNAL() string form, that
    // triggering the item must emit; the string form lets QSignalSpy take its signal from the
    // data.
    QTest::newRow("Update Exchange Rates")
        << "UpdateExchangeRates1" << QByteArray(SIGNAL(ratesUpdateRequested()));
    QTest::newRow("Exit") << "Exit1" << QByteArray(SIGNAL(exitRequested()));
    QTest::newRow("Preferences") << "Preferences1" << QByteArray(SIGNAL(preferencesRequested()));
    QTest::newRow("Add to Favorites")
        << "AddtoFavorites1" << QByteArray(SIGNAL(addFavouriteRequested()));
    QTest::newRow("Manage Favorites")
        << "ManageFavorites1" << QByteArray(SIGNAL(favouritesRequested()));
    QTest::newRow("Homepage") << "Homepage1" << QByteArray(SIGNAL(homepageRequested()));
    QTest::newRow("About") << "About1" << QByteArray(SIGNAL(aboutRequested()));
}

void TestMainWindowMenus::everyCommandIsOfferedAndRequestsItsAction()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, request);

    // The window's menu bar offers every visible command.
    const QAction *shown = m_window->findChild<QAction *>(name);
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QVERIFY(shown->isEnabled());

    // A menu bar of its own: a command is a request, and nothing else.
    MainMenu menu;
    QAction *item = menu.findChild<QAction *>(name);
    QVERIFY(item);
    QVERIFY(item->isEnabled());
    // Built from the signature string. isValid fails when MainMenu has no such signal, so a
    // misspelt row fails here rather than at the count.
    QSignalSpy requests(&menu, request.constData());
    QVERIFY(requests.isValid());
    item->trigger();
    QCOMPARE(requests.count(), 1);
}

void TestMainWindowMenus::saveAsIsHiddenButItsCommandRuns()
{
    MainMenu menu;
    QAction *saveAs = menu.findChild<QAction *>("SaveAs1");
    QVERIFY(saveAs);
    // Hidden: not offered to the user, though its command runs.
    QVERIFY(!saveAs->isVisible());
    // The designed caption keeps the & that marks A as its shortcut letter.
    QCOMPARE(saveAs->text(), QStringLiteral("Save &As..."));
    QSignalSpy saves(&menu, &MainMenu::saveAsRequested);
    saveAs->trigger();
    QCOMPARE(saves.count(), 1);
}

void TestMainWindowMenus::itemsShowTheirImagesOnceTheWindowIsShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("imageIndex");

    // imageIndex is turned into a MenuImage, and the icon is compared pixel by pixel with
    // menuPixmap of that image at 16 × 16.
    QTest::newRow("Update Exchange Rates: the globe") << "UpdateExchangeRates1" << 3;
    QTest::newRow("Exit: the cross") << "Exit1" << 4;
    QTest::newRow("Preferences: the form") << "Preferences1" << 7;
}

void TestMainWindowMenus::itemsShowTheirImagesOnceTheWindowIsShown()
{
    QFETCH(QString, name);
    QFETCH(int, imageIndex);
    const auto image = MenuImage(imageIndex);

    MainMenu menu;
    // A fresh MainMenu has a null icon until showImages is called.
    QVERIFY(menu.findChild<QAction *>(name)->icon().isNull());
    menu.showImages();
    const QImage expected = menuPixmap(image).toImage();
    QCOMPARE(expected.size(), QSize(16, 16));
    QCOMPARE(menu.findChild<QAction *>(name)->icon().pixmap(16, 16).toImage(), expected);
    // The window shows them from its first showing on.
    const QAction *shown = m_window->findChild<QAction *>(name);
    QCOMPARE(shown->icon().pixmap(16, 16).toImage(), expected);
    // Items without an image show none.
    QVERIFY(m_ui->homepageItem->icon().isNull());
}

void TestMainWindowMenus::theNewItemsAreTranslatedByTheirTags()
{
    // German is put in force and the form translated, the captions are read, and English is
    // restored before any QCOMPARE. A failing compare returns at once, so this order keeps German
    // from staying in force for later tests.
    putLanguageInForce(UiLanguage::German);
    translateForm(m_window.get());
    const QString about = m_window->findChild<QAction *>("About1")->text();
    const QString rates = m_window->findChild<QAction *>("UpdateExchangeRates1")->text();
    const QString saveAs = m_window->findChild<QAction *>("SaveAs1")->text();
    putLanguageInForce(UiLanguage::English);
    translateForm(m_window.get());
    QCOMPARE(about, QStringLiteral("Über..."));
    QCOMPARE(rates, QStringLiteral("Währungskurse aktualisieren"));
    // Without a Tag, Save As keeps its designed caption.
    QCOMPARE(saveAs, QStringLiteral("Save &As..."));
    // Translating back gives "&About", so translation sets captions by Tag.
    QCOMPARE(m_window->findChild<QAction *>("About1")->text(), QStringLiteral("&About"));
}

int main(int argc, char **argv)
{
    // The application object must exist before the test object makes any widgets. qExec then runs
    // each private slot, with the command-line arguments passed through to QTest.
    QApplication app(argc, argv);
    TestMainWindowMenus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_menus.moc"
