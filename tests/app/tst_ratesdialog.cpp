// The currency-update dialog on its real widgets against a feed server on
// 127.0.0.1: its parts, its two pages, the hover look of the two items,
// starting an update with any mouse button, the progress and the causes
// of failures, cancelling, the notes beside the links, and where the file
// goes in each storage mode.
#include "RatesDialogSupport.h"
#include "app/UpdateRatesDialog.h"
#include "app/UpdateRatesParts.h"
#include "controls/ColorButton.h"
#include "controls/ColorValue.h"
#include "controls/DesignLayout.h"
#include "language/Language.h"
#include "language/Translate.h"
#include "rates/RateConverter.h"
#include "tst_mainwindow_support.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>

Q_DECLARE_METATYPE(UiLanguage)
Q_DECLARE_METATYPE(StorageMode)

namespace {

const QColor PageColor(232, 240, 255);
const QColor HoverFill(215, 222, 242);
const QColor HoverOutline(110, 136, 208);

QRect scaled(const QRect &designRect, const QWidget *widget)
{
    return scaledFromDesign(designRect, logicalDpi(widget));
}

} // namespace

class PageCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> pages;
public slots:
    void open(const QUrl &url) { pages.append(url); }
};

class TestRatesDialog : public QObject, protected RatesDialogSupport
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyPartHasItsDesignedPlaceAndTag_data();
    void everyPartHasItsDesignedPlaceAndTag();
    void thePartsHaveTheirDesignedLook();
    void theDialogOpensOnTheStartPageWithoutABoxOnEitherItem();
    void thePointerDecidesWhichItemShowsItsBox_data();
    void thePointerDecidesWhichItemShowsItsBox();
    void theItemUnderThePointerShowsALightBlueBoxWithABlueFrame();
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
    void eachNoteEndsSevenPixelsLeftOfItsLinkAfterTranslation_data();
    void eachNoteEndsSevenPixelsLeftOfItsLinkAfterTranslation();
    void theLinksOpenTheTermsOfUsePages_data();
    void theLinksOpenTheTermsOfUsePages();
    void theStorageModeDecidesWhereTheFileGoes_data();
    void theStorageModeDecidesWhereTheFileGoes();

private:
    // The dialog over m_catalogue, shown and exposed.
    void openDialog(const AppContext &context);
    // Moves the pointer to a point of the dialog, as the user does.
    void moveTo(const QPoint &dialogPoint);
    QPoint pointOf(const char *partName, const QPoint &local) const;
    // Presses a mouse button on a part, where the user can reach it.
    void pressOn(const char *partName, Qt::MouseButton button);
    bool highlighted(const char *frameName) const;

    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<UpdateRatesDialog> m_dialog;
};

void TestRatesDialog::init()
{
    putLanguageInForce(UiLanguage::English);
    setUpFeeds();
    m_catalogue = shippedCatalogue();
}

void TestRatesDialog::cleanup()
{
    m_dialog.reset();
    m_catalogue.reset();
    tearDownFeeds();
    putLanguageInForce(UiLanguage::English);
}

