// Updates through the currency-update dialog against a feed server on
// 127.0.0.1: any mouse button on an item starts its feed, the progress,
// the log and Done, the causes of failures, cancelling by Escape or the
// close box, and where the file goes in each storage mode.
#include "RatesDialogSupport.h"
#include "rates/RateConverter.h"
#include "tst_mainwindow_support.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace quorvix;

Q_DECLARE_METATYPE(StorageMode)

class TestRatesDialogUpdate : public QObject, protected DialogFixture
{
    Q_OBJECT

private slots:
    void init() { setUpDialog(); }
    void cleanup() { tearDownDialog(); }

    void anyMouseButtonOnAnItemStartsItsFeed_data();
    void anyMouseButtonOnAnItemStartsItsFeed();
    void theHiddenButtonsStartTheirFeeds_data();
    void theHiddenButtonsStartTheirFeeds();
    void anEcbUpdateLogsTheRatesSavesTheFileAndEndsWithDone_data();
    void anEcbUpdateLogsTheRatesSavesTheFileAndEndsWithDone();
    void theNyFrbItemWalksBackFromTodayUntilADayHasRates();
    void aFailedUpdateNamesItsCauseAndWritesNothing_data();
    void aFailedUpdateNamesItsCauseAndWritesNothing();
    void closingOrEscapeDuringAnUpdateCancelsItAndWritesNothing_data();
    void closingOrEscapeDuringAnUpdateCancelsItAndWritesNothing();
    void theStorageModeDecidesWhereTheFileGoes_data();
    void theStorageModeDecidesWhereTheFileGoes();
};

void TestRatesDialogUpdate::anyMouseButtonOnAnItemStartsItsFeed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QByteArray>("path");

    const QByteArray ecb = "/stats/eurofxref/eurofxref-daily.xml";
    const QByteArray nyFrb = "/markets/fxrates/FXtoXML.cfm";
    QTest::newRow("ECB title, left") << "StartItem1" << Qt::LeftButton << ecb;
    QTest::newRow("ECB title, right") << "StartItem1" << Qt::RightButton << ecb;
    QTest::newRow("ECB frame, middle") << "Shape2" << Qt::MiddleButton << ecb;
    QTest::newRow("ECB icon, right") << "StartItem1Image" << Qt::RightButton << ecb;
    QTest::newRow("ECB explanation") << "StartItem1explain" << Qt::LeftButton << ecb;
    QTest::newRow("NY FRB title, right") << "StartItem2" << Qt::RightButton << nyFrb;
    QTest::newRow("NY FRB frame") << "Shape3" << Qt::LeftButton << nyFrb;
    QTest::newRow("NY FRB icon") << "Image3" << Qt::MiddleButton << nyFrb;
    QTest::newRow("NY FRB explanation, right") << "TntLabel2" << Qt::RightButton << nyFrb;
}

void TestRatesDialogUpdate::anyMouseButtonOnAnItemStartsItsFeed()
{
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QByteArray, path);
    // A server error ends either feed at its first request (a 404 would only
    // send the NY FRB walk to the day before).
    m_server->answerAlways({500, QByteArray("server error"), {}, FeedAnswer::Whole});
    openDialog(normalContext());

    pressOn(qPrintable(name), button);
    // The request runs on: the dialog is on its progress page at once.
    QVERIFY(!part<QWidget>(m_dialog.get(), "Panel1")->isVisible());
    QVERIFY(part<QWidget>(m_dialog.get(), "Panel2")->isVisible());
    QVERIFY(!part<QPushButton>(m_dialog.get(), "ButtonDone")->isEnabled());
    QVERIFY(waitForUpdateEnd(m_dialog.get()));
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().path, path);
}

void TestRatesDialogUpdate::theHiddenButtonsStartTheirFeeds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("GetECB") << "GetECB" << QByteArray("/stats/eurofxref/eurofxref-daily.xml");
    QTest::newRow("GetNYFRB") << "GetNYFRB" << QByteArray("/markets/fxrates/FXtoXML.cfm");
}

void TestRatesDialogUpdate::theHiddenButtonsStartTheirFeeds()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, path);
    m_server->answerAlways({500, QByteArray("server error"), {}, FeedAnswer::Whole});
    openDialog(normalContext());

    m_dialog->findChild<QPushButton *>(name)->click();
    QVERIFY(waitForUpdateEnd(m_dialog.get()));
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().path, path);
}

void TestRatesDialogUpdate::anEcbUpdateLogsTheRatesSavesTheFileAndEndsWithDone_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("doneCaption");
    QTest::addColumn<QString>("status");
    QTest::newRow("English") << UiLanguage::English << "Close"
                             << "Done.";
    QTest::newRow("German") << UiLanguage::German << QString::fromUtf8("&Schließen") << "Fertig.";
}

