#include "Unit1.h"

#include "ChooseUnit.h"
#include "Language.h"
#include "PlatformError.h"
#include "Settings.h"
#include "Translate.h"
#include "UnitClasses.h"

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

bool SameClass(const TUnit *a, const TUnit *b)
{
    return a && b && a->Owner == b->Owner;
}

// Index of the first resolved unit of a category after index `after`, or
// -1. Units that do not resolve have no factor and cannot convert.
int NextResolvedIndex(const TUnitClass *unitClass, int after)
{
    for (int i = after + 1; i < unitClass->count(); ++i) {
        if (unitClass->GetUnit(i)->Resolved)
            return i;
    }
    return -1;
}

TUnit *NextResolvedUnit(const TUnitClass *unitClass, int after)
{
    const int index = NextResolvedIndex(unitClass, after);
    return index >= 0 ? unitClass->GetUnit(index) : nullptr;
}

// The unit a category starts with: its first unit, passing over units that
// do not resolve; the plain first unit when none resolves.
TUnit *FirstUnitOf(const TUnitClass *unitClass)
{
    if (unitClass->count() == 0)
        return nullptr;
    TUnit *unit = NextResolvedUnit(unitClass, -1);
    return unit ? unit : unitClass->GetUnit(0);
}

// Its second unit when it has more than one, else its first; resolved
// units are preferred in the same way.
TUnit *SecondUnitOf(const TUnitClass *unitClass)
{
    if (unitClass->count() == 0)
        return nullptr;
    const int first = NextResolvedIndex(unitClass, -1);
    if (first < 0)
        return unitClass->GetUnit(unitClass->count() > 1 ? 1 : 0);
    const int second = NextResolvedIndex(unitClass, first);
    return unitClass->GetUnit(second >= 0 ? second : first);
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

TForm1::TForm1(TUnitClasses &catalogue, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      FCatalogue(catalogue)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvix!"));
    CreateControls();
    CreateMenus();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls()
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

void TForm1::FormCreate()
{
    ApplyDialogFont();
    ChooseInitialUnits();
    UpdateDisplay();
    BuildUnitClassMenu(SelectUnitClass1);
    BuildUnitMenu(SelectInputUnit, true, false, nullptr, &TForm1::SetInUnit);
    BuildUnitMenu(SelectOutputUnit, true, true, nullptr, &TForm1::SetOutUnit);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::ApplyDialogFont()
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

void TForm1::ChooseInitialUnits()
{
    FInUnit = nullptr;
    FOutUnit = nullptr;
    if (FCatalogue.count() == 0)
        return;
    const TUnitClass *first = FCatalogue.GetUnitClass(0);
    for (int i = 0; i < first->count(); ++i) {
        if (!first->GetUnit(i)->Resolved)
            continue;
        FInUnit = first->GetUnit(i);
        FOutUnit = NextResolvedUnit(first, i);
        break;
    }
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Restoring from the task bar is a spontaneous show: not a new showing.
    if (!event->spontaneous())
        Guarded([this] { FormShow(); });
}

void TForm1::FormShow()
{
    TranslateForm(this);
    UpdateDisplay();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Settings are written once, on the way out; if that fails the window
    // stays open so that the user can try again.
    try {
        SaveSettings();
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

bool TForm1::eventFilter(QObject *watched, QEvent *event)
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

void TForm1::Guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const EngineError &error) {
        ShowError(error.message());
    } catch (const std::exception &error) {
        ShowError(QString::fromUtf8(error.what()));
    }
}

void TForm1::ShowError(const QString &message)
{
    QString title = QGuiApplication::applicationDisplayName();
    if (title.isEmpty())
        title = windowTitle();
    QMessageBox::critical(this, title, message);
}

QString TForm1::UnitValueToText(TUnit *unit, long double value) const
{
    return ::UnitValueToText(unit, value);
}

long double TForm1::ReadField(const QLineEdit *edit, TUnit *&own, TUnit *&other)
{
    TUnit *unit = own;
    const long double value = ParseQuantity(&FCatalogue, edit->text(), unit);
    // Typing the other field's unit would convert a unit into itself: the
    // two units trade places instead ("5 ft" while converting metres into
    // feet converts feet into metres).
    if (unit && unit != own && unit == other && SameClass(own, unit))
        other = own;
    own = unit;
    if (own && !SameClass(other, own)) {
        other = FirstUnitOf(own->Owner);
        ApplyUnitClass(own->Owner);
    }
    return value;
}

void TForm1::Edit1Change()
{
    if (FUpdating)
        return;
    const long double value = ReadField(Edit1, FInUnit, FOutUnit);
    UpdatingScope updating(FUpdating);
    Edit2->setText(UnitValueToText(FOutUnit, value));
    UpdateDisplay();
}

void TForm1::Edit2Change()
{
    if (FUpdating)
        return;
    const long double value = ReadField(Edit2, FOutUnit, FInUnit);
    UpdatingScope updating(FUpdating);
    // Emptying the output field, or a zero, leaves the input as it is.
    if (!std::isnan(value) && value != 0)
        Edit1->setText(UnitValueToText(FInUnit, value));
    UpdateDisplay();
}

void TForm1::SetInUnit(QAction *item)
{
    TUnit *chosen = ItemUnit(item);
    if (!chosen)
        return;
    FInUnit = chosen;
    {
        TUnit *named = FInUnit;
        const long double value = ParseQuantity(&FCatalogue, Edit1->text(), named);
        UpdatingScope updating(FUpdating);
        // A unit named in the text goes: its number now reads in the chosen
        // unit.
        if (named != FInUnit)
            Edit1->setText(UnitValueToText(named, value));
        if (!SameClass(FOutUnit, FInUnit))
            FOutUnit = FirstUnitOf(FInUnit->Owner);
    }
    Edit1Change();
}

void TForm1::SetOutUnit(QAction *item)
{
    TUnit *chosen = ItemUnit(item);
    if (!chosen)
        return;
    FOutUnit = chosen;
    Edit1Change();
}

void TForm1::ApplyUnitClass(TUnitClass *unitClass)
{
    if (!unitClass)
        return;
    SetUnitClass->setText(unitClass->GetName());
    if (!FInUnit || FInUnit->Owner != unitClass)
        FInUnit = FirstUnitOf(unitClass);
    TUnit *named = FInUnit;
    const long double value = ParseQuantity(&FCatalogue, Edit1->text(), named);
    if (named != FInUnit)
        Edit1->setText(UnitValueToText(named, value));
    if (!FOutUnit || FOutUnit->Owner != unitClass)
        FOutUnit = SecondUnitOf(unitClass);
    BuildUnitMenu(SelectInputUnit, true, false, nullptr, &TForm1::SetInUnit);
    BuildUnitMenu(SelectOutputUnit, true, true, nullptr, &TForm1::SetOutUnit);
}

void TForm1::SpeedButton1Click()
{
    std::swap(FInUnit, FOutUnit);
    TUnit *unit = FInUnit;
    const long double value = ParseQuantity(&FCatalogue, Edit1->text(), unit);
    FInUnit = unit;
    UpdatingScope updating(FUpdating);
    if (FOutUnit)
        Edit2->setText(UnitValueToText(FOutUnit, value));
    UpdateDisplay();
}

void TForm1::Edit1Exit()
{
    if (FUpdating)
        return;
    const QVector<TUnit *> candidates = FindUnitsInAllClasses(FCatalogue, Edit1->text());
    if (candidates.isEmpty())
        return;
    TUnit *chosen = candidates.first();
    if (candidates.size() > 1) {
        TChooseUnitForm dialog;
        dialog.ListBox1->clear();
        for (TUnit *candidate : candidates)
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
        FOutUnit = FirstUnitOf(FInUnit->Owner);

    UpdatingScope updating(FUpdating);
    TUnit *unit = FInUnit;
    const long double value = ParseQuantity(&FCatalogue, Edit1->text(), unit);
    FInUnit = unit;
    Edit1->setText(UnitValueToText(FInUnit, value));
    Edit2->setText(UnitValueToText(FOutUnit, value));
    ApplyUnitClass(FInUnit->Owner);
    UpdateDisplay();
}

void TForm1::UpdateDisplay()
{
    if (!FInUnit) {
        SetUnitClass->setText(QStringLiteral("<no units>"));
        for (QToolButton *button : {ChangeInUnit, ChangeOutUnit})
            button->setText(QString());
        for (QLabel *label : {LabelInUnit, LabelOutUnit, LabelTime})
            label->clear();
    } else {
        SetUnitClass->setText(FInUnit->Owner->GetName());
        const auto show = [](TUnit *unit, QToolButton *button, QLabel *label) {
            const QString abbreviation = unit ? unit->GetAbbreviation() : QString();
            const QString name = unit ? unit->GetName() : QString();
            button->setText(abbreviation);
            label->setText(name != abbreviation ? name : QString());
        };
        show(FInUnit, ChangeInUnit, LabelInUnit);
        show(FOutUnit, ChangeOutUnit, LabelOutUnit);
        const double time =
            MinNonZero(FInUnit->GetEffectiveTime(), FOutUnit ? FOutUnit->GetEffectiveTime() : 0);
        LabelTime->setText(time != 0 ? DateTimeText(time) : QString());
    }
    // Labels take the width of their text, which the translation may have
    // changed too.
    for (QLabel *label : {Label2, Label1, LabelInUnit, LabelOutUnit, LabelTime})
        label->resize(label->sizeHint().width(), label->height());

    StatusPanel[0]->setText(QString::number(FCatalogue.count()) + QLatin1Char(' ') +
                            GetLangText(IdCategories));
    StatusPanel[1]->setText(QString::number(FCatalogue.UnitCount()) + QLatin1Char(' ') +
                            GetLangText(IdUnits));
    StatusPanel[2]->setText(CurrentLanguage);
    QString mode;
    if (MobileMode)
        mode = QStringLiteral("mobile");
    else if (U3Mode)
        mode = QStringLiteral("mobile U3");
    else if (CDMode)
        mode = QStringLiteral("CD");
    StatusPanel[3]->setText(mode);
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::Homepage1Click()
{
    // A failure to open the page is not reported.
    QDesktopServices::openUrl(QUrl(QStringLiteral(QUORVIX_HOMEPAGE_URL)));
}
