// The gradient strip and the colour button as real widgets on the offscreen
// platform: what they paint (grabbed into images), the mouse, the focus and
// the properties the translation and the dialogs use.
#include "PaintedImage.h"
#include "controls/ColorButton.h"
#include "controls/ColorValue.h"
#include "controls/GradientPainter.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace quorvix;

namespace {

// Each palette role gets its own colour, so a grabbed pixel shows which role painted it. FaceColor
// is also the face that disabled buttons and unfilled gradient buttons are compared against.
const QColor FaceColor(212, 208, 200);
const QColor LightColor(255, 255, 255);
const QColor DarkColor(128, 128, 128);
const QColor ShadowColor(10, 10, 10);
const QColor WindowColor(50, 60, 70);
const QColor ButtonTextColor(0, 128, 0);
const QColor GrayTextColor(120, 110, 100);

// Builds the palette used by every button and strip here. The constructor fills in the button and
// window roles, then each role a test reads is set again by name.
QPalette testPalette()
{
    QPalette palette(FaceColor, WindowColor);
    palette.setColor(QPalette::Button, FaceColor);
    palette.setColor(QPalette::Light, LightColor);
    palette.setColor(QPalette::Midlight, QColor(230, 230, 230));
    palette.setColor(QPalette::Dark, DarkColor);
    palette.setColor(QPalette::Shadow, ShadowColor);
    palette.setColor(QPalette::Window, WindowColor);
    palette.setColor(QPalette::ButtonText, ButtonTextColor);
    // Only the Disabled group gets this grey, and the disabled-caption test expects exactly this
    // colour for the upper copy of its text.
    palette.setColor(QPalette::Disabled, QPalette::Text, GrayTextColor);
    return palette;
}

// A window with the test palette holding one 105 x 33 colour button at the
// top left, as in the preferences dialog.
struct ButtonWindow
{
    // The window owns the button through Qt parenting, so the button is deleted along with it.
    QWidget window;
    ColorButton *button;

    // Members are built in declaration order, so window already exists when &window is passed as
    // the button's parent.
    ButtonWindow() : button(new ColorButton(&window))
    {
        // The button has no palette of its own and takes this one from the window. Auto-fill makes
        // the window paint WindowColor under its children.
        window.setPalette(testPalette());
        window.setAutoFillBackground(true);
        window.resize(200, 100);
        // 105 x 33 is the size Face below assumes: a two-pixel frame leaves 101 x 29 starting at
        // (2, 2).
        button->setGeometry(0, 0, 105, 33);
    }
};

QImage grabbed(QWidget *widget)
{
    // Converting to RGB32 lets pixelColor return plain opaque colours, whatever format the grab
    // produced, so compares against QColor values are exact.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Width 101 is 105 - 2 * 2 and height 29 is 33 - 2 * 2. The tests expect each pixel here to be
// fill, caption or focus mark.
const QRect Face(2, 2, 101, 29); // inside the two-pixel frame

// The pixels of area whose colour is not background.
QList<QPoint> pixelsOtherThan(const QImage &image, const QRect &area, const QColor &background)
{
    QList<QPoint> found;
    // Both bounds are inclusive, so the right() and bottom() pixels of a QRect are scanned too. An
    // empty result means every pixel of area is background.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != background)
                found.append(QPoint(x, y));
        }
    }
    return found;
}

bool allPixels(const QImage &image, const QList<QPoint> &pixels, const QColor &color)
{
    // std::all_of is true for an empty list, so every caller here first checks that the list holds
    // more than 20 pixels.
    return std::all_of(pixels.begin(), pixels.end(),
                       [&](const QPoint &p) { return image.pixelColor(p) == color; });
}

} // namespace

