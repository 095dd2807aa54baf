// The currency-update dialog's parts on the real widgets: their places,
// Tags and look, the start page it opens on, the hover look of the two
// items, the notes beside the links and the title after translation, and
// the terms-of-use links.
#include "RatesDialogSupport.h"
#include "controls/ColorButton.h"
#include "controls/ColorValue.h"
#include "controls/DesignLayout.h"
#include "language/Translate.h"
#include "tst_mainwindow_support.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace quorvix;

namespace {

// The colour of both pages' background; the start-page test also expects it at points where an
// unhighlighted item frame would otherwise draw its outline or fill.
const QColor PageColor(232, 240, 255);
// The fill an item frame takes while the pointer is over it; checked both as the frame's property
// and as grabbed pixels.
const QColor HoverFill(215, 222, 242);
const QColor HoverOutline(110, 136, 208);

// Turns a rectangle in design units into the pixels the widget should have, using the DPI that
// logicalDpi reports for that widget, so every expected place holds whatever the screen's scale.
QRect scaled(const QRect &designRect, const QWidget *widget)
{
    return scaledFromDesign(designRect, logicalDpi(widget));
}

} // namespace

// Each slot starts with a fresh fixture from init and ends with cleanup; each test opens its own
// dialog with openDialog, so no state carries between rows.
class TestRatesDialog : public QObject, protected DialogFixture
{
    Q_OBJECT

private slots:
    void init() { setUpDialog(); }
    void cleanup() { tearDownDialog(); }

    void everyPartHasItsDesignedPlaceAndTag_data();
    void everyPartHasItsDesignedPlaceAndTag();
    void thePartsHaveTheirDesignedLook();
    void theDialogOpensOnTheStartPageWithoutABoxOnEitherItem();
    void thePointerDecidesWhichItemShowsItsBox_data();
    void thePointerDecidesWhichItemShowsItsBox();
    void theItemUnderThePointerShowsALightBlueBoxWithABlueFrame();
    void eachNoteEndsSevenPixelsLeftOfItsLinkAfterTranslation_data();
    void eachNoteEndsSevenPixelsLeftOfItsLinkAfterTranslation();
    void theTitleEndsInsideTheDialogInEachLanguage_data();
    void theTitleEndsInsideTheDialogInEachLanguage();
    void theLinksOpenTheTermsOfUsePages_data();
    void theLinksOpenTheTermsOfUsePages();
};

// One row per part: its object name, its designed rectangle relative to its parent, the Tag that
// tagOf must report, and whether its text decides its size.
void TestRatesDialog::everyPartHasItsDesignedPlaceAndTag_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("sizedByText");

    // sizedByText defaults to false, so only the text labels pass it; their rows give a zero width
    // and height because only the top-left corner is compared.
    const auto row = [](const char *name, QRect rect, int tag, bool sizedByText = false) {
        QTest::newRow(name) << name << rect << tag << sizedByText;
    };
    row("Shape1", {0, 0, 458, 57}, 0);
    row("Image2", {0, 0, 150, 57}, 0);
    row("Label3", {88, 16, 0, 0}, 9100, true);
    row("Image4", {404, 36, 36, 14}, 0);
    // Panel2 and Panel1 share one rectangle: the progress page and the start page lie on top of
    // each other and only one is visible at a time.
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

// Besides the row's part, every row also checks the dialog's own Tag, object name and its 458 by
// 270 design size, scaled.
void TestRatesDialog::everyPartHasItsDesignedPlaceAndTag()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(int, tag);
    QFETCH(bool, sizedByText);
    openDialog(normalContext());

    auto *widget = m_dialog->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(tagOf(widget), tag);
    // A label sized by its text must sit at its designed corner but take exactly its size hint, so
    // a longer translation widens it instead of clipping it.
    if (sizedByText) {
        QCOMPARE(widget->pos(), scaled(rect, widget).topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
    } else {
        QCOMPARE(widget->geometry(), scaled(rect, widget));
    }
    QCOMPARE(tagOf(m_dialog.get()), 9000);
    QCOMPARE(m_dialog->objectName(), QStringLiteral("InternetUpdateForm"));
    QCOMPARE(m_dialog->size(), scaled(QRect(0, 0, 458, 270), m_dialog.get()).size());
}

