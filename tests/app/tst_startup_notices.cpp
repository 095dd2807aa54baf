// The two messages a start can put up over the main window, on the real
// widgets: the notice of unit files that did not read cleanly and the
// warning that the instance runs unregistered. Both speak the language in
// force; the notice leaves the keyboard to the window's input field, and
// the warning keeps the switch name "-stop" whole on one line.
#include "app/AppController.h"
#include "app/InstanceBlockWarning.h"
#include "app/LoadNotice.h"
#include "app/MainWindow.h"
#include "engine/Catalogue.h"
#include "language/Language.h"
#include "tst_mainwindow_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

using namespace quorvix;

Q_DECLARE_METATYPE(UiLanguage)

namespace {

const QList<LoadProblem> OneProblem{
    LoadProblem{QStringLiteral("/data/units.xml"), 9, QStringLiteral("mismatched tag")}};

// Whether "-stop" in the label's text, laid out as the label lays it out at
// a width, lies on one line.
bool switchStaysWhole(const QLabel *label, int width)
{
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    if (label->textFormat() == Qt::RichText)
        document.setHtml(label->text());
    else
        document.setPlainText(label->text());
    document.setTextWidth(width);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const qsizetype stop = text.indexOf(QStringLiteral("stop"));
        const qsizetype hyphen = stop > 0 ? text.lastIndexOf(QLatin1Char('-'), stop) : -1;
        if (hyphen < 0 || stop - hyphen > 2)
            continue;
        const QTextLayout *layout = block.layout();
        return layout->lineForTextPosition(int(hyphen)).lineNumber() ==
               layout->lineForTextPosition(int(stop + 3)).lineNumber();
    }
    return false; // no "-stop" at all
}

} // namespace

class TestStartupNotices : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysTypedRightAfterTheStartGoIntoTheInputField();
    void theNoticeSpeaksTheLanguageInForce_data();
    void theNoticeSpeaksTheLanguageInForce();
    void theWarningSpeaksTheLanguageInForce_data();
    void theWarningSpeaksTheLanguageInForce();
    void theWarningNeverBreaksTheSwitchName_data();
    void theWarningNeverBreaksTheSwitchName();

private:
    // The main window as the start shows it: no focus set by hand.
    void startWindow();
};

void TestStartupNotices::init()
{
    putLanguageInForce(UiLanguage::English);
    m_watchdog = std::make_unique<ModalWatchdog>();
}

void TestStartupNotices::cleanup()
{
    tearDownWindow();
    putLanguageInForce(UiLanguage::English);
}

void TestStartupNotices::startWindow()
{
    m_catalogue = catalogueFrom(windowTestUnits());
    m_window = createApplicationWindow(*m_catalogue, m_context, m_settings, m_favourites);
    m_ui = std::make_unique<WindowWidgets>(m_window.get());
    QVERIFY(m_ui->complete());
}

void TestStartupNotices::keysTypedRightAfterTheStartGoIntoTheInputField()
{
    startWindow();
    // As the start does: the window shown, the notice once the loop runs.
    QPointer<QMessageBox> notice;
    QWidget *window = m_window.get();
    QTimer::singleShot(0, window,
                       [&notice, window] { notice = showLoadNotice(*window, OneProblem); });
    m_window->show();
    QTRY_VERIFY(notice);
    QVERIFY(QTest::qWaitForWindowExposed(notice));
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());

    // The user types at once, wherever the keyboard is.
    QWidget *keyboard = QApplication::focusWidget();
    QCOMPARE(keyboard, m_ui->input);
    QTest::keyClicks(keyboard, QStringLiteral("10 ft"));
    QCOMPARE(m_ui->input->text(), QStringLiteral("10 ft"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("3.048"));
    QVERIFY(notice->isVisible());
    notice->close();
}

void TestStartupNotices::theNoticeSpeaksTheLanguageInForce_data()
{
    // The texts of the string tables and of the shipped language files.
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("intro");
    QTest::addColumn<QString>("outro");
    QTest::newRow("English") << UiLanguage::English << QString()
                             << u"Unit definitions could not be read completely:"_qs
                             << u"The window shows what was read."_qs;
    QTest::newRow("German") << UiLanguage::German << QString()
                            << QString::fromUtf8("Die Maßeinheiten konnten nicht vollständig "
                                                 "gelesen werden:")
                            << u"Das Fenster zeigt, was gelesen wurde."_qs;
    QTest::newRow("French") << UiLanguage::External << u"fr.lng"_qs
                            << QString::fromUtf8("Les définitions d'unités n'ont pas pu être "
                                                 "lues entièrement :")
                            << QString::fromUtf8("La fenêtre montre ce qui a été lu.");
    QTest::newRow("Spanish") << UiLanguage::External << u"es.lng"_qs
                             << u"No se pudieron leer por completo las definiciones de unidades:"_qs
                             << QString::fromUtf8("La ventana muestra lo que se ha leído.");
}

