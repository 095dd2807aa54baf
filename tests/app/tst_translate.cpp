// Translation by tag: the rule of each kind of control, the text helpers and
// the main window in both built-in languages.
#include "app/AppSettings.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "language/Language.h"
#include "language/TranslatableControl.h"
#include "language/Translate.h"
#include "platform/AppContext.h"
#include "tst_mainwindow_support.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace quorvix;

// Fixture that writes one language file for the whole run. Each test starts from English because
// init puts it back, so a test that switches to the file or to German leaves nothing behind for
// the next one.
class TestTranslate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void aSpeedButtonLosesItsCaptionAndTakesItsHint();
    void anEmptyCaptionStaysEmptyAndTheHintIsBlanked();
    void aCheckBoxKeepsItsHintWhenTheHintTextIsEmpty();
    void aLabelCaptionDependsOnItsFocusControl_data();
    void aLabelCaptionDependsOnItsFocusControl();
    void menuTextsReplacePlaceholders_data();
    void menuTextsReplacePlaceholders();
    void menuItemsAndSubMenusTakeThePlaceholderRule();
    void aToolBarButtonDropsATrailingEllipsis_data();
    void aToolBarButtonDropsATrailingEllipsis();
    void hintsBreakAtBlanksIntoLinesOfSixty_data();
    void hintsBreakAtBlanksIntoLinesOfSixty();
    void untaggedAndUnplacedControlsAreLeftAlone();
    void ourOwnControlsTakeTheTextsTheyShow_data();
    void ourOwnControlsTakeTheTextsTheyShow();
    void aFormTakesItsTitleAndAnEditItsHint();
    void translatingTwiceGivesTheSameTexts();
    void theMainWindowShowsItsTextsInEnglishAndGerman();
    void theMainMenuIsTranslatedByItsTags();

private:
    // Owns the folder that holds the language file, so the file's path stays valid for every test
    // the object runs.
    QTemporaryDir m_folder;
    // Set once in initTestCase and read by each test that puts the external language in force.
    QString m_languageFile;
};

void TestTranslate::initTestCase()
{
    // Texts that the built-in tables do not have, to show the helpers at
    // work through a real language file.
    m_languageFile = m_folder.filePath("test.lng");
    // Each ID serves a test below: 1000 holds a %...% pair, 1001 a lone percent sign, 3000 a
    // trailing ellipsis, 4000 the hint expected for tag 3000, 5911 an ampersand caption and 5912 a
    // text longer than sixty characters.
    QFile file(m_languageFile);
    // A failed check in initTestCase stops the whole run, since every test that loads the file
    // would fail anyway.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Customizer]\r\n"
               "1=Test\r\n"
               "6=tt\r\n"
               "1000=Open %file%\r\n"
               "1001=100% sure\r\n"
               "3000=Print...\r\n"
               "3001=OK\r\n"
               "3100=Delete it\r\n"
               "4000=Prints the page\r\n"
               "5911=&Language\r\n"
               "5912=A hint of more than sixty characters that stays on one line\r\n");
}

void TestTranslate::init()
{
    // The expected texts of the built-in English table hold only when English is in force,
    // whatever language the previous test left.
    putLanguageInForce(UiLanguage::English);
}

void TestTranslate::aSpeedButtonLosesItsCaptionAndTakesItsHint()
{
    QWidget form;
    auto *button = new QToolButton(&form);
    button->setText("m");
    setTag(button, 3200);
    // A tool button that is not on a tool bar has its designed caption "m" cleared, and its tool
    // tip is set from the table.
    translateForm(&form);
    QCOMPARE(button->text(), QString());
    QCOMPARE(button->toolTip(), QStringLiteral("Select Input Unit"));
}

void TestTranslate::anEmptyCaptionStaysEmptyAndTheHintIsBlanked()
{
    QWidget form;
    auto *button = new QToolButton(&form);
    button->setToolTip("Delete");
    setTag(button, 3100);
    // Tag 3100's hint is empty in English, so the designed tool tip "Delete" is blanked rather
    // than kept.
    translateForm(&form);
    QCOMPARE(button->toolTip(), QString());
    QCOMPARE(button->text(), QString());
    // A caption that is empty stays empty in every later language.
    putLanguageInForce(UiLanguage::External, m_languageFile);
    translateForm(&form);
    QCOMPARE(button->text(), QString());
}

void TestTranslate::aCheckBoxKeepsItsHintWhenTheHintTextIsEmpty()
{
    QWidget form;
    auto *check = new QCheckBox("designed", &form);
    check->setToolTip("designed hint");
    setTag(check, 5921);
    // Unlike the tool button above, the check box keeps its designed tool tip when the hint text
    // is empty; only its caption is replaced.
    translateForm(&form);
    QCOMPARE(check->text(), QStringLiteral("Default Background"));
    QCOMPARE(check->toolTip(), QStringLiteral("designed hint"));
}