// Compares the looks set on the real widgets: page colours, the gradient strips, fonts scaled from
// design pixel sizes, the read-only log with its scroll bar always on and its text in the disabled
// text colour, the blue underlined links, pointing-hand cursors over both start items, and a Close
// button that is default but disabled while both fetch buttons stay hidden.
void TestRatesDialog::thePartsHaveTheirDesignedLook()
{
    openDialog(normalContext());
    for (const char *page : {"Panel1", "Panel2"}) {
        QCOMPARE(part<QWidget>(m_dialog.get(), page)->palette().color(QPalette::Window), PageColor);
    }
    for (const char *name : {"ColorGradient1", "ColorGradient2"}) {
        const auto *strip = part<ColorGradient>(m_dialog.get(), name);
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

// The dialog must open on Panel1 with both item frames unhighlighted; grabbing the whole dialog as
// an image lets the test check drawn pixels, not only properties.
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

// Each row places the pointer relative to a corner of a frame: the top-left, or the bottom-right
// pixel (width - 1, height - 1) when fromBottomRight is set, plus the offset; ecb and nyFrb give
// the highlight expected on Shape2 and Shape3.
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
    // From the bottom-right pixel, (-200, 1) lands one row below the frame's last row, so neither
    // item may show its box.
    QTest::newRow("row below the ECB frame")
        << "Shape2" << true << QPoint(-200, 1) << false << false;
    QTest::newRow("column right of the ECB frame")
        << "Shape2" << true << QPoint(1, -10) << false << false;
    QTest::newRow("NY FRB frame, first pixel")
        << "Shape3" << false << QPoint(0, 0) << false << true;
    QTest::newRow("row above the NY FRB frame")
        << "Shape3" << false << QPoint(10, -1) << false << false;
    QTest::newRow("NY FRB frame, last row") << "Shape3" << true << QPoint(-10, 0) << false << true;
    // From Shape2's top-left, 30 up lands above the frame: at design scale Shape2 starts 16 into
    // Panel1, which starts at 57, so y 43 lies in the 57-high header band.
    QTest::newRow("header band") << "Shape2" << false << QPoint(100, -30) << false << false;
}

// Moves the pointer twice and checks which frames report highlighted after the second move.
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
    // When no item is expected to be highlighted, ecb is false and the pointer first goes onto
    // Shape2; the move under test must then clear that box, which proves leaving an item is
    // handled too.
    moveTo(pointOf(other, QPoint(300, 30)));
    QVERIFY(highlighted(other));

    auto *target = part<ItemFrame>(m_dialog.get(), qPrintable(frame));
    const QPoint corner =
        fromBottomRight ? QPoint(target->width() - 1, target->height() - 1) : QPoint(0, 0);
    // The corner plus offset is in the frame's own coordinates and is mapped into the dialog's
    // before the move.
    moveTo(target->mapTo(m_dialog.get(), corner + offset));
    QCOMPARE(highlighted("Shape2"), ecb);
    QCOMPARE(highlighted("Shape3"), nyFrb);
}

// With the pointer inside Shape3, its properties and its drawn pixels must show the hover colours:
// the outline on its first and last pixel, the fill inside at (420, 3), while Shape2 keeps the
// page colour.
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

// Each row gives the language and the ECB link and note texts expected in it; the second link pair
// is checked only for its placement.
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

