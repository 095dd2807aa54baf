#include "app/MainWindow.h"

#include "app/BackgroundPanel.h"
#include "app/MainMenu.h"
#include "app/MainWindowLayout.h"
#include "app/NoticeText.h"
#include "engine/Catalogue.h"
#include "engine/DayCount.h"
#include "controls/ClickWatcher.h"
#include "controls/DesignLayout.h"
#include "controls/Glyphs.h"
#include "app/AppSettings.h"
#include "core/Error.h"
#include "language/Language.h"
#include "language/Translate.h"
#include "platform/AppContext.h"
#include "engine/UserLocale.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <functional>

namespace quorvix {

namespace {

// String IDs the window looks up itself.
constexpr int IdCategories = 5010;
constexpr int IdUnits = 5020;

// Design values at 96 dots per inch.
constexpr QPoint DesignPosition(399, 318);
constexpr int StatusBarHeight = 19;
constexpr std::array<int, 4> PanelWidths = {85, 85, 25, 50};
// Room a status panel leaves on each side of its text.
constexpr int PanelPadding = 4;

QLabel *createLabel(QWidget *parent, const QString &objectName, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

QLineEdit *createEdit(QWidget *parent, const QString &objectName)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    return edit;
}

QMenu *createPopup(QWidget *parent, const QString &objectName)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(objectName);
    return menu;
}

// The short date, followed by the long time unless the time of day is 0.
QString dateTimeText(double days)
{
    const QLocale locale;
    QString text = locale.toString(dateFromDayCount(days), QLocale::ShortFormat);
    if (const int msecs = msecsOfDayCount(days)) {
        // The long format ends with the zone name, which a rate date does
        // not have.
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove(QLatin1Char('t'));
        text += QLatin1Char(' ') +
                locale.toString(QTime::fromMSecsSinceStartOfDay(msecs), format.trimmed());
    }
    return text;
}

QString storageModeText(const StorageMode &mode)
{
    if (mode.mobile)
        return QStringLiteral("mobile");
    if (mode.u3)
        return QStringLiteral("mobile U3");
    if (mode.cd)
        return QStringLiteral("CD");
    return QString();
}

} // namespace

