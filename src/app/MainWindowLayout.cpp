#include "app/MainWindowLayout.h"

#include "engine/UserLocale.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace quorvix {

namespace {

// The controls of the client area, in the order of the design table.
enum Control : std::size_t
{
    Picture,
    CategoryLabel,
    CategoryButton,
    InputEdit,
    InputUnitButton,
    InputUnitName,
    EqualsLabel,
    OutputEdit,
    OutputUnitButton,
    OutputUnitName,
    SwapButton,
    RateDateLabel,
    ControlCount
};

// The design at 96 dpi: the client area and each control's rectangle, in
// the order of Control. Every position, distance and smallest size of the
// arrangement comes from this table.
constexpr QSize ClientSize(376, 116);
constexpr std::array<DesignPlacement, ControlCount> Design{{
    {"Image1", 0, {280, 48, 95, 73}},
    {"Label2", 5000, {8, 12, 42, 13}},
    {"SetUnitClass", 0, {64, 8, 193, 25}},
    {"Edit1", 0, {64, 40, 121, 21}},
    {"ChangeInUnit", 3200, {192, 40, 65, 23}},
    {"LabelInUnit", 0, {264, 44, 0, 13}},
    {"Label1", 5002, {48, 72, 6, 13}},
    {"Edit2", 0, {64, 72, 121, 21}},
    {"ChangeOutUnit", 3201, {192, 72, 65, 23}},
    {"LabelOutUnit", 0, {264, 76, 0, 13}},
    {"SpeedButton1", 3210, {264, 59, 25, 18}},
    {"LabelTime", 0, {292, 60, 0, 13}},
}};

constexpr QRect designed(Control control)
{
    return Design[control].rect;
}
constexpr int rightOf(Control control)
{
    return designed(control).x() + designed(control).width();
}
constexpr int bottomOf(Control control)
{
    return designed(control).y() + designed(control).height();
}

// The distances the arrangement keeps, as the design has them.
constexpr int Margin = designed(CategoryLabel).x(); // the edges to the texts
constexpr int TopY = designed(CategoryButton).y();
constexpr int EqualsGap = designed(OutputEdit).x() - rightOf(EqualsLabel);
constexpr int ColumnGap = designed(InputUnitButton).x() - rightOf(InputEdit);
constexpr int RowGap = designed(InputEdit).y() - bottomOf(CategoryButton);
constexpr int FieldRowGap = designed(OutputEdit).y() - bottomOf(InputUnitButton);
constexpr int LabelOffset = designed(CategoryLabel).y() - designed(CategoryButton).y();
constexpr int SwapAboveOutput = designed(OutputEdit).y() - designed(SwapButton).y();
constexpr int DateAboveOutput = designed(OutputEdit).y() - designed(RateDateLabel).y();
constexpr int DateAfterSwap = designed(RateDateLabel).x() - designed(SwapButton).x();
constexpr int PictureAfterName = designed(Picture).x() - designed(InputUnitName).x();
constexpr int PictureAboveOutput = designed(OutputEdit).y() - designed(Picture).y();
constexpr int BottomSpace = ClientSize.height() - bottomOf(OutputUnitButton);
// The one rule that the rectangles do not show: a label's text keeps this
// distance from the field column.
constexpr int LabelGap = 6;

// The rows and columns the arrangement keeps are the design's.
static_assert(designed(InputUnitName).x() - rightOf(InputUnitButton) == ColumnGap);
static_assert(designed(InputUnitName).x() == designed(SwapButton).x());
static_assert(designed(InputUnitName).y() - designed(InputEdit).y() == LabelOffset);
static_assert(designed(OutputUnitName).y() - designed(OutputEdit).y() == LabelOffset);
static_assert(designed(EqualsLabel).y() == designed(OutputEdit).y());
static_assert(designed(InputEdit).height() <= designed(InputUnitButton).height());

} // namespace

struct MainWindowLayout::Arrangement
{
    QRect categoryLabel, categoryButton, inputEdit, inputUnitButton, inputUnitName, equalsLabel,
        outputEdit, outputUnitButton, outputUnitName, swapButton, rateDateLabel, picture;
    QSize size;
};

std::span<const DesignPlacement> MainWindowLayout::design()
{
    return Design;
}

QSize MainWindowLayout::designSize()
{
    return ClientSize;
}

