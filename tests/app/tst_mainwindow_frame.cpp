// The main window's frame on the real widgets: the status bar, the dialog
// font, the Help menu's homepage, the hidden Save As, and closing with its
// settings.
#include "app/AppController.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "engine/Catalogue.h"
#include "language/Language.h"
#include "tst_mainwindow_support.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace quorvix;

// WindowFixture supplies the catalogue, context, settings, favourites, window and widget lookup;
// init builds a window before every test and cleanup destroys it, so each test starts with a newly
// opened window.
class TestMainWindowFrame : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theStatusBarShowsCountsAndLanguage();
    void theStatusBarShowsTheStorageMode_data();
    void theStatusBarShowsTheStorageMode();
    void eachStatusPanelShowsItsTextWhole_data();
    void eachStatusPanelShowsItsTextWhole();
    void exitSavesTheSettingsAndCloses();
    void theWindowTakesTheApplicationFontAsDialogFont();
    void homepageOpensTheConfiguredPage();
    void aFailedSaveAsksWhatToDo_data();
    void aFailedSaveAsksWhatToDo();
    void theBoxOfAFailedSaveSpeaksTheLanguageInForce();
    void saveAsWritesTheCatalogueIntoTheChosenFile();
    void saveAsWritesNothingWhenCancelled();
    void aFailedSaveAsShowsTheErrorBox();
};

void TestMainWindowFrame::initTestCase()
{
    // Set once here; tests that switch language put English back themselves.
    putLanguageInForce(UiLanguage::English);
}

void TestMainWindowFrame::init()
{
    setUpWindow();
}

void TestMainWindowFrame::cleanup()
{
    tearDownWindow();
}

void TestMainWindowFrame::theStatusBarShowsCountsAndLanguage()
{
    // The panels are, in order, the category count, the unit count, the language code and the
    // storage mode; the mode panel is empty in normal mode.
    QCOMPARE(m_ui->statusPanels[0]->text(), QStringLiteral("6 Categories"));
    QCOMPARE(m_ui->statusPanels[1]->text(),
             QStringLiteral("%1 Units").arg(m_catalogue->unitCount()));
    QCOMPARE(m_ui->statusPanels[2]->text(), QStringLiteral("en"));
    QCOMPARE(m_ui->statusPanels[3]->text(), QString());
}

// Each row sets the three storage flags and the text expected in the last panel; the last row
// shows that with both mobile and CD set, the panel reads mobile.
void TestMainWindowFrame::theStatusBarShowsTheStorageMode_data()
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

void TestMainWindowFrame::theStatusBarShowsTheStorageMode()
{
    QFETCH(bool, mobile);
    QFETCH(bool, u3);
    QFETCH(bool, cd);
    QFETCH(QString, panel);

    m_context.mode = {mobile, u3, cd};
    // updateDisplay refreshes the panels from the context, and the text is read at once.
    m_window->updateDisplay();
    const QString shown = m_ui->statusPanels[3]->text();
    // The mode is reset before the comparison: a failing QCOMPARE returns at once, and the context
    // belongs to the test object, which outlives this window.
    m_context.mode = {};
    QCOMPARE(shown, panel);
}

// The rows pair the longest storage text, mobile U3, with the German texts, whose unit label is
// longer than the English one.
void TestMainWindowFrame::eachStatusPanelShowsItsTextWhole_data()
{
    QTest::addColumn<bool>("u3");
    QTest::addColumn<bool>("german");
    QTest::newRow("U3, English") << true << false;
    QTest::newRow("normal, German") << false << true;
    QTest::newRow("U3, German") << true << true;
}

