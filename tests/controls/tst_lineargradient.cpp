// The linear gradient painter on a QImage: the axis-parallel angles row by
// row and column by column, the tilted ones as clipped fans of lines, the
// reduction of angles, and the cases that paint nothing.
#include "PaintedImage.h"
#include "controls/ColorValue.h"
#include "controls/GradientPainter.h"

#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

using namespace quorvix;

namespace {

QImage paintLinear(QSize size, const QRect &rect, float angle, quint32 from, quint32 to)
{
    // Each call paints on a fresh canvas whose pixels start untouched, so untouchedOutside and
    // untouchedInside can tell painted pixels from unpainted ones.
    QImage image = untouchedCanvas(size);
    QPainter painter(&image);
    paintLinearGradient(painter, rect, angle, from, to);
    return image;
}

// Colours are packed quint32 values from rgbColor; going from Black to White shows each step of t
// as 255 × t in every channel.
const quint32 Black = rgbColor(0, 0, 0);
const quint32 White = rgbColor(255, 255, 255);

} // namespace

class TestLinearGradient : public QObject
{
    Q_OBJECT

private slots:
    void angleZeroRunsFromTheTopRowTowardsTheBottomRow();
    void angleNinetyRunsFromTheRightColumnTowardsTheLeftColumn();
    void rowColoursRoundHalvesToEven();
    void equivalentAnglesPaintTheSamePicture_data();
    void equivalentAnglesPaintTheSamePicture();
    void stripOfTheDialogsShowsGreyInTheTopRow();
    void colourButtonAngleGathersTheFirstColourInTheLowerRightCorner();
    void tiltedGradientsStayInsideTheirRectangle_data();
    void tiltedGradientsStayInsideTheirRectangle();
    void tiltedLinesRoundHalfPixelStepsToEvenRows_data();
    void tiltedLinesRoundHalfPixelStepsToEvenRows();
    void nothingIsPaintedBelowFifteenBitsPerPixel_data();
    void nothingIsPaintedBelowFifteenBitsPerPixel();
    void anAngleWithoutAValuePaintsNothing_data();
    void anAngleWithoutAValuePaintsNothing();
    void aRectangleWithoutAreaPaintsNothing_data();
    void aRectangleWithoutAreaPaintsNothing();
    void thePaintersClipIsKeptAndRestored();
};

void TestLinearGradient::angleZeroRunsFromTheTopRowTowardsTheBottomRow()
{
    const QRect rect(3, 2, 5, 4);
    // Worked numbers: row 1 has t = 1/4, and a quarter of (40, 80, 120) is (10, 20, 30).
    const QImage image = paintLinear({12, 10}, rect, 0, Black, rgbColor(40, 80, 120));

    // Row y has t = (y - top) / 4: the bottom row reaches 3/4, never the
    // second colour.
    const quint32 rows[] = {rgbColor(0, 0, 0), rgbColor(10, 20, 30), rgbColor(20, 40, 60),
                            rgbColor(30, 60, 90)};
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            QCOMPARE(colorAt(image, x, y), rows[y - rect.top()]);
    }
    QVERIFY(untouchedOutside(image, rect));
}

void TestLinearGradient::angleNinetyRunsFromTheRightColumnTowardsTheLeftColumn()
{
    const QRect rect(2, 1, 10, 3);
    // t = k / 10 of (10, 30, 50) gives exactly (k, 3k, 5k), so every column is a whole number
    // without rounding.
    const QImage image = paintLinear({14, 6}, rect, 90, Black, rgbColor(10, 30, 50));

    // Column x has t = (right - x) / 10 with right = 12: the column at
    // right - 1 gets 1/10, the left column the second colour itself.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        const int k = 12 - x;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            QCOMPARE(colorAt(image, x, y), rgbColor(k, 3 * k, 5 * k));
    }
    QCOMPARE(colorAt(image, rect.right(), 1), rgbColor(1, 3, 5));
    QCOMPARE(colorAt(image, rect.left(), 1), rgbColor(10, 30, 50));
    QVERIFY(untouchedOutside(image, rect));
}

