// The main window on its real widgets: conversion as the user types, unit
// recognition, the swap button, the category and unit menus, errors.
#include "app/ChooseUnitDialog.h"
#include "app/MainWindow.h"
#include "language/AppSettings.h"
#include "language/Language.h"
#include "platform/AppContext.h"
#include "tst_mainwindow_support.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithFirstTwoResolvedUnitsAndEmptyFields();
    void statusBarShowsCountsAndLanguage();
    void typingConvertsAfterEveryKeystroke_data();
    void typingConvertsAfterEveryKeystroke();
    void typingInOutputConvertsBackWithoutEchoing();
    void zeroOrEmptyOutputLeavesInputAlone();
    void unitTypedAfterNumberBecomesInputUnitAtOnce();
    void unitTypedThatIsNeitherUnitKeepsOutputUnit();
    void leavingInputWithPlainNumberChangesNothing();
    void leavingInputWithUnitOfAnotherCategorySwitchesCategory();
    void leavingInputWithSharedAbbreviationAsksWhichUnit_data();
    void leavingInputWithSharedAbbreviationAsksWhichUnit();
    void swapExchangesUnitsAndKeepsInputText();
    void offsetUnitConvertsWithItsOffset();
    void dateLabelShowsOlderRateDate();
    void unitMenuListsCommonUnitsThenGroupsThenMore();
    void groupSubMenusFillWhenOpened_data();
    void groupSubMenusFillWhenOpened();
    void outputMenuListsInputCategory();
    void choosingInputUnitKeepsNumberOfTypedQuantity();
    void choosingOutputUnitConverts();
    void categoryMenuSwitchesCategoryAndRebuildsEditMenus();
    void categoryMenuIsSortedByName();
    void emptyCatalogueCopiesNumbers();
    void engineErrorIsShownAndWindowStaysUsable();
    void statusBarShowsStorageMode_data();
    void statusBarShowsStorageMode();
    void exitSavesSettingsAndCloses();
    void windowTakesApplicationFontAsDialogFont();
    void homepageOpensConfiguredPage();
    void failedSaveShowsErrorAndKeepsWindowOpen();

private:
    void Type(QLineEdit *edit, const QString &text);
    void LeaveInput();

    std::unique_ptr<Catalogue> FCatalogue;
    AppContext FContext;
    AppSettings FSettings;
    std::unique_ptr<MainWindow> FForm;
    ModalWatchdog *FWatchdog = nullptr;
};

void TestMainWindow::initTestCase()
{
    putLanguageInForce(UiLanguage::English);
    FWatchdog = new ModalWatchdog;
}

void TestMainWindow::init()
{
    FCatalogue = catalogueFrom(WindowTestUnits());
    FForm = std::make_unique<MainWindow>(*FCatalogue, FContext, FSettings);
    FForm->show();
    FForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    FForm->Edit1->setFocus();
}

void TestMainWindow::cleanup()
{
    // The window is dropped without closing it: closing writes settings.
    FForm.reset();
    FCatalogue.reset();
    QVERIFY2(!FWatchdog->TakeStray(), "a modal dialog was left open");
}

void TestMainWindow::Type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

void TestMainWindow::LeaveInput()
{
    QVERIFY(FForm->Edit1->hasFocus());
    QTest::keyClick(FForm->Edit1, Qt::Key_Tab);
}

void TestMainWindow::startsWithFirstTwoResolvedUnitsAndEmptyFields()
{
    QCOMPARE(FForm->InUnit(), unitById(*FCatalogue, "length", "m"));
    QCOMPARE(FForm->OutUnit(), unitById(*FCatalogue, "length", "ft"));
    QCOMPARE(FForm->SetUnitClass->text(), QStringLiteral("Length"));
    QCOMPARE(FForm->ChangeInUnit->text(), QStringLiteral("m"));
    QCOMPARE(FForm->LabelInUnit->text(), QStringLiteral("metre"));
    QCOMPARE(FForm->ChangeOutUnit->text(), QStringLiteral("ft"));
    QCOMPARE(FForm->LabelOutUnit->text(), QStringLiteral("foot"));
    QCOMPARE(FForm->LabelTime->text(), QString());
    QCOMPARE(FForm->Edit1->text(), QString());
    QCOMPARE(FForm->Edit2->text(), QString());
    QCOMPARE(FForm->windowTitle(), QStringLiteral("Quorvix!"));
}

