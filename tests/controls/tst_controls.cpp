// What the windows share: the dialog font taken from the system font,
// controls placed at their designed rectangles, the speed buttons and
// their glyphs.
#include "controls/DesignLayout.h"
#include "controls/DialogFont.h"
#include "controls/Glyphs.h"
#include "language/Translate.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <array>

using namespace quorvix;

// Each slot checks one shared piece: the dialog font, design placement, speed buttons or glyphs.
class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void theDialogFontIsTheSystemFontInPixels_data();
    void theDialogFontIsTheSystemFontInPixels();
    void theDialogFontMakesAFontOfItsFaceAndHeight();
    void theDesignPlacesControlsScaledWithTheirTags_data();
    void theDesignPlacesControlsScaledWithTheirTags();
    void aDesignNameWithoutAControlIsPassedOver();
    void speedButtonsNeverTakeTheFocus_data();
    void speedButtonsNeverTakeTheFocus();
    void theGlyphsAreDrawnOnATransparentGround();
};

void TestControls::theDialogFontIsTheSystemFontInPixels_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");   // 0: a point size instead
    QTest::addColumn<qreal>("points"); // 0: no point size
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");

    // Heights are stored negated: a font of 12 pixels gives -12.
    QTest::newRow("pixel size") << "DejaVu Sans" << 12 << 0.0 << 96.0 << "DejaVu Sans" << -12;
    // 9 points is 9 * 96 / 72 = 12 pixels at 96 dpi, and 9 * 120 / 72 = 15 pixels at 120 dpi.
    QTest::newRow("9 points at 96 dpi") << "Segoe UI" << 0 << 9.0 << 96.0 << "Segoe UI" << -12;
    QTest::newRow("9 points at 120 dpi") << "Segoe UI" << 0 << 9.0 << 120.0 << "Segoe UI" << -15;
    // An empty family gives Tahoma at -11 and ignores the 12 pixels that were set.
    QTest::newRow("no family") << "" << 12 << 0.0 << 96.0 << "Tahoma" << -11;
}

void TestControls::theDialogFontIsTheSystemFontInPixels()
{
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(qreal, points);
    QFETCH(qreal, dpi);
    QFETCH(QString, name);
    QFETCH(int, height);

    QFont system;
    system.setFamilies({family});
    // The system font gets either a pixel size or a point size, as the row chooses, never both.
    if (pixels > 0)
        system.setPixelSize(pixels);
    else
        system.setPointSizeF(points);
    const DialogFont font = DialogFont::fromSystemFont(system, dpi);
    QCOMPARE(font.name(), name);
    QCOMPARE(font.height(), height);
}

void TestControls::theDialogFontMakesAFontOfItsFaceAndHeight()
{
    // The default dialog font is Tahoma at -11.
    QCOMPARE(DialogFont(), DialogFont(QStringLiteral("Tahoma"), -11));
    const QFont font = DialogFont(QStringLiteral("DejaVu Sans"), -13).font();
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    // The negative height becomes a positive pixel size: -13 gives 13.
    QCOMPARE(font.pixelSize(), 13);
}

void TestControls::theDesignPlacesControlsScaledWithTheirTags_data()
{
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<QRect>("first");
    QTest::addColumn<QRect>("second");

    QTest::newRow("96 dpi") << 96.0 << QRect(8, 12, 42, 13) << QRect(64, 40, 121, 21);
    // At 144 dpi each value is scaled by 1.5 from the 96 dpi design, with halves going up: 13
    // gives 19.5, shown as 20; 121 gives 181.5, shown as 182.
    QTest::newRow("144 dpi") << 144.0 << QRect(12, 18, 63, 20) << QRect(96, 60, 182, 32);
}