void TestLinearGradient::rowColoursRoundHalvesToEven()
{
    const QImage image = paintLinear({4, 2}, QRect(0, 0, 4, 2), 0, Black, rgbColor(5, 3, 7));
    // t = 1/2 gives 2.5, 1.5 and 3.5.
    QCOMPARE(colorAt(image, 0, 1), rgbColor(2, 2, 4));
    // Every column of row 1 has t = 1/2, so the last column must round the same way as the first.
    QCOMPARE(colorAt(image, 3, 1), rgbColor(2, 2, 4));
}

void TestLinearGradient::equivalentAnglesPaintTheSamePicture_data()
{
    QTest::addColumn<float>("angle");
    QTest::addColumn<float>("sameAs");
    QTest::addColumn<bool>("exchanged");

    // Each row pairs an angle with an equivalent one. A whole number of turns away gives the same
    // picture, and 180 degrees away gives the same picture with the two colours exchanged: -45 +
    // 180 = 135 and -150 + 180 = 30.
    QTest::newRow("-180 is 0 exchanged") << -180.0f << 0.0f << true;
    QTest::newRow("180 is 0 exchanged") << 180.0f << 0.0f << true;
    QTest::newRow("360 is 0") << 360.0f << 0.0f << false;
    QTest::newRow("270 is 90 exchanged") << 270.0f << 90.0f << true;
    QTest::newRow("-90 is 90 exchanged") << -90.0f << 90.0f << true;
    QTest::newRow("450 is 90") << 450.0f << 90.0f << false;
    QTest::newRow("-45 is 135 exchanged") << -45.0f << 135.0f << true;
    QTest::newRow("225 is 45 exchanged") << 225.0f << 45.0f << true;
    QTest::newRow("-150 is 30 exchanged") << -150.0f << 30.0f << true;
    QTest::newRow("390 is 30") << 390.0f << 30.0f << false;
    QTest::newRow("-300 is 60") << -300.0f << 60.0f << false;
    // 3600090 is 10000 turns plus 90 degrees, and it is exact as a float; 2^40 is exact as a float
    // too, so only the reduction decides the 16 degrees.
    QTest::newRow("3600090 is 90") << 3600090.0f << 90.0f << false;
    // 2^40 is 3054198966 turns and 16 degrees.
    QTest::newRow("2^40 is 16") << 1099511627776.0f << 16.0f << false;
    QTest::newRow("-2^40 is -16") << -1099511627776.0f << -16.0f << false;
}

void TestLinearGradient::equivalentAnglesPaintTheSamePicture()
{
    QFETCH(float, angle);
    QFETCH(float, sameAs);
    QFETCH(bool, exchanged);

    const QRect rect(1, 1, 13, 7);
    const quint32 from = rgbColor(250, 10, 30);
    const quint32 to = rgbColor(20, 200, 90);
    const QImage image = paintLinear({16, 10}, rect, angle, from, to);
    const QImage expected = exchanged ? paintLinear({16, 10}, rect, sameAs, to, from)
                                      : paintLinear({16, 10}, rect, sameAs, from, to);
    QCOMPARE(image, expected);
    // Comparing with an untouched canvas makes sure the equality is not between two pictures that
    // were both left blank.
    QCOMPARE_NE(image, untouchedCanvas({16, 10}));
}

void TestLinearGradient::stripOfTheDialogsShowsGreyInTheTopRow()
{
    // The header shadow strip: (232, 240, 255) to grey at -180, which is
    // grey to (232, 240, 255) at 0.
    const QRect rect(0, 0, 329, 9);
    // With t = row / 9 from grey towards (232, 240, 255), row 1 gives 128 + 104/9 = 139.56, 128 +
    // 112/9 = 140.44 and 128 + 127/9 = 142.1, rounded to (140, 140, 142).
    const QImage image =
        paintLinear(rect.size(), rect, -180, rgbColor(232, 240, 255), rgbColor(128, 128, 128));
    for (int x = 0; x < 329; ++x) {
        QCOMPARE(colorAt(image, x, 0), rgbColor(128, 128, 128));
        QCOMPARE(colorAt(image, x, 1), rgbColor(140, 140, 142)); // t = 1/9
        QCOMPARE(colorAt(image, x, 8), rgbColor(220, 228, 241)); // t = 8/9
    }
}

