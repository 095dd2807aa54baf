#include "app/MainWindow.h"

#include "app/ChooseUnitDialog.h"
#include "app/Settings.h"
#include "catalogue/Catalogue.h"
#include "language/Language.h"
#include "language/Translate.h"
#include "platform/AppContext.h"
#include "platform/PlatformError.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

#include <cmath>
#include <exception>
#include <utility>

QString DialogFontName;
int DialogFontHeight = 0;

namespace {

// String IDs the window looks up itself.
constexpr int IdCategories = 5010;
constexpr int IdUnits = 5020;

// Design sizes at 96 dots per inch.
constexpr int ClientWidth = 376;
constexpr int ClientHeight = 135;
constexpr int StatusBarHeight = 19;
constexpr int PanelWidths[4] = {85, 85, 25, 50};

// Sets FUpdating for one operation and clears it again on every way out
// (restoring the outer value, should operations ever nest).
class UpdatingScope
{
public:
    explicit UpdatingScope(bool &flag) : FFlag(flag), FSaved(flag) { FFlag = true; }
    ~UpdatingScope() { FFlag = FSaved; }
    UpdatingScope(const UpdatingScope &) = delete;
    UpdatingScope &operator=(const UpdatingScope &) = delete;

private:
    bool &FFlag;
    const bool FSaved;
};

bool SameClass(const Unit *a, const Unit *b)
{
    return a && b && a->category() == b->category();
}

// Index of the first resolved unit of a category after index `after`, or
// -1. Units that do not resolve have no factor and cannot convert.
int NextResolvedIndex(const Category *unitClass, int after)
{
    for (int i = after + 1; i < unitClass->count(); ++i) {
        if (unitClass->unit(i)->isResolved())
            return i;
    }
    return -1;
}

const Unit *NextResolvedUnit(const Category *unitClass, int after)
{
    const int index = NextResolvedIndex(unitClass, after);
    return index >= 0 ? unitClass->unit(index) : nullptr;
}

// The unit a category starts with: its first unit, passing over units that
// do not resolve; the plain first unit when none resolves.
const Unit *FirstUnitOf(const Category *unitClass)
{
    if (unitClass->count() == 0)
        return nullptr;
    const Unit *unit = NextResolvedUnit(unitClass, -1);
    return unit ? unit : unitClass->unit(0);
}

// Its second unit when it has more than one, else its first; resolved
// units are preferred in the same way.
const Unit *SecondUnitOf(const Category *unitClass)
{
    if (unitClass->count() == 0)
        return nullptr;
    const int first = NextResolvedIndex(unitClass, -1);
    if (first < 0)
        return unitClass->unit(unitClass->count() > 1 ? 1 : 0);
    const int second = NextResolvedIndex(unitClass, first);
    return unitClass->unit(second >= 0 ? second : first);
}

int Scaled(int pixels, qreal dpi)
{
    return qRound(pixels * dpi / 96.0);
}

// A small black triangle pointing down, drawn right of a button's caption.
QIcon TriangleGlyph()
{
    QPixmap pixmap(9, 9);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QPointF points[3] = {{1.0, 3.0}, {8.0, 3.0}, {4.5, 6.5}};
    painter.drawPolygon(points, 3);
    return QIcon(pixmap);
}

// Two curved blue arrows chasing each other round a circle.
QIcon SwapGlyph()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0, 64, 200);
    painter.setPen(QPen(blue, 1.8, Qt::SolidLine, Qt::RoundCap));
    const QRectF circle(2.5, 2.5, 11.0, 11.0);
    painter.drawArc(circle, 20 * 16, 140 * 16);
    painter.drawArc(circle, 200 * 16, 140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    // Heads at the ends of the two arcs (160 and 340 degrees).
    const QPointF left[3] = {{0.5, 6.0}, {5.0, 6.0}, {2.7, 9.5}};
    const QPointF right[3] = {{15.5, 10.0}, {11.0, 10.0}, {13.3, 6.5}};
    painter.drawPolygon(left, 3);
    painter.drawPolygon(right, 3);
    return QIcon(pixmap);
}

