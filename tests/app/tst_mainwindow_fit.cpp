// The main window fits its texts: results of 15 digits, long unit names
// and the labels of each language show whole, in any font, and the window
// opens on the screen.
#include "app/AppController.h"
#include "app/MainWindow.h"
#include "app/MainWindowLayout.h"
#include "controls/DesignLayout.h"
#include "language/Language.h"
#include "language/Translate.h"
#include "tst_mainwindow_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace quorvix;

namespace {

QByteArray fitTestUnits()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<units>
  <class id="area">
    <name lang="en">Area</name>
    <unit id="m2"><name lang="en">square metre</name><abbr>m²</abbr><definition>1</definition><base/><common/></unit>
    <unit id="acre"><name lang="en">acre</name><abbr>ac</abbr><definition>4046.8564224 m²</definition><common/></unit>
  </class>
  <class id="conductivity">
    <name lang="en">Thermal conductivity</name>
    <unit id="wmk"><name lang="en">watt per metre kelvin</name><abbr>W/(m·K)</abbr><abbr>wmk</abbr><definition>1</definition><base/><common/></unit>
    <unit id="btu"><name lang="en">British thermal unit (IT) per hour foot degree Fahrenheit</name><abbr>BTU/(h·ft·°F)</abbr><abbr>btu</abbr><definition>1.730734666371391 wmk</definition><common/></unit>
  </class>
</units>
)";
}

// The input method's cursor rectangle is in the field's own coordinates, so its left edge tells
// where the text cursor is drawn after any scrolling.
QRect cursorRectangle(const QLineEdit *field)
{
    return field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

// Whether a field shows its whole text: with the cursor moved from the
// first character to the end (and the field painted, which scrolls it to
// the cursor), the text has not scrolled and its end lies inside the field.
bool showsWhole(QLineEdit *field)
{
    // Starting at the first character scrolls the field fully left, so start is where the text
    // itself begins.
    field->setCursorPosition(0);
    field->repaint();
    const int start = cursorRectangle(field).left();
    field->end(false);
    field->repaint();
    const int end = cursorRectangle(field).left();
    // Pixel width of the whole text in the field's font; with no scrolling the cursor moves
    // exactly this far from the first character to the end.
    const int advance = field->fontMetrics().horizontalAdvance(field->text());
    // A text that does not fit scrolls to keep the cursor in view.
    const bool whole =
        end - start == advance && cursorRectangle(field).center().x() < field->width();
    // Puts the cursor back at the first character, so a following check again starts from a field
    // scrolled fully left.
    field->setCursorPosition(0);
    field->repaint();
    return whole;
}

// Whether a label is as wide as its text.
bool showsWhole(const QLabel *label)
{
    // Compares the label's whole width, margins included, with the text's advance; a label exactly
    // as wide as its text counts as whole.
    return label->width() >= label->fontMetrics().horizontalAdvance(label->text());
}

bool leftOf(const QWidget *a, const QWidget *b)
{
    // QRect::right() is left + width - 1, so two widgets that touch with no gap still count as one
    // left of the other, while any overlap fails.
    return a->geometry().right() < b->geometry().left();
}

bool above(const QWidget *a, const QWidget *b)
{
    // The same rule as leftOf for rows: bottom() is top + height - 1, so touching rows pass and
    // overlapping ones fail.
    return a->geometry().bottom() < b->geometry().top();
}

} // namespace

// Builds a new window in each test from the one catalogue made in initTestCase, and cleanup
// destroys it again, so each test opens its own window with the language and font it sets.
class TestMainWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void aResultOfFifteenDigitsShowsWhole_data();
    void aResultOfFifteenDigitsShowsWhole();
    void longUnitNamesShowWholeAndTheWindowGrows();
    void theLabelsShowWholeInEachLanguage_data();
    void theLabelsShowWholeInEachLanguage();
    void everyFontKeepsTheDesignedRowsAndColumns_data();
    void everyFontKeepsTheDesignedRowsAndColumns();
    void theWindowIsNeverSmallerThanDesigned();
    void theWindowOpensOnTheScreen();
    void aPositionIsMovedIntoTheAvailableArea_data();
    void aPositionIsMovedIntoTheAvailableArea();

private:
    void openWindow();
    void chooseCategory(const QString &name);

    AppContext m_context;
    AppSettings m_settings;
    FavouriteList m_favourites;
    // Built once from fitTestUnits and shared by every window the tests open.
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<MainWindow> m_window;
    // Looks up the window's named widgets, so it is dropped before the window it was built from.
    std::unique_ptr<WindowWidgets> m_ui;
};