// The file's text for 5911 is "&Language". With no buddy or a check box buddy the ampersand is
// dropped: "Language". With a line edit buddy it is kept and a colon added: "&Language:".
void TestTranslate::aLabelCaptionDependsOnItsFocusControl_data()
{
    QTest::addColumn<QString>("focusControl");
    QTest::addColumn<QString>("caption");

    QTest::newRow("no focus control") << ""
                                      << "Language";
    QTest::newRow("edit") << "edit"
                          << "&Language:";
    QTest::newRow("check box") << "check box"
                               << "Language";
}

void TestTranslate::aLabelCaptionDependsOnItsFocusControl()
{
    QFETCH(QString, focusControl);
    QFETCH(QString, caption);

    putLanguageInForce(UiLanguage::External, m_languageFile);
    QWidget form;
    auto *label = new QLabel("designed", &form);
    setTag(label, 5911);
    // A buddy is set only for the "edit" and "check box" rows, so the empty row checks a label
    // with no focus control.
    if (focusControl == "edit")
        label->setBuddy(new QLineEdit(&form));
    else if (focusControl == "check box")
        label->setBuddy(new QCheckBox(&form));
    translateForm(&form);
    QCOMPARE(label->text(), caption);
}

void TestTranslate::menuTextsReplacePlaceholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    // Each %name% pair becomes "(...)", and so does a lone percent sign. In "%a% to %b% at 5%" the
    // two pairs are replaced first, and the last sign, which has no partner, is replaced as well.
    QTest::newRow("pair") << "Open %file%"
                          << "Open (...)";
    QTest::newRow("lone sign") << "100% sure"
                               << "100(...) sure";
    QTest::newRow("two pairs and a lone sign") << "%a% to %b% at 5%"
                                               << "(...) to (...) at 5(...)";
    QTest::newRow("none") << "E&xit"
                          << "E&xit";
}

void TestTranslate::menuTextsReplacePlaceholders()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    // Calls the helper directly, with no language involved.
    QCOMPARE(menuPlaceholders(text), result);
}

void TestTranslate::menuItemsAndSubMenusTakeThePlaceholderRule()
{
    putLanguageInForce(UiLanguage::External, m_languageFile);
    QMainWindow form;
    QMenu *menu = form.menuBar()->addMenu("designed");
    setTag(menu, 1001);
    auto *item = new QAction("designed", menu);
    setTag(item, 1000);
    menu->addAction(item);
    translateForm(&form);
    // Both the menu title (1001) and the item text (1000) pass through the same placeholder rule,
    // giving the helper's own results for those texts.
    QCOMPARE(menu->title(), QStringLiteral("100(...) sure"));
    QCOMPARE(item->text(), QStringLiteral("Open (...)"));
}

void TestTranslate::aToolBarButtonDropsATrailingEllipsis_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("caption");

    // 3000 is "Print..." in the file and 3001 is "OK", so one row has an ellipsis to drop and the
    // other has nothing to change.
    QTest::newRow("ellipsis") << 3000 << "Print";
    QTest::newRow("plain") << 3001 << "OK";
}

void TestTranslate::aToolBarButtonDropsATrailingEllipsis()
{
    QFETCH(int, tag);
    QFETCH(QString, caption);

    putLanguageInForce(UiLanguage::External, m_languageFile);
    QMainWindow form;
    QToolBar *bar = form.addToolBar("tools");
    auto *button = new QToolButton(bar);
    button->setText("designed");
    bar->addWidget(button);
    setTag(button, tag);
    // On a tool bar a tool button keeps its caption without the trailing "...". This differs from
    // the loose tool button of the first test, which lost its caption.
    translateForm(&form);
    QCOMPARE(button->text(), caption);
    // Only tag 3000 is checked here: the file's text 4000 is the hint expected for it.
    if (tag == 3000)
        QCOMPARE(button->toolTip(), QStringLiteral("Prints the page"));
    // A push button keeps the ellipsis.
    QWidget plain;
    auto *push = new QPushButton("designed", &plain);
    setTag(push, tag);
    translateForm(&plain);
    // The same tag on a push button outside a tool bar keeps "Print...", so the ellipsis rule
    // belongs to tool bar buttons only.
    QCOMPARE(push->text(), tag == 3000 ? QStringLiteral("Print...") : caption);
}