void TestLinearGradient::colourButtonAngleGathersTheFirstColourInTheLowerRightCorner()
{
    // The colour button's face: white to (134, 180, 230) at -45, which is
    // (134, 180, 230) to white at 135.
    const QRect rect(0, 0, 101, 29);
    const quint32 blue = rgbColor(134, 180, 230);
    // -45 reduces to 135 with the colours exchanged, so white lands at the upper left and the blue
    // gathers at the lower right.
    const QImage image = paintLinear(rect.size(), rect, -45, White, blue);

    QCOMPARE(untouchedInside(image, rect), 0);
    const quint32 lowerRight = colorAt(image, 100, 28);
    // The lower right corner only has to come within a few steps of the blue, not hit it exactly.
    QVERIFY2(redOf(lowerRight) <= 138 && greenOf(lowerRight) <= 183,
             qPrintable(QString::number(lowerRight, 16)));
    QCOMPARE(colorAt(image, 0, 0), White);
    // Brighter and brighter from the lower right corner to the upper left.
    int previous = 0;
    for (int step = 0; step <= 28; ++step) {
        // The walk follows the diagonal from (100, 28) to (0, 0). x uses integer division, so step
        // 1 gives x = 100 - 3 = 97.
        const int red = redOf(colorAt(image, 100 - step * 100 / 28, 28 - step));
        QVERIFY2(red >= previous, qPrintable(QStringLiteral("step %1").arg(step)));
        previous = red;
    }
}

void TestLinearGradient::tiltedGradientsStayInsideTheirRectangle_data()
{
    QTest::addColumn<float>("angle");
    QTest::addColumn<bool>("fromLeftToRight"); // lines run down, not across

    // Angles within 45 degrees of 0 are the case whose lines end in the left column; angles from
    // 46 to 135 degrees fill the whole rectangle.
    for (float angle : {1.0f, 10.0f, 30.0f, 45.0f, -10.0f, -30.0f, -44.0f})
        QTest::addRow("%g", double(angle)) << angle << false;
    for (float angle : {46.0f, 60.0f, 89.0f, 91.0f, 120.0f, 135.0f})
        QTest::addRow("%g", double(angle)) << angle << true;
}

void TestLinearGradient::tiltedGradientsStayInsideTheirRectangle()
{
    QFETCH(float, angle);
    QFETCH(bool, fromLeftToRight);

    // The canvas leaves a margin on every side of the rectangle, so any line drawn past its edges
    // would show in untouchedOutside.
    const QRect rect(10, 8, 23, 11);
    const QImage image = paintLinear({45, 30}, rect, angle, Black, White);
    QVERIFY(untouchedOutside(image, rect));
    if (fromLeftToRight) {
        QCOMPARE(untouchedInside(image, rect), 0);
    } else {
        // The lines end in the left column, and a line leaves out its end
        // point: that column keeps what was there.
        QCOMPARE(untouchedInside(image, rect.adjusted(1, 0, 0, 0)), 0);
        QCOMPARE(untouchedInside(image, QRect(rect.left(), rect.top(), 1, rect.height())),
                 rect.height());
    }
}

void TestLinearGradient::tiltedLinesRoundHalfPixelStepsToEvenRows_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<quint32>("topRight");

    // The second line lies half a pixel below the first: at top + 0.5. From
    // an even top that rounds to the top row, which then takes the second
    // line's colour (t = 1/8 of black to white); from an odd top it rounds
    // down to the next row, and the top row keeps the first colour.
    QTest::newRow("top 0") << 0 << rgbColor(32, 32, 32);
    QTest::newRow("top 1") << 1 << Black;
    QTest::newRow("top 2") << 2 << rgbColor(32, 32, 32);
    QTest::newRow("top 3") << 3 << Black;
}

void TestLinearGradient::tiltedLinesRoundHalfPixelStepsToEvenRows()
{
    QFETCH(int, top);
    QFETCH(quint32, topRight);

    const QRect rect(0, top, 10, 4);
    // 0.001 degrees is not 0, so the picture is drawn as nearly level lines. The second line's
    // colour, at t = 1/8, is 255 / 8 = 31.875, which rounds to 32.
    const QImage image = paintLinear({10, 8}, rect, 0.001f, Black, White);
    QCOMPARE(colorAt(image, rect.right(), top), topRight);
}

