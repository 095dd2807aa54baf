// The favourites dialog on its real widgets: the list of favourites, the
// rule that enables its three buttons, moving and deleting lines, OK and
// Cancel, the dialog font and the translation when shown.
#include "FavouriteTestUnits.h"

#include "controls/DesignLayout.h"
#include "favourites/Favourite.h"
#include "favourites/ManageFavouritesDialog.h"
#include "language/Language.h"
#include "language/Translate.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace quorvix;

// Drives a real ManageFavouritesDialog through mouse clicks and keys, then checks its list texts,
// its selected line, the order of its favourites and which buttons are enabled. Each test builds
// its own m_shown and dialog, and init and cleanup rebuild the shared catalogue around every test.
class TestManageFavourites : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theListShowsTheCaptionsWithTheFirstLineSelected();
    void theButtonsFollowTheSelectedLine_data();
    void theButtonsFollowTheSelectedLine();
    void withNoLineSelectedNoButtonActs();
    void movingTheLastLineUpTwiceBringsItToTheTop();
    void movingDownTakesTheLineAndItsFavouriteAlong();
    void deletingTheLastLineSelectsTheOneAbove();
    void deletingTheOnlyLineLeavesNoSelectionAndNoButtons();
    void theDialogIsMarkedModifiedWhileItsListDiffers();
    void okAcceptsAndCancelOrEscapeReject_data();
    void okAcceptsAndCancelOrEscapeReject();
    void theDialogTakesTheDialogFontAndItsDesignedPlaces();
    void theDialogIsTranslatedWhenShown();

private:
    // Looks up a unit in m_catalogue by category and id, so init can build favourites from the
    // test units.
    const Unit *unit(const char *category, const char *id) const
    {
        return unitById(*m_catalogue, QLatin1String(category), QLatin1String(id));
    }
    // Shows a dialog over the first count favourites.
    void showDialog(int count);
    // Finds a tool button by object name; enabledButtons calls through this result, so all three
    // names must exist in the dialog.
    QToolButton *button(const char *name) const
    {
        return m_dialog->findChild<QToolButton *>(QLatin1String(name));
    }
    // The favourites list is the dialog's QListWidget named ListBox1; lines, clickLine and the
    // Enter answer all go through it.
    QListWidget *list() const { return m_dialog->findChild<QListWidget *>(u"ListBox1"_qs); }
    QStringList lines() const;
    void clickLine(int line);
    void click(const char *name);
    // Whether MoveUp, Delete and MoveDown are enabled, in this order.
    QVector<bool> enabledButtons() const;

    // Owns the units that every favourite's from and to units refer to, so it must outlive both
    // favourite lists.
    std::unique_ptr<Catalogue> m_catalogue;
    // The three source favourites from init, in order metre->foot, kilogram->pound and PLN->EUR;
    // tests only copy their units and never hand this list to a dialog.
    FavouriteList m_favourites;
    // The list handed to the dialog. Tests compare it before and after editing to show that moves
    // and deletes change the dialog's copy of the order, not this list.
    FavouriteList m_shown;
    std::unique_ptr<ManageFavouritesDialog> m_dialog;
};

// English is put in force first, because the expected captions such as "metre [m] -> foot [ft]"
// are English texts.
void TestManageFavourites::init()
{
    putLanguageInForce(UiLanguage::English, QString());
    m_catalogue = catalogueFrom(favouriteTestUnits());
    m_favourites.append(unit("length", "m"), unit("length", "ft"));
    m_favourites.append(unit("mass", "kg"), unit("mass", "lb"));
    m_favourites.append(unit("currencies", "PLN"), unit("currencies", "EUR"));
}

// Tears down in reverse order of building: the dialog, built over m_shown, goes first and the
// catalogue, whose units the favourites use, goes last.
void TestManageFavourites::cleanup()
{
    m_dialog.reset();
    m_shown.clear();
    m_favourites.clear();
    m_catalogue.reset();
}

