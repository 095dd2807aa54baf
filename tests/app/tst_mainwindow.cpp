// The main window's fields on the real widgets: conversion as the user
// types, unit recognition, leaving the input field, the swap button and
// the date of the rates.
#include "app/ChooseUnitDialog.h"
#include "app/MainWindow.h"
#include "language/Language.h"
#include "platform/AppContext.h"
#include "tst_mainwindow_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace quorvix;

// Each test drives a fresh window built by WindowFixture and reaches its widgets through m_ui; the
// helpers type, leaveInput, inputUnit, outputUnit, unit and itemNamed come from that fixture.
class TestMainWindow : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithTheFirstTwoResolvedUnitsAndEmptyFields();
    void typingConvertsAfterEveryKeystroke_data();
    void typingConvertsAfterEveryKeystroke();
    void typingInTheOutputConvertsBackWithoutEchoing();
    void anEmptiedOutputLeavesTheInputAloneAndAZeroConverts();
    void typingInTheOutputConvertsEveryNumber_data();
    void typingInTheOutputConvertsEveryNumber();
    void aFieldWrittenFromCodeShowsTheStartOfItsNumber_data();
    void aFieldWrittenFromCodeShowsTheStartOfItsNumber();
    void aUnitTypedAfterTheNumberBecomesTheInputUnitAtOnce();
    void typingAUnitThatIsNeitherUnitKeepsTheOtherUnit();
    void leavingTheInputWithAPlainNumberChangesNothing();
    void leavingTheInputWithAUnitOfAnotherCategorySwitchesCategory();
    void leavingTheInputWithASharedAbbreviationAsksWhichUnit_data();
    void leavingTheInputWithASharedAbbreviationAsksWhichUnit();
    void enterInTheInputLooksForTheUnitAsLeavingItDoes_data();
    void enterInTheInputLooksForTheUnitAsLeavingItDoes();
    void aChangeOfCategoryLeavesTheFieldsInDifferentUnits_data();
    void aChangeOfCategoryLeavesTheFieldsInDifferentUnits();
    void swapExchangesTheUnitsAndKeepsTheInputText();
    void swapWithAUnitInTheTextKeepsTheUnitsApart();
    void anOffsetUnitConvertsWithItsOffset();
    void theDateLabelShowsTheOlderRateDate();
    void anEmptyCatalogueCopiesNumbers();
};

void TestMainWindow::initTestCase()
{
    // Captions, unit names and status texts below are compared as English strings, so English must
    // be in force before any window is built.
    putLanguageInForce(UiLanguage::English);
}

void TestMainWindow::init()
{
    // init runs before every test function, so each test starts from a new window with metre into
    // foot and both fields empty, whatever the previous test changed.
    setUpWindow();
}

void TestMainWindow::cleanup()
{
    tearDownWindow();
}

void TestMainWindow::startsWithTheFirstTwoResolvedUnitsAndEmptyFields()
{
    QCOMPARE(inputUnit(), unit("length", "m"));
    QCOMPARE(outputUnit(), unit("length", "ft"));
    QCOMPARE(m_ui->categoryButton->text(), QStringLiteral("Length"));
    QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("m"));
    QCOMPARE(m_ui->inputUnitName->text(), QStringLiteral("metre"));
    QCOMPARE(m_ui->outputUnitButton->text(), QStringLiteral("ft"));
    QCOMPARE(m_ui->outputUnitName->text(), QStringLiteral("foot"));
    QCOMPARE(m_ui->rateDate->text(), QString());
    QCOMPARE(m_ui->input->text(), QString());
    QCOMPARE(m_ui->output->text(), QString());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorvix!"));
}