// The language goes into force before the dialog opens, so the dialog is built with that
// language's texts and placed for them.
void TestRatesDialog::eachNoteEndsSevenPixelsLeftOfItsLinkAfterTranslation()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, ecbLink);
    QFETCH(QString, ecbNote);
    putLanguageInForce(language);
    openDialog(normalContext());
    QCOMPARE(part<QLabel>(m_dialog.get(), "Termsofuse1")->text(), ecbLink);
    QCOMPARE(part<QLabel>(m_dialog.get(), "TermsofUseC1")->text(), ecbNote);

    // The designed 7-unit gap is scaled like every other design measure.
    const int gap = scaledFromDesign(7, logicalDpi(m_dialog.get()));
    const std::array<std::array<const char *, 2>, 2> pairs{
        {{"TermsofUseC1", "Termsofuse1"}, {"TermsofUseC2", "TermsOfUse2"}}};
    // Designed link rectangles; a QRect's right() is left + width - 1, so the first gives 435
    // before scaling.
    const std::array<QRect, 2> designedLinks{QRect(376, 89, 60, 13), QRect(376, 184, 60, 13)};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto *note = part<QLabel>(m_dialog.get(), pairs[i][0]);
        const auto *link = part<QLabel>(m_dialog.get(), pairs[i][1]);
        QCOMPARE(note->width(), note->sizeHint().width());
        QCOMPARE(link->width(), link->sizeHint().width());
        // The link keeps its right edge; the note ends the gap before it.
        QCOMPARE(link->geometry().right(), scaled(designedLinks[i], link).right());
        // The note is pushed left to keep the gap: if the link starts at x 300 and the gap scales
        // to 7, the note's x plus its width must come to 293.
        QCOMPARE(note->x() + note->width() + gap, link->x());
        QCOMPARE(note->y(), link->y());
    }
}

// English must keep the designed title height, while the longer German title may take a smaller
// font to fit.
void TestRatesDialog::theTitleEndsInsideTheDialogInEachLanguage_data()
{
    QTest::addColumn<UiLanguage>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("designedHeight");
    QTest::newRow("English") << UiLanguage::English << "Internet Currency Update" << true;
    QTest::newRow("German") << UiLanguage::German
                            << QString::fromUtf8("Währungskurse über das Internet aktualisieren")
                            << false;
}

// The title must take its size hint, end before the dialog's right edge, keep bold italic, and
// never grow past the designed pixel size.
void TestRatesDialog::theTitleEndsInsideTheDialogInEachLanguage()
{
    QFETCH(UiLanguage, language);
    QFETCH(QString, title);
    QFETCH(bool, designedHeight);
    putLanguageInForce(language);
    openDialog(normalContext());

    const auto *label = part<QLabel>(m_dialog.get(), "Label3");
    QCOMPARE(label->text(), title);
    QCOMPARE(label->width(), label->sizeHint().width());
    // The message gives the label's right edge, so a failure shows by how much it overran.
    QVERIFY2(label->geometry().right() < m_dialog->width(),
             qPrintable(QStringLiteral("ends at %1").arg(label->geometry().right())));
    const int designed = scaledFromDesign(15, logicalDpi(m_dialog.get()));
    if (designedHeight)
        QCOMPARE(label->font().pixelSize(), designed);
    else
        QVERIFY(label->font().pixelSize() <= designed);
    QVERIFY(label->font().bold() && label->font().italic());
}

// The expected pages come from build-time definitions; each row names the link label to click.
void TestRatesDialog::theLinksOpenTheTermsOfUsePages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QUrl>("page");
    QTest::newRow("ECB") << "Termsofuse1" << QUrl(QStringLiteral(QUORVIX_ECB_TERMS_URL));
    QTest::newRow("NY FRB") << "TermsOfUse2" << QUrl(QStringLiteral(QUORVIX_NYFRB_TERMS_URL));
}

// Registering the catcher for the URL's scheme routes QDesktopServices::openUrl to its open slot,
// so clicking records the page and starts no browser; unsetting afterwards keeps the handler from
// outliving the test.
void TestRatesDialog::theLinksOpenTheTermsOfUsePages()
{
    QFETCH(QString, name);
    QFETCH(QUrl, page);
    openDialog(normalContext());
    PageCatcher catcher;
    QDesktopServices::setUrlHandler(page.scheme(), &catcher, "open");
    QTest::mouseClick(m_dialog->findChild<QLabel *>(name), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(page.scheme());
    // Exactly one page must be opened per click, and it must be the row's page.
    QCOMPARE(catcher.pages, QList<QUrl>{page});
    // A link is no start item: the start page stays.
    QVERIFY(part<QWidget>(m_dialog.get(), "Panel1")->isVisible());
    // Opening the terms page must send no request to the test server.
    QVERIFY(m_server->requests().isEmpty());
}

// A QApplication must exist before any widget is built; qExec then runs every private slot in
// declaration order, each wrapped in init and cleanup.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestRatesDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ratesdialog.moc"