// QTest runs each private slot as one test function. A slot ending in _data supplies the rows for
// the slot of the same name without that suffix.
class TestColorButton : public QObject
{
    Q_OBJECT

private slots:
    void controlsStartAtZeroUnderTheirOwnClassNames();
    void gradientStripOfTheDialogsFadesFromGreyToTheBandColour();
    void stripWithoutGradientIsSolid_data();
    void stripWithoutGradientIsSolid();
    void stripLeavesItsParentsBackgroundBelowFifteenBits();
    void buttonFaceIsTheFillInsideATwoPixelFrame();
    void flatButtonHasNoFrame();
    void heldMouseButtonShowsThePushedFrame_data();
    void heldMouseButtonShowsThePushedFrame();
    void clicksComeFromTheLeftButtonAndLeaveDownAlone();
    void focusShowsAnInvertedDottedRectangleInsideTheFace();
    void tabReachesTheButtonOnlyWithTabStop_data();
    void tabReachesTheButtonOnlyWithTabStop();
    void captionAutoColorFollowsTheRawFillValue_data();
    void captionAutoColorFollowsTheRawFillValue();
    void captionWithoutAutoColorTakesTheButtonText();
    void captionIsCentredInTheCanvasFontWhateverTheWidgetsFont();
    void disabledButtonShowsNoFillAndAnEmbossedCaption();
    void gradientButtonBelowFifteenBitsShowsFrameAndCaptionWithoutFill();
    void preferencesButtonShowsWhiteTowardsTheUpperLeft();
    void textPropertyIsTheCaption();
};

// Reading values by name through property() also proves each name is declared to the meta-object.
// An unknown name would give an invalid QVariant and fail the compare.
void TestColorButton::controlsStartAtZeroUnderTheirOwnClassNames()
{
    const ColorGradient strip;
    // The class name carries the namespace, so the meta-object must report the control as declared
    // inside quorvix.
    QCOMPARE(strip.metaObject()->className(), "quorvix::ColorGradient");
    QCOMPARE(strip.fillColor(), quint32(0));
    QCOMPARE(strip.fillGradient(), false);
    QCOMPARE(strip.fillGradientAngle(), 0.0f);
    QCOMPARE(strip.fillGradientColor(), quint32(0));
    // The strip only displays colour and never takes keyboard focus.
    QCOMPARE(strip.focusPolicy(), Qt::NoFocus);

    const ColorButton button;
    QCOMPARE(button.metaObject()->className(), "quorvix::ColorButton");
    for (const char *name : {"captionAutoColor", "down", "flat", "fillGradient", "tabStop"})
        QCOMPARE(button.property(name), QVariant(false));
    for (const char *name : {"fillColor", "fillGradientColor"})
        QCOMPARE(button.property(name), QVariant(quint32(0)));
    QCOMPARE(button.property("fillGradientAngle"), QVariant(0.0f));
    QCOMPARE(button.property("text"), QVariant(QString()));
    QVERIFY(!button.isPressed());
}

void TestColorButton::gradientStripOfTheDialogsFadesFromGreyToTheBandColour()
{
    ColorGradient strip;
    strip.resize(329, 9);
    strip.setFillColor(rgbColor(232, 240, 255));
    strip.setFillGradient(true);
    strip.setFillGradientAngle(-180);
    strip.setFillGradientColor(rgbColor(128, 128, 128));

    const QImage image = grabbed(&strip);
    // Every column of a row must match, so at angle -180 the colour changes only from top to
    // bottom. Row 0 is exactly the gradient colour, and row 8 stops short of the fill (232, 240,
    // 255).
    for (int x = 0; x < 329; ++x) {
        QCOMPARE(image.pixelColor(x, 0), QColor(128, 128, 128));
        QCOMPARE(image.pixelColor(x, 8), QColor(220, 228, 241));
    }
}

void TestColorButton::stripWithoutGradientIsSolid_data()
{
    QTest::addColumn<quint32>("fill");
    QTest::addColumn<QColor>("painted");
    QTest::newRow("plain colour") << rgbColor(12, 34, 56) << QColor(12, 34, 56);
    // A system-colour reference used as the fill must be resolved through the strip's palette,
    // here to FaceColor.
    QTest::newRow("button face") << SystemColor::ButtonFace << FaceColor;
}

void TestColorButton::stripWithoutGradientIsSolid()
{
    QFETCH(quint32, fill);
    QFETCH(QColor, painted);

    ColorGradient strip;
    strip.setPalette(testPalette());
    strip.resize(40, 9);
    strip.setFillColor(fill);
    // The gradient colour and angle are set but fillGradient stays false, so they must not change
    // the solid fill.
    strip.setFillGradientColor(rgbColor(255, 255, 255));
    strip.setFillGradientAngle(90);
    const QImage image = grabbed(&strip);
    QCOMPARE(pixelsOtherThan(image, image.rect(), painted).size(), 0);
}

