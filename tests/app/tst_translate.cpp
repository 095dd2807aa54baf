// Translation by tag: the rule of each kind of control, the text helpers and
// the main window in both built-in languages.
#include "app/MainWindow.h"
#include "language/AppSettings.h"
#include "language/Language.h"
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

class TestTranslate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void speedButtonLosesCaptionAndTakesHint();
    void emptyCaptionStaysEmptyAndHintIsBlanked();
    void checkBoxKeepsHintWhenHintTextIsEmpty();
    void labelCaptionDependsOnFocusControl_data();
    void labelCaptionDependsOnFocusControl();
    void menuTextsReplacePlaceholders_data();
    void menuTextsReplacePlaceholders();
    void menuItemsAndSubMenusTakePlaceholderRule();
    void toolBarButtonDropsTrailingEllipsis_data();
    void toolBarButtonDropsTrailingEllipsis();
    void wrapHintBreaksAtBlanks_data();
    void wrapHintBreaksAtBlanks();
    void untaggedAndUnplacedControlsAreLeftAlone();
    void formTakesTitleAndEditTakesHint();
    void translatingTwiceGivesSameTexts();
    void mainWindowInEnglishAndGerman();

private:
    QTemporaryDir FFolder;
    QString FLanguageFile;
};

void TestTranslate::initTestCase()
{
    // Texts that the built-in tables do not have, to show the helpers at
    // work through a real language file.
    FLanguageFile = FFolder.filePath("test.lng");
    QFile file(FLanguageFile);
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
               "5911=&Language\r\n");
}

void TestTranslate::init()
{
    putLanguageInForce(UiLanguage::English);
}

void TestTranslate::speedButtonLosesCaptionAndTakesHint()
{
    QWidget form;
    auto *button = new QToolButton(&form);
    button->setText("m");
    SetTag(button, 3200);
    TranslateForm(&form);
    QCOMPARE(button->text(), QString());
    QCOMPARE(button->toolTip(), QStringLiteral("Select Input Unit"));
}

void TestTranslate::emptyCaptionStaysEmptyAndHintIsBlanked()
{
    QWidget form;
    auto *button = new QToolButton(&form);
    button->setToolTip("Delete");
    SetTag(button, 3100);
    TranslateForm(&form);
    QCOMPARE(button->toolTip(), QString());
    QCOMPARE(button->text(), QString());
    // A caption that is empty stays empty in every later language.
    putLanguageInForce(UiLanguage::External, FLanguageFile);
    TranslateForm(&form);
    QCOMPARE(button->text(), QString());
}

void TestTranslate::checkBoxKeepsHintWhenHintTextIsEmpty()
{
    QWidget form;
    auto *check = new QCheckBox("designed", &form);
    check->setToolTip("designed hint");
    SetTag(check, 5921);
    TranslateForm(&form);
    QCOMPARE(check->text(), QStringLiteral("Default Background"));
    QCOMPARE(check->toolTip(), QStringLiteral("designed hint"));
}

void TestTranslate::labelCaptionDependsOnFocusControl_data()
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

void TestTranslate::labelCaptionDependsOnFocusControl()
{
    QFETCH(QString, focusControl);
    QFETCH(QString, caption);

    putLanguageInForce(UiLanguage::External, FLanguageFile);
    QWidget form;
    auto *label = new QLabel("designed", &form);
    SetTag(label, 5911);
    if (focusControl == "edit")
        label->setBuddy(new QLineEdit(&form));
    else if (focusControl == "check box")
        label->setBuddy(new QCheckBox(&form));
    TranslateForm(&form);
    QCOMPARE(label->text(), caption);
}

void TestTranslate::menuTextsReplacePlaceholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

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
    QCOMPARE(MenuPlaceholders(text), result);
}

void TestTranslate::menuItemsAndSubMenusTakePlaceholderRule()
{
    putLanguageInForce(UiLanguage::External, FLanguageFile);
    QMainWindow form;
    QMenu *menu = form.menuBar()->addMenu("designed");
    SetTag(menu, 1001);
    auto *item = new QAction("designed", menu);
    SetTag(item, 1000);
    menu->addAction(item);
    TranslateForm(&form);
    QCOMPARE(menu->title(), QStringLiteral("100(...) sure"));
    QCOMPARE(item->text(), QStringLiteral("Open (...)"));
}

void TestTranslate::toolBarButtonDropsTrailingEllipsis_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("caption");

    QTest::newRow("ellipsis") << 3000 << "Print";
    QTest::newRow("plain") << 3001 << "OK";
}

void TestTranslate::toolBarButtonDropsTrailingEllipsis()
{
    QFETCH(int, tag);
    QFETCH(QString, caption);

    putLanguageInForce(UiLanguage::External, FLanguageFile);
    QMainWindow form;
    QToolBar *bar = form.addToolBar("tools");
    auto *button = new QToolButton(bar);
    button->setText("designed");
    bar->addWidget(button);
    SetTag(button, tag);
    TranslateForm(&form);
    QCOMPARE(button->text(), caption);
    if (tag == 3000)
        QCOMPARE(button->toolTip(), QStringLiteral("Prints the page"));
    // A push button keeps the ellipsis.
    QWidget plain;
    auto *push = new QPushButton("designed", &plain);
    SetTag(push, tag);
    TranslateForm(&plain);
    QCOMPARE(push->text(), tag == 3000 ? QStringLiteral("Print...") : caption);
}