void TestMainWindow::statusBarShowsCountsAndLanguage()
{
    QCOMPARE(FForm->StatusPanel[0]->text(), QStringLiteral("6 Categories"));
    QCOMPARE(FForm->StatusPanel[1]->text(),
             QStringLiteral("%1 Units").arg(FCatalogue->unitCount()));
    QCOMPARE(FForm->StatusPanel[2]->text(), QStringLiteral("en"));
    QCOMPARE(FForm->StatusPanel[3]->text(), QString());
}

void TestMainWindow::typingConvertsAfterEveryKeystroke_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("outputs"); // Edit2 after each keystroke
    QTest::addColumn<QString>("inUnit");

    QTest::newRow("one then twelve metres")
        << "12" << QStringList{"3.28083989501312", "39.3700787401575"} << "m";
    QTest::newRow("fraction") << "1/4"
                              << QStringList{"3.28083989501312", "3.28083989501312",
                                             "0.820209973753281"}
                              << "m";
    // Typing the output unit (feet) makes the units trade places, so the
    // metres show at once.
    QTest::newRow("two parts in feet and inches")
        << "5 ft 3 in"
        << QStringList{"16.4041994750656", "16.4041994750656", "16.4041994750656", "1.524", "1.524",
                       "2.4384",           "2.4384",           "2.4384",           "1.6002"}
        << "ft";
}

void TestMainWindow::typingConvertsAfterEveryKeystroke()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, outputs);
    QFETCH(QString, inUnit);

    QSignalSpy inputChanges(FForm->Edit1, &QLineEdit::textChanged);
    FForm->Edit1->setFocus();
    for (int i = 0; i < typed.size(); ++i) {
        QTest::keyClick(FForm->Edit1, typed.at(i).toLatin1());
        QCOMPARE(FForm->Edit2->text(), outputs.at(i));
    }
    // The field's own text is never written back while the user types.
    QCOMPARE(FForm->Edit1->text(), typed);
    QCOMPARE(inputChanges.count(), typed.size());
    QCOMPARE(FForm->InUnit(), unitById(*FCatalogue, "length", inUnit));
    QVERIFY(!FForm->Updating());
}

void TestMainWindow::typingInOutputConvertsBackWithoutEchoing()
{
    QSignalSpy outputChanges(FForm->Edit2, &QLineEdit::textChanged);
    Type(FForm->Edit2, "2");
    QCOMPARE(FForm->Edit1->text(), QStringLiteral("0.6096"));
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("2"));
    QCOMPARE(outputChanges.count(), 1);
}

void TestMainWindow::zeroOrEmptyOutputLeavesInputAlone()
{
    Type(FForm->Edit1, "7");
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("22.9658792650919"));
    FForm->Edit2->clear();
    QCOMPARE(FForm->Edit1->text(), QStringLiteral("7"));
    Type(FForm->Edit2, "0");
    QCOMPARE(FForm->Edit1->text(), QStringLiteral("7"));
    // Emptying the input shows the converted zero.
    FForm->Edit1->clear();
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("0"));
}

void TestMainWindow::unitTypedAfterNumberBecomesInputUnitAtOnce()
{
    Type(FForm->Edit1, "3 f");
    QCOMPARE(FForm->ChangeInUnit->text(), QStringLiteral("m"));
    QTest::keyClick(FForm->Edit1, 't');
    QCOMPARE(FForm->InUnit(), unitById(*FCatalogue, "length", "ft"));
    QCOMPARE(FForm->ChangeInUnit->text(), QStringLiteral("ft"));
    QCOMPARE(FForm->LabelInUnit->text(), QStringLiteral("foot"));
    QCOMPARE(FForm->OutUnit(), unitById(*FCatalogue, "length", "m"));
    QCOMPARE(FForm->ChangeOutUnit->text(), QStringLiteral("m"));
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("0.9144"));
}

