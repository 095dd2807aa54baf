// Long lists on the real widgets: a category of 10,000 common units, one of
// 10,000 units in no group (its "... more" sub-menu) and 400 categories.
// A unit list shows its first 300 units and then "... more", which offers
// all of them in the unit choice. Each menu opens within the screen and
// scrolls, so that its last item can be reached with the keyboard and the
// mouse.
#include "app/ChooseUnitDialog.h"
#include "app/MainWindow.h"
#include "app/UnitMenuBuilder.h"
#include "language/Language.h"
#include "tst_mainwindow_support.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace quorvix;

namespace {

constexpr int LongList = 10000;
constexpr int Categories = 400;
constexpr int UnitItems = 300; // then "... more"

// "unit 00000" to "unit 09999" (zero-padded, so that their order by name
// is their order by number), each a multiple of the first.
void appendUnits(QByteArray &xml, const char *prefix, bool common)
{
    for (int i = 0; i < LongList; ++i) {
        const QByteArray number = QByteArray::number(i).rightJustified(5, '0');
        xml += "<unit id=\"" + QByteArray(prefix) + number + "\"><name lang=\"en\">unit " + number +
               "</name><abbr>" + prefix + number + "</abbr><definition>";
        xml += i == 0 ? QByteArray("1</definition><base/>")
                      : QByteArray::number(i + 1) + " " + prefix + "00000</definition>";
        if (common)
            xml += "<common/>";
        xml += "</unit>\n";
    }
}

QByteArray longMenuUnits()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<units>\n";
    xml += "<class id=\"common\"><name lang=\"en\">All common</name>\n";
    appendUnits(xml, "c", true);
    xml += "</class>\n<class id=\"more\"><name lang=\"en\">None common</name>\n";
    appendUnits(xml, "n", false);
    xml += "</class>\n";
    for (int i = 0; i < Categories; ++i) {
        const QByteArray number = QByteArray::number(i).rightJustified(3, '0');
        xml += "<class id=\"k" + number + "\"><name lang=\"en\">Kind " + number +
               "</name><unit id=\"k" + number + "u\"><name lang=\"en\">one " + number +
               "</name><definition>1</definition><base/><common/></unit></class>\n";
    }
    return xml + "</units>\n";
}

} // namespace

class TestMainWindowLongMenus : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aLongMenuOpensWithinTheScreenAndItsLastItemCanBeReached_data();
    void aLongMenuOpensWithinTheScreenAndItsLastItemCanBeReached();

private:
    // Opens the menu the way the user does; the one that is open.
    QMenu *openMenu(const QString &menu);
    // Clicks "... more" at its place in the open menu and takes the last
    // unit the unit choice offers.
    void chooseTheLastUnitThroughMore(QMenu *open, const QRect &place, const QString &menu,
                                      const QString &categoryId);
};

void TestMainWindowLongMenus::initTestCase()
{
    putLanguageInForce(UiLanguage::English);
}

void TestMainWindowLongMenus::init()
{
    setUpWindow(longMenuUnits());
}

void TestMainWindowLongMenus::cleanup()
{
    tearDownWindow();
}

QMenu *TestMainWindowLongMenus::openMenu(const QString &menu)
{
    if (menu == QLatin1String("category pop-up")) {
        QTest::mouseClick(m_ui->categoryButton, Qt::LeftButton);
        return m_ui->categoryPopup;
    }
    if (menu == QLatin1String("input unit pop-up")) {
        QTest::mouseClick(m_ui->inputUnitButton, Qt::LeftButton);
        return m_ui->inputUnitPopup;
    }
    if (menu == QLatin1String("Edit menu's output units")) {
        m_ui->outputUnitMenu->popup(QPoint(0, 0));
        return m_ui->outputUnitMenu;
    }
    // The "... more" sub-menu fills as it opens.
    QMenu *more = itemNamed(m_ui->inputUnitMenu, QStringLiteral("... more"))->menu();
    more->popup(QPoint(0, 0));
    return more;
}

void TestMainWindowLongMenus::aLongMenuOpensWithinTheScreenAndItsLastItemCanBeReached_data()
{
    QTest::addColumn<QString>("categoryId"); // the category in view
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("lastItem");

    QTest::newRow("common units") << "common"
                                  << "input unit pop-up" << UnitItems + 1 << "... more";
    QTest::newRow("Edit menu") << "common"
                               << "Edit menu's output units" << UnitItems + 1 << "... more";
    QTest::newRow("... more") << "more"
                              << "... more" << UnitItems + 1 << "... more";
    QTest::newRow("categories") << "common"
                                << "category pop-up" << Categories + 2 << "None common";
}

