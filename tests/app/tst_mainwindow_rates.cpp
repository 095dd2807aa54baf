// The main window's way to the currency update, on the real widgets over
// the shipped catalogue and a feed server on 127.0.0.1: the File menu's
// command and a click on the date of the rates open the dialog, and once
// it closes the window shows the new rate and its date.
#include "RatesDialogSupport.h"
#include "app/AppController.h"
#include "app/MainWindow.h"
#include "language/Language.h"
#include "language/Translate.h"
#include "rates/RateConverter.h"
#include "tst_mainwindow_support.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace quorvix;

// Each test builds the window over the shipped catalogue while a local feed server from the rates
// dialog support answers the update requests.
class TestMainWindowRates : public QObject, public WindowFixture, protected RatesDialogSupport
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theFileMenuOffersTheUpdate();
    void theMenuCommandUpdatesAndTheWindowShowsTheNewRateAndDate();
    void aClickOnTheRateDateOpensTheDialog();
    void reopeningShowsTheStartPageWithAnEmptyLog();

private:
    // Returns null when no action carries that object name; the first test checks that it exists.
    QAction *updateItem() const
    {
        return m_window->findChild<QAction *>(QStringLiteral("UpdateExchangeRates1"));
    }
    // Converts euros into dollars, as a user does: types the amount with
    // its currency and leaves the field.
    void showEurosInDollars();
    // The date is formatted with the default locale, so the expected text matches whatever the
    // window shows in the locale the test runs under.
    static QString shortDate(QDate date) { return QLocale().toString(date, QLocale::ShortFormat); }
};

void TestMainWindowRates::initTestCase()
{
    putLanguageInForce(UiLanguage::English);
}

void TestMainWindowRates::init()
{
    // The feeds are set up before the context and the window are created. Cleanup undoes the steps
    // in reverse order.
    setUpFeeds();
    m_context = normalContext();
    if (!m_watchdog)
        m_watchdog = std::make_unique<ModalWatchdog>();
    // The setup follows setUpWindow(), except that it loads the shipped catalogue instead of a
    // catalogue built from XML.
    m_catalogue = shippedCatalogue();
    m_window = createApplicationWindow(*m_catalogue, m_context, m_settings, m_favourites);
    m_ui = std::make_unique<WindowWidgets>(m_window.get());
    QVERIFY(m_ui->complete());
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_ui->input->setFocus();
}

void TestMainWindowRates::cleanup()
{
    tearDownWindow();
    tearDownFeeds();
}