void TestRatesDialogUpdate::anEcbUpdateLogsTheRatesSavesTheFileAndEndsWithDone()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, doneCaption);
    QFETCH(QString, status);
    putLanguageInForce(language);
    m_server->answerAlways(FeedAnswer::xml(ecbPublication("2026-05-28")));
    openDialog(normalContext());
    QSignalSpy finished(m_dialog.get(), &QDialog::finished);

    pressOn("StartItem1", Qt::LeftButton);
    QVERIFY(waitForUpdateEnd(m_dialog.get()));
    // The progress texts in the language in force.
    QCOMPARE(part<QLabel>(m_dialog.get(), "Label1")->text(), status);
    const QStringList lines =
        part<QPlainTextEdit>(m_dialog.get(), "Memo1")->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 29);
    QCOMPARE(lines.first(), QStringLiteral(" 1 EUR = 1.1617 USD  (2026-05-28)"));
    QCOMPARE(fileBytes(userDataFolder() + QStringLiteral("currencies.xml")),
             shippedFile("currencies.xml"));
    QCOMPARE(definitionOf(*m_catalogue, "USD"), QStringLiteral("1/1.1617 EUR"));

    // The progress page stays until the user closes the dialog.
    QVERIFY(part<QWidget>(m_dialog.get(), "Panel2")->isVisible());
    auto *done = part<QPushButton>(m_dialog.get(), "ButtonDone");
    QCOMPARE(done->text(), doneCaption);
    QVERIFY(done->hasFocus());
    QVERIFY(finished.isEmpty());
    QTest::mouseClick(done, Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void TestRatesDialogUpdate::theNyFrbItemWalksBackFromTodayUntilADayHasRates()
{
    const QDate today = QDate::currentDate();
    m_server->setHandler([this, today](const FeedRequest &) {
        return FeedAnswer::xml(
            m_server->requests().size() == 1
                ? nyFrbWithoutSeries()
                : nyFrbPublication(today.addDays(-1).toString(Qt::ISODate).toLatin1()));
    });
    openDialog(normalContext());

    pressOn("StartItem2", Qt::LeftButton);
    QVERIFY(waitForUpdateEnd(m_dialog.get()));
    QCOMPARE(m_server->requests().size(), 2);
    for (int day = 0; day < 2; ++day) {
        QCOMPARE(m_server->requests().at(day).decodedQuery,
                 QStringLiteral("FEXdate=%1 00:00:00.0&FEXtime=1200")
                     .arg(today.addDays(-day).toString(Qt::ISODate)));
    }
    QCOMPARE(part<QLabel>(m_dialog.get(), "Label1")->text(), QStringLiteral("Done."));
    QCOMPARE(part<QPlainTextEdit>(m_dialog.get(), "Memo1")->toPlainText().count('\n'), 2);
    QCOMPARE(definitionOf(*m_catalogue, "JPY"), QStringLiteral("1/159.42 USD"));
}

void TestRatesDialogUpdate::aFailedUpdateNamesItsCauseAndWritesNothing_data()
{
    QTest::addColumn<FeedAnswer>("answer");
    QTest::addColumn<QString>("status");
    QTest::newRow("404") << FeedAnswer::notFound() << "Failed: HTTP 404";
    QTest::newRow("without currencies")
        << FeedAnswer::xml(ecbWithoutCurrencies()) << "Failed: no exchange rates in the answer";
    QTest::newRow("an HTML page") << FeedAnswer::xml(htmlPage("Maintenance"))
                                  << "Failed: no exchange rates in the answer";
    QTest::newRow("3 MiB") << FeedAnswer::xml(QByteArray(3 * 1024 * 1024, ' '))
                           << "Failed: answer too large";
}

void TestRatesDialogUpdate::aFailedUpdateNamesItsCauseAndWritesNothing()
{
    QFETCH(FeedAnswer, answer);
    QFETCH(QString, status);
    m_server->answerAlways(answer);
    const QString usd = definitionOf(*m_catalogue, "USD");
    openDialog(normalContext());

    pressOn("StartItem1", Qt::LeftButton);
    QVERIFY(waitForUpdateEnd(m_dialog.get()));
    QCOMPARE(part<QLabel>(m_dialog.get(), "Label1")->text(), status);
    QCOMPARE(part<QPlainTextEdit>(m_dialog.get(), "Memo1")->toPlainText(), QString());
    QCOMPARE(fileBytes(userDataFolder() + QStringLiteral("currencies.xml")), OldRateFile);
    QCOMPARE(filesIn(userDataFolder()), QStringList{QStringLiteral("currencies.xml")});
    QCOMPARE(definitionOf(*m_catalogue, "USD"), usd);
}

void TestRatesDialogUpdate::closingOrEscapeDuringAnUpdateCancelsItAndWritesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close box") << false;
}