void TestMainWindowFrame::eachStatusPanelShowsItsTextWhole()
{
    QFETCH(bool, u3);
    QFETCH(bool, german);
    // The shipped catalogue, of some hundred units.
    tearDownWindow();
    // The fixture's window is torn down first, so a new one can be built on the shipped catalogue
    // files; a null value from loadFromFile is the success case.
    m_catalogue = std::make_unique<Catalogue>();
    QVERIFY(m_catalogue->loadFromFile(QStringLiteral(QUORVIX_BIN_DIR "/units.xml")).isNull());
    QVERIFY(m_catalogue->loadFromFile(QStringLiteral(QUORVIX_BIN_DIR "/currencies.xml")).isNull());
    QVERIFY(m_catalogue->unitCount() >= 100);
    putLanguageInForce(german ? UiLanguage::German : UiLanguage::English);
    // The catalogue takes the language in force, so its names match the window's texts.
    m_catalogue->setLanguage(catalogueLanguage());
    m_context.mode = {false, u3, false};
    m_window = createApplicationWindow(*m_catalogue, m_context, m_settings, m_favourites);
    m_ui = std::make_unique<WindowWidgets>(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Mode and language go back to their defaults right after the window is built, so a failing
    // check below cannot leave them set for later tests.
    m_context.mode = {};
    putLanguageInForce(UiLanguage::English);

    if (u3)
        QCOMPARE(m_ui->statusPanels[3]->text(), QStringLiteral("mobile U3"));
    if (german)
        QCOMPARE(m_ui->statusPanels[1]->text(),
                 QStringLiteral("%1 Einheiten").arg(m_catalogue->unitCount()));
    for (QLabel *panel : m_ui->statusPanels) {
        const QString text = panel->text();
        // Room for the text and a gap after it, inside the status bar.
        const int textWidth = panel->fontMetrics().horizontalAdvance(text);
        // Strictly less than the contents width leaves at least one pixel of gap after the text.
        QVERIFY2(textWidth < panel->contentsRect().width(), qPrintable(text));
        QVERIFY2(m_ui->statusBar->rect().contains(panel->geometry()), qPrintable(text));
        // Nothing of the text reaches the panel's right edge: its last
        // columns are one colour.
        const QImage image = panel->grab().toImage();
        for (int x = image.width() - 2; x < image.width(); ++x) {
            for (int y = 1; y < image.height(); ++y)
                QVERIFY2(image.pixel(x, y) == image.pixel(x, 0), qPrintable(text));
        }
    }
}

// The organisation's folder under the generic config location; the settings file lives inside it,
// and the error text checked later names that file.
static QString settingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Halvek");
}

void TestMainWindowFrame::exitSavesTheSettingsAndCloses()
{
    // Removing it first means the values read afterwards were written by this exit.
    QDir(settingsFolder()).removeRecursively();
    // Closing is not leaving the field: no unit choice, no category switch.
    type(m_ui->input, "5 min");
    m_ui->exitItem->trigger();
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_ui->input->text(), QStringLiteral("5 min"));
    QCOMPARE(m_ui->categoryButton->text(), QStringLiteral("Length"));
    // Opened with the organisation and application names the window saves under, in the native
    // format and user scope; only the colour value's length is checked.
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "Halvek", "Quorvix");
    QCOMPARE(stored.value("Language").toString(), QStringLiteral("english"));
    QCOMPARE(stored.value("Color").toString().size(), 7);
}