void TestColorButton::stripLeavesItsParentsBackgroundBelowFifteenBits()
{
    QWidget window;
    window.setPalette(testPalette());
    window.setAutoFillBackground(true);
    window.resize(60, 20);
    auto *strip = new ColorGradient(&window);
    strip->setGeometry(10, 5, 40, 9);
    strip->setFillColor(rgbColor(255, 0, 0));
    strip->setFillGradient(true);
    strip->setFillGradientColor(rgbColor(0, 0, 255));

    // First prove that the strip does paint at normal depth. Otherwise the zero count below could
    // come from a strip that never paints at all.
    QCOMPARE_NE(pixelsOtherThan(grabbed(&window), strip->geometry(), WindowColor).size(), 0);
    // Only the grab after this line is taken at a depth of 8. At that depth the strip's whole
    // rectangle must show the parent's WindowColor.
    const ScopedColorDepth depth(8);
    QCOMPARE(pixelsOtherThan(grabbed(&window), strip->geometry(), WindowColor).size(), 0);
}

void TestColorButton::buttonFaceIsTheFillInsideATwoPixelFrame()
{
    ButtonWindow w;
    w.button->setFillColor(rgbColor(200, 10, 10));
    const QImage image = grabbed(w.button);

    QCOMPARE(pixelsOtherThan(image, Face, QColor(200, 10, 10)).size(), 0);
    // The raised frame puts Light at the outer top-left corner, Shadow at the outer bottom-right
    // and Dark one pixel inside it, at (103, 31).
    QCOMPARE(image.pixelColor(0, 0), LightColor);
    QCOMPARE(image.pixelColor(104, 32), ShadowColor);
    QCOMPARE(image.pixelColor(103, 31), DarkColor);
}

void TestColorButton::flatButtonHasNoFrame()
{
    ButtonWindow w;
    w.button->setFillColor(rgbColor(200, 10, 10));
    w.button->setFlat(true);
    const QImage image = grabbed(w.button);
    // With flat set, the whole 105 x 33 image, frame rows included, is the fill colour.
    QCOMPARE(pixelsOtherThan(image, image.rect(), QColor(200, 10, 10)).size(), 0);
}

void TestColorButton::heldMouseButtonShowsThePushedFrame_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<bool>("down");
    QTest::newRow("left") << Qt::LeftButton << false;
    QTest::newRow("right") << Qt::RightButton << false;
    // A button already set down draws the pushed frame before any press. The right button is
    // included because it pushes the frame too.
    QTest::newRow("left, down") << Qt::LeftButton << true;
}

void TestColorButton::heldMouseButtonShowsThePushedFrame()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(bool, down);

    ButtonWindow w;
    w.button->setFillColor(rgbColor(200, 10, 10));
    w.button->setDown(down);
    // Down draws the pushed frame, so the top-left corner is Shadow instead of Light.
    QCOMPARE(grabbed(w.button).pixelColor(0, 0), down ? ShadowColor : LightColor);

    QTest::mousePress(w.button, mouseButton, {}, QPoint(50, 15));
    QVERIFY(w.button->isPressed());
    const QImage pushed = grabbed(w.button);
    // The pushed frame swaps the corners: Shadow at the top-left, Light at the bottom-right. The
    // face stays all fill colour, so nothing inside it shifts.
    QCOMPARE(pushed.pixelColor(0, 0), ShadowColor);
    QCOMPARE(pushed.pixelColor(104, 32), LightColor);
    QCOMPARE(pixelsOtherThan(pushed, Face, QColor(200, 10, 10)).size(), 0);

    QTest::mouseRelease(w.button, mouseButton, {}, QPoint(50, 15));
    QVERIFY(!w.button->isPressed());
    // Pressed is the transient mouse state, while down is a property. The release clears the first
    // and leaves the second as the row set it.
    QCOMPARE(w.button->isDown(), down);
    QCOMPARE(grabbed(w.button).pixelColor(0, 0), down ? ShadowColor : LightColor);
}