QToolButton *MakeSpeedButton(QWidget *parent, const QString &name, bool flat)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(flat);
    return button;
}

// A button whose glyph stands to the right of its caption.
void SetTriangleGlyph(QToolButton *button)
{
    static const QIcon glyph = TriangleGlyph();
    button->setIcon(glyph);
    button->setIconSize(QSize(9, 9));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setLayoutDirection(Qt::RightToLeft);
}

// Date and time text of a day count since 1899-12-30: the short date,
// followed by the long time unless the time of day is 0.
QString DateTimeText(double days)
{
    const QLocale locale;
    const double whole = std::floor(days);
    const QDate date = QDate(1899, 12, 30).addDays(qint64(whole));
    const int msecs = int(std::llround((days - whole) * 86400000.0));
    QString text = locale.toString(date, QLocale::ShortFormat);
    if (msecs > 0 && msecs < 86400000) {
        // The long format ends with the zone name, which a rate date does
        // not have.
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove(QLatin1Char('t'));
        text += QLatin1Char(' ') +
                locale.toString(QTime::fromMSecsSinceStartOfDay(msecs), format.trimmed());
    }
    return text;
}

} // namespace

MainWindow::MainWindow(Catalogue &catalogue, const AppContext &context, AppSettings &settings,
                       QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      FCatalogue(catalogue), m_context(context), m_settings(settings)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvix!"));
    CreateControls();
    CreateMenus();
    FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateControls()
{
    const qreal dpi = screen() ? screen()->logicalDotsPerInchX() : 96.0;
    const auto place = [dpi](QWidget *widget, int left, int top, int width, int height) {
        widget->setGeometry(Scaled(left, dpi), Scaled(top, dpi), Scaled(width, dpi),
                            Scaled(height, dpi));
    };

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(Scaled(ClientWidth, dpi), Scaled(ClientHeight - StatusBarHeight, dpi));
    setCentralWidget(client);

    Label2 = new QLabel(QStringLiteral("Category"), client);
    Label2->setObjectName(QStringLiteral("Label2"));
    SetTag(Label2, 5000);
    place(Label2, 8, 12, 42, 13);

    SetUnitClass = MakeSpeedButton(client, QStringLiteral("SetUnitClass"), false);
    SetTriangleGlyph(SetUnitClass);
    place(SetUnitClass, 64, 8, 193, 25);

    Edit1 = new QLineEdit(client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    place(Edit1, 64, 40, 121, 21);

    ChangeInUnit = MakeSpeedButton(client, QStringLiteral("ChangeInUnit"), true);
    ChangeInUnit->setText(QStringLiteral("m"));
    SetTriangleGlyph(ChangeInUnit);
    SetTag(ChangeInUnit, 3200);
    place(ChangeInUnit, 192, 40, 65, 23);

    LabelInUnit = new QLabel(client);
    LabelInUnit->setObjectName(QStringLiteral("LabelInUnit"));
    place(LabelInUnit, 264, 44, 0, 13);

    Label1 = new QLabel(QStringLiteral("="), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    SetTag(Label1, 5002);
    place(Label1, 48, 72, 6, 13);

    Edit2 = new QLineEdit(client);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    place(Edit2, 64, 72, 121, 21);

    ChangeOutUnit = MakeSpeedButton(client, QStringLiteral("ChangeOutUnit"), true);
    ChangeOutUnit->setText(QStringLiteral("m"));
    SetTriangleGlyph(ChangeOutUnit);
    SetTag(ChangeOutUnit, 3201);
    place(ChangeOutUnit, 192, 72, 65, 23);

    LabelOutUnit = new QLabel(client);
    LabelOutUnit->setObjectName(QStringLiteral("LabelOutUnit"));
    place(LabelOutUnit, 264, 76, 0, 13);

    SpeedButton1 = MakeSpeedButton(client, QStringLiteral("SpeedButton1"), true);
    SpeedButton1->setIcon(SwapGlyph());
    SpeedButton1->setIconSize(QSize(16, 16));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SpeedButton1->setToolTip(QStringLiteral("Swap Units"));
    SetTag(SpeedButton1, 3210);
    place(SpeedButton1, 264, 59, 25, 18);

    LabelTime = new QLabel(client);
    LabelTime->setObjectName(QStringLiteral("LabelTime"));
    LabelTime->setAttribute(Qt::WA_TranslucentBackground);
    QPalette timePalette = LabelTime->palette();
    timePalette.setColor(QPalette::WindowText, Qt::blue);
    LabelTime->setPalette(timePalette);
    place(LabelTime, 292, 60, 0, 13);

    // Labels are as high as their font needs, from the designed top edge.
    for (QLabel *label : {Label2, LabelInUnit, Label1, LabelOutUnit, LabelTime})
        label->setMinimumHeight(label->height());

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(Scaled(StatusBarHeight, dpi));
    for (int i = 0; i < 4; ++i) {
        StatusPanel[i] = new QLabel(StatusBar1);
        StatusPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanel[i]->setFixedWidth(Scaled(PanelWidths[i], dpi));
        StatusBar1->addWidget(StatusPanel[i]);
    }
    setStatusBar(StatusBar1);

    setTabOrder(Edit1, Edit2);
    Edit1->installEventFilter(this);

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Guarded([this] { Edit1Change(); }); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Guarded([this] { Edit2Change(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { Guarded([this] { SpeedButton1Click(); }); });
    connect(SetUnitClass, &QToolButton::clicked, this,
            [this] { Guarded([this] { SetUnitClassClick(); }); });
    connect(ChangeInUnit, &QToolButton::clicked, this,
            [this] { Guarded([this] { ChangeInUnitClick(); }); });
    connect(ChangeOutUnit, &QToolButton::clicked, this,
            [this] { Guarded([this] { ChangeOutUnitClick(); }); });

    move(Scaled(399, dpi), Scaled(318, dpi));
}

void MainWindow::FormCreate()
{
    ApplyDialogFont();
    ChooseInitialUnits();
    UpdateDisplay();
    BuildUnitClassMenu(SelectUnitClass1);
    BuildUnitMenu(SelectInputUnit, true, false, nullptr, &MainWindow::SetInUnit);
    BuildUnitMenu(SelectOutputUnit, true, true, nullptr, &MainWindow::SetOutUnit);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::ApplyDialogFont()
{
    DialogFontName = QStringLiteral("Tahoma");
    DialogFontHeight = -11;
    // On this platform the message font is the application's general font.
    const QFont system = QApplication::font();
    if (!system.family().isEmpty()) {
        int pixels = system.pixelSize();
        if (pixels <= 0 && system.pointSizeF() > 0) {
            const qreal dpi = screen() ? screen()->logicalDotsPerInchY() : 96.0;
            pixels = qRound(system.pointSizeF() * dpi / 72.0);
        }
        if (pixels > 0) {
            DialogFontName = system.family();
            DialogFontHeight = -pixels;
        }
    }
    QFont font(DialogFontName);
    font.setPixelSize(-DialogFontHeight);
    setFont(font);
    // The window's font reaches the status bar and menus through the usual
    // propagation; the date label keeps its blue underline.
    QFont timeFont = font;
    timeFont.setUnderline(true);
    LabelTime->setFont(timeFont);
}

void MainWindow::ChooseInitialUnits()
{
    FInUnit = nullptr;
    FOutUnit = nullptr;
    if (FCatalogue.count() == 0)
        return;
    const Category *first = FCatalogue.category(0);
    for (int i = 0; i < first->count(); ++i) {
        if (!first->unit(i)->isResolved())
            continue;
        FInUnit = first->unit(i);
        FOutUnit = NextResolvedUnit(first, i);
        break;
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Restoring from the task bar is a spontaneous show: not a new showing.
    if (!event->spontaneous())
        Guarded([this] { FormShow(); });
}

void MainWindow::FormShow()
{
    TranslateForm(this);
    UpdateDisplay();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Settings are written once, on the way out; if that fails the window
    // stays open so that the user can try again.
    try {
        saveSettings(m_context, m_settings);
        event->accept();
    } catch (const PlatformError &error) {
        event->ignore();
        ShowError(error.message());
    } catch (const EngineError &error) {
        event->ignore();
        ShowError(error.message());
    } catch (const std::exception &error) {
        event->ignore();
        ShowError(QString::fromUtf8(error.what()));
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::FocusOut) {
        // Only a move of the focus to another control of this window is an
        // exit; opening a menu or switching to another window is not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::MenuBarFocusReason)
            Guarded([this] { Edit1Exit(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::Guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const EngineError &error) {
        ShowError(error.message());
    } catch (const std::exception &error) {
        ShowError(QString::fromUtf8(error.what()));
    }
}

void MainWindow::ShowError(const QString &message)
{
    QString title = QGuiApplication::applicationDisplayName();
    if (title.isEmpty())
        title = windowTitle();
    QMessageBox::critical(this, title, message);
}

QString MainWindow::unitValueToText(const Unit *unit, long double value) const
{
    return ::unitValueToText(unit, value);
}

long double MainWindow::ReadField(const QLineEdit *edit, const Unit *&own, const Unit *&other)
{
    const Quantity quantity = parseQuantity(edit->text(), own);
    const Unit *unit = quantity.unit;
    const long double value = quantity.value;
    // Typing the other field's unit would convert a unit into itself: the
    // two units trade places instead ("5 ft" while converting metres into
    // feet converts feet into metres).
    if (unit && unit != own && unit == other && SameClass(own, unit))
        other = own;
    own = unit;
    if (own && !SameClass(other, own)) {
        other = FirstUnitOf(own->category());
        ApplyUnitClass(own->category());
    }
    return value;
}

void MainWindow::Edit1Change()
{
    if (FUpdating)
        return;
    const long double value = ReadField(Edit1, FInUnit, FOutUnit);
    UpdatingScope updating(FUpdating);
    Edit2->setText(unitValueToText(FOutUnit, value));
    UpdateDisplay();
}

void MainWindow::Edit2Change()
{
    if (FUpdating)
        return;
    const long double value = ReadField(Edit2, FOutUnit, FInUnit);
    UpdatingScope updating(FUpdating);
    // Emptying the output field, or a zero, leaves the input as it is.
    if (!std::isnan(value) && value != 0)
        Edit1->setText(unitValueToText(FInUnit, value));
    UpdateDisplay();
}

void MainWindow::SetInUnit(QAction *item)
{
    const Unit *chosen = ItemUnit(item);
    if (!chosen)
        return;
    FInUnit = chosen;
    {
        const Quantity quantity = parseQuantity(Edit1->text(), FInUnit);
        const Unit *named = quantity.unit;
        const long double value = quantity.value;
        UpdatingScope updating(FUpdating);
        // A unit named in the text goes: its number now reads in the chosen
        // unit.
        if (named != FInUnit)
            Edit1->setText(unitValueToText(named, value));
        if (!SameClass(FOutUnit, FInUnit))
            FOutUnit = FirstUnitOf(FInUnit->category());
    }
    Edit1Change();
}

void MainWindow::SetOutUnit(QAction *item)
{
    const Unit *chosen = ItemUnit(item);
    if (!chosen)
        return;
    FOutUnit = chosen;
    Edit1Change();
}

void MainWindow::ApplyUnitClass(const Category *unitClass)
{
    if (!unitClass)
        return;
    SetUnitClass->setText(unitClass->name());
    if (!FInUnit || FInUnit->category() != unitClass)
        FInUnit = FirstUnitOf(unitClass);
    const Quantity quantity = parseQuantity(Edit1->text(), FInUnit);
    const Unit *named = quantity.unit;
    const long double value = quantity.value;
    if (named != FInUnit)
        Edit1->setText(unitValueToText(named, value));
    if (!FOutUnit || FOutUnit->category() != unitClass)
        FOutUnit = SecondUnitOf(unitClass);
    BuildUnitMenu(SelectInputUnit, true, false, nullptr, &MainWindow::SetInUnit);
    BuildUnitMenu(SelectOutputUnit, true, true, nullptr, &MainWindow::SetOutUnit);
}

void MainWindow::SpeedButton1Click()
{
    std::swap(FInUnit, FOutUnit);
    const Quantity quantity = parseQuantity(Edit1->text(), FInUnit);
    const Unit *unit = quantity.unit;
    const long double value = quantity.value;
    FInUnit = unit;
    UpdatingScope updating(FUpdating);
    if (FOutUnit)
        Edit2->setText(unitValueToText(FOutUnit, value));
    UpdateDisplay();
}

void MainWindow::Edit1Exit()
{
    if (FUpdating)
        return;
    const QVector<const Unit *> candidates = findUnitsInAllCategories(FCatalogue, Edit1->text());
    if (candidates.isEmpty())
        return;
    const Unit *chosen = candidates.first();
    if (candidates.size() > 1) {
        ChooseUnitDialog dialog;
        dialog.ListBox1->clear();
        for (const Unit *candidate : candidates)
            dialog.AddUnit(candidate);
        dialog.ListBox1->setCurrentRow(0);
        if (dialog.exec() != QDialog::Accepted)
            return;
        chosen = dialog.SelectedUnit();
        if (!chosen)
            return;
    }
    FInUnit = chosen;
    if (!SameClass(FOutUnit, FInUnit))
        FOutUnit = FirstUnitOf(FInUnit->category());

    UpdatingScope updating(FUpdating);
    const Quantity quantity = parseQuantity(Edit1->text(), FInUnit);
    const Unit *unit = quantity.unit;
    const long double value = quantity.value;
    FInUnit = unit;
    Edit1->setText(unitValueToText(FInUnit, value));
    Edit2->setText(unitValueToText(FOutUnit, value));
    ApplyUnitClass(FInUnit->category());
    UpdateDisplay();
}

void MainWindow::UpdateDisplay()
{
    if (!FInUnit) {
        SetUnitClass->setText(QStringLiteral("<no units>"));
        for (QToolButton *button : {ChangeInUnit, ChangeOutUnit})
            button->setText(QString());
        for (QLabel *label : {LabelInUnit, LabelOutUnit, LabelTime})
            label->clear();
    } else {
        SetUnitClass->setText(FInUnit->category()->name());
        const auto show = [](const Unit *unit, QToolButton *button, QLabel *label) {
            const QString abbreviation = unit ? unit->abbreviation() : QString();
            const QString name = unit ? unit->name() : QString();
            button->setText(abbreviation);
            label->setText(name != abbreviation ? name : QString());
        };
        show(FInUnit, ChangeInUnit, LabelInUnit);
        show(FOutUnit, ChangeOutUnit, LabelOutUnit);
        const double time =
            minNonZero(FInUnit->effectiveTime(), FOutUnit ? FOutUnit->effectiveTime() : 0);
        LabelTime->setText(time != 0 ? DateTimeText(time) : QString());
    }
    // Labels take the width of their text, which the translation may have
    // changed too.
    for (QLabel *label : {Label2, Label1, LabelInUnit, LabelOutUnit, LabelTime})
        label->resize(label->sizeHint().width(), label->height());

    StatusPanel[0]->setText(QString::number(FCatalogue.count()) + QLatin1Char(' ') +
                            GetLangText(IdCategories));
    StatusPanel[1]->setText(QString::number(FCatalogue.unitCount()) + QLatin1Char(' ') +
                            GetLangText(IdUnits));
    StatusPanel[2]->setText(FCatalogue.language());
    QString mode;
    if (m_context.mode.mobile)
        mode = QStringLiteral("mobile");
    else if (m_context.mode.u3)
        mode = QStringLiteral("mobile U3");
    else if (m_context.mode.cd)
        mode = QStringLiteral("CD");
    StatusPanel[3]->setText(mode);
}

void MainWindow::Exit1Click()
{
    close();
}

void MainWindow::Homepage1Click()
{
    // A failure to open the page is not reported.
    QDesktopServices::openUrl(QUrl(QStringLiteral(QUORVIX_HOMEPAGE_URL)));
}
