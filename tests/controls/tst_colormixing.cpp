// Colour values, their system colours, and the two colour mixers.
#include "controls/ColorValue.h"
#include "controls/GradientPainter.h"

#include <QColor>
#include <QPalette>
#include <QTest>

#include <cmath>
#include <limits>

using namespace quorvix;

// Each slot checks one rule of the colour helpers. The _data slots feed rows of inputs and
// expected values to the slot of the same name.
class TestColorMixing : public QObject
{
    Q_OBJECT

private slots:
    void colourValuesKeepRedInTheLowestByte();
    void systemColoursResolveThroughThePalette_data();
    void systemColoursResolveThroughThePalette();
    void mixColorsRoundsEachChannelHalfToEven_data();
    void mixColorsRoundsEachChannelHalfToEven();
    void mixColorsWithoutAFiniteFractionGivesTheFirstColour_data();
    void mixColorsWithoutAFiniteFractionGivesTheFirstColour();
    void mixColorsEasedShapesTheFraction_data();
    void mixColorsEasedShapesTheFraction();
};

void TestColorMixing::colourValuesKeepRedInTheLowestByte()
{
    // Red sits in the lowest byte, green in the next and blue in the third: 0x563412 holds red
    // 0x12, green 0x34 and blue 0x56.
    QCOMPARE(rgbColor(0x12, 0x34, 0x56), quint32(0x563412));
    QCOMPARE(redOf(0x563412), 0x12);
    QCOMPARE(greenOf(0x563412), 0x34);
    QCOMPARE(blueOf(0x563412), 0x56);
    QCOMPARE(fromQColor(QColor(1, 2, 3)), quint32(0x030201));
    QCOMPARE(toQColor(0x030201), QColor(1, 2, 3));
    // toQColor drops the high byte, so 0xFF030201 still gives (1, 2, 3).
    QCOMPARE(toQColor(0xFF030201), QColor(1, 2, 3));
    QCOMPARE(SystemColor::ButtonFace, quint32(0xFF00000F));
    QVERIFY(isSystemColor(SystemColor::GrayText));
    // A non-zero high byte alone doesn't make a system colour: 0x7FFFFFFF is not one.
    QVERIFY(!isSystemColor(0x7FFFFFFF));
}

void TestColorMixing::systemColoursResolveThroughThePalette_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<quint32>("rgb");

    QTest::newRow("button face") << SystemColor::ButtonFace << rgbColor(1, 2, 3);
    QTest::newRow("button face, other marker bits") << quint32(0x8000000F) << rgbColor(1, 2, 3);
    QTest::newRow("grey text") << SystemColor::GrayText << rgbColor(4, 5, 6);
    QTest::newRow("window text") << SystemColor::WindowText << rgbColor(7, 8, 9);
    QTest::newRow("button text") << SystemColor::ButtonText << rgbColor(10, 11, 12);
    QTest::newRow("highlight") << SystemColor::Highlight << rgbColor(13, 14, 15);
    // A number with no palette role, and one past the end of the list, both resolve to 0, which is
    // black.
    QTest::newRow("number without a colour") << systemColor(25) << quint32(0);
    QTest::newRow("number beyond the list") << systemColor(200) << quint32(0);
    QTest::newRow("plain colour") << rgbColor(200, 100, 50) << rgbColor(200, 100, 50);
    QTest::newRow("plain colour loses its high byte")
        << (0x02000000u | rgbColor(200, 100, 50)) << rgbColor(200, 100, 50);
}

void TestColorMixing::systemColoursResolveThroughThePalette()
{
    QFETCH(quint32, color);
    QFETCH(quint32, rgb);

    QPalette palette;
    // Grey text is read from the Disabled group and the other roles from Active. Each role gets
    // distinct numbers, so a wrong lookup shows up.
    palette.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(7, 8, 9));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(10, 11, 12));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(13, 14, 15));
    QCOMPARE(colorToRgb(color, palette), rgb);
}