void TestMainWindowLongMenus::aLongMenuOpensWithinTheScreenAndItsLastItemCanBeReached()
{
    QFETCH(QString, categoryId);
    QFETCH(QString, menu);
    QFETCH(int, items);
    QFETCH(QString, lastItem);

    // Sorted by name, "All common" comes first and "None common" last.
    itemNamed(m_ui->categoryMenu, categoryId == QLatin1String("more") ? u"None common"_qs
                                                                       : u"All common"_qs)
        ->trigger();
    QCOMPARE(m_ui->categoryButton->text(),
             categoryId == QLatin1String("more") ? u"None common"_qs : u"All common"_qs);

    QMenu *open = openMenu(menu);
    QVERIFY(QTest::qWaitForWindowExposed(open));
    QCOMPARE(open->actions().size(), items);
    QCOMPARE(open->actions().last()->text(), lastItem);
    if (items == UnitItems + 1)
        QCOMPARE(open->actions().at(UnitItems - 1)->text().left(10), u"unit 00299"_qs);
    // One column, within the screen's size (Qt may let its frame overlap
    // the screen's edge by a pixel).
    const QRect screen = open->screen()->availableGeometry();
    QVERIFY2(open->width() <= screen.width() && open->height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(open->width()).arg(open->height())));

    // Home goes to the first item, End to the last, scrolling it into view
    // where the mouse can choose it.
    QTest::keyClick(open, Qt::Key_Home);
    QCOMPARE(open->activeAction(), open->actions().first());
    QVERIFY(open->rect().contains(open->actionGeometry(open->actions().first())));
    QTest::keyClick(open, Qt::Key_End);
    QAction *last = open->actions().last();
    QCOMPARE(open->activeAction(), last);
    const QRect place = open->actionGeometry(last);
    QVERIFY(open->rect().contains(place));
    QCOMPARE(open->actionAt(place.center()), last);
    if (!UnitMenuBuilder::categoryOf(last)) {
        chooseTheLastUnitThroughMore(open, place, menu, categoryId);
        return;
    }
    QTest::mouseClick(open, Qt::LeftButton, {}, place.center());
    QVERIFY(!open->isVisible());
    QCOMPARE(m_ui->categoryButton->text(), UnitMenuBuilder::categoryOf(last)->name());
}

void TestMainWindowLongMenus::chooseTheLastUnitThroughMore(QMenu *open, const QRect &place,
                                                           const QString &menu,
                                                           const QString &categoryId)
{
    // "... more" offers every unit of the list in the unit choice, in
    // order; the last one is taken.
    QStringList offered;
    ModalAnswer choice([&offered](QWidget *modal) {
        auto *list = modal->findChild<QListWidget *>(QStringLiteral("ListBox1"));
        QVERIFY(qobject_cast<ChooseUnitDialog *>(modal) && list);
        for (int row = 0; row < list->count(); ++row)
            offered.append(list->item(row)->text());
        list->setCurrentRow(list->count() - 1);
        QTest::keyClick(list, Qt::Key_Return);
    });
    QTest::mouseClick(open, Qt::LeftButton, {}, place.center());
    QVERIFY(!open->isVisible());
    QVERIFY(choice.answered());
    QCOMPARE(offered.size(), LongList);
    const QString prefix = categoryId == QLatin1String("more") ? u"n"_qs : u"c"_qs;
    const QString category = categoryId == QLatin1String("more") ? u"None common"_qs
                                                                  : u"All common"_qs;
    QCOMPARE(offered.first(), u"unit 00000 [%1] (%2)"_qs.arg(prefix + u"00000"_qs, category));
    QCOMPARE(offered.last(), u"unit 09999 [%1] (%2)"_qs.arg(prefix + u"09999"_qs, category));
    const Unit *taken = m_catalogue->findCategory(categoryId)->findUnit(prefix + u"09999"_qs);
    QVERIFY(taken);
    QCOMPARE(menu.contains(QLatin1String("output")) ? outputUnit() : inputUnit(), taken);
}

QTEST_MAIN(TestMainWindowLongMenus)
#include "tst_mainwindow_longmenus.moc"