void TestRatesDialog::openDialog(const AppContext &context)
{
    m_dialog = std::make_unique<UpdateRatesDialog>(*m_catalogue, context, DialogFont());
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

void TestRatesDialog::moveTo(const QPoint &dialogPoint)
{
    QTest::mouseMove(m_dialog.get(), dialogPoint);
}

QPoint TestRatesDialog::pointOf(const char *partName, const QPoint &local) const
{
    return part<QWidget>(m_dialog.get(), partName)->mapTo(m_dialog.get(), local);
}

void TestRatesDialog::pressOn(const char *partName, Qt::MouseButton button)
{
    auto *target = part<QWidget>(m_dialog.get(), partName);
    QVERIFY(target);
    // The frames lie below their labels: their free top right corner.
    const bool frame = qobject_cast<ItemFrame *>(target) != nullptr;
    const QPoint local = frame ? QPoint(target->width() - 4, 3) : target->rect().center();
    QCOMPARE(m_dialog->childAt(target->mapTo(m_dialog.get(), local)), target);
    QTest::mousePress(target, button, {}, local);
    QTest::mouseRelease(target, button, {}, local);
}

bool TestRatesDialog::highlighted(const char *frameName) const
{
    return part<ItemFrame>(m_dialog.get(), frameName)->isHighlighted();
}

void TestRatesDialog::everyPartHasItsDesignedPlaceAndTag_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("sizedByText");

    const auto row = [](const char *name, QRect rect, int tag, bool sizedByText = false) {
        QTest::newRow(name) << name << rect << tag << sizedByText;
    };
    row("Shape1", {0, 0, 458, 57}, 0);
    row("Image2", {0, 0, 150, 57}, 0);
    row("Label3", {88, 16, 0, 0}, 9100, true);
    row("Image4", {404, 36, 36, 14}, 0);
    row("Panel2", {0, 57, 458, 213}, 0);
    row("ColorGradient2", {0, 0, 465, 9}, 0);
    row("Memo1", {24, 40, 425, 113}, 0);
    row("GetNYFRB", {104, 160, 75, 25}, 0);
    row("GetECB", {24, 160, 75, 25}, 0);
    row("ButtonDone", {368, 168, 75, 25}, 3002);
    row("Panel1", {0, 57, 458, 213}, 0);
    row("ColorGradient1", {0, 0, 457, 9}, 0);
    row("Shape2", {11, 16, 430, 73}, 0);
    row("StartItem1Image", {16, 22, 24, 24}, 0);
    row("StartItem1", {48, 24, 0, 0}, 9101, true);
    row("StartItem1explain", {48, 48, 380, 33}, 9102);
    row("Shape3", {11, 112, 430, 73}, 0);
    row("Image3", {16, 118, 24, 24}, 0);
    row("StartItem2", {48, 120, 0, 0}, 9111, true);
    row("TntLabel2", {48, 144, 380, 32}, 9112);
}

void TestRatesDialog::everyPartHasItsDesignedPlaceAndTag()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(int, tag);
    QFETCH(bool, sizedByText);
    openDialog(normalContext());

    auto *widget = m_dialog->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(GetTag(widget), tag);
    if (sizedByText) {
        QCOMPARE(widget->pos(), scaled(rect, widget).topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
    } else {
        QCOMPARE(widget->geometry(), scaled(rect, widget));
    }
    QCOMPARE(GetTag(m_dialog.get()), 9000);
    QCOMPARE(m_dialog->objectName(), QStringLiteral("InternetUpdateForm"));
    QCOMPARE(m_dialog->size(), scaled(QRect(0, 0, 458, 270), m_dialog.get()).size());
}