MainWindowLayout::MainWindowLayout(QWidget *clientArea, const MainWindowControls &controls)
    : QLayout(clientArea), m_controls(controls)
{
    setContentsMargins(0, 0, 0, 0);
    for (QWidget *control : std::initializer_list<QWidget *>{
             controls.picture, controls.categoryLabel, controls.categoryButton, controls.inputEdit,
             controls.inputUnitButton, controls.inputUnitName, controls.equalsLabel,
             controls.outputEdit, controls.outputUnitButton, controls.outputUnitName,
             controls.swapButton, controls.rateDateLabel})
        addWidget(control);
}

MainWindowLayout::~MainWindowLayout()
{
    for (QLayoutItem *item : m_items)
        delete item;
}

int MainWindowLayout::resultFieldWidth(const QLineEdit *field)
{
    const QFontMetrics metrics(field->font());
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    // The longest results of the 15-digit format: fixed notation with a
    // sign and up to 20 digits ("-0.0000" and 15 significant digits), or
    // scientific notation with a three-digit exponent.
    // The window writes numbers with the user's decimal separator.
    const QString sign = QStringLiteral("-");
    const QChar point = userDecimalSeparator();
    const QString fixed = sign + widest + point + QString(19, widest);
    const QString scientific =
        sign + widest + point + QString(14, widest) + QStringLiteral("E-") + QString(3, widest);
    const int text =
        std::max(metrics.horizontalAdvance(fixed), metrics.horizontalAdvance(scientific));
    // What the field adds around its text: frame and margins, as its size
    // hint counts them around 17 "x".
    const int frame = field->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    return text + frame + 1; // and the cursor after the last digit
}

namespace {

// Lengths of the design at the dpi in force.
struct DesignScale
{
    qreal dpi;
    int operator()(int pixels) const { return scaledFromDesign(pixels, dpi); }
};

QSize labelSize(const QLabel *label, DesignScale d)
{
    const QSize hint = label->sizeHint();
    return QSize(hint.width(), std::max(d(designed(CategoryLabel).height()), hint.height()));
}

// The columns (labels, fields, unit buttons, unit names) and rows
// (category, input, output) of the client area.
struct Grid
{
    int fieldX, fieldW, unitX, unitW, categoryW, nameX;
    int topY, categoryH, inputY, outputY, fieldH, unitH, rowH;
};

Grid gridOf(const MainWindowControls &c, DesignScale d)
{
    Grid g;
    g.fieldX = std::max({d(designed(InputEdit).x()),
                         d(Margin) + labelSize(c.categoryLabel, d).width() + d(LabelGap),
                         d(Margin) + labelSize(c.equalsLabel, d).width() + d(EqualsGap)});
    g.fieldW =
        std::max({d(designed(InputEdit).width()), MainWindowLayout::resultFieldWidth(c.inputEdit),
                  MainWindowLayout::resultFieldWidth(c.outputEdit)});
    g.unitX = g.fieldX + g.fieldW + d(ColumnGap);
    const int unitW =
        std::max({d(designed(InputUnitButton).width()), c.inputUnitButton->sizeHint().width(),
                  c.outputUnitButton->sizeHint().width()});
    // The category button spans the fields and the unit buttons; a longer
    // category name widens the unit buttons.
    g.categoryW = std::max(g.unitX + unitW - g.fieldX, c.categoryButton->sizeHint().width());
    g.unitW = g.fieldX + g.categoryW - g.unitX;
    g.nameX = g.unitX + g.unitW + d(ColumnGap);

    g.topY = d(TopY);
    g.categoryH =
        std::max(d(designed(CategoryButton).height()), c.categoryButton->sizeHint().height());
    g.fieldH = std::max(d(designed(InputEdit).height()), c.inputEdit->sizeHint().height());
    g.unitH =
        std::max(d(designed(InputUnitButton).height()), c.inputUnitButton->sizeHint().height());
    g.rowH = std::max(g.fieldH, g.unitH);
    g.inputY = std::max(d(designed(InputEdit).y()), g.topY + g.categoryH + d(RowGap));
    g.outputY = std::max(d(designed(OutputEdit).y()), g.inputY + g.rowH + d(FieldRowGap));
    return g;
}

} // namespace