void TestMainWindow::unitTypedThatIsNeitherUnitKeepsOutputUnit()
{
    Type(FForm->Edit1, "2 ch");
    QCOMPARE(FForm->InUnit(), unitById(*FCatalogue, "length", "ch"));
    QCOMPARE(FForm->OutUnit(), unitById(*FCatalogue, "length", "ft"));
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("132"));
    // Typed into the output field, the input unit trades places the same way.
    FForm->Edit2->setFocus();
    FForm->Edit2->clear();
    Type(FForm->Edit2, "1 ch");
    QCOMPARE(FForm->OutUnit(), unitById(*FCatalogue, "length", "ch"));
    QCOMPARE(FForm->InUnit(), unitById(*FCatalogue, "length", "ft"));
    QCOMPARE(FForm->Edit1->text(), QStringLiteral("66"));
}

void TestMainWindow::leavingInputWithPlainNumberChangesNothing()
{
    Type(FForm->Edit1, "5");
    LeaveInput();
    QVERIFY(FForm->Edit2->hasFocus());
    QCOMPARE(FForm->Edit1->text(), QStringLiteral("5"));
    QCOMPARE(FForm->SetUnitClass->text(), QStringLiteral("Length"));
    QCOMPARE(FForm->InUnit(), unitById(*FCatalogue, "length", "m"));
}

void TestMainWindow::leavingInputWithUnitOfAnotherCategorySwitchesCategory()
{
    Type(FForm->Edit1, "5 kg");
    // While typing only lengths are recognised.
    QCOMPARE(FForm->SetUnitClass->text(), QStringLiteral("Length"));
    LeaveInput();
    QCOMPARE(FForm->SetUnitClass->text(), QStringLiteral("Mass"));
    QCOMPARE(FForm->InUnit(), unitById(*FCatalogue, "mass", "kg"));
    QCOMPARE(FForm->OutUnit(), unitById(*FCatalogue, "mass", "g"));
    QCOMPARE(FForm->Edit1->text(), QStringLiteral("5"));
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("5000"));
    QCOMPARE(FForm->ChangeInUnit->text(), QStringLiteral("kg"));
    QCOMPARE(Captions(FForm->SelectInputUnit),
             (QStringList{"gram [g]", "kilogram [kg]", "pound [lb]"}));
    QVERIFY(!FForm->Updating());
}

void TestMainWindow::leavingInputWithSharedAbbreviationAsksWhichUnit_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("classId");
    QTest::addColumn<QString>("unitId");
    QTest::addColumn<QString>("input");

    QTest::newRow("first line with OK") << "ok first"
                                        << "time"
                                        << "min"
                                        << "5";
    QTest::newRow("second line with OK") << "ok second"
                                         << "angle"
                                         << "arcmin"
                                         << "5";
    QTest::newRow("close box keeps everything") << "close"
                                                << "length"
                                                << "m"
                                                << "5 min";
}

void TestMainWindow::leavingInputWithSharedAbbreviationAsksWhichUnit()
{
    QFETCH(QString, answer);
    QFETCH(QString, classId);
    QFETCH(QString, unitId);
    QFETCH(QString, input);

    Type(FForm->Edit1, "5 min");
    QStringList lines;
    int selectedRow = -1;
    ModalAnswer dialogAnswer([&](QWidget *modal) {
        auto *dialog = qobject_cast<ChooseUnitDialog *>(modal);
        QVERIFY(dialog);
        for (int i = 0; i < dialog->ListBox1->count(); ++i)
            lines.append(dialog->ListBox1->item(i)->text());
        selectedRow = dialog->ListBox1->currentRow();
        if (answer == "close") {
            dialog->close();
            return;
        }
        if (answer == "ok second")
            dialog->ListBox1->setCurrentRow(1);
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    });
    LeaveInput();
    QVERIFY(dialogAnswer.Answered());
    QCOMPARE(lines, (QStringList{"minute [min]", "arcminute [min]"}));
    QCOMPARE(selectedRow, 0);
    QCOMPARE(FForm->InUnit(), unitById(*FCatalogue, classId, unitId));
    QCOMPARE(FForm->Edit1->text(), input);
    QVERIFY(!FForm->Updating());
}