void TestRatesDialog::thePartsHaveTheirDesignedLook()
{
    openDialog(normalContext());
    for (const char *page : {"Panel1", "Panel2"}) {
        QCOMPARE(part<QWidget>(m_dialog.get(), page)->palette().color(QPalette::Window), PageColor);
    }
    for (const char *name : {"ColorGradient1", "ColorGradient2"}) {
        const auto *strip = part<TColorGradient>(m_dialog.get(), name);
        QVERIFY(strip);
        QCOMPARE(strip->fillColor(), rgbColor(232, 240, 255));
        QVERIFY(strip->fillGradient());
        QCOMPARE(strip->fillGradientAngle(), -180.0f);
        QCOMPARE(strip->fillGradientColor(), rgbColor(128, 128, 128));
    }
    const QFont title = part<QLabel>(m_dialog.get(), "Label3")->font();
    QCOMPARE(title.family(), QStringLiteral("Segoe UI"));
    QVERIFY(title.bold() && title.italic());
    QCOMPARE(title.pixelSize(), scaledFromDesign(15, logicalDpi(m_dialog.get())));
    QCOMPARE(part<QLabel>(m_dialog.get(), "StartItem1")->font().pixelSize(),
             scaledFromDesign(16, logicalDpi(m_dialog.get())));
    QCOMPARE(part<QLabel>(m_dialog.get(), "StartItem1")->font().family(), DialogFont().name());

    const auto *log = part<QPlainTextEdit>(m_dialog.get(), "Memo1");
    QVERIFY(log->isReadOnly());
    QCOMPARE(log->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(log->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(log->palette().color(QPalette::Text),
             m_dialog->palette().color(QPalette::Disabled, QPalette::Text));

    for (const char *name : {"Termsofuse1", "TermsOfUse2"}) {
        const auto *link = part<QLabel>(m_dialog.get(), name);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(link->font().underline());
        QCOMPARE(link->font().pixelSize(), -DialogFont().height());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    for (const char *name : {"Shape2", "Shape3", "StartItem1Image", "StartItem1",
                             "StartItem1explain", "StartItem2", "TntLabel2"})
        QCOMPARE(part<QWidget>(m_dialog.get(), name)->cursor().shape(), Qt::PointingHandCursor);
    const auto *done = part<QPushButton>(m_dialog.get(), "ButtonDone");
    QVERIFY(done->isDefault());
    QVERIFY(!done->isEnabled());
    QCOMPARE(done->text(), QStringLiteral("Close"));
    QVERIFY(!part<QWidget>(m_dialog.get(), "GetECB")->isVisible());
    QVERIFY(!part<QWidget>(m_dialog.get(), "GetNYFRB")->isVisible());
}

void TestRatesDialog::theDialogOpensOnTheStartPageWithoutABoxOnEitherItem()
{
    openDialog(normalContext());
    QVERIFY(part<QWidget>(m_dialog.get(), "Panel1")->isVisible());
    QVERIFY(!part<QWidget>(m_dialog.get(), "Panel2")->isVisible());
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Internet Currency Update"));
    QCOMPARE(part<QLabel>(m_dialog.get(), "StartItem1")->text(),
             QStringLiteral("Update Currencies through ECB Website"));

    const QImage picture = m_dialog->grab().toImage();
    for (const char *name : {"Shape2", "Shape3"}) {
        QVERIFY(!highlighted(name));
        // Where the frame's box and outline would be, the page shows.
        for (const QPoint local : {QPoint(0, 0), QPoint(420, 3)}) {
            const QPoint point = pointOf(name, local);
            QCOMPARE(picture.pixelColor(point), PageColor);
        }
    }
}

void TestRatesDialog::thePointerDecidesWhichItemShowsItsBox_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("fromBottomRight");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("ecb");
    QTest::addColumn<bool>("nyFrb");

    QTest::newRow("ECB frame, first pixel") << "Shape2" << false << QPoint(0, 0) << true << false;
    QTest::newRow("ECB frame, first row") << "Shape2" << false << QPoint(200, 0) << true << false;
    QTest::newRow("ECB frame, last pixel") << "Shape2" << true << QPoint(0, 0) << true << false;
    QTest::newRow("row below the ECB frame")
        << "Shape2" << true << QPoint(-200, 1) << false << false;
    QTest::newRow("column right of the ECB frame")
        << "Shape2" << true << QPoint(1, -10) << false << false;
    QTest::newRow("NY FRB frame, first pixel")
        << "Shape3" << false << QPoint(0, 0) << false << true;
    QTest::newRow("row above the NY FRB frame")
        << "Shape3" << false << QPoint(10, -1) << false << false;
    QTest::newRow("NY FRB frame, last row") << "Shape3" << true << QPoint(-10, 0) << false << true;
    QTest::newRow("header band") << "Shape2" << false << QPoint(100, -30) << false << false;
}

void TestRatesDialog::thePointerDecidesWhichItemShowsItsBox()
{
    QFETCH(QString, frame);
    QFETCH(bool, fromBottomRight);
    QFETCH(QPoint, offset);
    QFETCH(bool, ecb);
    QFETCH(bool, nyFrb);
    openDialog(normalContext());

    // First the opposite look, so that the move under test changes it.
    const char *other = ecb ? "Shape3" : "Shape2";
    moveTo(pointOf(other, QPoint(300, 30)));
    QVERIFY(highlighted(other));

    auto *target = part<ItemFrame>(m_dialog.get(), qPrintable(frame));
    const QPoint corner =
        fromBottomRight ? QPoint(target->width() - 1, target->height() - 1) : QPoint(0, 0);
    moveTo(target->mapTo(m_dialog.get(), corner + offset));
    QCOMPARE(highlighted("Shape2"), ecb);
    QCOMPARE(highlighted("Shape3"), nyFrb);
}

void TestRatesDialog::theItemUnderThePointerShowsALightBlueBoxWithABlueFrame()
{
    openDialog(normalContext());
    moveTo(pointOf("Shape3", QPoint(300, 30)));
    const auto *frame = part<ItemFrame>(m_dialog.get(), "Shape3");
    QCOMPARE(frame->fillColor(), HoverFill);
    QCOMPARE(frame->outlineColor(), HoverOutline);

    const QImage picture = m_dialog->grab().toImage();
    QCOMPARE(picture.pixelColor(pointOf("Shape3", QPoint(0, 0))), HoverOutline);
    const QPoint lastPixel(frame->width() - 1, frame->height() - 1);
    QCOMPARE(picture.pixelColor(pointOf("Shape3", lastPixel)), HoverOutline);
    QCOMPARE(picture.pixelColor(pointOf("Shape3", QPoint(420, 3))), HoverFill);
    QCOMPARE(picture.pixelColor(pointOf("Shape2", QPoint(420, 3))), PageColor);
    QCOMPARE(picture.pixelColor(pointOf("Shape2", QPoint(0, 0))), PageColor);
}

void TestRatesDialog::anyMouseButtonOnAnItemStartsItsFeed_data()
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

void TestRatesDialog::anyMouseButtonOnAnItemStartsItsFeed()
{
    QFETCH(QString, name);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QByteArray, path);
    m_server->answerAlways(FeedAnswer::notFound());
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

void TestRatesDialog::theHiddenButtonsStartTheirFeeds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("GetECB") << "GetECB" << QByteArray("/stats/eurofxref/eurofxref-daily.xml");
    QTest::newRow("GetNYFRB") << "GetNYFRB" << QByteArray("/markets/fxrates/FXtoXML.cfm");
}

void TestRatesDialog::theHiddenButtonsStartTheirFeeds()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, path);
    m_server->answerAlways(FeedAnswer::notFound());
    openDialog(normalContext());

    m_dialog->findChild<QPushButton *>(name)->click();
    QVERIFY(waitForUpdateEnd(m_dialog.get()));
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_server->requests().first().path, path);
}

