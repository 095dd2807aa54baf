// The preferences dialog on the real widgets, over the main window: the
// language list with its flags, changing the language with every open
// window following, the background colour with the colour dialog, and what
// the window stores when it closes.
#include "app/AppController.h"
#include "app/MainWindow.h"
#include "app/PreferencesDialog.h"
#include "app/Settings.h"
#include "controls/ColorButton.h"
#include "controls/ColorValue.h"
#include "language/Language.h"
#include "language/Translate.h"
#include "platform/ProfileFile.h"
#include "tst_mainwindow_support.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace quorvix;

// Lets the enum sit in a QTest data column, so addColumn<UiLanguage> and QFETCH(UiLanguage, …) can
// store and read it.
Q_DECLARE_METATYPE(UiLanguage)

namespace {

// Two categories and five units, so the status panels read "2 Categorieën" and "5 Eenheden" in
// Dutch. Only metre and foot are common, so the input-unit menu shows those two before the entry
// for more; inch sits behind it. Length also has a German name, which the ch.lng test shows once
// its code de is in force. Mass has Dutch for its category only.
QByteArray preferencesTestUnits()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<units>
  <class id="length">
    <name lang="en">Length</name><name lang="nl">Lengte</name><name lang="de">Länge</name>
    <unit id="m"><name lang="en">metre</name><name lang="nl">meter</name><abbr>m</abbr><definition>1</definition><base/><common/></unit>
    <unit id="ft"><name lang="en">foot</name><name lang="nl">voet</name><abbr>ft</abbr><definition>0.3048 m</definition><common/></unit>
    <unit id="in"><name lang="en">inch</name><name lang="nl">duim</name><abbr>in</abbr><definition>0.0254 m</definition></unit>
  </class>
  <class id="mass">
    <name lang="en">Mass</name><name lang="nl">Massa</name>
    <unit id="g"><name lang="en">gram</name><abbr>g</abbr><definition>1</definition><base/><common/></unit>
    <unit id="kg"><name lang="en">kilogram</name><abbr>kg</abbr><definition>1000 g</definition><common/></unit>
  </class>
</units>
)";
}

// A Dutch language file; its flag's first pixel is fuchsia.
QByteArray dutchFile(int flagLength = 135)
{
    // The full text is 1 + 44 + 45 + 45 = 135 characters. left(flagLength) shortens it, so a
    // length of 134 leaves a flag that the list does not draw.
    const QByteArray flag =
        ("D" + QByteArray(44, '9') + QByteArray(45, 'F') + QByteArray(45, 'C')).left(flagLength);
    // Key 1 is the name the language list shows, and key 6 is the code the catalogue takes its
    // names in: the status panel and m_catalogue->language() then read "nl". The other keys are
    // the captions the tests check. "\xc3\xab" is UTF-8 for the ë of "2 Categorieën".
    return "[Customizer]\r\n1=Nederlands\r\n6=nl\r\n1000=&Bestand\r\n1099=&Afsluiten\r\n"
           "1100=Be&werken\r\n1120=&Categorie\r\n1130=&Invoereenheid\r\n1140=&Uitvoereenheid\r\n"
           "1199=&Voorkeuren\r\n1590=... meer\r\n1800=&Help\r\n1810=&Over\r\n1832=&Website\r\n"
           "4200=Invoereenheid kiezen\r\n5000=Categorie\r\n5010=Categorie\xc3\xabn\r\n"
           "5020=Eenheden\r\n5900=Voorkeuren\r\n5911=Taal\r\n[Flag]\r\nPixels=" +
           flag + "\r\n";
}

// Counts the colour dialogs that are shown.
class ColorDialogCounter : public QObject
{
public:
    int shown = 0;
    // The filter sits on the application, so it sees the Show event of a colour dialog that the
    // code under test creates itself. The destructor removes it, so a counter on a test's stack
    // stops counting when it goes out of scope.
    ColorDialogCounter() { qApp->installEventFilter(this); }
    ~ColorDialogCounter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the colour dialog is counted; every other Show passes.
        if (event->type() == QEvent::Show && qobject_cast<QColorDialog *>(watched))
            ++shown;
        // Returns false so no event is ever consumed and the dialog still appears.
        return false;
    }
};

} // namespace