MainWindow::MainWindow(Catalogue &catalogue, const AppContext &context, AppSettings &settings,
                       QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_catalogue(catalogue), m_context(context), m_state(catalogue)
{
    m_state.setNumberFormat(NumberFormat::typed(userDecimalSeparator()));
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvix!"));
    const qreal dpi = logicalDpi(this);
    m_client = new BackgroundPanel(settings, this);
    m_client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(m_client);
    createControls(m_client);
    createStatusBar(dpi);
    createMenus();
    connectControls();
    // After the followers of the settings that put the language in force.
    connect(&settings, &AppSettings::languageChanged, this, &MainWindow::retranslate);

    applyDialogFont();
    updateDisplay();
    m_menuBuilder->buildCategoryMenu(m_mainMenu->categoryMenu());
    rebuildEditUnitMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls(BackgroundPanel *client)
{
    m_categoryLabel = createLabel(client, QStringLiteral("Label2"), QStringLiteral("Category"));
    m_categoryButton =
        createSpeedButton(client, QStringLiteral("SetUnitClass"), SpeedButtonLook::Raised);
    setMenuGlyph(m_categoryButton);
    m_inputEdit = createEdit(client, QStringLiteral("Edit1"));
    m_inputUnitButton =
        createSpeedButton(client, QStringLiteral("ChangeInUnit"), SpeedButtonLook::Flat);
    m_inputUnitButton->setText(QStringLiteral("m"));
    setMenuGlyph(m_inputUnitButton);
    m_inputUnitName = createLabel(client, QStringLiteral("LabelInUnit"));
    m_equalsLabel = createLabel(client, QStringLiteral("Label1"), QStringLiteral("="));
    m_outputEdit = createEdit(client, QStringLiteral("Edit2"));
    m_outputUnitButton =
        createSpeedButton(client, QStringLiteral("ChangeOutUnit"), SpeedButtonLook::Flat);
    m_outputUnitButton->setText(QStringLiteral("m"));
    setMenuGlyph(m_outputUnitButton);
    m_outputUnitName = createLabel(client, QStringLiteral("LabelOutUnit"));
    m_swapButton = createSpeedButton(client, QStringLiteral("SpeedButton1"), SpeedButtonLook::Flat);
    setSwapGlyph(m_swapButton);
    m_swapButton->setToolTip(QStringLiteral("Swap Units"));
    m_rateDateLabel = createLabel(client, QStringLiteral("LabelTime"));
    m_rateDateLabel->setAttribute(Qt::WA_TranslucentBackground);
    QPalette datePalette = m_rateDateLabel->palette();
    datePalette.setColor(QPalette::WindowText, Qt::blue);
    m_rateDateLabel->setPalette(datePalette);
    m_rateDateLabel->setCursor(Qt::PointingHandCursor);
    new ClickWatcher(m_rateDateLabel, [this] { emit rateDateClicked(); });
    setTabOrder(m_inputEdit, m_outputEdit);

    // The layout places the controls from the same table.
    applyDesignTags(client, MainWindowLayout::design());
    new MainWindowLayout(client,
                         {m_categoryLabel, m_categoryButton, m_inputEdit, m_inputUnitButton,
                          m_inputUnitName, m_equalsLabel, m_outputEdit, m_outputUnitButton,
                          m_outputUnitName, m_swapButton, m_rateDateLabel, m_client->picture()});
}

void MainWindow::createStatusBar(qreal dpi)
{
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setFixedHeight(scaledFromDesign(StatusBarHeight, dpi));
    for (std::size_t i = 0; i < m_statusPanels.size(); ++i) {
        m_statusPanels[i] = createLabel(m_statusBar, QStringLiteral("StatusPanel%1").arg(i));
        m_statusPanels[i]->setFixedWidth(scaledFromDesign(PanelWidths[i], dpi));
        m_statusBar->addWidget(m_statusPanels[i]);
    }
    setStatusBar(m_statusBar);
}

void MainWindow::createMenus()
{
    m_mainMenu = new MainMenu(this);
    setMenuBar(m_mainMenu);
    m_menuBuilder = new UnitMenuBuilder(m_catalogue, this);
    m_categoryPopup = createPopup(this, QStringLiteral("PopupMenu1"));
    m_inputUnitPopup = createPopup(this, QStringLiteral("PopupMenuInUnit"));
    m_outputUnitPopup = createPopup(this, QStringLiteral("PopupMenuOutUnit"));
}

void MainWindow::connectControls()
{
    m_inputEdit->installEventFilter(this);
    m_outputEdit->installEventFilter(this);
    connect(m_inputEdit, &QLineEdit::textChanged, this,
            [this] { whileTyping(m_outputEdit, [this] { onInputEdited(); }); });
    connect(m_outputEdit, &QLineEdit::textChanged, this,
            [this] { whileTyping(m_inputEdit, [this] { onOutputEdited(); }); });
    // Enter in the input field looks for the unit as leaving it does.
    connect(m_inputEdit, &QLineEdit::returnPressed, this,
            [this] { whileTyping(m_outputEdit, [this] { onInputLeft(); }); });
    connect(m_swapButton, &QToolButton::clicked, this, guarded([this] { swapUnits(); }));
    connect(m_categoryButton, &QToolButton::clicked, this, [this] { openCategoryMenu(); });
    connect(m_inputUnitButton, &QToolButton::clicked, this, [this] { openInputUnitMenu(); });
    connect(m_outputUnitButton, &QToolButton::clicked, this, [this] { openOutputUnitMenu(); });
    connect(
        m_menuBuilder, &UnitMenuBuilder::categoryChosen, this,
        guarded<const Category *>([this](const Category *category) { chooseCategory(category); }));
    connect(m_menuBuilder, &UnitMenuBuilder::unitChosen, this,
            guarded<const Unit *, UnitMenuBuilder::Side>(
                [this](const Unit *unit, UnitMenuBuilder::Side side) { chooseUnit(unit, side); }));
}

void MainWindow::applyDialogFont()
{
    const qreal dpiY = screen() ? screen()->logicalDotsPerInchY() : DesignDpi;
    m_dialogFont = DialogFont::fromApplication(dpiY);
    setFont(m_dialogFont.font());
    // The window's font reaches the status bar and menus through the usual
    // propagation; the date label keeps its blue underline.
    QFont dateFont = m_dialogFont.font();
    dateFont.setUnderline(true);
    m_rateDateLabel->setFont(dateFont);
}

void MainWindow::showEvent(QShowEvent *event)
{
    // The first showing opens at the designed position, kept on the screen.
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    QMainWindow::showEvent(event);
    // Restoring from the task bar is a spontaneous show: not a new showing.
    if (!event->spontaneous())
        guarded([this] { onShown(); })();
}

void MainWindow::onShown()
{
    translateForm(this);
    updateDisplay();
    m_mainMenu->showImages();
}

void MainWindow::placeOnScreen()
{
    const qreal dpi = logicalDpi(this);
    const QPoint designed(scaledFromDesign(DesignPosition.x(), dpi),
                          scaledFromDesign(DesignPosition.y(), dpi));
    const QScreen *target = screen();
    if (!target) {
        move(designed);
        return;
    }
    // The frame is not known before the first showing; the size of the
    // window with its menu and status bar is.
    layout()->activate();
    const QRect frame(designed, frameGeometry().size().expandedTo(sizeHint()));
    move(placedWithin(frame, target->availableGeometry()));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // What a field's text is read against is fixed when it gets the focus.
    if ((watched == m_inputEdit || watched == m_outputEdit) && event->type() == QEvent::FocusIn)
        m_state.fieldFocused(watched == m_inputEdit);
    if (watched == m_inputEdit && event->type() == QEvent::FocusOut) {
        // Only a move of the focus to another control of this window is
        // leaving the field; opening a menu or switching to another window
        // is not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::MenuBarFocusReason)
            whileTyping(m_outputEdit, [this] { onInputLeft(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showError(const QString &message)
{
    QString title = QGuiApplication::applicationDisplayName();
    if (title.isEmpty())
        title = windowTitle();
    QMessageBox::critical(this, title, message);
}

void MainWindow::whileTyping(QLineEdit *resultField, const std::function<void()> &handler)
{
    QString message;
    try {
        handler();
        return;
    } catch (const Error &error) {
        message = error.message();
    } catch (const std::exception &error) {
        message = QString::fromUtf8(error.what());
    }
    {
        const QScopedValueRollback<bool> updating(m_updating, true);
        resultField->clear();
    }
    showUnits();
    m_statusBar->showMessage(message);
}

void MainWindow::onInputEdited()
{
    if (m_updating)
        return;
    applyTexts(m_state.inputEdited(m_inputEdit->text()));
}

void MainWindow::onOutputEdited()
{
    if (m_updating)
        return;
    applyTexts(m_state.outputEdited(m_outputEdit->text(), m_inputEdit->text()));
}

void MainWindow::onInputLeft()
{
    if (m_updating)
        return;
    const QVector<const Unit *> candidates = m_state.candidatesOnLeavingInput(m_inputEdit->text());
    if (candidates.isEmpty())
        return;
    if (candidates.size() == 1)
        applyTexts(m_state.inputLeft(candidates.first(), m_inputEdit->text()));
    else
        emit unitChoiceRequested(candidates);
}

void MainWindow::takeInputUnit(const Unit *unit)
{
    if (unit)
        whileTyping(m_outputEdit,
                    [this, unit] { applyTexts(m_state.inputLeft(unit, m_inputEdit->text())); });
}

void MainWindow::showUnitPair(const Unit *from, const Unit *to)
{
    // A pair of another category also brings the Edit menu's unit lists to
    // that category.
    applyTexts(m_state.chooseFavourite(from, to, m_inputEdit->text()));
}

void MainWindow::showCatalogueChange()
{
    // The rates may have changed under the units shown, and a merge may
    // have added currencies.
    whileTyping(m_outputEdit, [this] { onInputEdited(); });
    updateDisplay();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closeRequested(event);
}

void MainWindow::swapUnits()
{
    applyTexts(m_state.swapUnits(m_inputEdit->text()));
}

void MainWindow::chooseUnit(const Unit *unit, UnitMenuBuilder::Side side)
{
    if (!unit)
        return;
    if (side == UnitMenuBuilder::Side::Input)
        applyTexts(m_state.chooseInputUnit(unit, m_inputEdit->text()));
    else
        applyTexts(m_state.chooseOutputUnit(unit, m_inputEdit->text()));
}

void MainWindow::chooseCategory(const Category *category)
{
    applyTexts(m_state.chooseCategory(category, m_inputEdit->text()));
}

void MainWindow::applyTexts(const FieldTexts &texts)
{
    // A field written from code shows the start of its number: a long
    // fraction must not hide its leading digits.
    const auto write = [](QLineEdit *edit, const QString &text) {
        edit->setText(text);
        edit->setCursorPosition(0);
    };
    {
        const QScopedValueRollback<bool> updating(m_updating, true);
        if (texts.input)
            write(m_inputEdit, *texts.input);
        if (texts.output)
            write(m_outputEdit, *texts.output);
    }
    if (texts.categoryApplied)
        rebuildEditUnitMenus();
    // What the status panels show changes with the language and the
    // catalogue, not with what the fields read.
    showUnits();
    // A text that gives no result says why; one that reads ends what an
    // earlier text said.
    if (texts.notice)
        m_statusBar->showMessage(noticeText(*texts.notice));
    else
        m_statusBar->clearMessage();
}

void MainWindow::rebuildEditUnitMenus()
{
    m_menuBuilder->buildUnitMenu(m_mainMenu->inputUnitMenu(), m_state.category(),
                                 UnitMenuBuilder::Side::Input);
    m_menuBuilder->buildUnitMenu(m_mainMenu->outputUnitMenu(), m_state.category(),
                                 UnitMenuBuilder::Side::Output);
}

void MainWindow::openCategoryMenu()
{
    m_menuBuilder->buildCategoryMenu(m_categoryPopup);
    m_categoryPopup->popup(m_categoryButton->mapToGlobal(QPoint(0, 0)));
}

void MainWindow::openInputUnitMenu()
{
    m_menuBuilder->buildUnitMenu(m_inputUnitPopup, m_state.category(),
                                 UnitMenuBuilder::Side::Input);
    m_inputUnitPopup->popup(m_inputUnitButton->mapToGlobal(QPoint(0, 0)));
}

void MainWindow::openOutputUnitMenu()
{
    m_menuBuilder->buildUnitMenu(m_outputUnitPopup, m_state.category(),
                                 UnitMenuBuilder::Side::Output);
    m_outputUnitPopup->popup(m_outputUnitButton->mapToGlobal(QPoint(0, 0)));
}

void MainWindow::retranslate()
{
    translateForm(this);
    m_menuBuilder->buildCategoryMenu(m_mainMenu->categoryMenu());
    rebuildEditUnitMenus();
    updateDisplay();
}

void MainWindow::updateDisplay()
{
    showUnits();
    showStatusPanels();
}

void MainWindow::showUnits()
{
    m_categoryButton->setText(m_state.categoryCaption());
    const auto show = [](const UnitCaption &caption, QToolButton *button, QLabel *name) {
        button->setText(caption.abbreviation);
        name->setText(caption.name);
    };
    show(m_state.inputCaption(), m_inputUnitButton, m_inputUnitName);
    show(m_state.outputCaption(), m_outputUnitButton, m_outputUnitName);
    const double time = m_state.dataTime();
    m_rateDateLabel->setText(time != 0 ? dateTimeText(time) : QString());
    // The client area's layout gives every label the width of its text.
}

void MainWindow::showStatusPanels()
{
    m_statusPanels[0]->setText(QString::number(m_catalogue.count()) + QLatin1Char(' ') +
                               langText(IdCategories));
    m_statusPanels[1]->setText(QString::number(m_catalogue.unitCount()) + QLatin1Char(' ') +
                               langText(IdUnits));
    m_statusPanels[2]->setText(m_catalogue.language());
    m_statusPanels[3]->setText(storageModeText(m_context.mode));
    // Each panel as wide as designed, wider where its text needs more room.
    const qreal dpi = logicalDpi(this);
    const int padding = 2 * scaledFromDesign(PanelPadding, dpi);
    for (std::size_t i = 0; i < m_statusPanels.size(); ++i) {
        QLabel *panel = m_statusPanels[i];
        panel->setFixedWidth(
            std::max(scaledFromDesign(PanelWidths[i], dpi), panel->sizeHint().width() + padding));
    }
}

} // namespace quorvix
