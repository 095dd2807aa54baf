// Qt's own dialogs in the language in force, from the translations the
// system installs (Debian: qt6-translations-l10n, in Qt's translations
// folder): the buttons of a message box, the colour dialog that the
// preferences open, the file dialog of Save As; a language chosen at run
// time switches them too. Reference texts: the Debian package
// qt6-translations-l10n 6.4.2, qtbase_de.qm, qtbase_fr.qm, qtbase_es.qm.
#include "app/MainWindow.h"
#include "app/PreferencesDialog.h"
#include "app/QtTranslation.h"
#include "app/SaveCatalogue.h"
#include "app/Settings.h"
#include "controls/ColorButton.h"
#include "language/Language.h"
#include "tst_mainwindow_support.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvix;

namespace {

// The text of a standard button, as a message box shows it.
QString cancelCaption()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

// The texts of the buttons of a dialog's button box.
QStringList buttonTexts(const QWidget *dialog)
{
    QStringList texts;
    const auto *box = dialog->findChild<QDialogButtonBox *>();
    if (box) {
        for (const QAbstractButton *button : box->buttons())
            texts.append(button->text());
    }
    texts.sort();
    return texts;
}

} // namespace

class TestQtTranslation : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theTranslationsAreInstalled();
    void qtTextsFollowTheLanguageCode_data();
    void qtTextsFollowTheLanguageCode();
    void theColourDialogFollowsALanguageChosenAtRunTime();
    void theFileDialogSpeaksTheLanguageInForce();

private:
    void chooseLanguage(QComboBox *list, const QString &displayText);
    // The texts of the colour dialog that the preferences' colour button
    // opens (its title, then its buttons).
    QStringList colourDialogTexts(PreferencesDialog &dialog);

    QMetaObject::Connection m_following;
    std::unique_ptr<QtTranslation> m_qtTexts;
};

void TestQtTranslation::initTestCase()
{
    putLanguageInForce(UiLanguage::English);
}

void TestQtTranslation::init()
{
    m_settings.setLanguage({UiLanguage::English, QString()});
    m_context = AppContext();
    m_context.shippedDataFolder = QStringLiteral(QUORVIX_BIN_DIR "/");
    setUpWindow();
    // As the start does: the language first, then Qt's texts after it.
    m_following = followLanguage(m_context, m_settings, *m_catalogue);
    m_qtTexts = std::make_unique<QtTranslation>();
    m_qtTexts->follow(m_settings, *m_catalogue);
}

void TestQtTranslation::cleanup()
{
    m_qtTexts.reset();
    QObject::disconnect(m_following);
    tearDownWindow();
    putLanguageInForce(UiLanguage::English);
}

void TestQtTranslation::theTranslationsAreInstalled()
{
    // The package scripts/deps.sh installs; without it every test here
    // would see English only.
    const QString folder = QtTranslation::defaultFolder();
    QCOMPARE(folder, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const char *name : {"qtbase_de.qm", "qtbase_fr.qm", "qtbase_es.qm"})
        QVERIFY2(QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(name)), name);
}

void TestQtTranslation::qtTextsFollowTheLanguageCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de") << u"de"_qs << true << u"Abbrechen"_qs;
    QTest::newRow("fr") << u"fr"_qs << true << u"Annuler"_qs;
    QTest::newRow("es") << u"es"_qs << true << u"Cancelar"_qs;
    QTest::newRow("de_AT, from de") << u"de_AT"_qs << true << u"Abbrechen"_qs;
    QTest::newRow("en") << u"en"_qs << false << u"Cancel"_qs;
    QTest::newRow("a code Qt has none for") << u"xx"_qs << false << u"Cancel"_qs;
    QTest::newRow("not a code") << u"../de"_qs << false << u"Cancel"_qs;
    QTest::newRow("empty") << QString() << false << u"Cancel"_qs;
}

void TestQtTranslation::qtTextsFollowTheLanguageCode()
{
    QFETCH(QString, code);
    QFETCH(bool, loaded);
    QFETCH(QString, cancel);
    QtTranslation translation;
    // Whatever was in force before gives way.
    QVERIFY(translation.apply(u"fr"_qs));
    QCOMPARE(translation.apply(code), loaded);
    QCOMPARE(cancelCaption(), cancel);
}

void TestQtTranslation::chooseLanguage(QComboBox *list, const QString &displayText)
{
    const int index = list->findText(displayText);
    QVERIFY2(index >= 0, qPrintable(displayText));
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
}

QStringList TestQtTranslation::colourDialogTexts(PreferencesDialog &dialog)
{
    QStringList texts;
    ModalAnswer answer([&texts](QWidget *modal) {
        auto *colours = qobject_cast<QColorDialog *>(modal);
        if (colours) {
            texts = QStringList{colours->windowTitle()} + buttonTexts(colours);
            colours->reject();
        }
    });
    auto *button = dialog.findChild<ColorButton *>(u"ColorButton1"_qs);
    QTest::mouseClick(button, Qt::LeftButton);
    return texts;
}

void TestQtTranslation::theColourDialogFollowsALanguageChosenAtRunTime()
{
    PreferencesDialog dialog(m_settings, m_context.shippedDataFolder, m_window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *list = dialog.findChild<QComboBox *>(u"LangList"_qs);
    const QStringList english{u"Select Color"_qs, u"Cancel"_qs, u"OK"_qs};
    QCOMPARE(colourDialogTexts(dialog), english);

    chooseLanguage(list, u"deutsch"_qs);
    QCOMPARE(colourDialogTexts(dialog),
             (QStringList{u"Farbauswahl"_qs, u"Abbrechen"_qs, u"OK"_qs}));
    chooseLanguage(list, QString::fromUtf8("Français (fr.lng)"));
    QCOMPARE(colourDialogTexts(dialog),
             (QStringList{QString::fromUtf8("Sélectionner une couleur"), u"Annuler"_qs, u"OK"_qs}));
    chooseLanguage(list, u"english"_qs);
    QCOMPARE(colourDialogTexts(dialog), english);
}

void TestQtTranslation::theFileDialogSpeaksTheLanguageInForce()
{
    m_settings.setLanguage({UiLanguage::German, QString()});
    QStringList texts;
    ModalAnswer answer([&texts](QWidget *modal) {
        auto *files = qobject_cast<QFileDialog *>(modal);
        if (files) {
            texts = buttonTexts(files) + QStringList{files->windowTitle()};
            files->reject();
        }
    });
    QCOMPARE(askUnitFileName(m_window.get()), QString());
    QVERIFY(answer.answered());
    QCOMPARE(texts, (QStringList{u"Abbrechen"_qs, u"Speichern"_qs, u"Speichern unter"_qs}));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestQtTranslation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qt_translation.moc"
