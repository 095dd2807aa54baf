/*
 * Builds the favourites dialog from a fixed design table and lets the user reorder and delete the
 * lines of its list, each of which carries a pointer to one favourite of the FavouriteList given.
 * Every non-spontaneous show refills the list from that source and translates the controls by tag,
 * so edits left from an earlier showing are dropped. Each move or delete goes through selectLine
 * and then updateButtons. updateButtons enables the buttons for the selection and sets the
 * modified mark by comparing the lines' favourites with the source's. The source itself is never
 * changed; the caller reads favourites() after accept.
 */
#include "favourites/ManageFavouritesDialog.h"

#include "controls/ColorButton.h"
#include "controls/ColorValue.h"
#include "controls/DesignLayout.h"
#include "controls/Glyphs.h"
#include "favourites/Favourite.h"
#include "favourites/FavouritesMenu.h"
#include "language/Translate.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include <array>

namespace quorvix {

namespace {

// Role under which each list line stores its Favourite pointer; fillList writes it and
// favourites() reads it back.
constexpr int FavouriteRole = Qt::UserRole;
constexpr QColor Background(232, 240, 255);
constexpr int PictureSize = 24;

// Client area and controls at 96 dpi.
constexpr QSize ClientSize(383, 294);
// Each name matches an objectName given in createHeader or createControls; the rectangles are x,
// y, width and height in the 96 dpi client area of ClientSize.
constexpr std::array<DesignPlacement, 10> Design{{
    {"Shape1", 0, {0, 0, 383, 58}},
    {"Image2", 0, {233, 0, 150, 57}},
    {"ColorGradient1", 0, {0, 58, 385, 9}},
    {"Label3", 5110, {16, 18, 217, 22}},
    {"ListBox1", 0, {8, 75, 313, 161}},
    {"MoveUp", 3101, {336, 75, 32, 32}},
    {"Delete", 3100, {336, 139, 32, 32}},
    {"MoveDown", 3102, {336, 204, 32, 32}},
    {"OK", 3000, {216, 257, 75, 25}},
    {"Button1", 3001, {300, 257, 75, 25}},
}};

// An icon from the module's resources with a separate picture for the disabled state, which the
// buttons show until a line is selected.
QIcon picture(const QString &name)
{
    QIcon icon(QStringLiteral(":/favourites/%1.png").arg(name));
    icon.addFile(QStringLiteral(":/favourites/%1-disabled.png").arg(name), QSize(),
                 QIcon::Disabled);
    return icon;
}

QToolButton *createPictureButton(QWidget *parent, const QString &objectName, const QString &picture,
                                 const QString &hint)
{
    QToolButton *button = createSpeedButton(parent, objectName, SpeedButtonLook::Flat);
    button->setIcon(quorvix::picture(picture));
    button->setIconSize(QSize(PictureSize, PictureSize));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setToolTip(hint);
    // Starts disabled; updateButtons enables it once the selection allows its action.
    button->setEnabled(false);
    return button;
}

} // namespace

ManageFavouritesDialog::ManageFavouritesDialog(const FavouriteList &favourites,
                                               const DialogFont &font, QWidget *parent)
    : QDialog(parent, designedDialogFlags()), m_source(favourites), m_font(font)
{
    // Registers the module's resources before the header picture and the button icons are loaded
    // from them.
    initFavouritesResources();
    setObjectName(QStringLiteral("ManageFavoritesForm"));
    setWindowTitle(QStringLiteral("Manage Favorites"));
    setTag(this, 5100);
    setBackgroundColor(this, Background);

    createHeader();
    createControls();
    // Comes last, once every child named in Design has been created.
    placeDesignedWindow(this, ClientSize, Design);
}

void ManageFavouritesDialog::createHeader()
{
    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("Shape1"));
    setBackgroundColor(band, Qt::white);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image2"));
    image->setPixmap(QPixmap(QStringLiteral(":/favourites/header.png")));

    createShadowStrip(this, "ColorGradient1", Background);

    auto *title = new QLabel(QStringLiteral("Manage Your Favorites"), this);
    title->setObjectName(QStringLiteral("Label3"));
    title->setAttribute(Qt::WA_TranslucentBackground);
    title->setFont(dialogTitleFont());
}