void TestLinearGradient::nothingIsPaintedBelowFifteenBitsPerPixel_data()
{
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<bool>("painted");

    // 14 bits and fewer paint nothing; 15 bits and more paint.
    QTest::newRow("8") << 8 << false;
    QTest::newRow("14") << 14 << false;
    QTest::newRow("15") << 15 << true;
    QTest::newRow("16") << 16 << true;
    QTest::newRow("32") << 32 << true;
}

void TestLinearGradient::nothingIsPaintedBelowFifteenBitsPerPixel()
{
    QFETCH(int, bitsPerPixel);
    QFETCH(bool, painted);

    const ScopedColorDepth depth(bitsPerPixel);
    // Confirms that the depth is in force while depth lives, so each row really tests the
    // threshold.
    QCOMPARE(displayColorDepth(), bitsPerPixel);
    // Both axis-parallel angles and both kinds of tilted angle are tried, so the threshold is
    // checked for each of them.
    for (float angle : {0.0f, 90.0f, 30.0f, 60.0f}) {
        const QImage image = paintLinear({20, 10}, QRect(2, 2, 10, 5), angle, Black, White);
        QCOMPARE(image != untouchedCanvas({20, 10}), painted);
    }
}

void TestLinearGradient::anAngleWithoutAValuePaintsNothing_data()
{
    QTest::addColumn<float>("angle");
    // Infinite and NaN angles have no remainder modulo 360, and each one must leave the canvas as
    // it was.
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity();
    QTest::newRow("minus infinite") << -std::numeric_limits<float>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN();
}

void TestLinearGradient::anAngleWithoutAValuePaintsNothing()
{
    QFETCH(float, angle);
    const QImage image = paintLinear({20, 10}, QRect(2, 2, 10, 5), angle, Black, White);
    QCOMPARE(image, untouchedCanvas({20, 10}));
}

void TestLinearGradient::aRectangleWithoutAreaPaintsNothing_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::newRow("no width") << QRect(2, 2, 0, 5);
    QTest::newRow("no height") << QRect(2, 2, 5, 0);
    // QRect(8, 2, -4, 5) has a negative width, so its right() lies left of its left().
    QTest::newRow("negative width") << QRect(8, 2, -4, 5);
    QTest::newRow("negative height") << QRect(2, 8, 5, -4);
}

void TestLinearGradient::aRectangleWithoutAreaPaintsNothing()
{
    QFETCH(QRect, rect);
    // Every kind of angle is tried, so no way of painting draws anything for an empty rectangle.
    for (float angle : {0.0f, 90.0f, 30.0f, -30.0f, 60.0f, 120.0f}) {
        const QImage image = paintLinear({12, 12}, rect, angle, Black, White);
        QCOMPARE(image, untouchedCanvas({12, 12}));
    }
}

void TestLinearGradient::thePaintersClipIsKeptAndRestored()
{
    QImage image = untouchedCanvas({30, 20});
    QPainter painter(&image);
    const QRect clip(0, 0, 12, 20);
    // The clip covers only columns 0 to 11, which cuts off the right part of the gradient
    // rectangle.
    painter.setClipRect(clip);
    const QPen pen(Qt::green, 3);
    painter.setPen(pen);

    // 30 degrees is a tilted angle, the case that is drawn as clipped lines.
    paintLinearGradient(painter, QRect(5, 5, 20, 10), 30, Black, White);

    QVERIFY(painter.hasClipping());
    // The painter's clip and pen must come back exactly as they were set before the call.
    QCOMPARE(painter.clipBoundingRect(), QRectF(clip));
    QCOMPARE(painter.pen(), pen);
    painter.end();
    // Painting is limited to where the gradient rectangle and the caller's clip overlap, which is
    // columns 5 to 11 and rows 5 to 14.
    QVERIFY(untouchedOutside(image, QRect(5, 5, 20, 10) & clip));
    QCOMPARE_NE(image, untouchedCanvas({30, 20}));
}

QTEST_MAIN(TestLinearGradient)
#include "tst_lineargradient.moc"