// count must not exceed the three favourites from init; a count of 0 shows an empty dialog.
void TestManageFavourites::showDialog(int count)
{
    // Appends new favourites with the same units, so m_shown's pointers differ from m_favourites'
    // and pointer comparisons only check entries of m_shown.
    for (int i = 0; i < count; ++i)
        m_shown.append(m_favourites.at(i)->fromUnit(), m_favourites.at(i)->toUnit());
    m_dialog = std::make_unique<ManageFavouritesDialog>(m_shown, DialogFont());
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

QStringList TestManageFavourites::lines() const
{
    QStringList texts;
    for (int i = 0; i < list()->count(); ++i)
        texts.append(list()->item(i)->text());
    return texts;
}

void TestManageFavourites::clickLine(int line)
{
    // The click lands at the centre of the item's rectangle in viewport coordinates, so line must
    // be an existing row.
    const QRect rect = list()->visualItemRect(list()->item(line));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
}

void TestManageFavourites::click(const char *name)
{
    // The search is for QAbstractButton, so one helper reaches both the tool buttons and the push
    // buttons such as OK; a missing name fails with that name as the message.
    QAbstractButton *target = m_dialog->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(target, name);
    QTest::mouseClick(target, Qt::LeftButton);
}

QVector<bool> TestManageFavourites::enabledButtons() const
{
    return {button("MoveUp")->isEnabled(), button("Delete")->isEnabled(),
            button("MoveDown")->isEnabled()};
}

void TestManageFavourites::theListShowsTheCaptionsWithTheFirstLineSelected()
{
    showDialog(3);
    QCOMPARE(lines(), (QStringList{u"metre [m] -> foot [ft]"_qs, u"kilogram [kg] -> pound [lb]"_qs,
                                   u"Polish zloty [PLN] -> euro [EUR]"_qs}));
    QCOMPARE(m_dialog->selectedLine(), 0);
    QCOMPARE(m_dialog->favourites(), m_shown.favourites());
}

// The rows spell out the enabling rule: MoveUp needs a line above the selection, MoveDown a line
// below it, and Delete only a selected line. With one line only Delete is on; with nothing
// selected all three are off.
void TestManageFavourites::theButtonsFollowTheSelectedLine_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("line"); // clicked, -1 for none
    QTest::addColumn<QVector<bool>>("enabled");
    QTest::newRow("no favourites") << 0 << -1 << QVector<bool>{false, false, false};
    QTest::newRow("first of three") << 3 << 0 << QVector<bool>{false, true, true};
    QTest::newRow("middle of three") << 3 << 1 << QVector<bool>{true, true, true};
    QTest::newRow("last of three") << 3 << 2 << QVector<bool>{true, true, false};
    QTest::newRow("only one") << 1 << 0 << QVector<bool>{false, true, false};
}

void TestManageFavourites::theButtonsFollowTheSelectedLine()
{
    QFETCH(int, count);
    QFETCH(int, line);
    QFETCH(QVector<bool>, enabled);
    showDialog(count);
    if (line >= 0)
        clickLine(line);
    QCOMPARE(m_dialog->selectedLine(), line);
    QCOMPARE(enabledButtons(), enabled);
}

void TestManageFavourites::withNoLineSelectedNoButtonActs()
{
    showDialog(3);
    // Ctrl+click on the selected line takes the selection away.
    const QRect first = list()->visualItemRect(list()->item(0));
    // Ctrl toggles the already selected first line off, leaving no selection without removing any
    // line.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ControlModifier, first.center());
    QCOMPARE(m_dialog->selectedLine(), -1);
    QCOMPARE(enabledButtons(), (QVector<bool>{false, false, false}));
    // MoveDown is disabled here, so the click must leave the order as shown.
    click("MoveDown");
    QCOMPARE(m_dialog->favourites(), m_shown.favourites());
}