void TestRatesDialogUpdate::closingOrEscapeDuringAnUpdateCancelsItAndWritesNothing()
{
    QFETCH(bool, escape);
    // The server answers one byte every 50 ms: the answer is arriving when
    // the update is cancelled, and would take over a minute to complete.
    FeedAnswer trickle = FeedAnswer::xml(ecbPublication("2026-05-28"));
    trickle.delivery = FeedAnswer::Trickle;
    m_server->answerAlways(trickle);
    const QString usd = definitionOf(*m_catalogue, "USD");
    openDialog(normalContext());
    QSignalSpy received(m_server.get(), &FeedServer::requestReceived);
    QSignalSpy closed(m_server.get(), &FeedServer::connectionClosed);

    pressOn("StartItem1", Qt::LeftButton);
    QVERIFY(received.wait(5000));
    QVERIFY(m_dialog->isUpdating());
    QCOMPARE(part<QLabel>(m_dialog.get(), "Label1")->text(), QStringLiteral("Loading..."));
    // The dialog takes the key or the close while the request runs.
    if (escape)
        QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    else
        QVERIFY(m_dialog->close());
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QVERIFY(!m_dialog->isUpdating());
    QCOMPARE(part<QLabel>(m_dialog.get(), "Label1")->text(), QStringLiteral("Cancelled."));
    // The client drops the connection long before the answer is complete:
    // once the server sees it closed, no byte of the answer can arrive, and
    // no second request was made.
    QVERIFY(closed.wait(5000));
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(part<QLabel>(m_dialog.get(), "Label1")->text(), QStringLiteral("Cancelled."));
    QCOMPARE(fileBytes(userDataFolder() + QStringLiteral("currencies.xml")), OldRateFile);
    QCOMPARE(definitionOf(*m_catalogue, "USD"), usd);
}

void TestRatesDialogUpdate::theStorageModeDecidesWhereTheFileGoes_data()
{
    QTest::addColumn<StorageMode>("mode");
    QTest::addColumn<bool>("applicationDataKnown");
    QTest::addColumn<bool>("inUserFolder");
    QTest::addColumn<bool>("inDataFolder");
    QTest::addColumn<QString>("status");

    QTest::newRow("normal") << StorageMode{} << true << true << false << "Done.";
    QTest::newRow("mobile") << StorageMode{true, false, false} << true << false << true << "Done.";
    QTest::newRow("U3") << StorageMode{false, true, false} << true << false << true << "Done.";
    QTest::newRow("CD") << StorageMode{false, false, true} << true << false << false << "Done.";
    QTest::newRow("U3 and CD") << StorageMode{false, true, true} << true << false << false
                               << "Done.";
    QTest::newRow("application data unknown") << StorageMode{} << false << false << false
                                              << "Failed: no data folder to save currencies.xml in";
}

void TestRatesDialogUpdate::theStorageModeDecidesWhereTheFileGoes()
{
    QFETCH(StorageMode, mode);
    QFETCH(bool, applicationDataKnown);
    QFETCH(bool, inUserFolder);
    QFETCH(bool, inDataFolder);
    QFETCH(QString, status);
    m_server->answerAlways(FeedAnswer::xml(ecbPublication("2018-09-12")));
    AppContext context = normalContext();
    context.mode = mode;
    if (!applicationDataKnown)
        context.userDataFolder = QStringLiteral("/Quorvix/");
    openDialog(context);

    pressOn("StartItem1", Qt::LeftButton);
    QVERIFY(waitForUpdateEnd(m_dialog.get()));
    QCOMPARE(part<QLabel>(m_dialog.get(), "Label1")->text(), status);
    const QByteArray written = convertRateFeed(ecbPublication("2018-09-12")).document;
    QCOMPARE(fileBytes(userDataFolder() + QStringLiteral("currencies.xml")),
             inUserFolder ? written : OldRateFile);
    QCOMPARE(filesIn(dataFolder()),
             inDataFolder ? QStringList{QStringLiteral("currencies.xml")} : QStringList());
    if (inDataFolder)
        QCOMPARE(fileBytes(dataFolder() + QStringLiteral("currencies.xml")), written);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/Quorvix/currencies.xml")));
    // Whatever is written, the running catalogue has the new rates.
    QCOMPARE(definitionOf(*m_catalogue, "USD"), QStringLiteral("1/1.1585 EUR"));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestRatesDialogUpdate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ratesdialog_update.moc"