// Uses the fixture's members, but init() builds its own window over this file's units instead of
// calling setUpWindow(). The test object lives for the whole run, so m_settings and m_watchdog
// carry over between tests.
class TestPreferences : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theMenuOpensThePreferencesOwnedByTheWindow();
    void theDialogShowsItsCaptionsWithTheLanguageInForceSelected_data();
    void theDialogShowsItsCaptionsWithTheLanguageInForceSelected();
    void languageFilesAreListedWithOrWithoutTheirFlags_data();
    void languageFilesAreListedWithOrWithoutTheirFlags();
    void theListDrawsFlagsWithFuchsiaTransparent();
    void choosingALanguageFileShowsEveryWindowInIt();
    void aLanguageNameWithParenthesesPutsItsOwnFileInForce();
    void eachWindowFollowsALanguageChangedAnywhere();
    void backToEnglishTheWindowStoresEnglishWithoutAFile();
    void uncheckingDefaultBackgroundOpensTheColourDialog_data();
    void uncheckingDefaultBackgroundOpensTheColourDialog();
    void checkingDefaultBackgroundSetsTheButtonFaceAtOnce();
    void aChosenColourUnchecksDefaultBackgroundWithoutRunningItsHandler();

private:
    void writeLanguageFile(const QString &name, const QByteArray &contents);
    void openDialog();
    void chooseLanguage(const QString &displayText);
    template <typename T> T *dialogChild(const char *name) const
    {
        return m_dialog->findChild<T *>(QLatin1String(name));
    }
    QComboBox *languageList() const { return dialogChild<QComboBox>("LangList"); }

    // A fresh temporary folder each test serves as the shipped data folder holding the .lng files.
    // A file one test writes, such as ch.lng or a shortened nl.lng, goes when the old folder is
    // replaced.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Kept so cleanup() can cut the language link made for one test's catalogue before the next
    // test makes its own.
    QMetaObject::Connection m_following;
    // Reset first in cleanup(), before the window it is parented to is dropped, so the unique_ptr
    // deletes it while its parent still exists.
    std::unique_ptr<PreferencesDialog> m_dialog;
};