void TestManageFavourites::movingTheLastLineUpTwiceBringsItToTheTop()
{
    showDialog(3);
    const QVector<const Favourite *> shown = m_shown.favourites();
    clickLine(2);
    click("MoveUp");
    click("MoveUp");
    QCOMPARE(m_dialog->favourites(), (QVector<const Favourite *>{shown[2], shown[0], shown[1]}));
    QCOMPARE(lines().first(), u"Polish zloty [PLN] -> euro [EUR]"_qs);
    QCOMPARE(m_dialog->selectedLine(), 0);
    QCOMPARE(enabledButtons(), (QVector<bool>{false, true, true}));
    // The dialog's list only: the favourites keep their order.
    QCOMPARE(m_shown.favourites(), shown);
}

void TestManageFavourites::movingDownTakesTheLineAndItsFavouriteAlong()
{
    showDialog(3);
    const QVector<const Favourite *> shown = m_shown.favourites();
    click("MoveDown");
    QCOMPARE(m_dialog->favourites(), (QVector<const Favourite *>{shown[1], shown[0], shown[2]}));
    QCOMPARE(lines().at(1), u"metre [m] -> foot [ft]"_qs);
    QCOMPARE(m_dialog->selectedLine(), 1);
    click("MoveDown");
    QCOMPARE(m_dialog->selectedLine(), 2);
    QCOMPARE(enabledButtons(), (QVector<bool>{true, true, false}));
}

void TestManageFavourites::theDialogIsMarkedModifiedWhileItsListDiffers()
{
    showDialog(3);
    QVERIFY(!m_dialog->isWindowModified());
    click("MoveDown");
    QVERIFY(m_dialog->isWindowModified());
    // Modified tracks whether the list differs from the one shown, not whether any edit was made,
    // so undoing the move clears the mark again.
    click("MoveUp"); // back as it was
    QVERIFY(!m_dialog->isWindowModified());
    click("Delete");
    QVERIFY(m_dialog->isWindowModified());
}

void TestManageFavourites::deletingTheLastLineSelectsTheOneAbove()
{
    showDialog(3);
    const QVector<const Favourite *> shown = m_shown.favourites();
    clickLine(2);
    click("Delete");
    QCOMPARE(m_dialog->favourites(), (QVector<const Favourite *>{shown[0], shown[1]}));
    QCOMPARE(m_dialog->selectedLine(), 1);
    clickLine(0);
    click("Delete");
    QCOMPARE(m_dialog->favourites(), QVector<const Favourite *>{shown[1]});
    QCOMPARE(m_dialog->selectedLine(), 0);
    QCOMPARE(m_shown.count(), 3);
}

void TestManageFavourites::deletingTheOnlyLineLeavesNoSelectionAndNoButtons()
{
    showDialog(1);
    click("Delete");
    QCOMPARE(list()->count(), 0);
    QCOMPARE(m_dialog->selectedLine(), -1);
    QCOMPARE(enabledButtons(), (QVector<bool>{false, false, false}));
    // A click on a disabled button changes nothing.
    click("Delete");
    QVERIFY(m_dialog->favourites().isEmpty());
}

void TestManageFavourites::okAcceptsAndCancelOrEscapeReject_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << u"OK"_qs << int(QDialog::Accepted);
    // Button1 is the Cancel push button, the one the German test expects to read "Abbruch".
    QTest::newRow("Cancel") << u"Button1"_qs << int(QDialog::Rejected);
    QTest::newRow("Escape") << u"Escape"_qs << int(QDialog::Rejected);
    QTest::newRow("Enter") << u"Enter"_qs << int(QDialog::Accepted);
}