void TestMainWindow::typingConvertsAfterEveryKeystroke_data()
{
    QTest::addColumn<QString>("typed");
    // One entry per typed character, compared right after that character's key event.
    QTest::addColumn<QStringList>("outputs"); // Edit2 after each keystroke
    QTest::addColumn<QString>("inUnit");

    // "12" is two keystrokes: "1" reads as 1 m, 3.28083989501312 ft, and "12" as 12 m,
    // 39.3700787401575 ft.
    QTest::newRow("one then twelve metres")
        << "12" << QStringList{"3.28083989501312", "39.3700787401575"} << "m";
    // "1/" cannot be read: the output is empty until the fraction is whole.
    QTest::newRow("fraction") << "1/4" << QStringList{"3.28083989501312", "", "0.820209973753281"}
                              << "m";
    // Typing the output unit (feet) makes the units trade places, so the
    // metres show at once; "f" and "i" are no units, so nothing shows.
    QTest::newRow("two parts in feet and inches")
        << "5 ft 3 in"
        << QStringList{"16.4041994750656", "16.4041994750656", "", "1.524", "1.524", "2.4384",
                       "2.4384", "", "1.6002"}
        << "ft";
}

void TestMainWindow::typingConvertsAfterEveryKeystroke()
{
    QFETCH(QString, typed);
    // The third row traced: "5" gives 16.4041994750656 ft; "5 f" cannot be read, so the output is
    // empty; "5 ft" makes feet the input and metres the output, 1.524 m; "5 ft 3" reads as 8 ft,
    // 2.4384 m; "5 ft 3 in" reads as 5.25 ft, 1.6002 m.
    QFETCH(QStringList, outputs);
    QFETCH(QString, inUnit);

    // The spy counts the input's textChanged signals; exactly one per keystroke shows the window
    // never rewrites the field it is reading, even when the units trade places.
    QSignalSpy inputChanges(m_ui->input, &QLineEdit::textChanged);
    m_ui->input->setFocus();
    for (int i = 0; i < typed.size(); ++i) {
        // toLatin1 suffices because every row types plain ASCII; each click goes to the focused
        // field as a real key event.
        QTest::keyClick(m_ui->input, typed.at(i).toLatin1());
        QCOMPARE(m_ui->output->text(), outputs.at(i));
    }
    // The field's own text is never written back while the user types.
    QCOMPARE(m_ui->input->text(), typed);
    QCOMPARE(inputChanges.count(), typed.size());
    QCOMPARE(inputUnit(), unit("length", qPrintable(inUnit)));
    // The window's updating guard must be cleared once the last keystroke has been handled.
    QVERIFY(!m_window->isUpdating());
}

void TestMainWindow::typingInTheOutputConvertsBackWithoutEchoing()
{
    // 2 ft converts back to 0.6096 m; the spy's single change is the user's own keystroke, so
    // converting into the input does not write the output again.
    QSignalSpy outputChanges(m_ui->output, &QLineEdit::textChanged);
    type(m_ui->output, "2");
    QCOMPARE(m_ui->input->text(), QStringLiteral("0.6096"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("2"));
    QCOMPARE(outputChanges.count(), 1);
}

void TestMainWindow::anEmptiedOutputLeavesTheInputAloneAndAZeroConverts()
{
    type(m_ui->input, "7");
    QCOMPARE(m_ui->output->text(), QStringLiteral("22.9658792650919"));
    // An emptied output is not read as zero: the input keeps "7" instead of turning into 0.
    m_ui->output->clear();
    QCOMPARE(m_ui->input->text(), QStringLiteral("7"));
    // A typed zero, unlike an empty field, does convert: 0 ft gives the input "0".
    type(m_ui->output, "0");
    QCOMPARE(m_ui->input->text(), QStringLiteral("0"));
    // Emptying the input shows the converted zero.
    m_ui->input->clear();
    QCOMPARE(m_ui->output->text(), QStringLiteral("0"));
}

void TestMainWindow::typingInTheOutputConvertsEveryNumber_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("input");

    // A typed 0 must be converted like any other number, not treated as the emptied field.
    QTest::newRow("0 ft is 0 m") << "Length"
                                 << "0"
                                 << "0";
    // Temperature's pair is kelvin into degrees Celsius, so this row types Celsius into the
    // output; the offset makes -273.15 come back as 0 K, and the minus sign must pass through.
    QTest::newRow("-273.15 degrees Celsius is 0 K") << "Temperature"
                                                    << "-273.15"
                                                    << "0";
    QTest::newRow("2 ft") << "Length"
                          << "2"
                          << "0.6096";
}

