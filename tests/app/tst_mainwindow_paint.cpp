// The main window's painted client area on the real widgets: the radial
// gradient towards the background colour and the light bulb, tinted only
// when the colour changes.
#include "app/BackgroundPanel.h"
#include "app/MainWindow.h"
#include "controls/ColorValue.h"
#include "controls/GradientPainter.h"
#include "language/Language.h"
#include "tst_mainwindow_support.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

using namespace quorvix;

// Each test gets a fresh window whose background colour is pure blue. Cleanup tears the window
// down again and fails the test if a modal dialog had to be closed by the watchdog.
class TestMainWindowPaint : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theSourcePictureIsAGreyBulbOnBlack();
    void tintingMovesGreyLevelsBetweenTheColourAndWhite_data();
    void tintingMovesGreyLevelsBetweenTheColourAndWhite();
    void aWhiteBackgroundGivesAWhitePicture();
    void thePictureIsDrawnWithoutItsBackgroundColour();
    void theClientAreaIsARadialGradientTowardsTheBackgroundColour();
    void theGradientShowsAroundTheBulb();
    void repaintingWithoutAColourChangeDoesNotTintAgain();
    void aNewBackgroundColourRepaintsAndTintsAgain();

private:
    BackgroundPanel *panel() const;
    // The panel's own painting, without its controls.
    QImage panelAlone() const;
    void paintNow();
};

void TestMainWindowPaint::initTestCase()
{
    putLanguageInForce(UiLanguage::English);
}

void TestMainWindowPaint::init()
{
    // The colour is stored before the window is built, so the window starts out with it. The
    // expected pixels below use rgbColor(0, 0, 255) for that reason.
    m_settings.setBackgroundColor(rgbColor(0, 0, 255));
    setUpWindow();
}

void TestMainWindowPaint::cleanup()
{
    tearDownWindow();
}

BackgroundPanel *TestMainWindowPaint::panel() const
{
    // The central widget is taken as the panel; every helper below goes through this call.
    auto *client = qobject_cast<BackgroundPanel *>(m_window->centralWidget());
    return client;
}