void TestMainWindowRates::showEurosInDollars()
{
    // Typing the amount with its currency makes EUR the input unit. Leaving the field produces the
    // dollar amount, using the shipped rate 1.1617 dated 28 May 2026.
    type(m_ui->input, QStringLiteral("1 EUR"));
    leaveInput();
    QCOMPARE(inputUnit(), unitById(*m_catalogue, "currencies", "EUR"));
    QCOMPARE(outputUnit(), unitById(*m_catalogue, "currencies", "USD"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("1.1617"));
    QCOMPARE(m_ui->rateDate->text(), shortDate(QDate(2026, 5, 28)));
}

void TestMainWindowRates::theFileMenuOffersTheUpdate()
{
    QAction *item = updateItem();
    QVERIFY(item);
    QVERIFY(m_ui->fileMenu->actions().contains(item));
    QVERIFY(item->isEnabled());
    // The action also carries the numeric tag 1020, read through tagOf.
    QCOMPARE(tagOf(item), 1020);
    QCOMPARE(item->text(), QStringLiteral("&Update Exchange Rates"));
}

void TestMainWindowRates::theMenuCommandUpdatesAndTheWindowShowsTheNewRateAndDate()
{
    showEurosInDollars();
    m_server->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
    QString dialogName;
    QString status;
    // The handler must exist before the dialog opens, because the dialog's modal loop blocks the
    // trigger call until it closes. The handler runs inside that loop. A left press and release on
    // the start item begins the update.
    ModalAnswer answer([&](QWidget *dialog) {
        dialogName = dialog->objectName();
        auto *title = part<QLabel>(dialog, "StartItem1");
        QTest::mousePress(title, Qt::LeftButton);
        QTest::mouseRelease(title, Qt::LeftButton);
        // The status is read only when the update finishes. Otherwise it stays empty and the
        // comparison below fails.
        if (waitForUpdateEnd(dialog))
            status = part<QLabel>(dialog, "Label1")->text();
        QTest::mouseClick(part<QPushButton>(dialog, "ButtonDone"), Qt::LeftButton);
    });

    // This call returns only after the handler has clicked Done and the dialog has closed.
    updateItem()->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(dialogName, QStringLiteral("InternetUpdateForm"));
    QCOMPARE(status, QStringLiteral("Done."));
    // The window shows the publication's rate and date without a keystroke.
    QCOMPARE(m_ui->output->text(), QStringLiteral("1.1585"));
    QCOMPARE(m_ui->rateDate->text(), shortDate(QDate(2018, 9, 12)));
    QCOMPARE(m_ui->input->text(), QStringLiteral("1"));
    // The downloaded feed is stored in the user data folder exactly as convertRateFeed turns the
    // publication into a document.
    QCOMPARE(fileBytes(userDataFolder() + QStringLiteral("currencies.xml")),
             convertRateFeed(ecbPublication("2018-09-12")).document);
}

void TestMainWindowRates::aClickOnTheRateDateOpensTheDialog()
{
    showEurosInDollars();
    QCOMPARE(m_ui->rateDate->cursor().shape(), Qt::PointingHandCursor);
    QString dialogName;
    ModalAnswer answer([&](QWidget *dialog) {
        dialogName = dialog->objectName();
        // Rejecting the dialog closes it without starting an update.
        qobject_cast<QDialog *>(dialog)->reject();
    });

    QTest::mouseClick(m_ui->rateDate, Qt::LeftButton);
    QVERIFY(answer.answered());
    QCOMPARE(dialogName, QStringLiteral("InternetUpdateForm"));
    // No request reached the server, which shows that opening the dialog alone does not fetch
    // anything.
    QVERIFY(m_server->requests().isEmpty());
    // Nothing was updated: the window still shows the rate it had.
    QCOMPARE(m_ui->output->text(), QStringLiteral("1.1617"));
    QCOMPARE(m_ui->rateDate->text(), shortDate(QDate(2026, 5, 28)));
}

void TestMainWindowRates::reopeningShowsTheStartPageWithAnEmptyLog()
{
    m_server->answerAlways(FeedAnswer::xml(ecbPublication("2026-05-28")));
    int loggedLines = 0;
    {
        ModalAnswer first([&](QWidget *dialog) {
            // A right-button press on the start item also starts the update. The single request
            // counted at the end comes from this run.
            QTest::mousePress(part<QWidget>(dialog, "StartItem1"), Qt::RightButton);
            if (waitForUpdateEnd(dialog))
                loggedLines = part<QPlainTextEdit>(dialog, "Memo1")->blockCount();
            qobject_cast<QDialog *>(dialog)->accept();
        });
        updateItem()->trigger();
        QVERIFY(first.answered());
    }
    // The finished update's log held 29 lines.
    QCOMPARE(loggedLines, 29);

    // Each value starts opposite to what is expected, so a handler that never ran fails every
    // check below.
    bool startPage = false;
    bool progressPage = true;
    QString log = QStringLiteral("unread");
    bool doneEnabled = true;
    ModalAnswer second([&](QWidget *dialog) {
        startPage = part<QWidget>(dialog, "Panel1")->isVisible();
        progressPage = part<QWidget>(dialog, "Panel2")->isVisible();
        log = part<QPlainTextEdit>(dialog, "Memo1")->toPlainText();
        doneEnabled = part<QPushButton>(dialog, "ButtonDone")->isEnabled();
        qobject_cast<QDialog *>(dialog)->reject();
    });
    updateItem()->trigger();
    QVERIFY(second.answered());
    QVERIFY(startPage);
    QVERIFY(!progressPage);
    QCOMPARE(log, QString());
    QVERIFY(!doneEnabled);
    // Only the first run fetched from the server; reopening the dialog sent nothing.
    QCOMPARE(m_server->requests().size(), 1);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestMainWindowRates test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_rates.moc"
