// The header caption on the offscreen platform: its band from red to the
// button face (and solid red at 8 bits per pixel), its caption, clicks and
// its translation by tag.
#include "controls/ColorValue.h"
#include "controls/GradientPainter.h"
#include "controls/HalvekHeader.h"
#include "language/Language.h"
#include "language/Translate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

using namespace quorvix;

namespace {

// The face colour is the palette's Button role and the colour the band fades into at its right
// end; the window colour differs from both ends of the band, so the grabs can tell band pixels
// from background.
const QColor FaceColor(212, 208, 200);
const QColor WindowColor(40, 50, 60);
constexpr int Width = 200;
constexpr int Height = 40;

// A window in the test colours holding one header at the top left; the
// window counts the mouse presses that reach it.
class HeaderWindow : public QWidget
{
public:
    // The header is a child of the window placed at (0, 0), so the header's coordinates and the
    // grab's pixel coordinates are the same.
    explicit HeaderWindow(int fontPixels = 11) : header(new HalvekHeader(this))
    {
        QPalette colours(FaceColor, WindowColor);
        colours.setColor(QPalette::Button, FaceColor);
        colours.setColor(QPalette::Window, WindowColor);
        // The caption ink is white against the window colour, which is what inkColumns looks for
        // above the band.
        colours.setColor(QPalette::WindowText, Qt::white);
        setPalette(colours);
        // Without an auto-filled background the pixels around the header would not hold the window
        // colour that the edge checks compare against.
        setAutoFillBackground(true);
        // The 20-pixel margin keeps row Height and column Width inside the window, so the tests
        // can see where the band stops.
        resize(Width + 20, Height + 20);
        QFont font(QStringLiteral("DejaVu Sans"));
        // A fixed pixel size makes the band top predictable: the band tests expect bandTop() to
        // equal this size.
        font.setPixelSize(fontPixels);
        header->setFont(font);
        header->setGeometry(0, 0, Width, Height);
    }

    HalvekHeader *header;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // Counts every press delivered to the window itself; the click test expects exactly one
        // after clicking on the header.
        ++presses;
        event->accept();
    }
};

