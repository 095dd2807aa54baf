// The currency-update dialog's texts in every shipped language, on the real
// widgets: nothing runs past an edge on either page, the status line speaks
// the language in force, and a long failure wraps inside the dialog with
// its cause whole.
#include "RatesDialogSupport.h"
#include "TextFit.h"
#include "language/Translate.h"
#include "tst_mainwindow_support.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace quorvix;

class TestRatesDialogTexts : public QObject, protected DialogFixture
{
    Q_OBJECT

private slots:
    void init() { setUpDialog(); }
    void cleanup() { tearDownDialog(); }

    void noTextIsCutOffInAnyShippedLanguage_data();
    void noTextIsCutOffInAnyShippedLanguage();
    void theStatusLineSpeaksTheLanguageInForce_data();
    void theStatusLineSpeaksTheLanguageInForce();
    void aLongFailureWrapsInsideTheDialogWithItsCauseWhole();
};

void TestRatesDialogTexts::noTextIsCutOffInAnyShippedLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("deutsch") << u"deutsch"_qs;
    QTest::newRow("english") << u"english"_qs;
    const QStringList files = shippedLanguageFiles();
    QVERIFY2(files.size() >= 2, qPrintable(files.join(' ')));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void TestRatesDialogTexts::noTextIsCutOffInAnyShippedLanguage()
{
    QFETCH(QString, language);
    putInForce(language);
    m_server->answerAlways(FeedAnswer::notFound());
    openDialog(normalContext());

    // The start page, with the texts of the language.
    QCOMPARE(part<QLabel>(m_dialog.get(), "StartItem2")->text(), labelCaption(langText(9111)));
    QCOMPARE(clippedTexts(m_dialog.get()), QStringList());

    // The progress page after a failure, with its status and Done.
    m_dialog->startNyFrbUpdate(QDate(2009, 1, 2));
    QVERIFY(waitForUpdateEnd(m_dialog.get()));
    QVERIFY(part<QWidget>(m_dialog.get(), "Panel2")->isVisible());
    QCOMPARE(clippedTexts(m_dialog.get()), QStringList());
}

void TestRatesDialogTexts::theStatusLineSpeaksTheLanguageInForce_data()
{
    // The texts of the string tables and of the shipped language files.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("getting");
    QTest::addColumn<QString>("failed");
    QTest::addColumn<QString>("done");
    QTest::newRow("english") << u"english"_qs << u"Getting 2009-1-2"_qs
                             << u"Failed: no exchange rates in the answer"_qs << u"Done."_qs;
    QTest::newRow("deutsch") << u"deutsch"_qs << QString::fromUtf8("Abruf für 2009-1-2")
                             << u"Fehlgeschlagen: no exchange rates in the answer"_qs
                             << u"Fertig."_qs;
    QTest::newRow("fr.lng") << u"fr.lng"_qs << u"Demande du 2009-1-2"_qs
                            << QString::fromUtf8("Échec : no exchange rates in the answer")
                            << QString::fromUtf8("Terminé.");
    QTest::newRow("es.lng") << u"es.lng"_qs << u"Obteniendo 2009-1-2"_qs
                            << u"Error: no exchange rates in the answer"_qs << u"Hecho."_qs;
}

void TestRatesDialogTexts::theStatusLineSpeaksTheLanguageInForce()
{
    QFETCH(QString, language);
    QFETCH(QString, getting);
    QFETCH(QString, failed);
    QFETCH(QString, done);
    putInForce(language);
    const auto status = [this] { return part<QLabel>(m_dialog.get(), "Label1"); };

    // A walk of days without rates: the day asked for first, then the end.
    m_server->answerAlways(FeedAnswer::xml(nyFrbWithoutSeries()));
    openDialog(normalContext());
    m_dialog->startNyFrbUpdate(QDate(2009, 1, 2));
    QCOMPARE(status()->text(), getting);
    QVERIFY(waitForUpdateEnd(m_dialog.get()));
    QCOMPARE(status()->text(), failed);

    // An ECB update that succeeds.
    m_dialog.reset();
    m_server->answerAlways(FeedAnswer::xml(ecbPublication("2026-05-28")));
    openDialog(normalContext());
    m_dialog->startEcbUpdate();
    QVERIFY(waitForUpdateEnd(m_dialog.get()));
    QCOMPARE(status()->text(), done);
}

void TestRatesDialogTexts::aLongFailureWrapsInsideTheDialogWithItsCauseWhole()
{
    // The user's data folder lies below a plain file, many folders deep.
    QFile blocker(m_folders->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AppContext context = normalContext();
    context.userDataFolder = blocker.fileName() + QStringLiteral("/") +
                             QStringLiteral("a-rather-long-folder-name/").repeated(6) +
                             QStringLiteral("Quorvix/");
    m_server->answerAlways(FeedAnswer::xml(ecbPublication("2026-05-28")));
    openDialog(context);
    m_dialog->startEcbUpdate();
    QVERIFY(waitForUpdateEnd(m_dialog.get()));

    const auto *status = part<QLabel>(m_dialog.get(), "Label1");
    QString shown = status->text();
    shown.remove(QLatin1Char('\n'));
    // What failed, and the folder's path to its end (a path too long for
    // the lines gives up part of its middle).
    QVERIFY2(shown.startsWith(u"Failed: cannot create the folder "_qs), qPrintable(shown));
    QVERIFY2(shown.endsWith(u"/a-rather-long-folder-name/Quorvix"_qs) ||
                 shown.endsWith(u"/a-rather-long-folder-name/Quorvix/"_qs),
             qPrintable(shown));
    QVERIFY2(status->text().contains(QLatin1Char('\n')), qPrintable(status->text()));
    QCOMPARE(clippedTexts(m_dialog.get()), QStringList());
    // The log follows below the status line, still in view.
    const auto *log = part<QPlainTextEdit>(m_dialog.get(), "Memo1");
    QVERIFY(log->y() > status->geometry().bottom());
    QVERIFY(log->height() >= 3 * log->fontMetrics().lineSpacing());
    QVERIFY(log->geometry().bottom() < part<QPushButton>(m_dialog.get(), "ButtonDone")->y());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestRatesDialogTexts test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ratesdialog_texts.moc"