void TestColorMixing::mixColorsRoundsEachChannelHalfToEven_data()
{
    QTest::addColumn<quint32>("a");
    QTest::addColumn<quint32>("b");
    QTest::addColumn<float>("t");
    QTest::addColumn<quint32>("mixed");

    const quint32 a = rgbColor(0x12, 0x34, 0x56);
    const quint32 b = rgbColor(0xAB, 0xCD, 0xEF);
    QTest::newRow("t 0 gives a") << a << b << 0.0f << a;
    QTest::newRow("t 1 gives b") << a << b << 1.0f << b;
    // Each channel is a + (b - a) * t: red 0 + 100 * 0.25 = 25, green 0 + 40 * 0.25 = 10, and blue
    // 100 - 100 * 0.25 = 75.
    QTest::newRow("a quarter") << rgbColor(0, 0, 100) << rgbColor(100, 40, 0) << 0.25f
                               << rgbColor(25, 10, 75);
    // 2.5, 1.5 and 3.5 go to the even neighbours 2, 2 and 4.
    QTest::newRow("halves go to even")
        << quint32(0) << rgbColor(5, 3, 7) << 0.5f << rgbColor(2, 2, 4);
    QTest::newRow("half of one goes to zero")
        << quint32(0) << rgbColor(1, 1, 1) << 0.5f << quint32(0);
    // 250 × (1 − 0.002) is 249.4999... with 1 − t held exactly, but
    // 249.5000064 with 1 − t held as a float, which rounds to 250.
    QTest::newRow("one minus t is a float")
        << rgbColor(250, 0, 0) << quint32(0) << 0.002f << rgbColor(250, 0, 0);
    // t is not clamped: 200 * 1.5 = 300, whose low 8 bits are 300 - 256 = 44.
    QTest::newRow("low 8 bits beyond b")
        << quint32(0) << rgbColor(200, 0, 0) << 1.5f << rgbColor(44, 0, 0);
    // With t = -1 the red channel is -100, whose low 8 bits are 256 - 100 = 156.
    QTest::newRow("low 8 bits below zero")
        << quint32(0) << rgbColor(100, 0, 0) << -1.0f << rgbColor(156, 0, 0);
    // Each channel is then a multiple of 2^104, whose low 8 bits are 0.
    QTest::newRow("low 8 bits of the largest float")
        << rgbColor(1, 2, 3) << rgbColor(250, 251, 252) << std::numeric_limits<float>::max()
        << quint32(0);
    // The high bytes are dropped before mixing: (10 + 30) / 2 = 20, (20 + 40) / 2 = 30 and (30 +
    // 50) / 2 = 40.
    QTest::newRow("high bytes are ignored")
        << (0xFF000000u | rgbColor(10, 20, 30)) << (0x01000000u | rgbColor(30, 40, 50)) << 0.5f
        << rgbColor(20, 30, 40);
}

void TestColorMixing::mixColorsRoundsEachChannelHalfToEven()
{
    QFETCH(quint32, a);
    QFETCH(quint32, b);
    QFETCH(float, t);
    QFETCH(quint32, mixed);

    QCOMPARE(mixColors(a, b, t), mixed);
}

void TestColorMixing::mixColorsWithoutAFiniteFractionGivesTheFirstColour_data()
{
    QTest::addColumn<float>("t");
    QTest::addColumn<quint32>("mixed");

    const quint32 a = rgbColor(1, 2, 3);
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << a;
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << a;
    QTest::newRow("minus infinite") << -std::numeric_limits<float>::infinity() << a;
}

void TestColorMixing::mixColorsWithoutAFiniteFractionGivesTheFirstColour()
{
    QFETCH(float, t);
    QFETCH(quint32, mixed);

    // NaN and both infinities must return a unchanged rather than a channel computed from them.
    QCOMPARE(mixColors(rgbColor(1, 2, 3), rgbColor(250, 251, 252), t), mixed);
}

void TestColorMixing::mixColorsEasedShapesTheFraction_data()
{
    QTest::addColumn<float>("shape");
    QTest::addColumn<float>("t");
    QTest::addColumn<int>("channel"); // of a mix from 0 to 255

    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("shape -3 leaves a fast: 1 - 0.5^3") << -3.0f << 0.5f << 223; // 223.125
    QTest::newRow("shape -1 is linear") << -1.0f << 0.25f << 64;                // 63.75
    QTest::newRow("shape 2 squares") << 2.0f << 0.5f << 64;                     // 63.75
    QTest::newRow("shape 3 cubes") << 3.0f << 0.5f << 32;                       // 31.875
    QTest::newRow("shape 0 stays at a") << 0.0f << 0.5f << 0;
    // Unlike mixColors, the eased mix keeps t within 0..1: below 0 and NaN give a, and above 1
    // gives b.
    QTest::newRow("t 0") << -3.0f << 0.0f << 0;
    QTest::newRow("t below 0") << -3.0f << -1.0f << 0;
    QTest::newRow("t not a number") << -3.0f << nan << 0;
    QTest::newRow("t 1") << -3.0f << 1.0f << 255;
    QTest::newRow("t above 1") << 2.0f << 2.0f << 255;
    QTest::newRow("shape not a number") << nan << 0.5f << 0;
}

void TestColorMixing::mixColorsEasedShapesTheFraction()
{
    QFETCH(float, shape);
    QFETCH(float, t);
    QFETCH(int, channel);

    const quint32 b = rgbColor(255, 255, 255);
    // a is 0 and b is white, so each channel is 255 times the eased fraction, rounded. The rows'
    // trailing comments show the value before rounding.
    QCOMPARE(mixColorsEased(0, b, shape, t), rgbColor(channel, channel, channel));
}

QTEST_MAIN(TestColorMixing)
#include "tst_colormixing.moc"
