// Names with bidirectional controls, right-to-left letters and line or
// paragraph separators, as the window's menus, the Favorites menu and the
// unit-choice dialog show them: on one line, and nothing after a name
// turned around by it.
//
// Where each character stands is taken from Qt's own text layout, which
// implements the Unicode Bidirectional Algorithm (UAX #9): an override
// (U+202E) reverses the text up to the end of the paragraph or of the
// isolate it stands in; U+2028 ends a line. Text that is read in order from
// left to right has its glyphs at growing x.
#include "app/ChooseUnitDialog.h"
#include "app/MainWindow.h"
#include "app/UnitMenuBuilder.h"
#include "favourites/FavouritesMenu.h"
#include "language/Language.h"
#include "tst_mainwindow_support.h"

#include <QGlyphRun>
#include <QListWidget>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>

using namespace quorvix;

namespace {

// Length with odd unit names, a group and a category with odd names.
QByteArray oddNameUnits()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<units>
  <group id="odd"><name lang="en">&#x202E;grp&#x2028;one</name></group>
  <class id="length">
    <name lang="en">Length</name>
    <unit id="m"><name lang="en">metre</name><abbr>m</abbr><definition>1</definition><base/><common/></unit>
    <unit id="rlo"><name lang="en">&#x202E;abc</name><abbr>xyz</abbr><definition>2 m</definition><common/></unit>
    <unit id="ls"><name lang="en">line&#x2028;two</name><abbr>lt</abbr><definition>3 m</definition><common/></unit>
    <unit id="ps"><name lang="en">para&#x2029;two</name><abbr>pt</abbr><definition>4 m</definition><common/></unit>
    <unit id="pdi"><name lang="en">a&#x2069;&#x202E;bc</name><abbr>sp</abbr><definition>5 m</definition><common/></unit>
    <unit id="lri"><name lang="en">&#x202E;c&#x2066;de</name><abbr>uo</abbr><definition>6 m</definition><common/></unit>
    <unit id="abbr"><name lang="en">plain</name><abbr>&#x202E;qr</abbr><definition>7 m</definition><common/></unit>
    <unit id="heb"><name lang="en">&#x05DE;&#x05D8;&#x05E8;</name><abbr>hm</abbr><definition>8 m</definition><common/></unit>
    <unit id="grouped"><name lang="en">grouped</name><abbr>gr</abbr><definition>9 m</definition><group ref="odd"/></unit>
  </class>
  <class id="odd">
    <name lang="en">&#x202E;Odd&#x2029;class</name>
    <unit id="o"><name lang="en">one</name><abbr>o</abbr><definition>1</definition><base/><common/></unit>
  </class>
</units>
)";
}

// A text laid out on one line of unlimited width, left to right, in a font,
// as a menu item or a list line draws it.
class LaidOut
{
public:
    LaidOut(const QString &text, const QFont &font) : m_text(text), m_layout(text, font)
    {
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine())
            ++m_lines;
        m_layout.endLayout();
    }

    int lines() const { return m_lines; }

    // The x of the glyph of each visible character (not a format control)
    // from..to-1, in text order.
    QList<qreal> glyphXs(qsizetype from, qsizetype to) const
    {
        QList<qreal> xs;
        for (qsizetype i = from; i < to; ++i) {
            if (m_text.at(i).category() == QChar::Other_Format)
                continue;
            const QList<QGlyphRun> runs = m_layout.glyphRuns(int(i), 1);
            if (!runs.isEmpty() && !runs.first().positions().isEmpty())
                xs.append(runs.first().positions().first().x());
        }
        return xs;
    }

    // Whether the characters from on are read in order from left to right,
    // and all stand right of the characters before them.
    bool readsInOrderAfter(qsizetype from) const
    {
        const QList<qreal> tail = glyphXs(from, m_text.size());
        const QList<qreal> before = glyphXs(0, from);
        if (tail.isEmpty())
            return false;
        for (qsizetype i = 0; i + 1 < tail.size(); ++i) {
            if (tail.at(i) >= tail.at(i + 1))
                return false;
        }
        return before.isEmpty() || *std::max_element(before.cbegin(), before.cend()) < tail.first();
    }

private:
    QString m_text;
    QTextLayout m_layout;
    int m_lines = 0;
};

// The text shows on one line without line or paragraph separators, and its
// tail from the last occurrence of tail on reads in order, right of what
// comes before it.
void checkShownText(const QString &text, const QFont &font, const QString &tail)
{
    QVERIFY2(!text.contains(QChar(0x2028)) && !text.contains(QChar(0x2029)), qPrintable(text));
    const LaidOut laidOut(text, font);
    QCOMPARE(laidOut.lines(), 1);
    const qsizetype from = text.lastIndexOf(tail);
    QVERIFY2(from >= 0, qPrintable(text));
    QVERIFY2(laidOut.readsInOrderAfter(from), qPrintable(text));
}

QAction *itemOfUnit(const QMenu *menu, const Unit *unit)
{
    for (QAction *item : menu->actions()) {
        if (UnitMenuBuilder::unitOf(item) == unit)
            return item;
    }
    return nullptr;
}

} // namespace