void TestColorButton::clicksComeFromTheLeftButtonAndLeaveDownAlone()
{
    ButtonWindow w;
    QSignalSpy clicks(w.button, &ColorButton::clicked);
    QSignalSpy doubleClicks(w.button, &ColorButton::doubleClicked);
    bool pressedWhileClicked = false;
    // Connected after the spies, this lambda runs inside the clicked emission and records whether
    // the button still counts as pressed at that moment.
    connect(w.button, &ColorButton::clicked, w.button,
            [&] { pressedWhileClicked = w.button->isPressed(); });

    QTest::mouseClick(w.button, Qt::LeftButton, {}, QPoint(50, 15));
    QCOMPARE(clicks.size(), 1);
    QVERIFY(pressedWhileClicked); // the release finishes after the click
    QVERIFY(!w.button->isPressed());
    QVERIFY(!w.button->isDown());

    // A right button press pushes the frame, as the row above showed, but it never emits clicked.
    QTest::mouseClick(w.button, Qt::RightButton, {}, QPoint(50, 15));
    QCOMPARE(clicks.size(), 1);

    // Released away from the button: no click.
    QTest::mousePress(w.button, Qt::LeftButton, {}, QPoint(50, 15));
    // The release at x = 150 is outside the 105-pixel-wide button, so it ends the press without a
    // click.
    QTest::mouseRelease(w.button, Qt::LeftButton, {}, QPoint(150, 15));
    QCOMPARE(clicks.size(), 1);
    QVERIFY(!w.button->isPressed());

    // A double click: click, the second press, its release.
    QTest::mouseClick(w.button, Qt::LeftButton, {}, QPoint(50, 15));
    QTest::mouseDClick(w.button, Qt::LeftButton, {}, QPoint(50, 15));
    // After mouseDClick the button is pressed again. Only the following release gives the second
    // click, and by then doubleClicked has fired once.
    QVERIFY(w.button->isPressed());
    QTest::mouseRelease(w.button, Qt::LeftButton, {}, QPoint(50, 15));
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(doubleClicks.size(), 1);
    QVERIFY(!w.button->isPressed());
    QVERIFY(!w.button->isDown());
}

void TestColorButton::focusShowsAnInvertedDottedRectangleInsideTheFace()
{
    ButtonWindow w;
    w.button->setFillColor(rgbColor(0, 0, 255));
    // Focus needs a shown, active window, hence show, activateWindow and the wait before setFocus.
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));

    w.button->setFocus();
    QVERIFY(w.button->hasFocus());
    const QImage focused = grabbed(w.button);
    // outline is Face shrunk by two on each side: 97 x 25 at (4, 4). Its one-pixel border is where
    // the focus dots go.
    const QRect outline = Face.adjusted(2, 2, -2, -2);
    int inverted = 0;
    for (int y = Face.top(); y <= Face.bottom(); ++y) {
        for (int x = Face.left(); x <= Face.right(); ++x) {
            const bool onOutline =
                outline.contains(x, y) && !outline.adjusted(1, 1, -1, -1).contains(x, y);
            // Dots fall where the distance from outline's top-left corner is even: (4, 4) has sum
            // 0 and is dotted, (5, 4) has sum 1 and is not. Blue (0, 0, 255) inverted gives yellow
            // (255, 255, 0).
            const bool dotted = onOutline && (x - outline.left() + y - outline.top()) % 2 == 0;
            QCOMPARE(focused.pixelColor(x, y), dotted ? QColor(255, 255, 0) : QColor(0, 0, 255));
            inverted += dotted ? 1 : 0;
        }
    }
    // The border holds 2 * 97 + 2 * 23 = 240 pixels, about half of them dotted. More than 100
    // shows the rectangle runs all the way round.
    QVERIFY(inverted > 100);

    w.button->clearFocus();
    // Losing focus must repaint the face fully blue, leaving no dots behind.
    QCOMPARE(pixelsOtherThan(grabbed(w.button), Face, QColor(0, 0, 255)).size(), 0);
}

void TestColorButton::tabReachesTheButtonOnlyWithTabStop_data()
{
    QTest::addColumn<bool>("tabStop");
    QTest::newRow("tab stop") << true;
    QTest::newRow("no tab stop") << false;
}

void TestColorButton::tabReachesTheButtonOnlyWithTabStop()
{
    QFETCH(bool, tabStop);

    ButtonWindow w;
    auto *first = new QLineEdit(&w.window);
    auto *last = new QLineEdit(&w.window);
    first->move(0, 40);
    last->move(0, 70);
    w.button->setTabStop(tabStop);
    QCOMPARE(w.button->tabStop(), tabStop);
    // The explicit order is first, button, last, so Tab from first lands on the button only when
    // it accepts tab focus.
    QWidget::setTabOrder(first, w.button);
    QWidget::setTabOrder(w.button, last);
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));

    first->setFocus();
    QTest::mouseClick(w.button, Qt::LeftButton, {}, QPoint(50, 15));
    QCOMPARE(QApplication::focusWidget(), first); // a click takes no focus
    QTest::keyClick(first, Qt::Key_Tab);
    // Without tabStop the button is skipped and focus goes straight on to last.
    QCOMPARE(QApplication::focusWidget(), tabStop ? static_cast<QWidget *>(w.button) : last);
}