QImage TestMainWindowPaint::panelAlone() const
{
    // The image is filled with black first, so any pixel the panel leaves unpainted reads as black
    // rather than as undefined memory.
    QImage image(panel()->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    // Empty render flags draw neither the window background nor the child widgets, so only the
    // panel's own paintEvent output lands in the image.
    panel()->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

void TestMainWindowPaint::paintNow()
{
    // repaint() paints at once, unlike update(), so the panel's tint state is current as soon as
    // this returns.
    panel()->repaint();
}

void TestMainWindowPaint::theSourcePictureIsAGreyBulbOnBlack()
{
    const QImage bulb = lightBulbPicture();
    // With a size of 95 × 73, the points (0, 72) and (94, 0) are the bottom-left and top-right
    // corners.
    QCOMPARE(bulb.size(), QSize(95, 73));
    QVERIFY(bulb.isGrayscale());
    QCOMPARE(bulb.pixel(0, 72), qRgb(0, 0, 0));
    QCOMPARE(bulb.pixel(94, 0), qRgb(0, 0, 0));
    // The glass in the middle is light.
    QVERIFY(qGray(bulb.pixel(47, 30)) > 200);
}

void TestMainWindowPaint::tintingMovesGreyLevelsBetweenTheColourAndWhite_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<int>("grey");
    QTest::addColumn<QRgb>("tinted");

    // All rows follow the rule that each channel c becomes c + (255 − c) × grey / 255. For
    // example, blue with grey 128 gives 0 + 255 × 128 / 255 = 128 for red and green, and 255 + 0
    // for blue.
    QTest::newRow("grey 128 on blue") << rgbColor(0, 0, 255) << 128 << qRgb(128, 128, 255);
    QTest::newRow("black takes the colour") << rgbColor(10, 120, 200) << 0 << qRgb(10, 120, 200);
    QTest::newRow("white stays white") << rgbColor(10, 120, 200) << 255 << qRgb(255, 255, 255);
    // With black as the colour, each channel is 0 + 255 × 1 / 255 = 1, so the grey passes through
    // unchanged.
    QTest::newRow("grey 1 on black") << rgbColor(0, 0, 0) << 1 << qRgb(1, 1, 1);
    // 245 × 100 / 255 = 96.08 and 55 × 100 / 255 = 21.57, nearest.
    QTest::newRow("rounded to nearest") << rgbColor(10, 200, 0) << 100 << qRgb(106, 222, 100);
}

void TestMainWindowPaint::tintingMovesGreyLevelsBetweenTheColourAndWhite()
{
    QFETCH(quint32, color);
    QFETCH(int, grey);
    QFETCH(QRgb, tinted);

    // A uniform 3 × 2 source makes every pixel the same expected value. Checking opposite corners
    // covers both ends of the image.
    QImage source(3, 2, QImage::Format_Grayscale8);
    source.fill(QColor(grey, grey, grey));
    const QImage result = tintedPicture(source, color);
    QCOMPARE(result.size(), source.size());
    // A grayscale source must come back as a 32-bit colour image, not in its 8-bit format.
    QCOMPARE(result.depth(), 32);
    QCOMPARE(result.pixel(2, 1), tinted);
    QCOMPARE(result.pixel(0, 0), tinted);
}

void TestMainWindowPaint::aWhiteBackgroundGivesAWhitePicture()
{
    // With a white colour, every channel is already 255, so (255 − c) is 0 and each grey level
    // maps to white.
    const QImage tinted = tintedPicture(lightBulbPicture(), rgbColor(255, 255, 255));
    QCOMPARE(tinted.size(), QSize(95, 73));
    QImage white(tinted.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(tinted, white);
}

void TestMainWindowPaint::thePictureIsDrawnWithoutItsBackgroundColour()
{
    QImage picture(2, 2, QImage::Format_RGB32);
    // The picture is filled with the blue background colour, except one pixel that holds blue
    // tinted at grey 128.
    picture.fill(qRgb(0, 0, 255));
    picture.setPixel(1, 0, qRgb(128, 128, 255));
    const QImage drawn = withTransparentBackground(picture);
    // Pixels of the fill colour come back fully transparent, while the tinted pixel keeps its
    // colour at full opacity.
    QCOMPARE(qAlpha(drawn.pixel(0, 1)), 0);
    QCOMPARE(qAlpha(drawn.pixel(0, 0)), 0);
    QCOMPARE(drawn.pixel(1, 0), qRgba(128, 128, 255, 255));

    // In the window: the label "Image1" shows the tinted bulb that way.
    paintNow();
    const QLabel *image1 = m_window->findChild<QLabel *>(QStringLiteral("Image1"));
    QVERIFY(image1);
    const QImage expected =
        withTransparentBackground(tintedPicture(lightBulbPicture(), rgbColor(0, 0, 255)));
    // QCOMPARE on images also checks their format, so the label's pixmap is converted to the same
    // ARGB32 as the expected image.
    QCOMPARE(image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), expected);
}

void TestMainWindowPaint::theClientAreaIsARadialGradientTowardsTheBackgroundColour()
{
    const QImage painted = panelAlone();

    // What the gradient painter makes of the client rectangle with its top
    // edge 30 pixels up, white outside and the background colour inside.
    QImage expected(painted.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
        QPainter painter(&expected);
        // The rectangle starts 30 pixels above the panel and is 30 pixels taller, so the panel
        // shows only its lower part. White is passed first and the background colour second.
        paintRadialGradient(painter, QRect(0, -30, painted.width(), painted.height() + 30),
                            rgbColor(255, 255, 255), rgbColor(0, 0, 255));
    }
    QCOMPARE(painted, expected);
    // The centre (two thirds across, two thirds down from 30 pixels above)
    // has the background colour.
    const int cx = 2 * painted.width() / 3;
    const int cy = -30 + 2 * (painted.height() + 30) / 3;
    QCOMPARE(painted.pixel(cx, cy), qRgb(0, 0, 255));
}

void TestMainWindowPaint::theGradientShowsAroundTheBulb()
{
    // grab() includes the child widgets and is converted to RGB32 to match panelAlone().
    const QImage window = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage alone = panelAlone();
    const QLabel *image1 = m_window->findChild<QLabel *>(QStringLiteral("Image1"));
    // The label's geometry and panelAlone() use panel coordinates, while the grab uses window
    // coordinates. This offset converts between the two.
    const QPoint offset = panel()->mapTo(m_window.get(), QPoint(0, 0));
    // The picture's black corner (top right, where no text lies) is left
    // out: the gradient shows there.
    const QPoint corner = image1->geometry().topRight() + QPoint(-1, 1);
    QCOMPARE(window.pixel(corner + offset), alone.pixel(corner));
    // The glass of the bulb is drawn: nearly white, not the gradient.
    const QPoint glass = image1->geometry().topLeft() + QPoint(47, 30);
    QVERIFY(qGray(window.pixel(glass + offset)) > 200);
    // The glass pixel must differ from the gradient at the same spot, which shows that the bulb is
    // drawn over it.
    QVERIFY(window.pixel(glass + offset) != alone.pixel(glass));
}

void TestMainWindowPaint::repaintingWithoutAColourChangeDoesNotTintAgain()
{
    paintNow();
    const QLabel *image1 = m_window->findChild<QLabel *>(QStringLiteral("Image1"));
    // tintedFor() holds the colour used for the last tint, here the blue set in init().
    QCOMPARE(panel()->tintedFor(), std::optional<quint32>(rgbColor(0, 0, 255)));
    // The cache key changes whenever the label gets a new pixmap. An unchanged key therefore means
    // no new tinted picture was made.
    const qint64 tinted = image1->pixmap().cacheKey();
    paintNow();
    m_window->repaint();
    QCOMPARE(image1->pixmap().cacheKey(), tinted);
    // Setting the same colour again is no change either.
    m_settings.setBackgroundColor(rgbColor(0, 0, 255));
    paintNow();
    QCOMPARE(image1->pixmap().cacheKey(), tinted);
}

void TestMainWindowPaint::aNewBackgroundColourRepaintsAndTintsAgain()
{
    paintNow();
    const QLabel *image1 = m_window->findChild<QLabel *>(QStringLiteral("Image1"));
    const qint64 before = image1->pixmap().cacheKey();
    const quint32 green = rgbColor(0, 160, 0);
    m_settings.setBackgroundColor(green);
    // The change itself asks for the repaint.
    QTRY_COMPARE(panel()->tintedFor(), std::optional<quint32>(green));
    QVERIFY(image1->pixmap().cacheKey() != before);
    QCOMPARE(image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             withTransparentBackground(tintedPicture(lightBulbPicture(), green)));
    const QImage painted = panelAlone();
    // This is the same gradient centre as in the client-area test; it must now show the new green.
    const int cx = 2 * painted.width() / 3;
    const int cy = -30 + 2 * (painted.height() + 30) / 3;
    QCOMPARE(painted.pixel(cx, cy), qRgb(0, 160, 0));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestMainWindowPaint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_paint.moc"
