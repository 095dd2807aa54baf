// The Favorites menu on its real widget: the favourite items with their
// Tags, drawn as the input unit's name, the arrow and the output unit's
// name (grabbed into images), in the highlight colours when active, and
// chosen with the keyboard like any menu item.
#include "FavouriteTestUnits.h"

#include "favourites/Favourite.h"
#include "favourites/FavouritesMenu.h"
#include "language/Translate.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace quorvix;

namespace {

// The arrow as drawn over a plain background.
QImage arrowOver(const QColor &background)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, favouriteArrow());
    return image;
}

bool sameArrow(const QImage &picture, const QPoint &topLeft, const QColor &background)
{
    // The arrow's first two columns are empty, so glyphs reaching into
    // them do not matter.
    const QImage expected = arrowOver(background);
    for (int y = 0; y < 16; ++y) {
        for (int x = 2; x < 16; ++x) {
            if (picture.pixel(topLeft + QPoint(x, y)) != expected.pixel(x, y))
                return false;
        }
    }
    return true;
}

// Whether some pixel of the area has exactly that colour.
bool hasColour(const QImage &picture, const QRect &area, const QColor &colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

class TestFavouritesMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stripAcceleratorDropsTheFirstAmpersand_data();
    void stripAcceleratorDropsTheFirstAmpersand();
    void theArrowFollowsTheInputUnitsNameWithoutItsAccelerator_data();
    void theArrowFollowsTheInputUnitsNameWithoutItsAccelerator();
    void aNameIsShownWithoutSurroundingBlanksAndTheOutputNameAtMost255Long();
    void favouriteItemsFollowTheFixedItemsWithTheComplementOfTheirIndex();
    void rebuildingTheItemsAfterAReorderNumbersThemAfresh();
    void theActiveItemIsDrawnInTheHighlightColoursAndTheOthersPlain();
    void theKeyboardWalksToAFavouriteAndEnterChoosesIt();
    void theItemsFollowTheCataloguesLanguage();

private:
    const Unit *unit(const char *category, const char *id) const
    {
        return unitById(*m_catalogue, QLatin1String(category), QLatin1String(id));
    }
    // A menu with two fixed items, a separator and one item per favourite.
    void buildMenu();

    std::unique_ptr<Catalogue> m_catalogue;
    FavouriteList m_favourites;
    std::unique_ptr<FavouritesMenu> m_menu;
};

void TestFavouritesMenu::init()
{
    m_catalogue = catalogueFrom(favouriteTestUnits());
    m_favourites.append(unit("length", "m"), unit("length", "ft"));
    m_favourites.append(unit("length", "ab"), unit("length", "arrow"));
    m_favourites.append(unit("mass", "kg"), unit("mass", "lb"));
}

void TestFavouritesMenu::cleanup()
{
    m_menu.reset();
    m_favourites.clear();
    m_catalogue.reset();
}

void TestFavouritesMenu::buildMenu()
{
    m_menu = std::make_unique<FavouritesMenu>();
    for (const auto &[caption, tag] :
         {std::pair{"Add to Favorites", 1610}, std::pair{"Manage Favorites", 1611}}) {
        QAction *fixed = m_menu->addAction(QString::fromLatin1(caption));
        setTag(fixed, tag);
    }
    m_menu->addSeparator();
    m_menu->showFavourites(m_favourites);
}

void TestFavouritesMenu::stripAcceleratorDropsTheFirstAmpersand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("one") << u"A&b"_qs << u"Ab"_qs;
    QTest::newRow("two") << u"a&b&c"_qs << u"ab&c"_qs;
    QTest::newRow("doubled") << u"&&x"_qs << u"&x"_qs;
    QTest::newRow("none") << u"metre [m]"_qs << u"metre [m]"_qs;
}

void TestFavouritesMenu::stripAcceleratorDropsTheFirstAmpersand()
{
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    QCOMPARE(stripAccelerator(text), stripped);
}

void TestFavouritesMenu::theArrowFollowsTheInputUnitsNameWithoutItsAccelerator_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("measured");
    QTest::newRow("plain") << u"metre [m]"_qs << u"metre [m]"_qs;
    QTest::newRow("accelerator") << u"A&b [ab]"_qs << u"Ab [ab]"_qs;
    QTest::newRow("arrow in the name") << u"left->right"_qs << u"left->right"_qs;
}

void TestFavouritesMenu::theArrowFollowsTheInputUnitsNameWithoutItsAccelerator()
{
    QFETCH(QString, left);
    QFETCH(QString, measured);
    QImage picture(400, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPalette palette;
    palette.setColor(QPalette::Text, Qt::black);
    int arrowLeft = 0;
    {
        QPainter painter(&picture);
        arrowLeft = 22 + painter.fontMetrics().horizontalAdvance(measured);
        drawFavouriteItem(painter, picture.rect(), left, u"foot [ft]"_qs, palette, false,
                          favouriteArrow());
    }
    QVERIFY(sameArrow(picture, QPoint(arrowLeft, 2), Qt::white));
    // Before the text column nothing is drawn; the output unit's name
    // follows the arrow.
    QVERIFY(!hasColour(picture, QRect(0, 0, 22, 20), Qt::black));
    QVERIFY(hasColour(picture, QRect(arrowLeft + 16, 0, 100, 20), Qt::black));
}

void TestFavouritesMenu::aNameIsShownWithoutSurroundingBlanksAndTheOutputNameAtMost255Long()
{
    QCOMPARE(favouriteItemText(u"metre [m]"_qs), u"metre [m]"_qs);
    QCOMPARE(favouriteItemText(u"\t long name\x01 \r\n"_qs), u"long name"_qs);
    QCOMPARE(favouriteItemText(u"foot [ft]"_qs, 5), u"foot"_qs);
    const QString longName = QString(300, QLatin1Char('x'));
    QCOMPARE(favouriteItemText(longName, 255).size(), 255);
    QCOMPARE(favouriteItemText(longName).size(), 300);
    QCOMPARE(favouriteItemText(QString()), QString());
}

void TestFavouritesMenu::favouriteItemsFollowTheFixedItemsWithTheComplementOfTheirIndex()
{
    buildMenu();
    const QList<QAction *> items = m_menu->favouriteItems();
    QCOMPARE(items.size(), 3);
    QCOMPARE(m_menu->actions().mid(3), items);
    QCOMPARE(tagOf(items.at(0)), -1);
    QCOMPARE(tagOf(items.at(1)), -2);
    QCOMPARE(tagOf(items.at(2)), -3);
    QCOMPARE(items.at(0)->text(), u"metre [m] -> foot [ft]"_qs);
    QCOMPARE(items.at(1)->text(), u"A&b [ab] -> left->right"_qs);

    QSignalSpy chosen(m_menu.get(), &FavouritesMenu::favouriteChosen);
    items.at(2)->trigger();
    m_menu->actions().at(0)->trigger();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), 2);
}