void TestMainWindow::typingInTheOutputConvertsEveryNumber()
{
    QFETCH(QString, category);
    QFETCH(QString, typed);
    QFETCH(QString, input);

    itemNamed(m_ui->categoryMenu, category)->trigger();
    type(m_ui->input, "5");
    m_ui->output->setFocus();
    // The output is emptied first so the typed text is its whole content; clearing it must leave
    // the input's 5 as it is.
    m_ui->output->clear();
    QCOMPARE(m_ui->input->text(), QStringLiteral("5"));
    type(m_ui->output, typed);
    QCOMPARE(m_ui->input->text(), input);
    QCOMPARE(m_ui->output->text(), typed);
}

void TestMainWindow::aFieldWrittenFromCodeShowsTheStartOfItsNumber_data()
{
    QTest::addColumn<bool>("typeInOutput");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    // Typing 1 m into the input writes 3.28083989501312 ft; typing 0.08 ft into the output writes
    // 0.024384 m.
    QTest::newRow("output") << false << "1"
                            << "3.28083989501312";
    QTest::newRow("input") << true << "0.08"
                           << "0.024384";
}

void TestMainWindow::aFieldWrittenFromCodeShowsTheStartOfItsNumber()
{
    QFETCH(bool, typeInOutput);
    QFETCH(QString, typed);
    QFETCH(QString, written);

    QLineEdit *typedInto = typeInOutput ? m_ui->output : m_ui->input;
    QLineEdit *writtenTo = typeInOutput ? m_ui->input : m_ui->output;
    type(typedInto, typed);
    QCOMPARE(writtenTo->text(), written);
    // A written field has its cursor at 0, so the start of a long number stays in view rather than
    // its end.
    QCOMPARE(writtenTo->cursorPosition(), 0);
    // The field being typed in keeps its cursor where the typing is.
    QCOMPARE(typedInto->cursorPosition(), typed.size());
    // So does a field written by a command.
    itemNamed(m_ui->outputUnitMenu, "metre [m]")->trigger();
    QCOMPARE(m_ui->output->cursorPosition(), 0);
}

void TestMainWindow::aUnitTypedAfterTheNumberBecomesTheInputUnitAtOnce()
{
    // "3 f" names no unit yet, so the button still shows m; the final 't' makes "ft", the output
    // unit, so the two units trade places and 3 ft shows as 0.9144 m.
    type(m_ui->input, "3 f");
    QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("m"));
    QTest::keyClick(m_ui->input, 't');
    QCOMPARE(inputUnit(), unit("length", "ft"));
    QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("ft"));
    QCOMPARE(m_ui->inputUnitName->text(), QStringLiteral("foot"));
    QCOMPARE(outputUnit(), unit("length", "m"));
    QCOMPARE(m_ui->outputUnitButton->text(), QStringLiteral("m"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("0.9144"));
}