void ManageFavouritesDialog::createControls()
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_moveUpButton = createPictureButton(this, QStringLiteral("MoveUp"), QStringLiteral("moveup"),
                                         QStringLiteral("Move Up"));
    m_deleteButton = createPictureButton(this, QStringLiteral("Delete"), QStringLiteral("delete"),
                                         QStringLiteral("Delete"));
    m_moveDownButton = createPictureButton(this, QStringLiteral("MoveDown"),
                                           QStringLiteral("movedown"), QStringLiteral("Move Down"));
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("OK"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("Button1"));

    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { updateButtons(); });
    connect(m_moveUpButton, &QToolButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_moveDownButton, &QToolButton::clicked, this, [this] { moveSelected(+1); });
    connect(m_deleteButton, &QToolButton::clicked, this, [this] { deleteSelected(); });
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Escape rejects the dialog as its cancel button does.
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ManageFavouritesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring from the task bar is a spontaneous show: not a new showing.
    if (event->spontaneous())
        return;
    // Font, contents and selection are set again on every such showing, and translateForm runs
    // after the list is filled, replacing the literal texts given in createControls by those of
    // their tags.
    setFont(m_font.font());
    fillList();
    // The first line is selected when there is one; an empty list gets no selection, so
    // updateButtons leaves all three picture buttons disabled.
    selectLine(m_list->count() > 0 ? 0 : -1);
    updateButtons();
    translateForm(this);
    m_list->setFocus();
}

void ManageFavouritesDialog::fillList()
{
    // Cleared first so that a repeated showing does not append the favourites a second time.
    m_list->clear();
    for (const Favourite *favourite : m_source.favourites()) {
        auto *line = new QListWidgetItem(favourite->caption(), m_list);
        // Only the pointer is stored; the line never owns the favourite.
        line->setData(FavouriteRole, QVariant::fromValue(favourite));
    }
}

QVector<const Favourite *> ManageFavouritesDialog::favourites() const
{
    QVector<const Favourite *> result;
    // Rows are read top down, so the result follows every move made. updateButtons compares this
    // vector with the source's element by element, by pointer: moving a line down and back up
    // makes them equal again and clears the mark.
    for (int i = 0; i < m_list->count(); ++i)
        result.append(m_list->item(i)->data(FavouriteRole).value<const Favourite *>());
    return result;
}

int ManageFavouritesDialog::selectedLine() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // With single selection at most one line is selected.
    return selected.isEmpty() ? -1 : m_list->row(selected.first());
}

void ManageFavouritesDialog::selectLine(int line)
{
    // Any index outside 0 to count - 1, -1 included, clears both the selection and the current
    // item, so no line stays highlighted or current.
    if (line >= 0 && line < m_list->count()) {
        m_list->setCurrentRow(line, QItemSelectionModel::ClearAndSelect);
    } else {
        m_list->clearSelection();
        m_list->setCurrentItem(nullptr);
    }
}

void ManageFavouritesDialog::updateButtons()
{
    // Lines moved or deleted are changes that only OK keeps; the window
    // carries the mark while the list differs from the favourites shown.
    setAttribute(Qt::WA_WindowModified, favourites() != m_source.favourites());
    const int line = selectedLine();
    const int lines = m_list->count();
    m_deleteButton->setEnabled(line >= 0);
    m_moveUpButton->setEnabled(line > 0);
    m_moveDownButton->setEnabled(line >= 0 && line < lines - 1);
}

void ManageFavouritesDialog::moveSelected(int step)
{
    const int line = selectedLine();
    const int target = line + step;
    // A move past either end, or with no selection, changes nothing but still refreshes the
    // buttons.
    if (line >= 0 && target >= 0 && target < m_list->count()) {
        // The line goes with its favourite; the selection follows it.
        QListWidgetItem *moving = m_list->takeItem(line);
        m_list->insertItem(target, moving);
        selectLine(target);
    }
    updateButtons();
}

void ManageFavouritesDialog::deleteSelected()
{
    const int line = selectedLine();
    if (line >= 0) {
        // takeItem detaches the line from the list and delete frees it; the favourite it pointed
        // to is not deleted.
        delete m_list->takeItem(line);
        // The line below moves up into the same row; deleting the last row selects the one above.
        // Example: deleting row 2 of 3 leaves 2 rows and selects row 1; deleting the only row
        // gives selectLine(-1), which clears the selection.
        selectLine(line < m_list->count() ? line : line - 1);
    }
    updateButtons();
}

} // namespace quorvix