void TestMainWindowFrame::theWindowTakesTheApplicationFontAsDialogFont()
{
    // The font is set only while the window is constructed and restored right after, so the
    // comparisons show what the window took at construction.
    const QFont saved = QApplication::font();
    QFont system(QStringLiteral("DejaVu Sans"));
    system.setPixelSize(12);
    QApplication::setFont(system);
    MainWindow window(*m_catalogue, m_context, m_settings);
    QApplication::setFont(saved);
    const WindowWidgets ui(&window);

    QCOMPARE(window.dialogFont().name(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(window.dialogFont().height(), -12);
    QCOMPARE(window.font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(window.font().pixelSize(), 12);
    QCOMPARE(ui.input->font().pixelSize(), 12);
    // The date label keeps its blue underline.
    QCOMPARE(ui.rateDate->font().pixelSize(), 12);
    QVERIFY(ui.rateDate->font().underline());
    QCOMPARE(ui.rateDate->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

void TestMainWindowFrame::homepageOpensTheConfiguredPage()
{
    PageCatcher catcher;
    const QString scheme = QUrl(QStringLiteral(QUORVIX_HOMEPAGE_URL)).scheme();
    // Every QDesktopServices::openUrl call for this scheme now goes to the catcher's open slot
    // instead of the desktop; the handler is unset before the comparison, so a failure cannot
    // leave it in place.
    QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    m_ui->homepageItem->trigger();
    QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(catcher.pages, QList<QUrl>{QUrl(QStringLiteral(QUORVIX_HOMEPAGE_URL))});
}

// The box a failed save on closing shows, once it is up.
static QMessageBox *saveFailedBox(QWidget *window)
{
    // Returns the box only while it is visible, so QTRY_VERIFY waits until it has been shown, not
    // merely created.
    auto *box = window->findChild<QMessageBox *>(QStringLiteral("SaveFailedMessage"));
    return box && box->isVisible() ? box : nullptr;
}

// A retry closes and saves only if the blocking file is removed first; a retry that still fails
// leaves the window open and asks again.
void TestMainWindowFrame::aFailedSaveAsksWhatToDo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("mended");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");

    QTest::newRow("cancel") << "Cancel" << false << false << false;
    QTest::newRow("close without saving") << "CloseWithoutSaving" << false << true << false;
    QTest::newRow("retry once the store is mended") << "Retry" << true << true << true;
    QTest::newRow("retry while it still fails") << "Retry" << false << false << false;
}

void TestMainWindowFrame::aFailedSaveAsksWhatToDo()
{
    QFETCH(QString, button);
    QFETCH(bool, mended);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    // A file where the settings folder should be makes every write fail.
    QDir(settingsFolder()).removeRecursively();
    // An empty plain file at the settings folder's path makes creating the folder, and so every
    // write into it, fail.
    QFile blocker(settingsFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // File > Exit: the window stays open and the box asks, without holding
    // up the code that asked for the close.
    m_ui->exitItem->trigger();
    QTRY_VERIFY(saveFailedBox(m_window.get()));
    // A QPointer turns null when the box is deleted, which is how QTRY_VERIFY(!box) below knows
    // the box is gone.
    const QPointer<QMessageBox> box = saveFailedBox(m_window.get());
    QVERIFY(m_window->isVisible());
    // The box names the settings file and the reason in plain words.
    QCOMPARE(box->text(), QStringLiteral("Cannot write the settings file %1/Quorvix.conf: A part "
                                         "of its path is a file, not a folder")
                              .arg(settingsFolder()));
    QStringList captions;
    // The buttons are found by object name, so their captions are checked whatever their order in
    // the box.
    for (const char *name : {"Retry", "CloseWithoutSaving", "Cancel"})
        captions << box->findChild<QPushButton *>(QLatin1String(name))->text();
    QCOMPARE(captions, (QStringList{"&Retry", "Close &without saving", "&Cancel"}));

    // Removing the blocker before the click lets the retried save create the folder and the file.
    if (mended)
        QVERIFY(blocker.remove());
    box->findChild<QPushButton *>(button)->click();
    // The box goes once answered.
    QTRY_VERIFY(!box);
    QCOMPARE(m_window->isVisible(), !closes);
    QCOMPARE(QFileInfo(settingsFolder() + QStringLiteral("/Quorvix.conf")).isFile(), saved);
    // Retrying what still fails asks again.
    QCOMPARE(saveFailedBox(m_window.get()) != nullptr, button == QLatin1String("Retry") && !mended);
    if (QMessageBox *again = saveFailedBox(m_window.get()))
        again->findChild<QPushButton *>(QStringLiteral("Cancel"))->click();
    // Removes the blocking file in the rows that left it in place; where it is already gone the
    // call just returns false.
    QFile::remove(settingsFolder());
}

void TestMainWindowFrame::theBoxOfAFailedSaveSpeaksTheLanguageInForce()
{
    QDir(settingsFolder()).removeRecursively();
    QFile blocker(settingsFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The box takes the language in force when close() is called; close() returns false because
    // the failed save keeps the window open, and the box is already there when it returns.
    putLanguageInForce(UiLanguage::German);
    QVERIFY(!m_window->close());
    QMessageBox *box = saveFailedBox(m_window.get());
    // English goes back before any check, so a failure cannot leave German in force for later
    // tests.
    putLanguageInForce(UiLanguage::English);
    QVERIFY(box);
    QStringList captions;
    for (const char *name : {"Retry", "CloseWithoutSaving", "Cancel"})
        captions << box->findChild<QPushButton *>(QLatin1String(name))->text();
    QCOMPARE(captions,
             (QStringList{"&Wiederholen", QStringLiteral("&Ohne Speichern schließen"), "Abbruch"}));
    box->findChild<QPushButton *>(QStringLiteral("Cancel"))->click();
    QVERIFY(m_window->isVisible());
    QVERIFY(blocker.remove());
}

// Answers the save dialog with a file name, after checking what it offers.
static void chooseFile(QWidget *modal, const QString &fileName)
{
    // A failing QVERIFY or QCOMPARE here returns only from this helper; callers read
    // QTest::currentTestFailed to learn whether every check passed.
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), QStringLiteral("SaveDialog1"));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog->nameFilters(), QStringList{"XML Unit Definition File (*.xml)"});
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("xml"));
    dialog->selectFile(fileName);
    static_cast<QDialog *>(dialog)->accept(); // as its Save button does
}

void TestMainWindowFrame::saveAsWritesTheCatalogueIntoTheChosenFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    bool checked = false;
    // ModalAnswer runs the lambda on the modal dialog once it opens, and answered() reports that
    // it did; checked records whether all of chooseFile's checks passed, since a failure inside
    // the lambda cannot end the test.
    ModalAnswer answer([&](QWidget *modal) {
        chooseFile(modal, folder.filePath("saved"));
        checked = !QTest::currentTestFailed();
    });
    m_window->findChild<QAction *>("SaveAs1")->trigger();
    QVERIFY(answer.answered());
    QVERIFY(checked);

    // The default extension was added; the file holds the whole catalogue.
    const QString saved = folder.filePath("saved.xml");
    QVERIFY(QFile::exists(saved));
    QBuffer written;
    QVERIFY(written.open(QIODevice::WriteOnly));
    // The expected bytes are what saveToStream writes for the same catalogue; rereading the file
    // must then give the same category and unit counts.
    m_catalogue->saveToStream(written);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written.data());
    Catalogue reread;
    reread.loadFromFile(saved);
    QCOMPARE(reread.count(), m_catalogue->count());
    QCOMPARE(reread.unitCount(), m_catalogue->unitCount());
}