void TestTranslate::wrapHintBreaksAtBlanks_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("wrapped");

    const QString x9(9, 'x');
    const QString y54(54, 'y');
    const QString z5(5, 'z');
    QTest::newRow("short hint") << "Swap Units"
                                << "Swap Units";
    QTest::newRow("exactly 60") << QString(60, 'a') << QString(60, 'a');
    QTest::newRow("blanks at 10 and 65")
        << x9 + ' ' + y54 + ' ' + z5 << x9 + "\r\n" + y54 + ' ' + z5;
    QTest::newRow("70 without blanks") << QString(70, 'w') << QString(70, 'w');
    QTest::newRow("long word on its own line") << "a " + QString(65, 'b') + " c"
                                               << "a\r\n" + QString(65, 'b') + "\r\nc";
    QTest::newRow("word longer than 60 first")
        << QString(65, 'b') + " c d" << QString(65, 'b') + "\r\nc d";
    const QString word("word ");
    QTest::newRow("three lines") << word.repeated(30).trimmed()
                                 << word.repeated(12).trimmed() + "\r\n" +
                                        word.repeated(12).trimmed() + "\r\n" +
                                        word.repeated(6).trimmed();
}

void TestTranslate::wrapHintBreaksAtBlanks()
{
    QFETCH(QString, hint);
    QFETCH(QString, wrapped);
    QCOMPARE(WrapHint(hint), wrapped);
}

void TestTranslate::untaggedAndUnplacedControlsAreLeftAlone()
{
    QWidget form;
    auto *untagged = new QPushButton("designed", &form);
    auto *negative = new QPushButton("designed", &form);
    SetTag(negative, -1);
    TranslateForm(&form);
    QCOMPARE(untagged->text(), QStringLiteral("designed"));
    QCOMPARE(negative->text(), QStringLiteral("designed"));

    QPushButton unplaced("designed");
    SetTag(&unplaced, 3000);
    TranslateComponent(&unplaced);
    QCOMPARE(unplaced.text(), QStringLiteral("designed"));
}

void TestTranslate::formTakesTitleAndEditTakesHint()
{
    QDialog dialog;
    SetTag(&dialog, 5200);
    auto *edit = new QLineEdit(&dialog);
    SetTag(edit, 4200);
    TranslateForm(&dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose Unit"));
    QCOMPARE(edit->toolTip(), QStringLiteral("Select Input Unit"));
}

void TestTranslate::translatingTwiceGivesSameTexts()
{
    QWidget form;
    auto *label = new QLabel(&form);
    label->setBuddy(new QLineEdit(&form));
    SetTag(label, 5000);
    TranslateForm(&form);
    TranslateForm(&form);
    QCOMPARE(label->text(), QStringLiteral("Category:"));
}

void TestTranslate::mainWindowInEnglishAndGerman()
{
    auto catalogue = catalogueFrom(WindowTestUnits());
    const AppContext context;
    AppSettings settings;
    MainWindow form(*catalogue, context, settings);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.File1->title(), QStringLiteral("&File"));
    QCOMPARE(form.Exit1->text(), QStringLiteral("E&xit"));
    QCOMPARE(form.SelectUnitClass1->title(), QStringLiteral("&Set Category"));
    QCOMPARE(form.Homepage1->text(), QStringLiteral("&Homepage"));
    QCOMPARE(form.Label2->text(), QStringLiteral("Category"));
    QCOMPARE(form.Label1->text(), QStringLiteral("="));
    // The unit buttons carry hints only; their captions are the units'.
    QCOMPARE(form.ChangeInUnit->toolTip(), QStringLiteral("Select Input Unit"));
    QCOMPARE(form.ChangeOutUnit->toolTip(), QStringLiteral("Select Output Unit"));
    QCOMPARE(form.SpeedButton1->toolTip(), QStringLiteral("Swap Units"));
    QCOMPARE(form.ChangeInUnit->text(), QStringLiteral("m"));

    putLanguageInForce(UiLanguage::German);
    form.hide();
    form.show();
    QCOMPARE(form.File1->title(), QStringLiteral("&Datei"));
    QCOMPARE(form.Help1->title(), QStringLiteral("&Hilfe"));
    QCOMPARE(form.ChangeInUnit->toolTip(), QStringLiteral("Ausgangsgröße wählen"));
    QCOMPARE(form.ChangeInUnit->text(), QStringLiteral("m"));
    QCOMPARE(form.StatusPanel[0]->text(), QStringLiteral("6 Kategorien"));
    // Unit menus built from now on use the language in force.
    form.ApplyUnitClass(catalogue->findCategory("length"));
    QVERIFY(Captions(form.SelectInputUnit).contains(QStringLiteral("... weitere")));
}

int main(int argc, char **argv)
{
    IsolateUserFolders();
    QApplication app(argc, argv);
    TestTranslate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translate.moc"