void TestColorButton::captionAutoColorFollowsTheRawFillValue_data()
{
    QTest::addColumn<quint32>("fill");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("caption");

    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // s is the sum of the three channels: 128 * 3 = 384 gives black and 127 * 3 = 381 gives white,
    // so the switch lies between them. Blue has s = 255 and gives white; yellow has s = 510 and
    // gives black.
    QTest::newRow("s = 384 is black") << rgbColor(128, 128, 128) << QColor(128, 128, 128) << black;
    QTest::newRow("s = 381 is white") << rgbColor(127, 127, 127) << QColor(127, 127, 127) << white;
    QTest::newRow("blue is white") << rgbColor(0, 0, 255) << QColor(0, 0, 255) << white;
    QTest::newRow("yellow is black") << rgbColor(255, 255, 0) << QColor(255, 255, 0) << black;
    // The reference, not the colour it stands for: black even on a dark face.
    QTest::newRow("button face reference is black")
        << SystemColor::ButtonFace << QColor(40, 30, 20) << black;
}

void TestColorButton::captionAutoColorFollowsTheRawFillValue()
{
    QFETCH(quint32, fill);
    QFETCH(QColor, face);
    QFETCH(QColor, caption);

    ButtonWindow w;
    QPalette palette = testPalette();
    // The Button role is set on the button's own palette, so the ButtonFace row paints (40, 30,
    // 20). The other rows never read this role.
    palette.setColor(QPalette::Button, QColor(40, 30, 20));
    w.button->setPalette(palette);
    w.button->setCaptionAutoColor(true);
    w.button->setFillColor(fill);
    w.button->setText("Color");

    const QImage image = grabbed(w.button);
    // Every pixel in Face that isn't the face colour counts as caption. The caption must be one
    // solid colour, because any blended edge pixel would make allPixels fail.
    const QList<QPoint> text = pixelsOtherThan(image, Face, face);
    QVERIFY(text.size() > 20);
    QVERIFY(allPixels(image, text, caption));
}

void TestColorButton::captionWithoutAutoColorTakesTheButtonText()
{
    ButtonWindow w;
    w.button->setFillColor(rgbColor(255, 255, 255));
    w.button->setText("Color");
    const QImage image = grabbed(w.button);
    const QList<QPoint> text = pixelsOtherThan(image, Face, QColor(255, 255, 255));
    QVERIFY(text.size() > 20);
    // Without captionAutoColor the caption takes the palette's ButtonText, green here, even on a
    // white face.
    QVERIFY(allPixels(image, text, ButtonTextColor));
}

void TestColorButton::captionIsCentredInTheCanvasFontWhateverTheWidgetsFont()
{
    ButtonWindow w;
    w.button->setFillColor(rgbColor(255, 255, 255));
    w.button->setText("Color");
    const QImage image = grabbed(w.button);
    QRect inked;
    for (const QPoint &p : pixelsOtherThan(image, Face, QColor(255, 255, 255)))
        inked |= QRect(p, QSize(1, 1));

    const QFontMetrics metrics(ColorButton::canvasFont());
    // Centring uses the canvas font's metrics: x = (105 - advance) / 2 and y = (33 - height) / 2.
    const int x = (105 - metrics.horizontalAdvance("Color")) / 2;
    const int y = (33 - metrics.height()) / 2;
    QVERIFY(QRect(x, y, metrics.horizontalAdvance("Color"), metrics.height()).contains(inked));
    // 52 is the middle column of 0..104, so the ink's centre must lie within two pixels of the
    // button's centre line.
    QVERIFY(qAbs(inked.center().x() - 52) <= 2);

    w.button->setFont(QFont("DejaVu Serif", 30, QFont::Bold));
    // A large bold serif widget font must leave the grab pixel-identical, which shows the caption
    // never uses QWidget::font.
    QCOMPARE(grabbed(w.button), image);
}