void TestRatesDialog::anEcbUpdateLogsTheRatesSavesTheFileAndEndsWithDone_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("doneCaption");
    QTest::newRow("English") << UiLanguage::English << "Close";
    QTest::newRow("German") << UiLanguage::German << QString::fromUtf8("&Schließen");
}

void TestRatesDialog::anEcbUpdateLogsTheRatesSavesTheFileAndEndsWithDone()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, doneCaption);
    putLanguageInForce(language);
    m_server->answerAlways(FeedAnswer::xml(ecbPublication("2026-05-28")));
    openDialog(normalContext());
    QSignalSpy finished(m_dialog.get(), &QDialog::finished);

    pressOn("StartItem1", Qt::LeftButton);
    QVERIFY(waitForUpdateEnd(m_dialog.get()));
    // The progress texts are the update's own, untranslated.
    QCOMPARE(part<QLabel>(m_dialog.get(), "Label1")->text(), QStringLiteral("Done."));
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

void TestRatesDialog::theNyFrbItemWalksBackFromTodayUntilADayHasRates()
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

void TestRatesDialog::aFailedUpdateNamesItsCauseAndWritesNothing_data()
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

void TestRatesDialog::aFailedUpdateNamesItsCauseAndWritesNothing()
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

void TestRatesDialog::closingOrEscapeDuringAnUpdateCancelsItAndWritesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close box") << false;
}