void TestTranslate::hintsBreakAtBlanksIntoLinesOfSixty_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("wrapped");

    const QString x9(9, 'x');
    const QString y54(54, 'y');
    const QString z5(5, 'z');
    QTest::newRow("short hint") << "Swap Units"
                                << "Swap Units";
    QTest::newRow("exactly 60") << QString(60, 'a') << QString(60, 'a');
    // The line "x9 blank y54" would run to 64 characters, so the break falls at the first blank.
    // What follows, y54 + blank + z5, is exactly 60 characters and stays on one line.
    QTest::newRow("blanks at 10 and 65")
        << x9 + ' ' + y54 + ' ' + z5 << x9 + "\r\n" + y54 + ' ' + z5;
    QTest::newRow("70 without blanks") << QString(70, 'w') << QString(70, 'w');
    // A word longer than 60 gets a line of its own: the blanks on both sides become line breaks,
    // and the word itself is never split.
    QTest::newRow("long word on its own line") << "a " + QString(65, 'b') + " c"
                                               << "a\r\n" + QString(65, 'b') + "\r\nc";
    QTest::newRow("word longer than 60 first")
        << QString(65, 'b') + " c d" << QString(65, 'b') + "\r\nc d";
    const QString word("word ");
    // Twelve "word"s joined by blanks take 59 characters, and a thirteenth would make 64. Thirty
    // words therefore wrap into lines of 12, 12 and 6.
    QTest::newRow("three lines") << word.repeated(30).trimmed()
                                 << word.repeated(12).trimmed() + "\r\n" +
                                        word.repeated(12).trimmed() + "\r\n" +
                                        word.repeated(6).trimmed();
}

void TestTranslate::hintsBreakAtBlanksIntoLinesOfSixty()
{
    QFETCH(QString, hint);
    QFETCH(QString, wrapped);
    // Each break replaces a blank with "\r\n"; text without blanks is never broken.
    QCOMPARE(wrapHint(hint), wrapped);
}

void TestTranslate::untaggedAndUnplacedControlsAreLeftAlone()
{
    QWidget form;
    auto *untagged = new QPushButton("designed", &form);
    auto *negative = new QPushButton("designed", &form);
    setTag(negative, -1);
    // Neither the untagged button nor the one tagged -1 takes a text.
    translateForm(&form);
    QCOMPARE(untagged->text(), QStringLiteral("designed"));
    QCOMPARE(negative->text(), QStringLiteral("designed"));

    QPushButton unplaced("designed");
    setTag(&unplaced, 3000);
    // A control with no parent widget, handed straight to translateComponent, keeps its designed
    // text even with a tag.
    translateComponent(&unplaced);
    QCOMPARE(unplaced.text(), QStringLiteral("designed"));
}

// Stand-ins for the program's own controls, which take part in the
// translation through their interface.
class CaptionedControl : public QWidget, public TranslatableControl
{
public:
    using QWidget::QWidget;
    // Each field records the last text its setter received, so the test can read what translation
    // handed over.
    QString caption;
    QString hint;
    void setCaption(const QString &text) override { caption = text; }
    void setHint(const QString &text) override { hint = text; }
};

class HintedControl : public QWidget, public TranslatableControl
{
public:
    using QWidget::QWidget;
    // Overrides only setHint, to check that a control that takes a hint but no caption still gets
    // it.
    QString hint;
    void setHint(const QString &text) override { hint = text; }
};

void TestTranslate::ourOwnControlsTakeTheTextsTheyShow_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");

    // The hint is the caption's own ID, not wrapped.
    QTest::newRow("long hint") << 5912
                               << "A hint of more than sixty characters that stays on one line"
                               << "A hint of more than sixty characters that stays on one line";
    // Unlike the tool bar button, the control takes "Print..." whole, ellipsis included, as both
    // its caption and its hint.
    QTest::newRow("ellipsis kept") << 3000 << "Print..."
                                   << "Print...";
}

void TestTranslate::ourOwnControlsTakeTheTextsTheyShow()
{
    QFETCH(int, tag);
    QFETCH(QString, caption);
    QFETCH(QString, hint);

    putLanguageInForce(UiLanguage::External, m_languageFile);
    QWidget form;
    auto *captioned = new CaptionedControl(&form);
    auto *hinted = new HintedControl(&form);
    auto *untagged = new CaptionedControl(&form);
    setTag(captioned, tag);
    setTag(hinted, tag);
    translateForm(&form);
    QCOMPARE(captioned->caption, caption);
    QCOMPARE(captioned->hint, hint);
    QCOMPARE(hinted->hint, hint);
    // The untagged control gets neither setter call, so both fields stay empty.
    QCOMPARE(untagged->caption, QString());
    QCOMPARE(untagged->hint, QString());
    // The control's own texts are its to show: the widget's tool tip is
    // not touched.
    QCOMPARE(captioned->toolTip(), QString());
}

