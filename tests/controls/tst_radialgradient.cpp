// The radial gradient painter: the shapes it draws, seen on a recording
// paint device, and the pixels they give on a QImage.
#include "PaintRecorder.h"
#include "PaintedImage.h"
#include "controls/ColorValue.h"
#include "controls/GradientPainter.h"

#include <QPainter>
#include <QTest>

using namespace quorvix;

namespace {

const quint32 White = rgbColor(255, 255, 255);
const quint32 Blue = rgbColor(0, 0, 255);

} // namespace

class TestRadialGradient : public QObject
{
    Q_OBJECT

private slots:
    void fillsTheRectangleThenDrawsOneHundredAndOneEllipses();
    void firstEllipseIsOnePointSevenTimesTheRectangleAroundTwoThirds_data();
    void firstEllipseIsOnePointSevenTimesTheRectangleAroundTwoThirds();
    void ellipsesShrinkTowardsTheCentreColour();
    void ellipsesAreNotClippedToTheRectangle();
    void aRectangleWithoutAreaPaintsNothing_data();
    void aRectangleWithoutAreaPaintsNothing();
};

void TestRadialGradient::fillsTheRectangleThenDrawsOneHundredAndOneEllipses()
{
    PaintRecorder recorder;
    QPainter painter(&recorder);
    const QPen pen(Qt::green, 2);
    const QBrush brush(Qt::red);
    painter.setPen(pen);
    painter.setBrush(brush);

    paintRadialGradient(painter, QRect(5, 7, 10, 20), White, Blue);

    QCOMPARE(painter.pen(), pen);
    QCOMPARE(painter.brush(), brush);
    painter.end();
    const QList<RecordedShape> &shapes = recorder.shapes();
    QCOMPARE(shapes.size(), 102);
    QCOMPARE(shapes.first().kind, RecordedShape::Rectangle);
    QCOMPARE(shapes.first().box, QRect(5, 7, 10, 20));
    QCOMPARE(shapes.first().brush, toQColor(White));
    QCOMPARE(recorder.ellipses().size(), 101);
}

void TestRadialGradient::firstEllipseIsOnePointSevenTimesTheRectangleAroundTwoThirds_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("firstBox");

    // Centre (6, 6), size 17: from -2.5 to 14.5, rounded to the even -2 and 14.
    QTest::newRow("10 x 10, halves to even") << QRect(0, 0, 10, 10) << QRect(-2, -2, 16, 16);
    // Centre (11, 20), size 17 x 34: from 2.5 to 19.5 across.
    QTest::newRow("10 x 20 at (5, 7)") << QRect(5, 7, 10, 20) << QRect(2, 3, 18, 34);
    // Centre (66, 40), size 170 x 102.
    QTest::newRow("100 x 60") << QRect(0, 0, 100, 60) << QRect(-19, -11, 170, 102);
    // Centre (2, 2), size nearest(5.1) = 5: from -0.5 to 4.5.
    QTest::newRow("3 x 3") << QRect(0, 0, 3, 3) << QRect(0, 0, 4, 4);
}

void TestRadialGradient::firstEllipseIsOnePointSevenTimesTheRectangleAroundTwoThirds()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, firstBox);

    PaintRecorder recorder;
    QPainter painter(&recorder);
    paintRadialGradient(painter, rect, White, Blue);
    painter.end();
    const QList<RecordedShape> ellipses = recorder.ellipses();
    QCOMPARE(ellipses.size(), 101);
    QCOMPARE(ellipses.first().box, firstBox);
    QCOMPARE(ellipses.first().brush, toQColor(White));
}

void TestRadialGradient::ellipsesShrinkTowardsTheCentreColour()
{
    PaintRecorder recorder;
    QPainter painter(&recorder);
    paintRadialGradient(painter, QRect(0, 0, 100, 60), White, Blue);
    painter.end();
    const QList<RecordedShape> ellipses = recorder.ellipses();
    QCOMPARE(ellipses.size(), 101);

    for (qsizetype i = 1; i < ellipses.size(); ++i) {
        const QRect outer = ellipses[i - 1].box;
        const QRect inner = ellipses[i].box;
        QVERIFY2(outer.left() <= inner.left() && outer.top() <= inner.top() &&
                     outer.x() + outer.width() >= inner.x() + inner.width() &&
                     outer.y() + outer.height() >= inner.y() + inner.height(),
                 qPrintable(QStringLiteral("ellipse %1").arg(i)));
        QVERIFY(ellipses[i].brush.red() <= ellipses[i - 1].brush.red());
    }
    // Halfway the eased fraction is 1 - 0.5^3: 255 x 0.125 = 31.875.
    QCOMPARE(ellipses[50].brush, QColor(32, 32, 255));
    // The 101st ellipse, at t just below 1, has no size left and sits on the
    // centre at two thirds of the width and height.
    QCOMPARE(ellipses.last().box, QRect(66, 40, 0, 0));
    QCOMPARE(ellipses.last().brush, toQColor(Blue));
    QCOMPARE(ellipses[99].brush, toQColor(Blue));
}

void TestRadialGradient::ellipsesAreNotClippedToTheRectangle()
{
    QImage image = untouchedCanvas({80, 80});
    QPainter painter(&image);
    const QRect rect(10, 10, 30, 30);
    paintRadialGradient(painter, rect, White, Blue);
    painter.end();

    // The first ellipse spans (4, 4) to (56, 56), the second (5, 5) to
    // (55, 55); both reach beyond the rectangle's right and bottom edges.
    QCOMPARE(colorAt(image, 55, 30), White);
    QCOMPARE(colorAt(image, 30, 55), White);
    QCOMPARE_NE(image.pixel(50, 30), Untouched);
    QCOMPARE_NE(colorAt(image, 50, 30), White);
    QCOMPARE(image.pixel(2, 30), Untouched);
    QCOMPARE(image.pixel(60, 30), Untouched);
    QCOMPARE(image.pixel(79, 79), Untouched);
    // Inside the rectangle every pixel is painted; the centre colour gathers
    // at two thirds of the width and height, the corner keeps the outer one.
    QCOMPARE(untouchedInside(image, rect), 0);
    QCOMPARE(colorAt(image, 30, 30), Blue);
    QCOMPARE(colorAt(image, 10, 10), White);
}

void TestRadialGradient::aRectangleWithoutAreaPaintsNothing_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::newRow("no width") << QRect(2, 2, 0, 5);
    QTest::newRow("no height") << QRect(2, 2, 5, 0);
    QTest::newRow("negative width") << QRect(8, 2, -4, 5);
    QTest::newRow("negative height") << QRect(2, 8, 5, -4);
}

void TestRadialGradient::aRectangleWithoutAreaPaintsNothing()
{
    QFETCH(QRect, rect);
    PaintRecorder recorder;
    QPainter painter(&recorder);
    paintRadialGradient(painter, rect, White, Blue);
    painter.end();
    QCOMPARE(recorder.shapes().size(), 0);
}

QTEST_MAIN(TestRadialGradient)
#include "tst_radialgradient.moc"