void TestMainWindow::typingAUnitThatIsNeitherUnitKeepsTheOtherUnit()
{
    // Chain is neither metre nor foot, so only the input unit changes and foot stays: 2 ch = 132
    // ft.
    type(m_ui->input, "2 ch");
    QCOMPARE(inputUnit(), unit("length", "ch"));
    QCOMPARE(outputUnit(), unit("length", "ft"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("132"));
    // Typed into the output field, the input unit trades places the same way.
    m_ui->output->setFocus();
    m_ui->output->clear();
    // Chain is the input unit when typed into the output, so the units trade places: output chain,
    // input foot, and 1 ch shows as 66 ft.
    type(m_ui->output, "1 ch");
    QCOMPARE(outputUnit(), unit("length", "ch"));
    QCOMPARE(inputUnit(), unit("length", "ft"));
    QCOMPARE(m_ui->input->text(), QStringLiteral("66"));
}

void TestMainWindow::leavingTheInputWithAPlainNumberChangesNothing()
{
    type(m_ui->input, "5");
    // leaveInput moves the focus out of the input, here to the output; a text without a unit looks
    // nothing up and is left as typed.
    leaveInput();
    QVERIFY(m_ui->output->hasFocus());
    QCOMPARE(m_ui->input->text(), QStringLiteral("5"));
    QCOMPARE(m_ui->categoryButton->text(), QStringLiteral("Length"));
    QCOMPARE(inputUnit(), unit("length", "m"));
}

void TestMainWindow::leavingTheInputWithAUnitOfAnotherCategorySwitchesCategory()
{
    // kg is no length, so typing leaves it alone; only leaving the field looks it up in the other
    // categories.
    type(m_ui->input, "5 kg");
    // While typing only lengths are recognised.
    QCOMPARE(m_ui->categoryButton->text(), QStringLiteral("Length"));
    leaveInput();
    QCOMPARE(m_ui->categoryButton->text(), QStringLiteral("Mass"));
    QCOMPARE(inputUnit(), unit("mass", "kg"));
    // Mass starts as gram into kilogram; the found kilogram is the output unit, so the two trade
    // places, the unit is stripped from the text and 5 kg shows as 5000 g.
    QCOMPARE(outputUnit(), unit("mass", "g"));
    QCOMPARE(m_ui->input->text(), QStringLiteral("5"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("5000"));
    QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("kg"));
    // The input unit menu is rebuilt for the new category.
    QCOMPARE(captions(m_ui->inputUnitMenu),
             (QStringList{"gram [g]", "kilogram [kg]", "pound [lb]"}));
    QVERIFY(!m_window->isUpdating());
}

void TestMainWindow::leavingTheInputWithASharedAbbreviationAsksWhichUnit_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("classId");
    QTest::addColumn<QString>("unitId");
    QTest::addColumn<QString>("input");

    // Each row gives how the dialog is answered and the input unit and text expected afterwards.
    QTest::newRow("first line with OK") << "ok first"
                                        << "time"
                                        << "min"
                                        << "5";
    QTest::newRow("second line with OK") << "ok second"
                                         << "angle"
                                         << "arcmin"
                                         << "5";
    // Closing the box chooses nothing: the unit stays metre and the text keeps its unit.
    QTest::newRow("close box keeps everything") << "close"
                                                << "length"
                                                << "m"
                                                << "5 min";
}

void TestMainWindow::leavingTheInputWithASharedAbbreviationAsksWhichUnit()
{
    QFETCH(QString, answer);
    QFETCH(QString, classId);
    QFETCH(QString, unitId);
    QFETCH(QString, input);

    // "min" is the abbreviation of both minute and arcminute, so leaving the field must open
    // ChooseUnitDialog.
    type(m_ui->input, "5 min");
    QStringList lines;
    int selectedRow = -1;
    // The answerer must exist before leaveInput, since the dialog runs modally inside that call;
    // it records the listed lines and the preselected row, then closes the box or presses Button1,
    // after choosing row 1 for "ok second".
    ModalAnswer dialogAnswer([&](QWidget *modal) {
        auto *dialog = qobject_cast<ChooseUnitDialog *>(modal);
        // QVERIFY here returns only from the lambda; the failure is still recorded for the test
        // function.
        QVERIFY(dialog);
        auto *list = dialog->findChild<QListWidget *>("ListBox1");
        QVERIFY(list);
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
        selectedRow = list->currentRow();
        if (answer == "close") {
            dialog->close();
            return;
        }
        if (answer == "ok second")
            list->setCurrentRow(1);
        QTest::mouseClick(dialog->findChild<QPushButton *>("Button1"), Qt::LeftButton);
    });
    leaveInput();
    QVERIFY(dialogAnswer.answered());
    QCOMPARE(lines, (QStringList{"minute [min] (Time)", "arcminute [min] (Angle)"}));
    // The first line is preselected, so OK alone takes the minute.
    QCOMPARE(selectedRow, 0);
    QCOMPARE(inputUnit(), unit(qPrintable(classId), qPrintable(unitId)));
    QCOMPARE(m_ui->input->text(), input);
    QVERIFY(!m_window->isUpdating());
}