void TestMainWindow::swapExchangesUnitsAndKeepsInputText()
{
    Type(FForm->Edit1, "10");
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("32.8083989501312"));
    QTest::mouseClick(FForm->SpeedButton1, Qt::LeftButton);
    QCOMPARE(FForm->InUnit(), unitById(*FCatalogue, "length", "ft"));
    QCOMPARE(FForm->OutUnit(), unitById(*FCatalogue, "length", "m"));
    QCOMPARE(FForm->Edit1->text(), QStringLiteral("10"));
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("3.048"));
    QCOMPARE(FForm->ChangeInUnit->text(), QStringLiteral("ft"));
    QCOMPARE(FForm->ChangeOutUnit->text(), QStringLiteral("m"));
    // The swap button never takes the focus from the field.
    QVERIFY(FForm->Edit1->hasFocus());
}

void TestMainWindow::offsetUnitConvertsWithItsOffset()
{
    ItemNamed(FForm->SelectUnitClass1, "Temperature")->trigger();
    QTest::mouseClick(FForm->SpeedButton1, Qt::LeftButton);
    QCOMPARE(FForm->ChangeInUnit->text(), QStringLiteral("°C"));
    Type(FForm->Edit1, "0");
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("273.15"));
}

void TestMainWindow::dateLabelShowsOlderRateDate()
{
    const auto shortDate = [](int day) {
        return QLocale().toString(QDate(2006, 3, day), QLocale::ShortFormat);
    };
    // Lengths have no data date.
    QCOMPARE(FForm->LabelTime->text(), QString());
    // Euro, the base, has none either: the dollar's date shows.
    ItemNamed(FForm->SelectUnitClass1, "Currency")->trigger();
    QCOMPARE(FForm->ChangeInUnit->text(), QStringLiteral("EUR"));
    QCOMPARE(FForm->LabelTime->text(), shortDate(1));
    // Between two rates the older date shows.
    ItemNamed(FForm->SelectInputUnit, "pound sterling [GBP]")->trigger();
    QCOMPARE(FForm->LabelTime->text(), shortDate(1));
    ItemNamed(FForm->SelectOutputUnit, "euro [EUR]")->trigger();
    QCOMPARE(FForm->LabelTime->text(), shortDate(3));
}

void TestMainWindow::unitMenuListsCommonUnitsThenGroupsThenMore()
{
    const QStringList expected{"foot [ft]", "metre [m]", "Imperial", "Surveying", "... more"};
    QCOMPARE(Captions(FForm->SelectInputUnit), expected);
    QCOMPARE(Captions(FForm->SelectOutputUnit), expected);
    QTest::mouseClick(FForm->ChangeInUnit, Qt::LeftButton);
    QVERIFY(FForm->PopupMenuInUnit->isVisible());
    FForm->PopupMenuInUnit->hide();
    QCOMPARE(Captions(FForm->PopupMenuInUnit), expected);
    // Group items are sub-menus, filled when they open.
    QVERIFY(ItemNamed(FForm->PopupMenuInUnit, "Imperial")->menu());
}

void TestMainWindow::groupSubMenusFillWhenOpened_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("units");

    QTest::newRow("Imperial") << "Imperial" << QStringList{"chain [ch]", "inch [in]"};
    QTest::newRow("Surveying") << "Surveying" << QStringList{"chain [ch]"};
    // The unresolvable unit is in no menu; common units without a group are.
    QTest::newRow("more") << "... more" << QStringList{"cubit [cu]", "foot [ft]", "metre [m]"};
}

void TestMainWindow::groupSubMenusFillWhenOpened()
{
    QFETCH(QString, group);
    QFETCH(QStringList, units);

    QMenu *sub = ItemNamed(FForm->SelectInputUnit, group)->menu();
    OpenSubMenu(sub);
    QCOMPARE(Captions(sub), units);
    OpenSubMenu(sub);
    QCOMPARE(Captions(sub), units);

    // A unit picked from a group becomes the input unit.
    Type(FForm->Edit1, "2");
    ItemNamed(sub, units.first())->trigger();
    QCOMPARE(FForm->ChangeInUnit->text(), units.first().section('[', 1).chopped(1));
}