void TestMainWindowFit::initTestCase()
{
    putLanguageInForce(UiLanguage::English);
    m_catalogue = catalogueFrom(fitTestUnits());
    // count() here is the number of categories in fitTestUnits, two, not its four units.
    QCOMPARE(m_catalogue->count(), 2);
}

void TestMainWindowFit::cleanup()
{
    // The widget lookup goes first, then the window it refers to; English is put back because a
    // test may leave German in force.
    m_ui.reset();
    m_window.reset();
    putLanguageInForce(UiLanguage::English);
}

void TestMainWindowFit::openWindow()
{
    // Builds the window the way the application does, from the shared catalogue, context, settings
    // and favourites.
    m_window = createApplicationWindow(*m_catalogue, m_context, m_settings, m_favourites);
    m_ui = std::make_unique<WindowWidgets>(m_window.get());
    QVERIFY(m_ui->complete());
    m_window->show();
    // Waits until the window is shown, so geometries and font metrics read afterwards are those of
    // the laid-out window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainWindowFit::chooseCategory(const QString &name)
{
    // Triggering the menu entry does what clicking it does; the category button must then show the
    // category's name.
    QAction *item = itemNamed(m_ui->categoryMenu, name);
    QVERIFY(item);
    item->trigger();
    QCOMPARE(m_ui->categoryButton->text(), name);
}

// Each result is the typed number of square metres divided by 4046.8564224, the acre's definition,
// kept to 15 significant digits: 100 / 4046.8564224 gives 0.0247105381467165. The rows cover a
// short result, the longest fixed notation with its leading zeros, scientific notation with a
// three-digit exponent, and an input of 15 digits.
void TestMainWindowFit::aResultOfFifteenDigitsShowsWhole_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");

    QTest::newRow("100 m² in acres") << "100"
                                     << "0.0247105381467165";
    QTest::newRow("longest fixed notation") << "-0.1"
                                            << "-0.0000247105381467165";
    QTest::newRow("scientific notation") << "-1E-300"
                                         << "-2.47105381467165E-304";
    QTest::newRow("large") << "123456789012345"
                           << "30506836943.6069";
}

void TestMainWindowFit::aResultOfFifteenDigitsShowsWhole()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);

    openWindow();
    // Key clicks type the number as a user would, so the output is updated by the same path as
    // typing.
    QTest::keyClicks(m_ui->input, typed);
    QCOMPARE(m_ui->output->text(), result);
    QVERIFY(showsWhole(m_ui->output));
    // Typed the other way round, the result lands in the input field.
    m_ui->output->clear();
    // Clearing first makes the typed result the field's whole text; in the longest row that is 22
    // characters, which both fields must then show in full.
    QTest::keyClicks(m_ui->output, result);
    QVERIFY(showsWhole(m_ui->output));
    QVERIFY(showsWhole(m_ui->input));
}

void TestMainWindowFit::longUnitNamesShowWholeAndTheWindowGrows()
{
    openWindow();
    // The width before any long name is shown; the window must grow beyond it and come back to it.
    const int designedWidth = m_window->width();
    chooseCategory(QStringLiteral("Thermal conductivity"));
    // Each output menu entry is the unit name followed by its first abbreviation in square
    // brackets.
    itemNamed(
        m_ui->outputUnitMenu,
        QStringLiteral("British thermal unit (IT) per hour foot degree Fahrenheit [BTU/(h·ft·°F)]"))
        ->trigger();
    QCOMPARE(m_ui->inputUnitName->text(), QStringLiteral("watt per metre kelvin"));
    QCOMPARE(m_ui->outputUnitName->text(),
             QStringLiteral("British thermal unit (IT) per hour foot degree Fahrenheit"));
    // QTRY_VERIFY keeps checking while it processes events, up to its timeout, because the window
    // may widen only after the name has changed.
    QTRY_VERIFY(showsWhole(m_ui->outputUnitName));
    QVERIFY(showsWhole(m_ui->inputUnitName));
    // The whole name lies inside the client area, which grew for it.
    const QWidget *client = m_window->centralWidget();
    // geometry() is in the client area's coordinates, so a right() below the client's width puts
    // the label's last pixel column inside it.
    QTRY_VERIFY(m_ui->outputUnitName->geometry().right() < client->width());
    QVERIFY(m_window->width() > designedWidth);
    // Unit buttons and the category button take their captions.
    QCOMPARE(m_ui->outputUnitButton->text(), QStringLiteral("BTU/(h·ft·°F)"));
    // A button at least as wide as its size hint shows its whole caption.
    QVERIFY(m_ui->outputUnitButton->width() >= m_ui->outputUnitButton->sizeHint().width());
    QVERIFY(m_ui->categoryButton->width() >= m_ui->categoryButton->sizeHint().width());

    // Back to short names, the window takes its size again.
    chooseCategory(QStringLiteral("Area"));
    // QTRY_COMPARE waits for the window to shrink once the short area names are shown.
    QTRY_COMPARE(m_window->width(), designedWidth);
}