class TestMainWindowMenuNames : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unitItemsShowTheNameOnOneLineAndTheRestInOrder_data();
    void unitItemsShowTheNameOnOneLineAndTheRestInOrder();
    void aRightToLeftNameStillReadsRightToLeft();
    void categoryAndGroupItemsShowOnOneLine();
    void theUnitChoiceShowsTheCategoryInOrder();
    void aFavouriteShowsItsOutputUnitInOrder();
};

void TestMainWindowMenuNames::initTestCase()
{
    putLanguageInForce(UiLanguage::English);
}

void TestMainWindowMenuNames::init()
{
    setUpWindow(oddNameUnits());
}

void TestMainWindowMenuNames::cleanup()
{
    tearDownWindow();
}

void TestMainWindowMenuNames::unitItemsShowTheNameOnOneLineAndTheRestInOrder_data()
{
    QTest::addColumn<QString>("unitId");
    QTest::addColumn<QString>("tail"); // what follows the name

    QTest::newRow("override") << "rlo"
                              << " [xyz]";
    QTest::newRow("line separator") << "ls"
                                    << " [lt]";
    QTest::newRow("paragraph separator") << "ps"
                                         << " [pt]";
    QTest::newRow("an isolate closed that was never opened, then an override") << "pdi"
                                                                                 << " [sp]";
    QTest::newRow("an override, then an isolate left open") << "lri"
                                                           << " [uo]";
    QTest::newRow("an override in the abbreviation") << "abbr"
                                                     << "]";
    QTest::newRow("right-to-left letters") << "heb"
                                           << " [hm]";
}

void TestMainWindowMenuNames::unitItemsShowTheNameOnOneLineAndTheRestInOrder()
{
    QFETCH(QString, unitId);
    QFETCH(QString, tail);
    const Unit *shown = unit("length", unitId.toLatin1().constData());
    QVERIFY(shown);

    // In the Edit menu's list and in the pop-up of the button alike.
    QTest::mouseClick(m_ui->outputUnitButton, Qt::LeftButton);
    m_ui->outputUnitPopup->hide();
    for (const QMenu *menu : {m_ui->inputUnitMenu, m_ui->outputUnitPopup}) {
        const QAction *item = itemOfUnit(menu, shown);
        QVERIFY(item);
        checkShownText(item->text(), menu->font(), tail);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestMainWindowMenuNames::aRightToLeftNameStillReadsRightToLeft()
{
    const QAction *item = itemOfUnit(m_ui->inputUnitMenu, unit("length", "heb"));
    QVERIFY(item);
    const QString text = item->text();
    const qsizetype first = text.indexOf(QChar(0x05DE));
    QVERIFY(first >= 0);
    // Its three letters from right to left.
    const QList<qreal> xs = LaidOut(text, m_ui->inputUnitMenu->font()).glyphXs(first, first + 3);
    QCOMPARE(xs.size(), 3);
    QVERIFY(xs.at(0) > xs.at(1));
    QVERIFY(xs.at(1) > xs.at(2));
}

void TestMainWindowMenuNames::categoryAndGroupItemsShowOnOneLine()
{
    QTest::mouseClick(m_ui->categoryButton, Qt::LeftButton);
    m_ui->categoryPopup->hide();
    for (const QMenu *menu : {m_ui->categoryMenu, m_ui->categoryPopup}) {
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.size(), 2);
        for (const QAction *item : items)
            QCOMPARE(LaidOut(item->text(), menu->font()).lines(), 1);
    }
    // The group's sub-menu item of the unit menu.
    bool sawGroup = false;
    for (const QAction *item : m_ui->inputUnitMenu->actions()) {
        if (!UnitMenuBuilder::groupOf(item))
            continue;
        sawGroup = true;
        QCOMPARE(LaidOut(item->text(), m_ui->inputUnitMenu->font()).lines(), 1);
    }
    QVERIFY(sawGroup);
}

void TestMainWindowMenuNames::theUnitChoiceShowsTheCategoryInOrder()
{
    ChooseUnitDialog dialog;
    dialog.addUnit(unit("length", "rlo"));
    dialog.addUnit(unit("length", "ls"));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("ListBox1"));
    QVERIFY(list);
    QCOMPARE(list->count(), 2);
    for (int row = 0; row < list->count(); ++row) {
        checkShownText(list->item(row)->text(), list->font(), QStringLiteral(" (Length)"));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestMainWindowMenuNames::aFavouriteShowsItsOutputUnitInOrder()
{
    itemOfUnit(m_ui->inputUnitMenu, unit("length", "rlo"))->trigger();
    itemOfUnit(m_ui->outputUnitMenu, unit("length", "m"))->trigger();
    m_window->findChild<QAction *>(QStringLiteral("AddtoFavorites1"))->trigger();
    const auto *menu = m_window->findChild<FavouritesMenu *>();
    QVERIFY(menu);
    const QList<QAction *> items = menu->favouriteItems();
    QCOMPARE(items.size(), 1);
    checkShownText(items.first()->text(), menu->font(), QStringLiteral(" -> metre [m]"));
}

QTEST_MAIN(TestMainWindowMenuNames)
#include "tst_mainwindow_menunames.moc"