void TestMainWindow::outputMenuListsInputCategory()
{
    QTest::mouseClick(FForm->ChangeOutUnit, Qt::LeftButton);
    FForm->PopupMenuOutUnit->hide();
    QAction *inch = nullptr;
    QMenu *imperial = ItemNamed(FForm->PopupMenuOutUnit, "Imperial")->menu();
    OpenSubMenu(imperial);
    inch = ItemNamed(imperial, "inch [in]");
    QVERIFY(inch);
    Type(FForm->Edit1, "1");
    inch->trigger();
    QCOMPARE(FForm->OutUnit(), unitById(*FCatalogue, "length", "in"));
    QCOMPARE(FForm->InUnit(), unitById(*FCatalogue, "length", "m"));
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("39.3700787401575"));
}

void TestMainWindow::choosingInputUnitKeepsNumberOfTypedQuantity()
{
    Type(FForm->Edit1, "3 in");
    QCOMPARE(FForm->InUnit(), unitById(*FCatalogue, "length", "in"));
    QTest::mouseClick(FForm->ChangeInUnit, Qt::LeftButton);
    FForm->PopupMenuInUnit->hide();
    QAction *metre = ItemNamed(FForm->PopupMenuInUnit, "metre [m]");
    QVERIFY(metre);
    metre->trigger();
    QCOMPARE(FForm->Edit1->text(), QStringLiteral("3"));
    QCOMPARE(FForm->InUnit(), unitById(*FCatalogue, "length", "m"));
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("9.84251968503937"));
}

void TestMainWindow::choosingOutputUnitConverts()
{
    Type(FForm->Edit1, "5 ft 3 in");
    ItemNamed(FForm->SelectOutputUnit, "metre [m]")->trigger();
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("1.6002"));
    QCOMPARE(FForm->ChangeOutUnit->text(), QStringLiteral("m"));
}

void TestMainWindow::categoryMenuSwitchesCategoryAndRebuildsEditMenus()
{
    Type(FForm->Edit1, "3");
    ItemNamed(FForm->SelectUnitClass1, "Mass")->trigger();
    QCOMPARE(FForm->SetUnitClass->text(), QStringLiteral("Mass"));
    QCOMPARE(FForm->InUnit(), unitById(*FCatalogue, "mass", "g"));
    QCOMPARE(FForm->OutUnit(), unitById(*FCatalogue, "mass", "kg"));
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("0.003"));
    QCOMPARE(Captions(FForm->SelectOutputUnit),
             (QStringList{"gram [g]", "kilogram [kg]", "pound [lb]"}));
}

void TestMainWindow::categoryMenuIsSortedByName()
{
    const QStringList sorted{"Angle", "Currency", "Length", "Mass", "Temperature", "Time"};
    QCOMPARE(Captions(FForm->SelectUnitClass1), sorted);
    QTest::mouseClick(FForm->SetUnitClass, Qt::LeftButton);
    QVERIFY(FForm->PopupMenu1->isVisible());
    FForm->PopupMenu1->hide();
    QCOMPARE(Captions(FForm->PopupMenu1), sorted);
}

void TestMainWindow::emptyCatalogueCopiesNumbers()
{
    FForm.reset();
    Catalogue empty;
    MainWindow form(empty, FContext, FSettings);
    form.show();
    QCOMPARE(form.SetUnitClass->text(), QStringLiteral("<no units>"));
    QCOMPARE(form.ChangeInUnit->text(), QString());
    QCOMPARE(form.ChangeOutUnit->text(), QString());
    QCOMPARE(form.StatusPanel[0]->text(), QStringLiteral("0 Categories"));
    QCOMPARE(form.StatusPanel[1]->text(), QStringLiteral("0 Units"));
    QVERIFY(form.SelectUnitClass1->actions().isEmpty());
    QVERIFY(form.SelectInputUnit->actions().isEmpty());
    QTest::keyClicks(form.Edit1, "12.5");
    QCOMPARE(form.Edit2->text(), QStringLiteral("12.5"));
    form.Edit2->clear();
    QTest::keyClicks(form.Edit2, "3");
    QCOMPARE(form.Edit1->text(), QStringLiteral("3"));
}