void TestTranslate::aFormTakesItsTitleAndAnEditItsHint()
{
    QDialog dialog;
    setTag(&dialog, 5200);
    auto *edit = new QLineEdit(&dialog);
    setTag(edit, 4200);
    translateForm(&dialog);
    // A dialog's tag sets its window title, and an edit's tag sets its tool tip. For 4200 that
    // hint matches the hint of tool button tag 3200.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose Unit"));
    QCOMPARE(edit->toolTip(), QStringLiteral("Select Input Unit"));
}

void TestTranslate::translatingTwiceGivesTheSameTexts()
{
    QWidget form;
    auto *label = new QLabel(&form);
    label->setBuddy(new QLineEdit(&form));
    setTag(label, 5000);
    translateForm(&form);
    // The second pass must give the same text, so a colon already added is not added again, as in
    // "Category::".
    translateForm(&form);
    QCOMPARE(label->text(), QStringLiteral("Category:"));
}

void TestTranslate::theMainWindowShowsItsTextsInEnglishAndGerman()
{
    auto catalogue = catalogueFrom(windowTestUnits());
    const AppContext context;
    AppSettings settings;
    FavouriteList favourites;
    MainWindow window(*catalogue, context, settings);
    const WindowWidgets ui(&window);
    // Fails early if any widget the later checks reach could not be found by the support helpers.
    QVERIFY(ui.complete());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(ui.fileMenu->title(), QStringLiteral("&File"));
    QCOMPARE(ui.exitItem->text(), QStringLiteral("E&xit"));
    QCOMPARE(ui.categoryMenu->title(), QStringLiteral("&Set Category"));
    QCOMPARE(ui.homepageItem->text(), QStringLiteral("&Homepage"));
    QCOMPARE(ui.categoryLabel->text(), QStringLiteral("Category"));
    QCOMPARE(ui.equalsLabel->text(), QStringLiteral("="));
    // The unit buttons carry hints only; their captions are the units'.
    QCOMPARE(ui.inputUnitButton->toolTip(), QStringLiteral("Select Input Unit"));
    QCOMPARE(ui.outputUnitButton->toolTip(), QStringLiteral("Select Output Unit"));
    QCOMPARE(ui.swapButton->toolTip(), QStringLiteral("Swap Units"));
    // The translation gives the unit button its hint and leaves its caption, the unit's own name
    // "m", alone.
    QCOMPARE(ui.inputUnitButton->text(), QStringLiteral("m"));

    putLanguageInForce(UiLanguage::German);
    window.hide();
    // Hiding and showing again is what makes the window take the new language; putting German in
    // force alone does not change the shown texts.
    window.show();
    QCOMPARE(ui.fileMenu->title(), QStringLiteral("&Datei"));
    QCOMPARE(ui.helpMenu->title(), QStringLiteral("&Hilfe"));
    QCOMPARE(ui.inputUnitButton->toolTip(), QStringLiteral("Ausgangsgröße wählen"));
    QCOMPARE(ui.inputUnitButton->text(), QStringLiteral("m"));
    QCOMPARE(ui.statusPanels[0]->text(), QStringLiteral("6 Kategorien"));
    // Unit menus built from now on use the language in force.
    QAction *length = itemNamed(ui.categoryMenu, QStringLiteral("Length"));
    QVERIFY(length);
    length->trigger();
    // Triggering the category builds the input unit menu afresh, so its extra item reads in
    // German.
    QVERIFY(captions(ui.inputUnitMenu).contains(QStringLiteral("... weitere")));
}

void TestTranslate::theMainMenuIsTranslatedByItsTags()
{
    MainMenu menu;
    // The menus are found by object name. Their titles change only through their tags, first to
    // German and then back to English.
    QMenu *file = menu.findChild<QMenu *>("File1");
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("&File"));
    putLanguageInForce(UiLanguage::German);
    translateForm(&menu);
    QCOMPARE(file->title(), QStringLiteral("&Datei"));
    QCOMPARE(menu.findChild<QMenu *>("Help1")->title(), QStringLiteral("&Hilfe"));
    QCOMPARE(menu.findChild<QAction *>("Exit1")->text(), QStringLiteral("&Beenden"));
    putLanguageInForce(UiLanguage::English);
    translateForm(&menu);
    QCOMPARE(file->title(), QStringLiteral("&File"));
}

int main(int argc, char **argv)
{
    // A QApplication must exist before any widget is made; qExec then runs each private slot in
    // declaration order.
    QApplication app(argc, argv);
    TestTranslate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translate.moc"
