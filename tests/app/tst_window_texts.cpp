// The texts of every window in every shipped language, on the real
// widgets: no caption, title or hint shows the marker of an unknown string
// ID ("<10102>"), no hint is a box of blanks, and a language file's
// malformed text still shows (with replacement characters), so that no
// menu vanishes.
#include "RatesDialogSupport.h"
#include "app/AppController.h"
#include "app/ChooseUnitDialog.h"
#include "app/MainWindow.h"
#include "app/PreferencesDialog.h"
#include "controls/DialogFont.h"
#include "favourites/ManageFavouritesDialog.h"
#include "language/Translate.h"
#include "tst_mainwindow_support.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace quorvix;

namespace {

// What is wrong with one text a window shows, empty when nothing.
QString faultOf(const QString &what, const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("<\\d+>"));
    if (marker.match(text).hasMatch())
        return what + QStringLiteral(" shows a marker: ") + text;
    if (!text.isEmpty() && text.trimmed().isEmpty())
        return what + QStringLiteral(" is a box of blanks");
    return QString();
}

// The faults of the texts of a window, its menus and actions included.
QStringList textFaults(const QWidget *window)
{
    QStringList faults;
    const auto check = [&faults](const QObject *object, const char *kind, const QString &text) {
        const QString fault =
            faultOf(object->objectName() + QLatin1Char(' ') + QLatin1String(kind), text);
        if (!fault.isEmpty())
            faults.append(fault);
    };
    check(window, "title", window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        check(widget, "hint", widget->toolTip());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            check(widget, "text", label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            check(widget, "text", button->text());
        if (const auto *menu = qobject_cast<const QMenu *>(widget))
            check(widget, "title", menu->title());
    }
    for (const QAction *action : window->findChildren<QAction *>()) {
        check(action, "text", action->text());
        check(action, "hint", action->toolTip());
    }
    return faults;
}

} // namespace

class TestWindowTexts : public QObject, protected DialogFixture
{
    Q_OBJECT

private slots:
    void init() { setUpDialog(); }
    void cleanup();

    void noWindowShowsAMarkerOrABlankHint_data();
    void noWindowShowsAMarkerOrABlankHint();
    void aMalformedTextStillShowsAndItsMenuStays();
    void theFavouritesDialogHintsAreTranslated();

private:
    // The main window and its dialogs over the shipped catalogue, each
    // shown once in the language in force; the faults of each.
    QStringList faultsOfEveryWindow();

    AppSettings m_settings;
    FavouriteList m_favourites;
};

void TestWindowTexts::cleanup()
{
    m_favourites.clear();
    tearDownDialog();
}

QStringList TestWindowTexts::faultsOfEveryWindow()
{
    QStringList faults;
    AppContext context = normalContext();
    context.shippedDataFolder = QStringLiteral(QUORVIX_BIN_DIR "/");
    const auto window = createApplicationWindow(*m_catalogue, context, m_settings, m_favourites);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return {u"the main window never showed"_qs};
    faults += textFaults(window.get());

    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::make_unique<UpdateRatesDialog>(*m_catalogue, context, DialogFont()));
    dialogs.push_back(std::make_unique<ManageFavouritesDialog>(m_favourites, DialogFont()));
    dialogs.push_back(
        std::make_unique<PreferencesDialog>(m_settings, context.shippedDataFolder, window.get()));
    auto choose = std::make_unique<ChooseUnitDialog>();
    choose->addUnit(unitById(*m_catalogue, u"length"_qs, u"m"_qs));
    dialogs.push_back(std::move(choose));
    for (const auto &dialog : dialogs) {
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            faults.append(dialog->objectName() + QStringLiteral(" never showed"));
        faults += textFaults(dialog.get());
        dialog->hide();
    }
    return faults;
}

void TestWindowTexts::noWindowShowsAMarkerOrABlankHint_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("deutsch") << u"deutsch"_qs;
    QTest::newRow("english") << u"english"_qs;
    for (const QString &file : shippedLanguageFiles())
        QTest::newRow(qPrintable(file)) << file;
    // A language file that holds only its name: everything else comes from
    // the English table.
    QTest::newRow("a file with its name only") << u"name-only"_qs;
}

void TestWindowTexts::noWindowShowsAMarkerOrABlankHint()
{
    QFETCH(QString, language);
    if (language == QLatin1String("name-only")) {
        const QString path = m_folders->filePath(QStringLiteral("nl.lng"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Customizer]\r\n1=Nederlands\r\n6=nl\r\n");
        file.close();
        putLanguageInForce(UiLanguage::External, path);
    } else {
        putInForce(language);
    }
    m_favourites.append(unitById(*m_catalogue, u"length"_qs, u"m"_qs),
                        unitById(*m_catalogue, u"length"_qs, u"ft"_qs));
    QCOMPARE(faultsOfEveryWindow(), QStringList());
}

void TestWindowTexts::aMalformedTextStillShowsAndItsMenuStays()
{
    // "&Fichier" and "&Quitter" cut inside their second letter's bytes.
    const QString path = m_folders->filePath(QStringLiteral("broken.lng"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Customizer]\r\n1=Fran\xc3\xa7\x61is\r\n6=fr\r\n1000=&F\xc3ichier\r\n"
               "1099=&Qu\xc3itter\r\n");
    file.close();
    putLanguageInForce(UiLanguage::External, path);
    // The window keeps a reference to its context: it lives as long.
    const AppContext context = normalContext();
    const auto window = createApplicationWindow(*m_catalogue, context, m_settings, m_favourites);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    WindowWidgets ui(window.get());
    QVERIFY(ui.complete());

    const QString replacement(QChar::ReplacementCharacter);
    QCOMPARE(ui.fileMenu->title(), u"&F"_qs + replacement + u"ichier"_qs);
    QCOMPARE(ui.exitItem->text(), u"&Qu"_qs + replacement + u"itter"_qs);
    // The menu is on the menu bar, first, with its items.
    const QList<QAction *> bar = window->menuBar()->actions();
    QVERIFY(!bar.isEmpty());
    QCOMPARE(bar.first(), ui.fileMenu->menuAction());
    QVERIFY(bar.first()->isVisible());
    QVERIFY(window->menuBar()->actionGeometry(bar.first()).width() > 0);
    QVERIFY(ui.fileMenu->actions().contains(ui.exitItem));
}

void TestWindowTexts::theFavouritesDialogHintsAreTranslated()
{
    // No picture button keeps an English hint of its design in German.
    putLanguageInForce(UiLanguage::German);
    ManageFavouritesDialog dialog(m_favourites, DialogFont());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char *name : {"MoveUp", "Delete", "MoveDown"}) {
        const auto *button = dialog.findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QVERIFY2(tagOf(button) > 0, name);
        // The hints of the three IDs are empty in German ("-").
        QCOMPARE(button->toolTip(), QString());
    }
    QCOMPARE(tagOf(dialog.findChild<QAbstractButton *>(u"MoveDown"_qs)), 3102);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestWindowTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_texts.moc"