void TestMainWindowFrame::saveAsWritesNothingWhenCancelled()
{
    QTemporaryDir folder;
    ModalAnswer answer([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        // A file name is selected and the dialog still rejected, so nothing may be written
        // although a name was chosen.
        dialog->selectFile(folder.filePath("unwanted.xml"));
        dialog->reject();
    });
    m_window->findChild<QAction *>("SaveAs1")->trigger();
    QVERIFY(answer.answered());
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(m_window->isVisible());
}

void TestMainWindowFrame::aFailedSaveAsShowsTheErrorBox()
{
    // Not even the superuser creates files in /proc.
    const QString impossible = QStringLiteral("/proc/saved.xml");
    std::unique_ptr<ModalAnswer> box;
    // The error box's answer is created inside the file dialog's answer, before chooseFile
    // accepts, so it is already waiting when the failing save opens the error box, which it then
    // rejects.
    ModalAnswer answer([&](QWidget *modal) {
        // The error box follows the file dialog.
        box = std::make_unique<ModalAnswer>(
            [](QWidget *error) { qobject_cast<QDialog *>(error)->reject(); });
        chooseFile(modal, impossible);
    });
    m_window->findChild<QAction *>("SaveAs1")->trigger();
    QVERIFY(answer.answered());
    QVERIFY(box && box->answered());
    // The message shows the box's text on failure; the text must name the path that could not be
    // written.
    QVERIFY2(box->text().contains(impossible), qPrintable(box->text()));
    QVERIFY(!QFile::exists(impossible));
    QVERIFY(m_window->isVisible());
}

int main(int argc, char **argv)
{
    // Widgets need a QApplication; qExec runs the private slots with init and cleanup around each
    // test and returns the number of failures.
    QApplication app(argc, argv);
    TestMainWindowFrame test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_frame.moc"