void TestRatesDialog::closingOrEscapeDuringAnUpdateCancelsItAndWritesNothing()
{
    QFETCH(bool, escape);
    // The server takes the request and keeps silent: the update runs until
    // it is cancelled.
    FeedAnswer silence = FeedAnswer::xml(ecbPublication("2026-05-28"));
    silence.delivery = FeedAnswer::Silence;
    m_server->answerAlways(silence);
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
    // The connection is dropped, and nothing arrives later.
    QVERIFY(closed.wait(5000));
    QTest::qWait(100);
    QCOMPARE(fileBytes(userDataFolder() + QStringLiteral("currencies.xml")), OldRateFile);
    QCOMPARE(definitionOf(*m_catalogue, "USD"), usd);
}

void TestRatesDialog::eachNoteEndsSevenPixelsLeftOfItsLinkAfterTranslation_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("ecbLink");
    QTest::addColumn<QString>("ecbNote");
    QTest::newRow("English") << UiLanguage::English << "ECB Terms of Use"
                             << "please check the";
    QTest::newRow("German") << UiLanguage::German << "Nutzungsbedingungen der EZB"
                            << QString::fromUtf8("Bitte prüfen Sie die");
}

void TestRatesDialog::eachNoteEndsSevenPixelsLeftOfItsLinkAfterTranslation()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, ecbLink);
    QFETCH(QString, ecbNote);
    putLanguageInForce(language);
    openDialog(normalContext());
    QCOMPARE(part<QLabel>(m_dialog.get(), "Termsofuse1")->text(), ecbLink);
    QCOMPARE(part<QLabel>(m_dialog.get(), "TermsofUseC1")->text(), ecbNote);

    const int gap = scaledFromDesign(7, logicalDpi(m_dialog.get()));
    const std::array<std::array<const char *, 2>, 2> pairs{
        {{"TermsofUseC1", "Termsofuse1"}, {"TermsofUseC2", "TermsOfUse2"}}};
    const std::array<QRect, 2> designedLinks{QRect(376, 89, 60, 13), QRect(376, 184, 60, 13)};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto *note = part<QLabel>(m_dialog.get(), pairs[i][0]);
        const auto *link = part<QLabel>(m_dialog.get(), pairs[i][1]);
        QCOMPARE(note->width(), note->sizeHint().width());
        QCOMPARE(link->width(), link->sizeHint().width());
        // The link keeps its right edge; the note ends the gap before it.
        QCOMPARE(link->geometry().right(), scaled(designedLinks[i], link).right());
        QCOMPARE(note->x() + note->width() + gap, link->x());
        QCOMPARE(note->y(), link->y());
    }
}

void TestRatesDialog::theLinksOpenTheTermsOfUsePages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QUrl>("page");
    QTest::newRow("ECB") << "Termsofuse1" << QUrl(QStringLiteral(QUORVIX_ECB_TERMS_URL));
    QTest::newRow("NY FRB") << "TermsOfUse2" << QUrl(QStringLiteral(QUORVIX_NYFRB_TERMS_URL));
}

void TestRatesDialog::theLinksOpenTheTermsOfUsePages()
{
    QFETCH(QString, name);
    QFETCH(QUrl, page);
    openDialog(normalContext());
    PageCatcher catcher;
    QDesktopServices::setUrlHandler(page.scheme(), &catcher, "open");
    QTest::mouseClick(m_dialog->findChild<QLabel *>(name), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(page.scheme());
    QCOMPARE(catcher.pages, QList<QUrl>{page});
    // A link is no start item: the start page stays.
    QVERIFY(part<QWidget>(m_dialog.get(), "Panel1")->isVisible());
    QVERIFY(m_server->requests().isEmpty());
}

void TestRatesDialog::theStorageModeDecidesWhereTheFileGoes_data()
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

void TestRatesDialog::theStorageModeDecidesWhereTheFileGoes()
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
    isolateUserFolders();
    QApplication app(argc, argv);
    TestRatesDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ratesdialog.moc"