void TestMainWindow::enterInTheInputLooksForTheUnitAsLeavingItDoes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("output");

    // Enter does what leaving does: kg switches to Mass and 5 kg shows as 5000 g, with no dialog.
    QTest::newRow("a unit of another category") << "5 kg" << false << "Mass"
                                                << "5000";
    // The first line, minutes, is taken; the output unit is seconds.
    QTest::newRow("a shared abbreviation") << "5 min" << true << "Time"
                                           << "300";
    // A plain number looks nothing up: 5 m stays in Length and shows as 16.4041994750656 ft.
    QTest::newRow("a plain number") << "5" << false << "Length"
                                    << "16.4041994750656";
}

void TestMainWindow::enterInTheInputLooksForTheUnitAsLeavingItDoes()
{
    QFETCH(QString, typed);
    QFETCH(bool, asks);
    QFETCH(QString, category);
    QFETCH(QString, output);

    type(m_ui->input, typed);
    // Presses OK in whatever dialog comes up; answered() then tells whether one came up, which
    // must equal asks.
    ModalAnswer dialogAnswer([](QWidget *modal) {
        QTest::mouseClick(modal->findChild<QPushButton *>("Button1"), Qt::LeftButton);
    });
    QTest::keyClick(m_ui->input, Qt::Key_Return);
    QCOMPARE(dialogAnswer.answered(), asks);
    QCOMPARE(m_ui->categoryButton->text(), category);
    QCOMPARE(m_ui->input->text(), QStringLiteral("5"));
    QCOMPARE(m_ui->output->text(), output);
    // Enter does not leave the field: it keeps the window's focus (which
    // the offscreen platform hands back only when the window is activated
    // again after a dialog).
    QCOMPARE(m_window->focusWidget(), m_ui->input);
}

void TestMainWindow::aChangeOfCategoryLeavesTheFieldsInDifferentUnits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("category"); // chosen from the menu, or empty: Tab
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("output");

    // Leaving with "12 g": gram becomes the input and kilogram the output, so 12 g shows as 0.012
    // kg.
    QTest::newRow("leaving with the first unit of a category") << "12 g"
                                                               << ""
                                                               << "g"
                                                               << "kg"
                                                               << "0.012";
    // Second becomes the input and minute the output: 30 s = 0.5 min.
    QTest::newRow("leaving with the first of two units") << "30 s"
                                                         << ""
                                                         << "s"
                                                         << "min"
                                                         << "0.5";
    // Choosing Mass from the menu gives gram into kilogram, and the output 0.005 is 5 g in
    // kilograms.
    QTest::newRow("a category chosen while the text names one of its units") << "5 kg"
                                                                             << "Mass"
                                                                             << "g"
                                                                             << "kg"
                                                                             << "0.005";
}

void TestMainWindow::aChangeOfCategoryLeavesTheFieldsInDifferentUnits()
{
    QFETCH(QString, typed);
    QFETCH(QString, category);
    QFETCH(QString, in);
    QFETCH(QString, out);
    QFETCH(QString, output);

    type(m_ui->input, typed);
    if (category.isEmpty())
        leaveInput();
    else
        itemNamed(m_ui->categoryMenu, category)->trigger();
    QCOMPARE(m_ui->inputUnitButton->text(), in);
    QCOMPARE(m_ui->outputUnitButton->text(), out);
    // Whatever the route, the two fields must not end in the same unit.
    QVERIFY(inputUnit() != outputUnit());
    QCOMPARE(m_ui->output->text(), output);
}

void TestMainWindow::swapExchangesTheUnitsAndKeepsTheInputText()
{
    // 10 m = 32.8083989501312 ft; after the swap the same text "10" is read in feet, 3.048 m.
    type(m_ui->input, "10");
    QCOMPARE(m_ui->output->text(), QStringLiteral("32.8083989501312"));
    QTest::mouseClick(m_ui->swapButton, Qt::LeftButton);
    QCOMPARE(inputUnit(), unit("length", "ft"));
    QCOMPARE(outputUnit(), unit("length", "m"));
    QCOMPARE(m_ui->input->text(), QStringLiteral("10"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("3.048"));
    QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("ft"));
    QCOMPARE(m_ui->outputUnitButton->text(), QStringLiteral("m"));
    // The swap button never takes the focus from the field.
    QVERIFY(m_ui->input->hasFocus());
}