void TestMainWindowFit::theLabelsShowWholeInEachLanguage_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("category");

    QTest::newRow("English") << false << "Category";
    QTest::newRow("German") << true << "Kategorie";
}

void TestMainWindowFit::theLabelsShowWholeInEachLanguage()
{
    QFETCH(bool, german);
    QFETCH(QString, category);

    // The language is put in force before the window is built, so the window is created with that
    // language's texts.
    putLanguageInForce(german ? UiLanguage::German : UiLanguage::English);
    openWindow();
    QCOMPARE(m_ui->categoryLabel->text(), category);
    QVERIFY(showsWhole(m_ui->categoryLabel));
    QVERIFY(showsWhole(m_ui->equalsLabel));
    QTRY_VERIFY(leftOf(m_ui->categoryLabel, m_ui->categoryButton));
    QVERIFY(leftOf(m_ui->equalsLabel, m_ui->output));

    // A change of language while the window is open fits the new texts.
    putLanguageInForce(german ? UiLanguage::English : UiLanguage::German);
    // translateForm re-reads the open window's texts in the language now in force; each row
    // switches to the other language, so the label must differ from the row's category.
    translateForm(m_window.get());
    QVERIFY(m_ui->categoryLabel->text() != category);
    // Fitting the new text may happen on a later pass of the event loop, hence the QTRY checks.
    QTRY_VERIFY(showsWhole(m_ui->categoryLabel));
    QTRY_VERIFY(leftOf(m_ui->categoryLabel, m_ui->categoryButton));
}

void TestMainWindowFit::everyFontKeepsTheDesignedRowsAndColumns_data()
{
    QTest::addColumn<int>("pixels");

    QTest::newRow("11 pixels") << 11;
    QTest::newRow("15 pixels") << 15;
    QTest::newRow("22 pixels") << 22;
}