void TestManageFavourites::okAcceptsAndCancelOrEscapeReject()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    for (int i = 0; i < 2; ++i)
        m_shown.append(m_favourites.at(i)->fromUnit(), m_favourites.at(i)->toUnit());
    ManageFavouritesDialog dialog(m_shown, DialogFont());
    // exec blocks in its own event loop, so the clicks are queued with a zero timer and run once
    // that loop starts. They delete the selected first line and then give the answer.
    QTimer::singleShot(0, &dialog, [&dialog, answer] {
        QTest::mouseClick(dialog.findChild<QToolButton *>(u"Delete"_qs), Qt::LeftButton);
        if (answer == u"Escape"_qs)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (answer == u"Enter"_qs)
            QTest::keyClick(dialog.findChild<QListWidget *>(u"ListBox1"_qs), Qt::Key_Return);
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>(answer), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), result);
    // The deletion shows in favourites() whether the dialog was accepted or rejected, and m_shown
    // still holds both entries.
    QCOMPARE(dialog.favourites(), QVector<const Favourite *>{m_shown.at(1)});
    QCOMPARE(m_shown.count(), 2);
}

void TestManageFavourites::theDialogTakesTheDialogFontAndItsDesignedPlaces()
{
    for (int i = 0; i < 3; ++i)
        m_shown.append(m_favourites.at(i)->fromUnit(), m_favourites.at(i)->toUnit());
    m_dialog =
        std::make_unique<ManageFavouritesDialog>(m_shown, DialogFont(u"DejaVu Sans"_qs, -13));
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    QCOMPARE(m_dialog->font().family(), u"DejaVu Sans"_qs);
    QCOMPARE(m_dialog->font().pixelSize(), 13);
    QCOMPARE(list()->font().pixelSize(), 13);
    // The header title keeps its own bold italic 15 pixels.
    const QFont title = m_dialog->findChild<QLabel *>(u"Label3"_qs)->font();
    QCOMPARE(title.pixelSize(), 15);
    QVERIFY(title.bold() && title.italic());

    // The expected sizes are the designed 383 by 294 dialog and 313 by 161 list, scaled by
    // scaledFromDesign for the dialog's logical DPI.
    const qreal dpi = logicalDpi(m_dialog.get());
    QCOMPARE(m_dialog->size(), QSize(scaledFromDesign(383, dpi), scaledFromDesign(294, dpi)));
    QCOMPARE(list()->size(), QSize(scaledFromDesign(313, dpi), scaledFromDesign(161, dpi)));
    const int listRight = list()->geometry().right();
    // The three buttons stand right of the list, stacked MoveUp, Delete, MoveDown, with the outer
    // two aligned to the list's top and bottom edges.
    for (const char *name : {"MoveUp", "Delete", "MoveDown"})
        QVERIFY2(button(name)->x() > listRight, name);
    QCOMPARE(button("MoveUp")->y(), list()->y());
    QCOMPARE(button("MoveDown")->geometry().bottom(), list()->geometry().bottom());
    QVERIFY(button("Delete")->y() > button("MoveUp")->geometry().bottom());
    QVERIFY(button("Delete")->geometry().bottom() < button("MoveDown")->y());
    QVERIFY(!button("MoveUp")->icon().isNull());
    QVERIFY(!button("Delete")->icon().isNull());
}

void TestManageFavourites::theDialogIsTranslatedWhenShown()
{
    // German is put in force before showDialog, so the test checks that the dialog takes the
    // language in force when it is built and shown.
    putLanguageInForce(UiLanguage::German, QString());
    showDialog(1);
    QCOMPARE(m_dialog->windowTitle(), u"Favoriten verwalten"_qs);
    QCOMPARE(m_dialog->findChild<QLabel *>(u"Label3"_qs)->text(), u"Favoriten verwalten"_qs);
    QCOMPARE(m_dialog->findChild<QPushButton *>(u"Button1"_qs)->text(), u"Abbruch"_qs);
    // The picture buttons keep their empty captions; their hints are the
    // empty texts of their IDs' hints (4100, 4101, 4102).
    QCOMPARE(button("Delete")->text(), QString());
    QCOMPARE(button("Delete")->toolTip(), QString());
    QCOMPARE(button("MoveUp")->toolTip(), QString());
    QCOMPARE(button("MoveDown")->toolTip(), QString());
    QCOMPARE(tagOf(button("Delete")), 3100);
    QCOMPARE(tagOf(button("MoveDown")), 3102);
}

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestManageFavourites)
#include "tst_managefavourites.moc"