void TestMainWindow::engineErrorIsShownAndWindowStaysUsable()
{
    ModalAnswer box([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    Type(FForm->Edit1, "1/0");
    QVERIFY(box.Answered());
    QCOMPARE(box.Text(), QStringLiteral("Floating point division by zero"));
    QVERIFY(!FForm->Updating());
    QTest::keyClick(FForm->Edit1, Qt::Key_Backspace);
    QTest::keyClick(FForm->Edit1, '2');
    QCOMPARE(FForm->Edit2->text(), QStringLiteral("1.64041994750656"));
}

void TestMainWindow::statusBarShowsStorageMode_data()
{
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<bool>("u3");
    QTest::addColumn<bool>("cd");
    QTest::addColumn<QString>("panel");

    QTest::newRow("normal") << false << false << false << "";
    QTest::newRow("mobile") << true << false << false << "mobile";
    QTest::newRow("U3") << false << true << false << "mobile U3";
    QTest::newRow("CD") << false << false << true << "CD";
    QTest::newRow("mobile and CD") << true << false << true << "mobile";
}

void TestMainWindow::statusBarShowsStorageMode()
{
    QFETCH(bool, mobile);
    QFETCH(bool, u3);
    QFETCH(bool, cd);
    QFETCH(QString, panel);

    FContext.mode = {mobile, u3, cd};
    FForm->UpdateDisplay();
    const QString shown = FForm->StatusPanel[3]->text();
    FContext.mode = {};
    QCOMPARE(shown, panel);
}

static QString SettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Halvek");
}

void TestMainWindow::exitSavesSettingsAndCloses()
{
    QDir(SettingsFolder()).removeRecursively();
    // Closing is not leaving the field: no unit choice, no category switch.
    Type(FForm->Edit1, "5 min");
    FForm->Exit1->trigger();
    QVERIFY(!FForm->isVisible());
    QCOMPARE(FForm->Edit1->text(), QStringLiteral("5 min"));
    QCOMPARE(FForm->SetUnitClass->text(), QStringLiteral("Length"));
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "Halvek", "Quorvix");
    QCOMPARE(stored.value("Language").toString(), QStringLiteral("english"));
    QCOMPARE(stored.value("Color").toString().size(), 7);
}

void TestMainWindow::windowTakesApplicationFontAsDialogFont()
{
    const QFont saved = QApplication::font();
    QFont system(QStringLiteral("DejaVu Sans"));
    system.setPixelSize(12);
    QApplication::setFont(system);
    MainWindow form(*FCatalogue, FContext, FSettings);
    QApplication::setFont(saved);

    QCOMPARE(DialogFontName, QStringLiteral("DejaVu Sans"));
    QCOMPARE(DialogFontHeight, -12);
    QCOMPARE(form.font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(form.font().pixelSize(), 12);
    QCOMPARE(form.Edit1->font().pixelSize(), 12);
    // The date label keeps its blue underline.
    QCOMPARE(form.LabelTime->font().pixelSize(), 12);
    QVERIFY(form.LabelTime->font().underline());
    QCOMPARE(form.LabelTime->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

// Receives the pages the window asks the desktop to open.
class PageCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> Pages;
public slots:
    void open(const QUrl &url) { Pages.append(url); }
};

void TestMainWindow::homepageOpensConfiguredPage()
{
    PageCatcher catcher;
    const QString scheme = QUrl(QStringLiteral(QUORVIX_HOMEPAGE_URL)).scheme();
    QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    FForm->Homepage1->trigger();
    QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(catcher.Pages, QList<QUrl>{QUrl(QStringLiteral(QUORVIX_HOMEPAGE_URL))});
}

void TestMainWindow::failedSaveShowsErrorAndKeepsWindowOpen()
{
    // A file where the settings folder should be makes every write fail.
    QDir(SettingsFolder()).removeRecursively();
    QFile blocker(SettingsFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ModalAnswer box([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    QVERIFY(!FForm->close());
    QVERIFY(box.Answered());
    QVERIFY(!box.Text().isEmpty());
    QVERIFY(FForm->isVisible());

    // Once the store can be written again, closing works.
    QVERIFY(blocker.remove());
    QVERIFY(FForm->close());
    QVERIFY(!FForm->isVisible());
}

int main(int argc, char **argv)
{
    IsolateUserFolders();
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