void TestMainWindowFit::everyFontKeepsTheDesignedRowsAndColumns()
{
    QFETCH(int, pixels);

    // The application font is set only while the window is built and restored right after; the
    // input's pixel size then shows that the window kept the chosen font.
    const QFont saved = QApplication::font();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    QApplication::setFont(font);
    openWindow();
    QApplication::setFont(saved);
    QCOMPARE(m_ui->input->font().pixelSize(), pixels);

    // "-0.1" gives the longest fixed-notation result of the first data table, 22 characters, the
    // widest case for the output field.
    QTest::keyClicks(m_ui->input, QStringLiteral("-0.1"));
    QCOMPARE(m_ui->output->text(), QStringLiteral("-0.0000247105381467165"));
    QVERIFY(showsWhole(m_ui->output));
    // The object name in the message tells which label failed.
    for (const QLabel *label :
         {m_ui->categoryLabel, m_ui->equalsLabel, m_ui->inputUnitName, m_ui->outputUnitName})
        QVERIFY2(showsWhole(label), qPrintable(label->objectName()));

    // The columns: label, field, unit button, unit name.
    QVERIFY(leftOf(m_ui->categoryLabel, m_ui->categoryButton));
    QVERIFY(leftOf(m_ui->equalsLabel, m_ui->output));
    QVERIFY(leftOf(m_ui->input, m_ui->inputUnitButton));
    QVERIFY(leftOf(m_ui->inputUnitButton, m_ui->inputUnitName));
    QVERIFY(leftOf(m_ui->output, m_ui->outputUnitButton));
    QVERIFY(leftOf(m_ui->outputUnitButton, m_ui->outputUnitName));
    // Equal x positions keep the fields in one column and the unit names and the swap button in
    // another.
    QCOMPARE(m_ui->input->x(), m_ui->output->x());
    QCOMPARE(m_ui->inputUnitName->x(), m_ui->outputUnitName->x());
    QCOMPARE(m_ui->swapButton->x(), m_ui->outputUnitName->x());
    // The rows: category, input, output.
    QVERIFY(above(m_ui->categoryButton, m_ui->input));
    QVERIFY(above(m_ui->inputUnitButton, m_ui->output));
    QVERIFY(above(m_ui->input, m_ui->outputUnitButton));
    // Everything inside the client area; the picture behind the names.
    const QRect client = m_window->centralWidget()->rect();
    // Only direct children are checked, because their geometries are in the client area's
    // coordinates; Image1 is exempt here and gets its own checks below.
    for (const QWidget *control :
         m_window->centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(client.contains(control->geometry()) ||
                     control->objectName() == QLatin1String("Image1"),
                 qPrintable(control->objectName()));
    const QWidget *picture = m_window->findChild<QWidget *>(QStringLiteral("Image1"));
    QVERIFY(picture->geometry().intersects(m_ui->outputUnitName->geometry()));
    // right() < client.right() + 1 means the picture ends at the client's last column or before
    // it.
    QVERIFY(picture->geometry().right() < client.right() + 1);
}

void TestMainWindowFit::theWindowIsNeverSmallerThanDesigned()
{
    openWindow();
    // Design coordinates are scaled by the window's logical DPI, so these checks hold at any
    // screen resolution.
    const qreal dpi = logicalDpi(m_window.get());
    const QSize designed(scaledFromDesign(MainWindowLayout::designSize().width(), dpi),
                         scaledFromDesign(MainWindowLayout::designSize().height(), dpi));
    QVERIFY(m_window->centralWidget()->width() >= designed.width());
    QVERIFY(m_window->centralWidget()->height() >= designed.height());
    // The designed places where the texts fit: the category button starts
    // at 64 and the fields at their designed rows.
    QCOMPARE(m_ui->input->y(), scaledFromDesign(40, dpi));
    QCOMPARE(m_ui->output->y(), scaledFromDesign(72, dpi));
    QCOMPARE(m_ui->categoryButton->y(), scaledFromDesign(8, dpi));
}

void TestMainWindowFit::theWindowOpensOnTheScreen()
{
    openWindow();
    // availableGeometry leaves out the screen's reserved areas such as task bars, and
    // frameGeometry includes the window frame, so the whole frame must fit.
    const QRect available = m_window->screen()->availableGeometry();
    // On failure the message gives the frame as x,y widthxheight.
    QVERIFY2(available.contains(m_window->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(m_window->frameGeometry().x())
                            .arg(m_window->frameGeometry().y())
                            .arg(m_window->frameGeometry().width())
                            .arg(m_window->frameGeometry().height())));
}

void TestMainWindowFit::aPositionIsMovedIntoTheAvailableArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");

    // Each row gives a frame, the available area and where placedWithin must put the frame's
    // top-left corner. Twice the design: 1280 - 752 = 528 and 900 - 330 = 570, so the frame's
    // right and bottom edges meet the area's. Second screen: the area ends at 1280 + 1024 = 2304,
    // so x = 2304 - 400 = 1904 while y 100 already fits. Below a task bar: y = 860 - 200 = 660. A
    // frame larger than the area goes to the area's top-left corner.
    const QRect screen(0, 0, 1280, 900);
    QTest::newRow("fits") << QRect(399, 318, 400, 200) << screen << QPoint(399, 318);
    // The designed position scaled by 2 on a 1280 x 900 screen.
    QTest::newRow("twice the design") << QRect(798, 636, 752, 330) << screen << QPoint(528, 570);
    QTest::newRow("above and left") << QRect(-50, -20, 400, 200) << screen << QPoint(0, 0);
    QTest::newRow("second screen")
        << QRect(2500, 100, 400, 200) << QRect(1280, 0, 1024, 768) << QPoint(1904, 100);
    QTest::newRow("larger than the area") << QRect(10, 10, 1400, 1000) << screen << QPoint(0, 0);
    QTest::newRow("below a task bar")
        << QRect(100, 800, 400, 200) << QRect(0, 0, 1280, 860) << QPoint(100, 660);
}

void TestMainWindowFit::aPositionIsMovedIntoTheAvailableArea()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);

    // placedWithin takes only the two rectangles, so this test needs no window.
    QCOMPARE(placedWithin(frame, available), placed);
}

int main(int argc, char **argv)
{
    // Widgets need a QApplication before any window is built; qExec runs the private slots as
    // tests and returns the number of failures.
    QApplication app(argc, argv);
    TestMainWindowFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_fit.moc"
