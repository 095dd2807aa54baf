#include "favourites/FavouritesMenu.h"

#include "engine/Catalogue.h"
#include "controls/MenuText.h"
#include "favourites/Favourite.h"
#include "language/Translate.h"

#include <QAction>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <utility>

// Qt registers resources from the global namespace only.
static void registerFavouritesResources()
{
    Q_INIT_RESOURCE(favourites);
}

namespace quorvix {

namespace {

constexpr int TextIndent = 22; // the image column (16) and spacing (6)
constexpr int ArrowSize = 16;
constexpr qsizetype RightNameLimit = 255;

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= u' ';
}

FavouriteMenuItem itemOf(const QAction *action)
{
    return action->data().value<FavouriteMenuItem>();
}

// The range of a text that favouriteItemText keeps.
std::pair<qsizetype, qsizetype> itemTextRange(const QString &text, qsizetype maxLength)
{
    qsizetype first = 0;
    qsizetype end = maxLength >= 0 ? std::min(maxLength, text.size()) : text.size();
    while (first < end && isBlankOrControl(text.at(first)))
        ++first;
    while (end > first && isBlankOrControl(text.at(end - 1)))
        --end;
    return {first, end};
}

// A unit's display name as the item draws it: favouriteItemText of it,
// with the names as menu text.
QString itemTextOf(const Unit *unit, qsizetype maxLength = -1)
{
    if (!unit)
        return QString();
    const auto [first, end] = itemTextRange(unit->displayName(), maxLength);
    return first < end ? unitMenuText(*unit, first, end) : QString();
}

// The item's caption: the favourite's caption with the names as menu text.
QString captionOf(const FavouriteMenuItem &item)
{
    const auto shown = [](const Unit *unit) { return unit ? unitMenuText(*unit) : QString(); };
    return shown(item.fromUnit) + QStringLiteral(" -> ") + shown(item.toUnit);
}

// A favourite shows while both its units have a value: a currency without
// a rate has none until an update brings one.
bool isShown(const FavouriteMenuItem &item)
{
    return item.fromUnit && item.toUnit && item.fromUnit->isResolved() && item.toUnit->isResolved();
}

} // namespace

void initFavouritesResources()
{
    ::registerFavouritesResources();
}

QString stripAccelerator(const QString &text)
{
    QString result = text;
    const qsizetype amp = result.indexOf(QLatin1Char('&'));
    if (amp >= 0)
        result.remove(amp, 1);
    return result;
}

QString favouriteItemText(QString displayName, qsizetype maxLength)
{
    const auto [first, end] = itemTextRange(displayName, maxLength);
    return displayName.mid(first, end - first);
}

QPixmap favouriteArrow()
{
    initFavouritesResources();
    return QPixmap(QStringLiteral(":/favourites/arrow.png"));
}

void drawFavouriteItem(QPainter &painter, const QRect &rect, const QString &left,
                       const QString &right, const QPalette &palette, bool selected,
                       const QPixmap &arrow)
{
    painter.save();
    if (selected)
        painter.fillRect(rect, palette.color(QPalette::Highlight));
    painter.setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    QRect text = rect.adjusted(TextIndent, 0, 0, 0);
    painter.drawText(text, flags, left);
    text.setLeft(text.left() + painter.fontMetrics().horizontalAdvance(stripAccelerator(left)));
    // The arrow stands in the middle of the item's height.
    painter.drawPixmap(text.left(), rect.top() + (rect.height() - ArrowSize) / 2, arrow);
    text.setLeft(text.left() + ArrowSize);
    painter.drawText(text, flags, right);
    painter.restore();
}

FavouritesMenu::FavouritesMenu(QWidget *parent) : QMenu(parent), m_arrow(favouriteArrow())
{
    connect(this, &QMenu::aboutToShow, this, &FavouritesMenu::refreshCaptions);
    connect(this, &QMenu::triggered, this, [this](QAction *action) {
        const int tag = tagOf(action);
        if (isFavouriteTag(tag))
            emit favouriteChosen(favouriteIndexOfTag(tag));
    });
}

QAction *FavouritesMenu::addFavourite(const FavouriteMenuItem &item)
{
    auto *action = new QAction(captionOf(item), this);
    setTag(action, item.tag);
    action->setData(QVariant::fromValue(item));
    action->setVisible(isShown(item));
    addAction(action);
    return action;
}

void FavouritesMenu::removeFavourites()
{
    const QList<QAction *> items = actions();
    for (qsizetype i = items.size() - 1; i >= 1; --i) {
        if (isFavouriteTag(tagOf(items.at(i)))) {
            removeAction(items.at(i));
            // The chosen item may be the one going.
            items.at(i)->deleteLater();
        }
    }
}

void FavouritesMenu::showFavourites(const FavouriteList &favourites)
{
    removeFavourites();
    // Favourites kept as stored, without units, have no item.
    for (int i = 0; i < favourites.count(); ++i) {
        const FavouriteMenuItem item = favourites.menuItem(i);
        if (item.fromUnit && item.toUnit)
            addFavourite(item);
    }
}

QList<QAction *> FavouritesMenu::favouriteItems() const
{
    QList<QAction *> items;
    for (QAction *action : actions()) {
        if (isFavouriteTag(tagOf(action)))
            items.append(action);
    }
    return items;
}

void FavouritesMenu::refreshCaptions()
{
    for (QAction *action : favouriteItems()) {
        const FavouriteMenuItem item = itemOf(action);
        const QString caption = captionOf(item);
        if (action->text() != caption)
            action->setText(caption);
        action->setVisible(isShown(item));
    }
}

void FavouritesMenu::paintEvent(QPaintEvent *event)
{
    QMenu::paintEvent(event);
    QPainter painter(this);
    for (QAction *action : favouriteItems()) {
        if (actionGeometry(action).intersects(event->rect()))
            paintFavouriteItem(painter, action);
    }
}

void FavouritesMenu::paintFavouriteItem(QPainter &painter, QAction *item)
{
    const QRect rect = actionGeometry(item);
    const bool selected = item == activeAction();
    if (!selected) {
        // The menu's own background, as the style paints it, replaces what
        // the style drew for the item.
        painter.save();
        painter.setClipRect(rect);
        QStyleOptionMenuItem panel;
        panel.initFrom(this);
        panel.state = QStyle::State_None;
        panel.rect = this->rect();
        style()->drawPrimitive(QStyle::PE_PanelMenu, &panel, &painter, this);
        painter.restore();
    }
    const FavouriteMenuItem favourite = itemOf(item);
    drawFavouriteItem(painter, rect, itemTextOf(favourite.fromUnit),
                      itemTextOf(favourite.toUnit, RightNameLimit), palette(), selected, m_arrow);
}

} // namespace quorvix