void TestColorButton::disabledButtonShowsNoFillAndAnEmbossedCaption()
{
    ButtonWindow w;
    w.button->setFillColor(rgbColor(255, 0, 0));
    w.button->setText("Color");
    w.button->setEnabled(false);
    const QImage image = grabbed(w.button);

    // Disabled, the face shows FaceColor instead of the red fill. The caption appears twice:
    // GrayText on top and a Light copy underneath.
    const QList<QPoint> text = pixelsOtherThan(image, Face, FaceColor);
    QList<QPoint> white;
    QList<QPoint> grey;
    for (const QPoint &p : text) {
        const QColor color = image.pixelColor(p);
        // Any third colour, such as a blended edge pixel, fails here and prints its name.
        QVERIFY2(color == LightColor || color == GrayTextColor, qPrintable(color.name()));
        (color == LightColor ? white : grey).append(p);
    }
    QVERIFY(grey.size() > 20);
    QVERIFY(!white.isEmpty());
    // The white copy lies one pixel right and down, under the grey text.
    for (const QPoint &p : white)
        QCOMPARE(image.pixelColor(p - QPoint(1, 1)), GrayTextColor);
}

void TestColorButton::gradientButtonBelowFifteenBitsShowsFrameAndCaptionWithoutFill()
{
    ButtonWindow w;
    w.button->setFillColor(rgbColor(255, 0, 0));
    w.button->setFillGradient(true);
    w.button->setFillGradientColor(rgbColor(0, 0, 255));
    w.button->setText("Color");
    // Created after every property is set, so only the grab below sees the depth of 8.
    const ScopedColorDepth depth(8);
    const QImage image = grabbed(w.button);

    // At the low depth the gradient button still draws its raised frame and its caption, but the
    // face keeps FaceColor. The fill is skipped, not replaced by a solid colour.
    QCOMPARE(image.pixelColor(0, 0), LightColor);
    QCOMPARE(image.pixelColor(104, 32), ShadowColor);
    const QList<QPoint> text = pixelsOtherThan(image, Face, FaceColor);
    QVERIFY(text.size() > 20);
    // captionAutoColor is off, so the caption is ButtonText as on any plain button.
    QVERIFY(allPixels(image, text, ButtonTextColor));
}

void TestColorButton::preferencesButtonShowsWhiteTowardsTheUpperLeft()
{
    ButtonWindow w;
    w.button->setCaptionAutoColor(true);
    w.button->setText("Color");
    w.button->setFillColor(rgbColor(255, 255, 255));
    w.button->setFillGradient(true);
    w.button->setFillGradientAngle(-45);
    w.button->setFillGradientColor(rgbColor(134, 180, 230));
    const QImage image = grabbed(w.button);

    // At angle -45 the fill colour, white, sits at the face's top-left pixel and moves towards
    // (134, 180, 230) at the bottom-right. The limits 138 and 183 allow the corner to fall a
    // little short of that colour.
    QCOMPARE(image.pixelColor(Face.topLeft()), QColor(255, 255, 255));
    const QColor lowerRight = image.pixelColor(Face.bottomRight());
    QVERIFY2(lowerRight.red() <= 138 && lowerRight.green() <= 183, qPrintable(lowerRight.name()));
    // The caption is black (white fill): black pixels, which the gradient has
    // none of.
    const qsizetype faceArea = qsizetype(Face.width()) * Face.height();
    // The face area, 101 * 29 = 2929, minus the non-black pixels is the count of black caption
    // pixels.
    QVERIFY(faceArea - pixelsOtherThan(image, Face, QColor(0, 0, 0)).size() > 20);
}

void TestColorButton::textPropertyIsTheCaption()
{
    ButtonWindow w;
    w.button->setFillColor(rgbColor(255, 255, 255));
    const QImage empty = grabbed(w.button);

    // setProperty returns true only for a declared property, so this also proves text and toolTip
    // can be reached by name.
    QVERIFY(w.button->setProperty("text", QStringLiteral("Farbe")));
    QCOMPARE(w.button->text(), QStringLiteral("Farbe"));
    QVERIFY(pixelsOtherThan(grabbed(w.button), Face, QColor(255, 255, 255)).size() > 20);
    QVERIFY(w.button->setProperty("toolTip", QStringLiteral("Background colour")));
    QCOMPARE(w.button->toolTip(), QStringLiteral("Background colour"));

    w.button->setText(QString());
    // Clearing the text must restore the grab taken before any caption, pixel for pixel.
    QCOMPARE(grabbed(w.button), empty);
}

// QTEST_MAIN creates the QApplication the widgets need and runs the slots. The moc include
// supplies the meta-object for the Q_OBJECT class defined in this .cpp.
QTEST_MAIN(TestColorButton)
#include "tst_colorbutton.moc"