QImage grabbed(QWidget *widget)
{
    // Converting to RGB32 gives opaque pixels in one format, so pixelColor compares equal to the
    // plain QColor constants whatever format grab produced.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour the band should have in column x, worked out here on its own.
QColor expectedBandColor(int x)
{
    // Each channel is mixed in float and then rounded with nearbyint, which rounds halves to even.
    // For x = 199, t = 0.995: red is 255 × 0.005 + 212 × 0.995 = 212.215, giving 212; green is 208
    // × 0.995 = 206.96, giving 207; blue gives 199. This is the colour the last column is checked
    // against.
    const float t = float(x) / float(Width);
    const float u = 1.0f - t;
    const auto mix = [&](int left, int right) {
        return int(std::nearbyint(double(left) * double(u) + double(right) * double(t)));
    };
    return QColor(mix(255, FaceColor.red()), mix(0, FaceColor.green()), mix(0, FaceColor.blue()));
}

// The columns of the rows from top to bottom (exclusive) that hold a pixel
// other than background.
QPair<int, int> inkColumns(const QImage &image, int top, int bottom, const QColor &background)
{
    // first starts past the last column and last starts at -1, so a range with no ink returns
    // (width, -1), with first greater than last.
    int first = image.width();
    int last = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

class TestHalvekHeader : public QObject
{
    Q_OBJECT

private slots:
    void theBandStartsOneCharacterHeightBelowTheTop_data();
    void theBandStartsOneCharacterHeightBelowTheTop();
    void theBandRunsFromRedToTheButtonFace();
    void atEightBitsPerPixelTheBandIsSolidRed_data();
    void atEightBitsPerPixelTheBandIsSolidRed();
    void theCaptionIsIndentedByTwoThirdsOfItsHeight();
    void anAmpersandIsShownAsItStands();
    void settingTheCaptionRepaints();
    void aClickGoesToTheParent();
    void theTranslationGivesItsCaptionAndHint();
};

void TestHalvekHeader::theBandStartsOneCharacterHeightBelowTheTop_data()
{
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("11 pixels") << 11;
    QTest::newRow("16 pixels") << 16;
}

void TestHalvekHeader::theBandStartsOneCharacterHeightBelowTheTop()
{
    QFETCH(int, fontPixels);
    HeaderWindow window(fontPixels);
    // Row fontPixels - 1 must still be window colour, rows fontPixels to Height - 1 must be band,
    // and row Height must be window again; column Width, just right of the header, must be window
    // too.
    QCOMPARE(window.header->bandTop(), fontPixels);
    const QImage image = grabbed(&window);
    for (const int x : {0, Width / 2, Width - 1}) {
        QCOMPARE(image.pixelColor(x, fontPixels - 1), WindowColor);
        QCOMPARE(image.pixelColor(x, fontPixels), expectedBandColor(x));
        QCOMPARE(image.pixelColor(x, Height - 1), expectedBandColor(x));
        QCOMPARE(image.pixelColor(x, Height), WindowColor);
    }
    QCOMPARE(image.pixelColor(Width, Height - 1), WindowColor);
}

void TestHalvekHeader::theBandRunsFromRedToTheButtonFace()
{
    HeaderWindow window;
    const QImage image = grabbed(&window);
    // Row 20 lies inside the band for the default 11-pixel font, whose band starts at row 11.
    QCOMPARE(image.pixelColor(0, 20), QColor(255, 0, 0));
    for (int x = 0; x < Width; ++x)
        QCOMPARE(image.pixelColor(x, 20), expectedBandColor(x));
    // The last column is one step short of the face.
    QCOMPARE(image.pixelColor(Width - 1, 20), QColor(212, 207, 199));
}

void TestHalvekHeader::atEightBitsPerPixelTheBandIsSolidRed_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("solid");
    // 8 and 4 bits expect solid red and 9 and 16 expect the gradient, so the switch lies between 8
    // and 9 bits per pixel.
    QTest::newRow("8 bits") << 8 << true;
    QTest::newRow("4 bits") << 4 << true;
    QTest::newRow("9 bits") << 9 << false;
    QTest::newRow("16 bits") << 16 << false;
}

void TestHalvekHeader::atEightBitsPerPixelTheBandIsSolidRed()
{
    QFETCH(int, depth);
    QFETCH(bool, solid);
    const ScopedColorDepth display(depth);
    HeaderWindow window;
    const QImage image = grabbed(&window);
    for (const int x : {0, 1, Width / 2, Width - 1}) {
        // Row 30 lies in the band and row 10 lies above its top of 11, at every depth.
        QCOMPARE(image.pixelColor(x, 30), solid ? QColor(255, 0, 0) : expectedBandColor(x));
        QCOMPARE(image.pixelColor(x, 10), WindowColor);
    }
}

void TestHalvekHeader::theCaptionIsIndentedByTwoThirdsOfItsHeight()
{
    HeaderWindow window(14);
    window.header->setText(QStringLiteral("H"));
    // The indent is truncated by integer division; the check below lets the first ink column lie
    // up to two columns past it.
    const int indent = QFontMetrics(window.header->font()).height() * 2 / 3;
    const QImage image = grabbed(&window);
    // Only rows above the band are scanned, so the band's own colours are never taken for caption
    // ink.
    const auto [first, last] = inkColumns(image, 0, window.header->bandTop(), WindowColor);
    QVERIFY2(first >= indent && first <= indent + 2,
             qPrintable(QStringLiteral("ink from column %1, indent %2").arg(first).arg(indent)));
    QVERIFY(last > first);
}

void TestHalvekHeader::anAmpersandIsShownAsItStands()
{
    HeaderWindow withAmpersand(14);
    withAmpersand.header->setText(QStringLiteral("A&B"));
    HeaderWindow without(14);
    without.header->setText(QStringLiteral("AB"));
    const int top = without.header->bandTop();
    // Both headers use the same 14-pixel font, so the band top of one serves for scanning both
    // images.
    const int wideEnd = inkColumns(grabbed(&withAmpersand), 0, top, WindowColor).second;
    const int narrowEnd = inkColumns(grabbed(&without), 0, top, WindowColor).second;
    // The ampersand takes its own place: no mnemonic swallowed it.
    const int ampersandWidth =
        QFontMetrics(without.header->font()).horizontalAdvance(QLatin1Char('&'));
    // One column of slack is allowed below the ampersand's advance.
    QVERIFY2(wideEnd - narrowEnd >= ampersandWidth - 1,
             qPrintable(QStringLiteral("%1 against %2").arg(wideEnd).arg(narrowEnd)));
}

void TestHalvekHeader::settingTheCaptionRepaints()
{
    HeaderWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int paints = 0;
    // The filter counts paint events reaching the header and returns false, so each event still
    // goes on to be painted.
    struct PaintCounter : QObject
    {
        int &count;
        explicit PaintCounter(int &c) : count(c) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter(paints);
    window.header->installEventFilter(&counter);
    // Paints still pending from showing the window are handled first and the count is then reset,
    // so only paints caused by setText are counted.
    QCoreApplication::processEvents();
    paints = 0;
    window.header->setText(QStringLiteral("Units"));
    QCOMPARE(window.header->text(), QStringLiteral("Units"));
    // The repaint can arrive later through the event loop, so QTRY_VERIFY keeps processing events
    // until a paint is seen or it times out.
    QTRY_VERIFY(paints > 0);
}

void TestHalvekHeader::aClickGoesToTheParent()
{
    HeaderWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // (20, 20) lies inside the header and inside its band.
    QTest::mouseClick(window.header, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(window.presses, 1);
    // The header itself is disabled, and the press still reaches the window.
    QVERIFY(!window.header->isEnabled());
}

void TestHalvekHeader::theTranslationGivesItsCaptionAndHint()
{
    putLanguageInForce(UiLanguage::German);
    HeaderWindow window;
    // translateForm looks up the entry for this tag; the caption, the hint and the "text" property
    // must all become the German word.
    setTag(window.header, 5911);
    translateForm(&window);
    QCOMPARE(window.header->text(), QStringLiteral("Sprache"));
    QCOMPARE(window.header->toolTip(), QStringLiteral("Sprache"));
    QCOMPARE(window.header->property("text").toString(), QStringLiteral("Sprache"));
    // Switches back to English so that later tests see that language.
    putLanguageInForce(UiLanguage::English);
}

// QTEST_MAIN builds a QApplication, which the widgets in every test need.
QTEST_MAIN(TestHalvekHeader)
#include "tst_halvekheader.moc"