void TestStartupNotices::theNoticeSpeaksTheLanguageInForce()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, file);
    QFETCH(QString, intro);
    QFETCH(QString, outro);
    putLanguageInForce(language,
                       file.isEmpty() ? file : QStringLiteral(QUORVIX_BIN_DIR "/") + file);
    startWindow();
    m_window->show();
    QMessageBox *notice = showLoadNotice(*m_window, OneProblem);
    QVERIFY(notice);
    QCOMPARE(notice->text(), intro + u"\n\n/data/units.xml line 9: mismatched tag\n\n"_qs + outro);
    notice->close();
}

void TestStartupNotices::theWarningSpeaksTheLanguageInForce_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("English") << UiLanguage::English << QString()
                             << u"This instance runs on its own: other instances do not know of "
                                "it, and \"-stop\" cannot close it."_qs;
    QTest::newRow("German") << UiLanguage::German << QString()
                            << QString::fromUtf8("Diese Instanz läuft für sich allein: Andere "
                                                 "Instanzen wissen nichts von ihr, und \"-stop\" "
                                                 "kann sie nicht schließen.");
    QTest::newRow("French") << UiLanguage::External << u"fr.lng"_qs
                            << QString::fromUtf8("Cette instance fonctionne seule : les autres "
                                                 "instances ne la connaissent pas, et « -stop » "
                                                 "ne peut pas la fermer.");
}

void TestStartupNotices::theWarningSpeaksTheLanguageInForce()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, file);
    QFETCH(QString, explanation);
    putLanguageInForce(language,
                       file.isEmpty() ? file : QStringLiteral(QUORVIX_BIN_DIR "/") + file);
    startWindow();
    m_window->show();
    QPointer<QMessageBox> box = showInstanceBlockWarning(*m_window, u"no shared block"_qs);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->objectName(), QStringLiteral("InstanceBlockMessage"));
    // Shown as the text reads; the switch name only joined to its hyphen.
    QString shown = box->text();
    shown.remove(QChar(0x2060));
    QCOMPARE(shown, u"no shared block.\n\n"_qs + explanation);
    box->close();
    QTRY_VERIFY(box.isNull());
}

void TestStartupNotices::theWarningNeverBreaksTheSwitchName_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << UiLanguage::English << QString();
    QTest::newRow("German") << UiLanguage::German << QString();
    QTest::newRow("French") << UiLanguage::External << u"fr.lng"_qs;
    QTest::newRow("Spanish") << UiLanguage::External << u"es.lng"_qs;
}

void TestStartupNotices::theWarningNeverBreaksTheSwitchName()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, file);
    putLanguageInForce(language,
                       file.isEmpty() ? file : QStringLiteral(QUORVIX_BIN_DIR "/") + file);
    startWindow();
    m_window->show();
    QPointer<QMessageBox> box = showInstanceBlockWarning(*m_window, u"no shared block"_qs);
    QTRY_VERIFY(box->isVisible());
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    // At the width it has, and at every width the text could be laid out in.
    QVERIFY(switchStaysWhole(label, label->contentsRect().width()));
    for (int width = 40; width <= 600; ++width)
        QVERIFY2(switchStaysWhole(label, width), qPrintable(QString::number(width)));
    // Nor does the line breaker find a place to break inside it, however
    // narrow the line.
    const QString text = label->text();
    const qsizetype stop = text.indexOf(QStringLiteral("stop"));
    const qsizetype hyphen = text.lastIndexOf(QLatin1Char('-'), stop);
    QVERIFY(hyphen >= 0 && stop - hyphen <= 2);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = hyphen + 1; at < stop + 4; ++at) {
        breaks.setPosition(at);
        QVERIFY2(!breaks.isAtBoundary(), qPrintable(QString::number(at - hyphen)));
    }
    box->close();
    QTRY_VERIFY(box.isNull());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestStartupNotices test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup_notices.moc"