void TestPreferences::init()
{
    // m_settings outlives each test, so English and the default background are set again, whatever
    // the last test chose.
    putLanguageInForce(UiLanguage::English);
    m_settings.setLanguage({UiLanguage::English, QString()});
    m_settings.setBackgroundColor(defaultBackgroundColor());
    m_folder = std::make_unique<QTemporaryDir>();
    // Written before any dialog opens, because the dialog lists the folder's .lng files when it is
    // built.
    writeLanguageFile(QStringLiteral("nl.lng"), dutchFile());
    // A fresh context drops the portable mode and data folder that
    // backToEnglishTheWindowStoresEnglishWithoutAFile sets.
    m_context = AppContext();
    m_context.shippedDataFolder = m_folder->path() + QLatin1Char('/');

    // Made once and kept for the run; tearDownWindow() asks it whether a modal dialog was left
    // open.
    if (!m_watchdog)
        m_watchdog = std::make_unique<ModalWatchdog>();
    m_catalogue = catalogueFrom(preferencesTestUnits());
    // As at start-up: the application follows the language chosen.
    m_following = followLanguage(m_context, m_settings, *m_catalogue);
    m_window = createApplicationWindow(*m_catalogue, m_context, m_settings, m_favourites);
    m_ui = std::make_unique<WindowWidgets>(m_window.get());
    // If a widget was not found by name, its pointer in m_ui is null, and every test would fail on
    // it.
    QVERIFY(m_ui->complete());
    m_window->show();
    // Mouse clicks, keyboard input and the pixel grab below need a window that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPreferences::cleanup()
{
    // The dialog goes before the window because it is a child of the window.
    m_dialog.reset();
    QObject::disconnect(m_following);
    tearDownWindow();
    // Runs after the disconnect, so going back to English reaches no catalogue that is being
    // dropped.
    putLanguageInForce(UiLanguage::English);
}

void TestPreferences::writeLanguageFile(const QString &name, const QByteArray &contents)
{
    QFile file(m_folder->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The dialog is shown, not run with exec(), so the test keeps control and reads its widgets
// directly.
void TestPreferences::openDialog()
{
    m_dialog = std::make_unique<PreferencesDialog>(m_settings, m_context.shippedDataFolder,
                                                   m_window.get());
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

// Choosing through the popup and Return makes the combo box report a user's choice, which is what
// starts the language change. findText gives -1 when no entry matches, and QVERIFY2 prints the
// text sought.
void TestPreferences::chooseLanguage(const QString &displayText)
{
    // As the user does: open the list, go to the entry and press Enter.
    QComboBox *list = languageList();
    const int index = list->findText(displayText);
    QVERIFY2(index >= 0, qPrintable(displayText));
    list->showPopup();
    QAbstractItemView *view = list->view();
    // The popup opens asynchronously, so the test polls until the view is visible.
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    // Waiting for the popup to close lets the change finish before the caller checks captions.
    QTRY_VERIFY(!view->isVisible());
}

void TestPreferences::theMenuOpensThePreferencesOwnedByTheWindow()
{
    QPointer<QWidget> opened;
    QWidget *owner = nullptr;
    // The item runs the dialog modally, so the answer is set up before trigger(). It records the
    // dialog and its parent, then accepts so that trigger() returns.
    ModalAnswer answer([&](QWidget *modal) {
        opened = modal;
        owner = modal->parentWidget();
        qobject_cast<QDialog *>(modal)->accept();
    });
    QAction *item = m_window->findChild<QAction *>(QStringLiteral("Preferences1"));
    QVERIFY(item);
    QVERIFY(item->isEnabled());
    QCOMPARE(item->parent()->objectName(), QStringLiteral("Edit3"));
    // 1199 is the key the language file uses for this item's caption, "&Voorkeuren", which
    // choosingALanguageFileShowsEveryWindowInIt checks.
    QCOMPARE(tagOf(item), 1199);
    item->trigger();
    // Once trigger() returns, the dialog has both opened and closed.
    QVERIFY(answer.answered());
    QCOMPARE(owner, m_window.get());
    // Released once closed.
    QVERIFY(opened.isNull());
}

void TestPreferences::theDialogShowsItsCaptionsWithTheLanguageInForceSelected_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QStringList>("captions");

    // Both rows name nl.lng beside a built-in language; neither row expects Dutch, so the file is
    // ignored unless the language is External.
    QTest::newRow("German") << UiLanguage::German
                            << QStringList{
                                   "Einstellungen",        "Allgemeines", "Sprache", "Hintergrund",
                                   "Standard-Hintergrund", "Farbe",       "OK",      "deutsch"};
    QTest::newRow("English") << UiLanguage::English
                             << QStringList{
                                    "Preferences",        "Basics", "Language", "Background",
                                    "Default Background", "Color",  "&OK",      "english"};
}

void TestPreferences::theDialogShowsItsCaptionsWithTheLanguageInForceSelected()
{
    QFETCH(UiLanguage, language);
    QFETCH(QStringList, captions);

    // The settings change passes through the followLanguage link made in init(), which puts the
    // language in force before the dialog is built.
    m_settings.setLanguage({language, QStringLiteral("nl.lng")});
    openDialog();
    // Captions are gathered by object name into one list, so one QCOMPARE shows every mismatch at
    // once.
    const QStringList shown{m_dialog->windowTitle(),
                            dialogChild<QLabel>("Label3")->text(),
                            dialogChild<QLabel>("Label13")->text(),
                            dialogChild<QLabel>("TntLabel1")->text(),
                            dialogChild<QCheckBox>("CheckBox1")->text(),
                            dialogChild<ColorButton>("ColorButton1")->text(),
                            dialogChild<QPushButton>("Button1")->text(),
                            languageList()->currentText()};
    QCOMPARE(shown, captions);
    QCOMPARE(m_dialog->objectName(), QStringLiteral("PreferencesForm"));
    // The default colour is in force.
    QVERIFY(dialogChild<QCheckBox>("CheckBox1")->isChecked());
}

void TestPreferences::languageFilesAreListedWithOrWithoutTheirFlags_data()
{
    QTest::addColumn<int>("flagLength");
    QTest::addColumn<bool>("flag");
    // The full flag text, which the list draws.
    QTest::newRow("135 characters") << 135 << true;
    // One character short: the entry is still listed, without a flag.
    QTest::newRow("134 characters") << 134 << false;
}

void TestPreferences::languageFilesAreListedWithOrWithoutTheirFlags()
{
    QFETCH(int, flagLength);
    QFETCH(bool, flag);

    writeLanguageFile(QStringLiteral("nl.lng"), dutchFile(flagLength));
    openDialog();
    QComboBox *list = languageList();
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    // The built-in languages come first. A file's entry is its key-1 name followed by its file
    // name in parentheses.
    QCOMPARE(texts, (QStringList{"deutsch", "english", "Nederlands (nl.lng)"}));
    const auto flagOf = [&](int i) {
        return list->itemData(i, Qt::DecorationRole).value<QPixmap>();
    };
    // The built-in entries always carry a 15×9 flag, whatever the file's flag length.
    QCOMPARE(flagOf(0).size(), QSize(15, 9));
    QCOMPARE(flagOf(1).size(), QSize(15, 9));
    QCOMPARE(!flagOf(2).isNull(), flag);
}

void TestPreferences::theListDrawsFlagsWithFuchsiaTransparent()
{
    openDialog();
    QComboBox *list = languageList();
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    // Row 2 is the Dutch file's entry, the only one drawn from the file's own pixels.
    const QRect line = view->visualRect(view->model()->index(2, 0));
    // The row must be tall enough for the reads at top + 2 through top + 10.
    QVERIFY(line.height() >= 16);
    const QImage drawn = view->viewport()->grab().toImage();
    // One pixel left of the flag, which starts at (2, 2), gives the row's own background.
    const QColor ground = drawn.pixelColor(line.left() + 1, line.top() + 2);
    // The flag from (2, 2): its fuchsia first pixel shows the ground, the
    // next one is red; below, white, then blue.
    QCOMPARE(drawn.pixelColor(line.left() + 2, line.top() + 2), ground);
    // Matching the ground alone would pass if the ground itself were fuchsia, so that case is
    // ruled out.
    QVERIFY(ground != QColor(255, 0, 255));
    QCOMPARE(drawn.pixelColor(line.left() + 3, line.top() + 2), QColor(255, 0, 0));
    QCOMPARE(drawn.pixelColor(line.left() + 2, line.top() + 5), QColor(255, 255, 255));
    QCOMPARE(drawn.pixelColor(line.left() + 8, line.top() + 10), QColor(0, 0, 255));
    // Closes the popup so it is not left open into cleanup().
    list->hidePopup();
}

void TestPreferences::choosingALanguageFileShowsEveryWindowInIt()
{
    openDialog();
    int cursorDuringChange = -1;
    // The context object ends with this test, so the lambda, which captures locals, is
    // disconnected before m_settings emits in a later test.
    const QObject listening;
    connect(&m_settings, &AppSettings::languageChanged, &listening, [&] {
        const QCursor *cursor = QApplication::overrideCursor();
        // Records the override cursor at the moment of the change, or -1 when none is set.
        cursorDuringChange = cursor ? int(cursor->shape()) : -1;
    });
    chooseLanguage(QStringLiteral("Nederlands (nl.lng)"));

    QCOMPARE(m_settings.language(), (LanguageChoice{UiLanguage::External, "nl.lng"}));
    QCOMPARE(languageInForce(), UiLanguage::External);
    // A wait cursor was set during the change (616), and 617 checks it was removed afterwards.
    QCOMPARE(cursorDuringChange, int(Qt::WaitCursor));
    QVERIFY(!QApplication::overrideCursor());
    // The main window's menus, its Edit sub-menus and status bar.
    QCOMPARE(m_ui->fileMenu->title(), QStringLiteral("&Bestand"));
    QCOMPARE(m_ui->exitItem->text(), QStringLiteral("&Afsluiten"));
    QCOMPARE(m_ui->editMenu->title(), QStringLiteral("Be&werken"));
    QCOMPARE(m_ui->categoryMenu->title(), QStringLiteral("&Categorie"));
    QCOMPARE(m_window->findChild<QAction *>("Preferences1")->text(), QStringLiteral("&Voorkeuren"));
    QCOMPARE(captions(m_ui->categoryMenu), (QStringList{"Lengte", "Massa"}));
    // Only the common units are listed; inch sits behind the key-1590 entry "... meer".
    QCOMPARE(captions(m_ui->inputUnitMenu), (QStringList{"meter [m]", "voet [ft]", "... meer"}));
    QCOMPARE(m_ui->statusPanels[0]->text(), QStringLiteral("2 Categorieën"));
    QCOMPARE(m_ui->statusPanels[1]->text(), QStringLiteral("5 Eenheden"));
    QCOMPARE(m_ui->statusPanels[2]->text(), QStringLiteral("nl"));
    QCOMPARE(m_catalogue->language(), QStringLiteral("nl"));
    // Its own captions, after the translation, show the units again.
    QCOMPARE(m_ui->categoryButton->text(), QStringLiteral("Lengte"));
    // Abbreviations are not translated, so the unit button still reads "m".
    QCOMPARE(m_ui->inputUnitButton->text(), QStringLiteral("m"));
    QCOMPARE(m_ui->inputUnitButton->toolTip(), QStringLiteral("Invoereenheid kiezen"));
    QCOMPARE(m_ui->categoryLabel->text(), QStringLiteral("Categorie"));
    // The dialog itself; its list keeps its entries.
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Voorkeuren"));
    QCOMPARE(dialogChild<QLabel>("Label13")->text(), QStringLiteral("Taal"));
    // Rebuilding the captions keeps the three entries and the Dutch selection.
    QCOMPARE(languageList()->currentText(), QStringLiteral("Nederlands (nl.lng)"));
    QCOMPARE(languageList()->count(), 3);
}

void TestPreferences::eachWindowFollowsALanguageChangedAnywhere()
{
    // A dialog of its own, over no window, and a change of the settings
    // that no dialog made: each window shows the new language by itself.
    m_dialog = std::make_unique<PreferencesDialog>(m_settings, m_context.shippedDataFolder);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    // The settings change directly, with no list involved, so only the windows' own reaction to
    // the change can update them.
    m_settings.setLanguage({UiLanguage::External, QStringLiteral("nl.lng")});

    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Voorkeuren"));
    QCOMPARE(dialogChild<QLabel>("Label13")->text(), QStringLiteral("Taal"));
    QCOMPARE(m_ui->fileMenu->title(), QStringLiteral("&Bestand"));
    QCOMPARE(captions(m_ui->categoryMenu), (QStringList{"Lengte", "Massa"}));
    QCOMPARE(m_ui->statusPanels[0]->text(), QStringLiteral("2 Categorieën"));
}

void TestPreferences::aLanguageNameWithParenthesesPutsItsOwnFileInForce()
{
    // The language's own name holds parentheses, so the entry's text has two parenthesised parts.
    writeLanguageFile(QStringLiteral("ch.lng"),
                      "[Customizer]\r\n1=Deutsch (Schweiz)\r\n6=de\r\n1000=&Datei (CH)\r\n");
    openDialog();
    chooseLanguage(QStringLiteral("Deutsch (Schweiz) (ch.lng)"));
    // The stored choice is still the file itself, ch.lng.
    QCOMPARE(m_settings.language(), (LanguageChoice{UiLanguage::External, "ch.lng"}));
    QCOMPARE(m_ui->fileMenu->title(), QStringLiteral("&Datei (CH)"));
    // Its key 6 is de, so the catalogue takes the German name Länge from the test units.
    QCOMPARE(m_ui->categoryButton->text(), QStringLiteral("Länge"));
}

void TestPreferences::backToEnglishTheWindowStoresEnglishWithoutAFile()
{
    // A portable run, so that the stored settings land in quorvix.ini.
    m_context.mode.mobile = true;
    // With portable mode on, settingsFile() points into the temporary folder, which goes away with
    // the test.
    m_context.dataFolder = m_folder->path() + QLatin1Char('/');
    openDialog();
    chooseLanguage(QStringLiteral("Nederlands (nl.lng)"));
    QCOMPARE(m_ui->fileMenu->title(), QStringLiteral("&Bestand"));
    // Back to a built-in language: the stored file name must be cleared, not kept from the Dutch
    // choice.
    chooseLanguage(QStringLiteral("english"));
    QCOMPARE(m_settings.language(), (LanguageChoice{UiLanguage::English, QString()}));
    QCOMPARE(m_ui->fileMenu->title(), QStringLiteral("&File"));
    QCOMPARE(captions(m_ui->categoryMenu), (QStringList{"Length", "Mass"}));
    QCOMPARE(m_ui->statusPanels[0]->text(), QStringLiteral("2 Categories"));
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Preferences"));

    m_dialog->accept();
    // Closing the window writes the settings. close() returns true when the window accepted the
    // close.
    QVERIFY(m_window->close());
    const TProfileFile stored(m_context.settingsFile());
    QCOMPARE(stored.Value("Settings", "Language"), std::optional<QByteArray>("english"));
    // The key is present with an empty value, not missing: Value gives an empty array, not
    // nullopt.
    QCOMPARE(stored.Value("Settings", "LanguageFile"), std::optional<QByteArray>(""));
    QCOMPARE(stored.Value("Settings", "Color"),
             std::optional<QByteArray>(colorToText(defaultBackgroundColor()).toLatin1()));
}

void TestPreferences::uncheckingDefaultBackgroundOpensTheColourDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestPreferences::uncheckingDefaultBackgroundOpensTheColourDialog()
{
    QFETCH(bool, accept);

    openDialog();
    auto *box = dialogChild<QCheckBox>("CheckBox1");
    auto *button = dialogChild<ColorButton>("ColorButton1");
    QVERIFY(box->isChecked());
    // Counts backgroundColorChanged signals, so a cancel can be shown to emit none.
    QSignalSpy colours(&m_settings, &AppSettings::backgroundColorChanged);
    QColor preselected;
    // Unchecking runs the colour dialog modally inside mouseClick(). The answer reads the colour
    // preselected, sets blue in both rows, and then accepts or rejects.
    ModalAnswer answer([&](QWidget *modal) {
        auto *dialog = qobject_cast<QColorDialog *>(modal);
        QVERIFY(dialog);
        preselected = dialog->currentColor();
        // Blue is set in the cancelled row too, so a cancel has to throw away a colour that was
        // really picked.
        dialog->setCurrentColor(QColor(0, 0, 255));
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    QTest::mouseClick(box, Qt::LeftButton);

    QVERIFY(answer.answered());
    QCOMPARE(preselected, toQColor(defaultBackgroundColor()));
    // The box stays unchecked even when the colour dialog is cancelled.
    QVERIFY(!box->isChecked());
    // Accepted gives blue; cancelled keeps the default, and no signal is sent.
    const quint32 expected = accept ? rgbColor(0, 0, 255) : defaultBackgroundColor();
    QCOMPARE(m_settings.backgroundColor(), expected);
    QCOMPARE(colours.count(), accept ? 1 : 0);
    QCOMPARE(button->fillGradientColor(), expected);
}

void TestPreferences::checkingDefaultBackgroundSetsTheButtonFaceAtOnce()
{
    m_settings.setBackgroundColor(rgbColor(0, 0, 255));
    openDialog();
    auto *box = dialogChild<QCheckBox>("CheckBox1");
    QVERIFY(!box->isChecked());
    QCOMPARE(dialogChild<ColorButton>("ColorButton1")->fillGradientColor(), rgbColor(0, 0, 255));
    // Installed after the dialog opened, so only dialogs caused by the click are counted.
    const ColorDialogCounter colorDialogs;
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QCOMPARE(m_settings.backgroundColor(), defaultBackgroundColor());
    QCOMPARE(dialogChild<ColorButton>("ColorButton1")->fillGradientColor(),
             defaultBackgroundColor());
    // Checking the box resets to the default at once, without asking for a colour.
    QCOMPARE(colorDialogs.shown, 0);
}

void TestPreferences::aChosenColourUnchecksDefaultBackgroundWithoutRunningItsHandler()
{
    openDialog();
    auto *box = dialogChild<QCheckBox>("CheckBox1");
    QVERIFY(box->isChecked());
    const ColorDialogCounter colorDialogs;
    ModalAnswer answer([](QWidget *modal) {
        auto *dialog = qobject_cast<QColorDialog *>(modal);
        QVERIFY(dialog);
        dialog->setCurrentColor(QColor(255, 0, 0));
        dialog->accept();
    });
    // Choosing red through the button unchecks the box from code. If that ran the box's handler, a
    // second colour dialog would open and be counted.
    QTest::mouseClick(dialogChild<ColorButton>("ColorButton1"), Qt::LeftButton);
    QVERIFY(answer.answered());
    QCOMPARE(m_settings.backgroundColor(), rgbColor(255, 0, 0));
    QVERIFY(!box->isChecked());
    // Unchecking from code ran no handler: no second colour dialog.
    QCOMPARE(colorDialogs.shown, 1);
}

int main(int argc, char **argv)
{
    // QTest widget functions need a QApplication, made before the test object runs.
    QApplication app(argc, argv);
    TestPreferences test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preferences.moc"