void TestMainWindow::swapWithAUnitInTheTextKeepsTheUnitsApart()
{
    // Typing the output unit makes the units trade places: feet into metres.
    type(m_ui->input, "5 ft");
    // Typing feet made feet the input and metres the output, so 5 ft shows as 1.524 m.
    QCOMPARE(m_ui->output->text(), QStringLiteral("1.524"));
    // The swap takes the units back to metre into foot, so the stripped "5" is read as 5 m,
    // 16.4041994750656 ft.
    QTest::mouseClick(m_ui->swapButton, Qt::LeftButton);
    QCOMPARE(inputUnit(), unit("length", "m"));
    QCOMPARE(outputUnit(), unit("length", "ft"));
    // The text lost its unit first, as when the input unit is chosen.
    QCOMPARE(m_ui->input->text(), QStringLiteral("5"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("16.4041994750656"));
    QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("m"));
    QCOMPARE(m_ui->outputUnitButton->text(), QStringLiteral("ft"));
}

void TestMainWindow::anOffsetUnitConvertsWithItsOffset()
{
    // Temperature's pair is kelvin into degrees Celsius; the swap puts Celsius in the input, so 0
    // °C must show as 273.15 K, not 0.
    itemNamed(m_ui->categoryMenu, "Temperature")->trigger();
    QTest::mouseClick(m_ui->swapButton, Qt::LeftButton);
    QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("°C"));
    type(m_ui->input, "0");
    QCOMPARE(m_ui->output->text(), QStringLiteral("273.15"));
}

void TestMainWindow::theDateLabelShowsTheOlderRateDate()
{
    // Dates are formatted in the current locale's short format, as the label is expected to show
    // them.
    const auto shortDate = [](int day) {
        return QLocale().toString(QDate(2006, 3, day), QLocale::ShortFormat);
    };
    // Lengths have no data date.
    QCOMPARE(m_ui->rateDate->text(), QString());
    // Euro, the base, has none either: the dollar's date shows.
    itemNamed(m_ui->categoryMenu, "Currency")->trigger();
    QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("EUR"));
    QCOMPARE(m_ui->rateDate->text(), shortDate(1));
    // Between two rates the older date shows.
    itemNamed(m_ui->inputUnitMenu, "pound sterling [GBP]")->trigger();
    QCOMPARE(m_ui->rateDate->text(), shortDate(1));
    // With pound sterling into euro only the pound has a date, so its own date shows.
    itemNamed(m_ui->outputUnitMenu, "euro [EUR]")->trigger();
    QCOMPARE(m_ui->rateDate->text(), shortDate(3));
}

void TestMainWindow::anEmptyCatalogueCopiesNumbers()
{
    // The fixture's window and its widget handles are released first, so the only window is the
    // one built here; m_ui goes before the window it was built from.
    m_ui.reset();
    m_window.reset();
    Catalogue empty;
    // Same context and settings as the fixture; only the catalogue is empty.
    MainWindow window(empty, m_context, m_settings);
    const WindowWidgets ui(&window);
    window.show();
    QCOMPARE(ui.categoryButton->text(), QStringLiteral("<no units>"));
    QCOMPARE(ui.inputUnitButton->text(), QString());
    QCOMPARE(ui.outputUnitButton->text(), QString());
    QCOMPARE(ui.statusPanels[0]->text(), QStringLiteral("0 Categories"));
    QCOMPARE(ui.statusPanels[1]->text(), QStringLiteral("0 Units"));
    QVERIFY(ui.categoryMenu->actions().isEmpty());
    QVERIFY(ui.inputUnitMenu->actions().isEmpty());
    // With no units a number is copied unchanged both ways: 12.5 into the output, 3 back into the
    // input.
    QTest::keyClicks(ui.input, "12.5");
    QCOMPARE(ui.output->text(), QStringLiteral("12.5"));
    ui.output->clear();
    QTest::keyClicks(ui.output, "3");
    QCOMPARE(ui.input->text(), QStringLiteral("3"));
}

int main(int argc, char **argv)
{
    // QApplication, not QCoreApplication, because the tests create widgets; qExec runs each
    // private slot with init before and cleanup after it.
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
