// The preferences dialog over a window started from stored settings, on
// the real widgets: a stored language file that is not there is English in
// the list and when stored; the keyboard reaches the colour dialog through
// the colour button.
#include "app/MainWindow.h"
#include "app/PreferencesDialog.h"
#include "app/Settings.h"
#include "controls/ColorButton.h"
#include "language/Language.h"
#include "platform/ProfileFile.h"
#include "tst_mainwindow_support.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvix;

// Unlike TestPreferences, the window comes from setUpWindow() over the fixture's default units,
// and the language link is made after it.
class TestPreferencesStart : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aStoredLanguageThatIsGoneIsEnglishInTheListAndWhenStored_data();
    void aStoredLanguageThatIsGoneIsEnglishInTheListAndWhenStored();
    void spaceOnTheColourButtonOpensTheColourDialogAndEnterCloses();

private:
    void openDialog();
    template <typename T> T *dialogChild(const char *name) const
    {
        return m_dialog->findChild<T *>(QLatin1String(name));
    }
    QComboBox *languageList() const { return dialogChild<QComboBox>("LangList"); }

    std::unique_ptr<QTemporaryDir> m_folder;
    QMetaObject::Connection m_following;
    std::unique_ptr<PreferencesDialog> m_dialog;
};

void TestPreferencesStart::init()
{
    putLanguageInForce(UiLanguage::English);
    m_settings.setLanguage({UiLanguage::English, QString()});
    m_folder = std::make_unique<QTemporaryDir>();
    // A Dutch language file in the folder of the language files.
    QFile dutch(m_folder->filePath(QStringLiteral("nl.lng")));
    QVERIFY(dutch.open(QIODevice::WriteOnly));
    // A minimal Dutch file: its name, its code and one caption, enough for the File menu to show
    // that it is in force.
    dutch.write("[Customizer]\r\n1=Nederlands\r\n6=nl\r\n1000=&Bestand\r\n");
    dutch.close();
    m_context = AppContext();
    m_context.shippedDataFolder = m_folder->path() + QLatin1Char('/');
    // Builds the window over windowTestUnits(), as the fixture's default.
    setUpWindow();
    // As at start-up: the application follows the language chosen.
    m_following = followLanguage(m_context, m_settings, *m_catalogue);
}

void TestPreferencesStart::cleanup()
{
    // The dialog, a child of the window, goes before the window.
    m_dialog.reset();
    QObject::disconnect(m_following);
    tearDownWindow();
    putLanguageInForce(UiLanguage::English);
}

void TestPreferencesStart::openDialog()
{
    m_dialog = std::make_unique<PreferencesDialog>(m_settings, m_context.shippedDataFolder,
                                                   m_window.get());
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

void TestPreferencesStart::aStoredLanguageThatIsGoneIsEnglishInTheListAndWhenStored_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QByteArray>("storedCode");
    QTest::addColumn<QByteArray>("storedFile");
    // Every row but the last lists english and stores english with an empty file. "../nl.lng"
    // points outside the folder, so it counts as gone, as a missing file does.
    QTest::newRow("a file no longer there")
        << QByteArray("<extern>") << QByteArray("gone.lng") << u"english"_qs
        << QByteArray("english") << QByteArray();
    QTest::newRow("no file named") << QByteArray("<extern>") << QByteArray() << u"english"_qs
                                   << QByteArray("english") << QByteArray();
    QTest::newRow("an unknown code") << QByteArray("klingon") << QByteArray() << u"english"_qs
                                     << QByteArray("english") << QByteArray();
    QTest::newRow("a file outside the folder")
        << QByteArray("<extern>") << QByteArray("../nl.lng") << u"english"_qs
        << QByteArray("english") << QByteArray();
    QTest::newRow("a file that is there")
        << QByteArray("<extern>") << QByteArray("nl.lng") << u"Nederlands (nl.lng)"_qs
        << QByteArray("<extern>") << QByteArray("nl.lng");
}

void TestPreferencesStart::aStoredLanguageThatIsGoneIsEnglishInTheListAndWhenStored()
{
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, file);
    QFETCH(QString, listed);
    QFETCH(QByteArray, storedCode);
    QFETCH(QByteArray, storedFile);
    // A portable run, whose settings file names the language.
    m_context.mode.mobile = true;
    m_context.dataFolder = m_folder->path() + QLatin1Char('/');
    {
        QFile settings(m_context.settingsFile());
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Settings]\r\nLanguage=" + code + "\r\nLanguageFile=" + file + "\r\n");
    }
    // Reads the stored settings as at start-up; the language link made in init() carries a change
    // into force.
    readStoredSettings(m_context, m_settings);
    const auto catalogue = loadCatalogue(m_context, m_settings);
    // The window was built before these settings were read, so its captions are redone by hand.
    m_window->retranslate();
    // The File menu is Dutch only when nl.lng was found.
    QCOMPARE(m_ui->fileMenu->title(), listed == u"english"_qs ? u"&File"_qs : u"&Bestand"_qs);

    openDialog();
    QCOMPARE(languageList()->currentText(), listed);
    m_dialog->accept();
    // Closing writes the settings, so the values read back are what the window stores.
    QVERIFY(m_window->close());
    const TProfileFile stored(m_context.settingsFile());
    QCOMPARE(stored.Value("Settings", "Language"), std::optional<QByteArray>(storedCode));
    QCOMPARE(stored.Value("Settings", "LanguageFile"), std::optional<QByteArray>(storedFile));
}

void TestPreferencesStart::spaceOnTheColourButtonOpensTheColourDialogAndEnterCloses()
{
    openDialog();
    // Keyboard input needs the dialog to be the active window.
    m_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    // From the check box, Tab reaches the colour button.
    auto *box = dialogChild<QCheckBox>("CheckBox1");
    box->setFocus();
    // Tab follows the focus chain from the check box to the colour button.
    QTest::keyClick(box, Qt::Key_Tab);
    auto *button = dialogChild<ColorButton>("ColorButton1");
    QCOMPARE(QApplication::focusWidget(), button);

    bool colourDialog = false;
    // Rejects whatever modal dialog opens and records whether it was a colour dialog.
    ModalAnswer answer([&colourDialog](QWidget *modal) {
        colourDialog = qobject_cast<QColorDialog *>(modal) != nullptr;
        qobject_cast<QDialog *>(modal)->reject();
    });
    QTest::keyClick(button, Qt::Key_Space);
    QVERIFY(answer.answered());
    QVERIFY(colourDialog);
    // Rejecting the colour dialog leaves the preferences dialog open.
    QVERIFY(m_dialog->isVisible());

    // Enter on the colour button works the default button: the dialog
    // closes.
    m_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    button->setFocus();
    QCOMPARE(QApplication::focusWidget(), button);
    // Return on the colour button works the default button: the dialog closes and is accepted.
    QTest::keyClick(button, Qt::Key_Return);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

int main(int argc, char **argv)
{
    // QTest widget functions need a QApplication, made before the test object runs.
    QApplication app(argc, argv);
    TestPreferencesStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preferences_start.moc"