void TestFavouritesMenu::rebuildingTheItemsAfterAReorderNumbersThemAfresh()
{
    buildMenu();
    const QVector<const Favourite *> before = m_favourites.favourites();
    m_favourites.reorder({before.at(2), before.at(0)});
    m_menu->showFavourites(m_favourites);
    QCOMPARE(m_menu->actions().size(), 5);
    const QList<QAction *> items = m_menu->favouriteItems();
    QCOMPARE(items.size(), 2);
    QCOMPARE(tagOf(items.at(0)), -1);
    QCOMPARE(tagOf(items.at(1)), -2);
    QCOMPARE(items.at(0)->text(), u"kilogram [kg] -> pound [lb]"_qs);
    QCOMPARE(items.at(1)->text(), u"metre [m] -> foot [ft]"_qs);
    QCOMPARE(tagOf(m_menu->actions().at(1)), 1611);
}

void TestFavouritesMenu::theActiveItemIsDrawnInTheHighlightColoursAndTheOthersPlain()
{
    buildMenu();
    QPalette palette = m_menu->palette();
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::Text, QColor(0, 0, 0));
    m_menu->setPalette(palette);
    m_menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
    QAction *active = m_menu->favouriteItems().at(1);
    QAction *plain = m_menu->favouriteItems().at(0);
    m_menu->setActiveAction(active);

    const QImage picture = m_menu->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect activeRect = m_menu->actionGeometry(active);
    const QRect plainRect = m_menu->actionGeometry(plain);
    const QColor highlight(10, 36, 106);
    QCOMPARE(picture.pixelColor(activeRect.topLeft() + QPoint(1, 1)), highlight);
    QCOMPARE(picture.pixelColor(activeRect.bottomRight() - QPoint(1, 1)), highlight);
    QVERIFY(!hasColour(picture, plainRect, highlight));

    // The arrow stands after "Ab [ab]" (the accelerator sign is not
    // drawn), over the highlight; the names are in highlighted text.
    const int arrowLeft =
        activeRect.left() + 22 + m_menu->fontMetrics().horizontalAdvance(u"Ab [ab]"_qs);
    const int arrowTop = activeRect.top() + (activeRect.height() - 16) / 2;
    QVERIFY(sameArrow(picture, QPoint(arrowLeft, arrowTop), highlight));
    QVERIFY(hasColour(picture, QRect(arrowLeft + 16, activeRect.top(), 40, activeRect.height()),
                      Qt::white));
    // The other item shows its own arrow on the menu's background, with
    // its names in plain text.
    const int plainArrowLeft =
        plainRect.left() + 22 + m_menu->fontMetrics().horizontalAdvance(u"metre [m]"_qs);
    const QColor background =
        picture.pixelColor(plainArrowLeft, plainRect.top() + (plainRect.height() - 16) / 2);
    QVERIFY(sameArrow(picture,
                      QPoint(plainArrowLeft, plainRect.top() + (plainRect.height() - 16) / 2),
                      background));
    QVERIFY(hasColour(
        picture, QRect(plainRect.left() + 22, plainRect.top(), 30, plainRect.height()), Qt::black));
    m_menu->hide();
}

void TestFavouritesMenu::theKeyboardWalksToAFavouriteAndEnterChoosesIt()
{
    buildMenu();
    QSignalSpy chosen(m_menu.get(), &FavouritesMenu::favouriteChosen);
    m_menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
    // Add, Manage, (the separator is passed over) the first and the second
    // favourite.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(m_menu.get(), Qt::Key_Down);
    QCOMPARE(m_menu->activeAction(), m_menu->favouriteItems().at(1));
    QTest::keyClick(m_menu.get(), Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toInt(), 1);
}

void TestFavouritesMenu::theItemsFollowTheCataloguesLanguage()
{
    buildMenu();
    m_catalogue->setLanguage(u"de"_qs);
    m_menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
    QCOMPARE(m_menu->favouriteItems().at(0)->text(), u"Meter [m] -> Fuß [ft]"_qs);
    QCOMPARE(m_menu->favouriteItems().at(2)->text(), u"Kilogramm [kg] -> Pfund [lb]"_qs);
    m_menu->hide();
    m_catalogue->setLanguage(u"en"_qs);
    m_menu->popup(QPoint(10, 10));
    QCOMPARE(m_menu->favouriteItems().at(0)->text(), u"metre [m] -> foot [ft]"_qs);
    m_menu->hide();
}

QTEST_MAIN(TestFavouritesMenu)
#include "tst_favouritesmenu.moc"