MainWindowLayout::Arrangement MainWindowLayout::arrange() const
{
    const DesignScale d{logicalDpi(parentWidget())};
    const MainWindowControls &c = m_controls;
    const Grid g = gridOf(c, d);
    const QSize equals = labelSize(c.equalsLabel, d);
    Arrangement a;
    a.categoryLabel =
        QRect(QPoint(d(Margin), g.topY + d(LabelOffset) +
                                    (g.categoryH - d(designed(CategoryButton).height())) / 2),
              labelSize(c.categoryLabel, d));
    a.categoryButton = QRect(g.fieldX, g.topY, g.categoryW, g.categoryH);
    a.inputEdit = QRect(g.fieldX, g.inputY, g.fieldW, g.fieldH);
    a.inputUnitButton = QRect(g.unitX, g.inputY, g.unitW, g.unitH);
    a.inputUnitName =
        QRect(QPoint(g.nameX, g.inputY + d(LabelOffset)), labelSize(c.inputUnitName, d));
    a.equalsLabel = QRect(QPoint(g.fieldX - d(EqualsGap) - equals.width(), g.outputY), equals);
    a.outputEdit = QRect(g.fieldX, g.outputY, g.fieldW, g.fieldH);
    a.outputUnitButton = QRect(g.unitX, g.outputY, g.unitW, g.unitH);
    a.outputUnitName =
        QRect(QPoint(g.nameX, g.outputY + d(LabelOffset)), labelSize(c.outputUnitName, d));
    a.swapButton = QRect(g.nameX, g.outputY - d(SwapAboveOutput), d(designed(SwapButton).width()),
                         d(designed(SwapButton).height()));
    a.rateDateLabel = QRect(QPoint(g.nameX + d(DateAfterSwap), g.outputY - d(DateAboveOutput)),
                            labelSize(c.rateDateLabel, d));
    a.picture = QRect(g.nameX + d(PictureAfterName), g.outputY - d(PictureAboveOutput),
                      d(designed(Picture).width()), d(designed(Picture).height()));

    // Wide enough for the picture and the longest text of the name column.
    const int textRight =
        std::max({a.inputUnitName.right(), a.outputUnitName.right(), a.rateDateLabel.right()}) + 1 +
        d(Margin);
    a.size = QSize(std::max({d(ClientSize.width()), a.picture.right() + 2, textRight}),
                   std::max(d(ClientSize.height()), g.outputY + g.rowH + d(BottomSpace)));
    return a;
}

QSize MainWindowLayout::sizeHint() const
{
    return arrange().size;
}

QSize MainWindowLayout::minimumSize() const
{
    return arrange().size;
}

void MainWindowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const Arrangement a = arrange();
    const MainWindowControls &c = m_controls;
    const QPoint origin = rect.topLeft();
    const auto place = [&origin](QWidget *control, const QRect &where) {
        control->setGeometry(where.translated(origin));
    };
    place(c.picture, a.picture);
    place(c.categoryLabel, a.categoryLabel);
    place(c.categoryButton, a.categoryButton);
    place(c.inputEdit, a.inputEdit);
    place(c.inputUnitButton, a.inputUnitButton);
    place(c.inputUnitName, a.inputUnitName);
    place(c.equalsLabel, a.equalsLabel);
    place(c.outputEdit, a.outputEdit);
    place(c.outputUnitButton, a.outputUnitButton);
    place(c.outputUnitName, a.outputUnitName);
    place(c.swapButton, a.swapButton);
    place(c.rateDateLabel, a.rateDateLabel);
}

void MainWindowLayout::addItem(QLayoutItem *item)
{
    m_items.push_back(item);
}

QLayoutItem *MainWindowLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[std::size_t(index)] : nullptr;
}

QLayoutItem *MainWindowLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem *item = m_items[std::size_t(index)];
    m_items.erase(m_items.begin() + index);
    return item;
}

int MainWindowLayout::count() const
{
    return int(m_items.size());
}

QPoint placedWithin(const QRect &frame, const QRect &available)
{
    QPoint position = frame.topLeft();
    position.setX(std::min(position.x(), available.x() + available.width() - frame.width()));
    position.setY(std::min(position.y(), available.y() + available.height() - frame.height()));
    position.setX(std::max(position.x(), available.x()));
    position.setY(std::max(position.y(), available.y()));
    return position;
}

} // namespace quorvix