void TestControls::theDesignPlacesControlsScaledWithTheirTags()
{
    QFETCH(qreal, dpi);
    QFETCH(QRect, first);
    QFETCH(QRect, second);

    QWidget form;
    auto *label = new QLabel(&form);
    label->setObjectName(QStringLiteral("Label2"));
    auto *inner = new QWidget(&form);
    // Edit1 is a grandchild of form, yet the design still finds and places it.
    auto *edit = new QLabel(inner);
    edit->setObjectName(QStringLiteral("Edit1"));
    const std::array<DesignPlacement, 2> design{{
        {"Label2", 5000, {8, 12, 42, 13}},
        {"Edit1", 0, {64, 40, 121, 21}},
    }};
    applyDesignLayout(&form, design, dpi);
    QCOMPARE(label->geometry(), first);
    QCOMPARE(edit->geometry(), second);
    // The design's second field is stored as the control's tag and read back with tagOf.
    QCOMPARE(tagOf(label), 5000);
    QCOMPARE(tagOf(edit), 0);
}

void TestControls::aDesignNameWithoutAControlIsPassedOver()
{
    QWidget form;
    auto *label = new QLabel(&form);
    label->setObjectName(QStringLiteral("Label1"));
    const std::array<DesignPlacement, 2> design{{
        {"Missing", 3000, {1, 2, 3, 4}},
        {"Label1", 5002, {48, 72, 6, 13}},
    }};
    // A missing name logs this warning and the next entry is still placed. ignoreMessage makes the
    // test fail if the warning never appears.
    QTest::ignoreMessage(QtWarningMsg, "applyDesignLayout: no control named Missing");
    applyDesignLayout(&form, design, 96.0);
    QCOMPARE(label->geometry(), QRect(48, 72, 6, 13));
    QCOMPARE(tagOf(label), 5002);
}

void TestControls::speedButtonsNeverTakeTheFocus_data()
{
    QTest::addColumn<bool>("flat");
    QTest::newRow("raised") << false;
    QTest::newRow("flat") << true;
}

void TestControls::speedButtonsNeverTakeTheFocus()
{
    QFETCH(bool, flat);

    QWidget form;
    QToolButton *button = createSpeedButton(&form, QStringLiteral("SpeedButton1"),
                                            flat ? SpeedButtonLook::Flat : SpeedButtonLook::Raised);
    QCOMPARE(button->parentWidget(), &form);
    QCOMPARE(button->objectName(), QStringLiteral("SpeedButton1"));
    // Both looks refuse focus; the flat look differs only in autoRaise.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(button->autoRaise(), flat);
    setMenuGlyph(button);
    // The triangle stands right of the caption.
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // The right-to-left layout puts the 9 x 9 triangle after the caption.
    QCOMPARE(button->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(button->iconSize(), QSize(9, 9));
    setSwapGlyph(button);
    // The swap glyph replaces the menu style with a 16 x 16 icon and no text.
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(button->iconSize(), QSize(16, 16));
}

void TestControls::theGlyphsAreDrawnOnATransparentGround()
{
    const QImage triangle = triangleGlyph().pixmap(9, 9).toImage();
    QCOMPARE(triangle.size(), QSize(9, 9));
    // The glyph's corner is fully transparent.
    QCOMPARE(qAlpha(triangle.pixel(0, 0)), 0);
    // The triangle points down: its top edge is wider than its tip.
    QCOMPARE(QColor(triangle.pixel(4, 4)).rgb() & 0xFFFFFF, 0u);
    QVERIFY(qAlpha(triangle.pixel(4, 4)) > 0);
    // The centre is opaque black, while (1, 7), low on the left, lies outside the
    // downward-pointing shape.
    QCOMPARE(qAlpha(triangle.pixel(1, 7)), 0);

    const QImage swap = swapGlyph().pixmap(16, 16).toImage();
    QCOMPARE(swap.size(), QSize(16, 16));
    // The centre of the swap glyph is transparent, inside the arc.
    QCOMPARE(qAlpha(swap.pixel(8, 8)), 0);
    // The arc passes through the top of the circle in blue.
    const QColor top = QColor::fromRgba(swap.pixel(8, 3));
    QVERIFY(top.alpha() > 0);
    QVERIFY(top.blue() > top.red());
}

// QTEST_MAIN creates the QApplication that QLabel, QToolButton and the pixmaps need, then runs
// every slot.
QTEST_MAIN(TestControls)

#include "tst_controls.moc"
