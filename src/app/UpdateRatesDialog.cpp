#include "app/UpdateRatesDialog.h"

#include "app/RateStatusText.h"
#include "app/UpdateRatesParts.h"
#include "engine/Catalogue.h"
#include "controls/ColorButton.h"
#include "controls/ColorValue.h"
#include "controls/DesignLayout.h"
#include "language/Translate.h"
#include "platform/AppContext.h"
#include "rates/RateUpdate.h"

#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace quorvix {

namespace {

constexpr QSize ClientSize(458, 270);
const QColor PageColor(232, 240, 255);
// Between a note and the link to its right.
constexpr int NoteGap = 7;
// Fonts of their own, character heights in pixels at 96 dpi.
constexpr int TitleFontHeight = 15;
// The smallest the title gets, and the room it leaves at the right edge.
constexpr int SmallestTitleHeight = 9;
constexpr int TitleRightMargin = 8;
// The room a start item's texts leave at the right of their frame.
constexpr int ItemRightMargin = 5;
// The most lines the status line takes, and the room below it.
constexpr int StatusLines = 4;
constexpr int StatusGap = 4;
constexpr int ItemFontHeight = 16;
constexpr int LogFontHeight = 11;

// Rectangles at 96 dpi, in the client area or in the page that holds the
// control. A width of 0 is a label that takes the width of its text.
constexpr DesignPlacement Design[] = {
    {"Shape1", 0, {0, 0, 458, 57}},
    {"Image2", 0, {0, 0, 150, 57}},
    {"Label3", 9100, {88, 16, 0, 0}},
    {"Image4", 0, {404, 36, 36, 14}},
    {"Panel2", 0, {0, 57, 458, 213}},
    {"ColorGradient2", 0, {0, 0, 465, 9}},
    {"Label1", 0, {24, 16, 0, 0}},
    {"Memo1", 0, {24, 40, 425, 113}},
    {"GetNYFRB", 0, {104, 160, 75, 25}},
    {"GetECB", 0, {24, 160, 75, 25}},
    {"ButtonDone", 3002, {368, 168, 75, 25}},
    {"Panel1", 0, {0, 57, 458, 213}},
    {"ColorGradient1", 0, {0, 0, 457, 9}},
    {"Shape2", 0, {11, 16, 430, 73}},
    {"StartItem1Image", 0, {16, 22, 24, 24}},
    {"StartItem1", 9101, {48, 24, 0, 0}},
    {"StartItem1explain", 9102, {48, 48, 380, 33}},
    {"Shape3", 0, {11, 112, 430, 73}},
    {"Image3", 0, {16, 118, 24, 24}},
    {"StartItem2", 9111, {48, 120, 0, 0}},
    {"TntLabel2", 9112, {48, 144, 380, 32}},
    // The right-aligned labels: the notes end where their links begin, 7
    // pixels apart; the links end 5 pixels inside the item frames.
    {"TermsofUseC1", 9103, {264, 89, 105, 13}},
    {"Termsofuse1", 9104, {376, 89, 60, 13}},
    {"TermsofUseC2", 9113, {246, 184, 123, 13}},
    {"TermsOfUse2", 9114, {376, 184, 60, 13}},
};

QLabel *createLabel(QWidget *parent, const char *objectName, const QString &text)
{
    auto *label = createNamed<QLabel>(parent, objectName);
    label->setText(text);
    return label;
}

QLabel *createPicture(QWidget *parent, const char *objectName, const QPixmap &picture)
{
    auto *label = createNamed<QLabel>(parent, objectName);
    label->setPixmap(picture);
    label->setScaledContents(true);
    return label;
}

QWidget *createPage(QWidget *parent, const char *objectName)
{
    auto *page = createNamed<QWidget>(parent, objectName);
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, PageColor);
    page->setPalette(palette);
    return page;
}

QFont fontOfHeight(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

// A label as wide and high as its text, from its top left corner.
void fitToText(QLabel *label)
{
    label->resize(label->sizeHint());
}

// The label's font with a pixel size, one pixel smaller.
QFont smallerFont(const QLabel *label)
{
    QFont font = label->font();
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    font.setPixelSize(pixels - 1);
    return font;
}

int pixelSizeOf(const QLabel *label)
{
    return QFontInfo(label->font()).pixelSize();
}

// A label as wide as its text that ends before limit: where the face is
// wider than designed, or a translation longer, the font shrinks a pixel at
// a time, down to smallest.
void fitToTextBefore(QLabel *label, int limit, int smallest)
{
    fitToText(label);
    while (label->geometry().right() >= limit && pixelSizeOf(label) > smallest) {
        label->setFont(smallerFont(label));
        fitToText(label);
    }
}

// A word-wrapped label of a fixed size whose lines all fit its height, the
// font shrinking as above.
void fitIntoBox(QLabel *label, int smallest)
{
    while (label->heightForWidth(label->width()) > label->height() && pixelSizeOf(label) > smallest)
        label->setFont(smallerFont(label));
}

} // namespace

UpdateRatesDialog::UpdateRatesDialog(Catalogue &catalogue, const AppContext &context,
                                     const DialogFont &font, QWidget *parent)
    : QDialog(parent, designedDialogFlags()), m_dialogFont(font)
{
    setObjectName(QStringLiteral("InternetUpdateForm"));
    setWindowTitle(QStringLiteral("Internet Currency Update"));
    setTag(this, 9000);
    setBackgroundColor(this, palette().color(QPalette::Button));

    createHeader();
    createProgressPage();
    createStartPage();
    placeDesignedWindow(this, ClientSize, Design);
    m_rightAligned = {{{m_ecbNote, m_ecbNote->geometry().right()},
                       {m_ecbTerms, m_ecbTerms->geometry().right()},
                       {m_nyFrbNote, m_nyFrbNote->geometry().right()},
                       {m_nyFrbTerms, m_nyFrbTerms->geometry().right()}}};
    watchStartPage();
    m_logPlace = m_log->geometry();

    m_update = new RateUpdate(&catalogue, currencyFilesOf(context), this);
    connectUpdate();
}

UpdateRatesDialog::~UpdateRatesDialog()
{
    // A dialog that goes while an update runs takes it along unfinished.
    if (m_update->isRunning())
        m_update->cancel();
}

void UpdateRatesDialog::createHeader()
{
    auto *band = createNamed<QWidget>(this, "Shape1");
    setBackgroundColor(band, Qt::white);
    createPicture(this, "Image2", ratesHeaderLogo());
    m_title = createLabel(this, "Label3", QStringLiteral("Internet Currency Update "));
    createPicture(this, "Image4", ratesEmblem());
    // The band belongs to the dialog's own surface: the pointer moving
    // over it takes the hover look off the items.
    for (QWidget *part :
         {band, findChild<QWidget *>(QStringLiteral("Image2")), static_cast<QWidget *>(m_title),
          findChild<QWidget *>(QStringLiteral("Image4"))})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void UpdateRatesDialog::createProgressPage()
{
    m_progressPage = createPage(this, "Panel2");
    createShadowStrip(m_progressPage, "ColorGradient2", PageColor);
    m_status = createLabel(m_progressPage, "Label1", QStringLiteral("-"));
    m_log = createNamed<QPlainTextEdit>(m_progressPage, "Memo1");
    m_log->setReadOnly(true);
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_log->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_log->setFont(fontOfHeight(QFont(QStringLiteral("MS Sans Serif")),
                                scaledFromDesign(LogFontHeight, logicalDpi(this))));
    QPalette logPalette = m_log->palette();
    logPalette.setColor(QPalette::Base, Qt::white);
    logPalette.setColor(QPalette::Text, palette().color(QPalette::Disabled, QPalette::Text));
    m_log->setPalette(logPalette);

    // Never shown; a click on one runs the update of its feed, as the start
    // items do.
    auto *nyFrb = createNamed<QPushButton>(m_progressPage, "GetNYFRB");
    nyFrb->setText(QStringLiteral("NY FRB"));
    nyFrb->hide();
    connect(nyFrb, &QPushButton::clicked, this, [this] { startNyFrbUpdate(); });
    auto *ecb = createNamed<QPushButton>(m_progressPage, "GetECB");
    ecb->setText(QStringLiteral("ECB"));
    ecb->hide();
    connect(ecb, &QPushButton::clicked, this, [this] { startEcbUpdate(); });

    m_doneButton = createNamed<QPushButton>(m_progressPage, "ButtonDone");
    m_doneButton->setText(QStringLiteral("Done"));
    m_doneButton->setDefault(true);
    m_doneButton->setEnabled(false);
    connect(m_doneButton, &QPushButton::clicked, this, &QDialog::accept);
}

void UpdateRatesDialog::createStartItem(QWidget *page, ItemFrame *&frame, const char *frameName,
                                        const char *iconName, const QPixmap &icon)
{
    frame = createNamed<ItemFrame>(page, frameName);
    frame->setCursor(Qt::PointingHandCursor);
    createPicture(page, iconName, icon)->setCursor(Qt::PointingHandCursor);
}

void UpdateRatesDialog::createStartPage()
{
    m_startPage = createPage(this, "Panel1");
    createShadowStrip(m_startPage, "ColorGradient1", PageColor);

    createStartItem(m_startPage, m_ecbFrame, "Shape2", "StartItem1Image", ecbItemIcon());
    m_ecbTitle = createLabel(m_startPage, "StartItem1",
                             QStringLiteral("&Update Currencies through ECB Website"));
    m_ecbText = createLabel(m_startPage, "StartItem1explain",
                            QStringLiteral("Current exchange rates are updated daily at about "
                                           "2:00 pm CET by the European Central Bank"));
    createStartItem(m_startPage, m_nyFrbFrame, "Shape3", "Image3", nyFrbItemIcon());
    m_nyFrbTitle = createLabel(m_startPage, "StartItem2",
                               QStringLiteral("&Update Currencies through NY FRB Website"));
    m_nyFrbText = createLabel(m_startPage, "TntLabel2",
                              QStringLiteral("Current exchange rates are updated daily at noon "));
    for (QLabel *label : {m_ecbTitle, m_ecbText, m_nyFrbTitle, m_nyFrbText})
        label->setCursor(Qt::PointingHandCursor);
    for (QLabel *explanation : {m_ecbText, m_nyFrbText}) {
        explanation->setWordWrap(true);
        explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    m_ecbNote = createLabel(m_startPage, "TermsofUseC1", QStringLiteral("Please check the ECB"));
    m_ecbTerms = createLabel(m_startPage, "Termsofuse1", QStringLiteral("Terms of use"));
    m_nyFrbNote =
        createLabel(m_startPage, "TermsofUseC2", QStringLiteral("Please check the NY FRB"));
    m_nyFrbNote->setCursor(Qt::PointingHandCursor);
    m_nyFrbTerms = createLabel(m_startPage, "TermsOfUse2", QStringLiteral("Terms of use"));
    for (QLabel *link : {m_ecbTerms, m_nyFrbTerms}) {
        link->setCursor(Qt::PointingHandCursor);
        setPaletteColor(link, QPalette::WindowText, Qt::blue);
    }
    for (QLabel *label : {m_ecbNote, m_ecbTerms, m_nyFrbNote, m_nyFrbTerms})
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

void UpdateRatesDialog::watchStartPage()
{
    const auto named = [this](const char *name) {
        return static_cast<QObject *>(findChild<QWidget *>(QLatin1String(name)));
    };
    m_ecbStarters = {m_ecbFrame, named("StartItem1Image"), m_ecbTitle, named("StartItem1explain")};
    m_nyFrbStarters = {m_nyFrbFrame, named("Image3"), m_nyFrbTitle, named("TntLabel2")};
    m_hoverSources = {m_startPage, m_ecbNote, m_ecbTerms, m_nyFrbNote, m_nyFrbTerms};
    m_hoverSources += m_ecbStarters;
    m_hoverSources += m_nyFrbStarters;
    // Moves without a button held reach only widgets that track the mouse.
    setMouseTracking(true);
    for (QObject *source : std::as_const(m_hoverSources)) {
        static_cast<QWidget *>(source)->setMouseTracking(true);
        source->installEventFilter(this);
    }
}

void UpdateRatesDialog::connectUpdate()
{
    connect(m_update, &RateUpdate::statusChanged, this, &UpdateRatesDialog::showStatus);
    connect(m_update, &RateUpdate::rateLogged, m_log, &QPlainTextEdit::appendPlainText);
    connect(m_update, &RateUpdate::finished, this, &UpdateRatesDialog::onUpdateFinished);
}

void UpdateRatesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring from the task bar is a spontaneous show: not a new showing.
    if (!event->spontaneous())
        onShown();
}

void UpdateRatesDialog::onShown()
{
    applyFonts();
    translateForm(this);
    placeLabels();
    m_startPage->show();
    m_progressPage->hide();
    // The point lies outside both items whatever the design colours were:
    // neither shows a box.
    updateHover(QPoint(0, 0));
}

void UpdateRatesDialog::applyFonts()
{
    setFont(m_dialogFont.font());
    const qreal dpi = logicalDpi(this);
    QFont titleFont(QStringLiteral("Segoe UI"));
    titleFont.setBold(true);
    titleFont.setItalic(true);
    m_title->setFont(fontOfHeight(titleFont, scaledFromDesign(TitleFontHeight, dpi)));
    const int itemHeight = scaledFromDesign(ItemFontHeight, dpi);
    m_ecbTitle->setFont(fontOfHeight(m_dialogFont.font(), itemHeight));
    m_nyFrbTitle->setFont(fontOfHeight(m_dialogFont.font(), itemHeight));
    // The explanations in the dialog's font, however a text made them
    // shrink before.
    m_ecbText->setFont(m_dialogFont.font());
    m_nyFrbText->setFont(m_dialogFont.font());
    QFont linkFont = m_dialogFont.font();
    linkFont.setUnderline(true);
    m_ecbTerms->setFont(linkFont);
    m_nyFrbTerms->setFont(linkFont);
}

void UpdateRatesDialog::placeLabels()
{
    const qreal dpi = logicalDpi(this);
    const int smallest = scaledFromDesign(SmallestTitleHeight, dpi);
    // Where the designed face is missing, a wider one takes its place; with
    // a long translation the texts shrink until they fit.
    fitToTextBefore(m_title, width() - scaledFromDesign(TitleRightMargin, dpi), smallest);
    const int itemMargin = scaledFromDesign(ItemRightMargin, dpi);
    for (QLabel *label : {m_ecbTitle, m_nyFrbTitle})
        fitToTextBefore(label, m_ecbFrame->geometry().right() - itemMargin, smallest);
    // The two titles alike, in the size that fits both.
    QLabel *larger =
        pixelSizeOf(m_ecbTitle) > pixelSizeOf(m_nyFrbTitle) ? m_ecbTitle : m_nyFrbTitle;
    larger->setFont((larger == m_ecbTitle ? m_nyFrbTitle : m_ecbTitle)->font());
    fitToText(larger);
    for (QLabel *label : {m_ecbText, m_nyFrbText})
        fitIntoBox(label, smallest);
    // Right-aligned labels keep their right edges whatever their texts.
    for (const RightAligned &part : m_rightAligned) {
        const QSize size = part.label->sizeHint();
        part.label->setGeometry(part.rightEdge - size.width() + 1, part.label->y(), size.width(),
                                size.height());
    }
    // Each note ends a fixed gap before its link, however long the
    // translated texts are.
    const int gap = scaledFromDesign(NoteGap, logicalDpi(this));
    m_ecbNote->move(m_ecbTerms->x() - m_ecbNote->width() - gap, m_ecbNote->y());
    m_nyFrbNote->move(m_nyFrbTerms->x() - m_nyFrbNote->width() - gap, m_nyFrbNote->y());
}

void UpdateRatesDialog::updateHover(const QPoint &globalPoint)
{
    m_ecbFrame->showHover(globalPoint);
    m_nyFrbFrame->showHover(globalPoint);
}

void UpdateRatesDialog::mouseMoveEvent(QMouseEvent *event)
{
    updateHover(event->globalPosition().toPoint());
    QDialog::mouseMoveEvent(event);
}

bool UpdateRatesDialog::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (m_hoverSources.contains(watched)) {
            updateHover(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Any mouse button starts an update.
        if (m_ecbStarters.contains(watched)) {
            startEcbUpdate();
            return true;
        }
        if (m_nyFrbStarters.contains(watched)) {
            startNyFrbUpdate();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if ((watched == m_ecbTerms || watched == m_nyFrbTerms) &&
            mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint()))
            openTermsOfUse(watched);
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void UpdateRatesDialog::openTermsOfUse(QObject *link)
{
    // A page that cannot be opened is not reported.
    QDesktopServices::openUrl(link == m_ecbTerms ? ecbTermsOfUseUrl() : nyFrbTermsOfUseUrl());
}

bool UpdateRatesDialog::isUpdating() const
{
    return m_update->isRunning();
}

void UpdateRatesDialog::startEcbUpdate()
{
    if (isUpdating())
        return;
    beginUpdate();
    m_update->start(RateFeed::Ecb);
}

void UpdateRatesDialog::startNyFrbUpdate(QDate firstDay)
{
    if (isUpdating())
        return;
    beginUpdate();
    m_update->start(RateFeed::NyFrb, firstDay);
}

void UpdateRatesDialog::beginUpdate()
{
    m_startPage->hide();
    m_progressPage->show();
    m_doneButton->setEnabled(false);
    m_log->clear();
}

void UpdateRatesDialog::showStatus(const QString &status)
{
    // As wide as the log below it; a long text (a failure naming a path)
    // takes more lines, and the log starts below them.
    const qreal dpi = logicalDpi(this);
    const int width = m_logPlace.width();
    // A little room to spare for the overhang of the last glyph of a line.
    const int textWidth = width - scaledFromDesign(StatusGap, dpi);
    m_status->setText(wrappedToWidth(translatedRateStatus(status), m_status->font(), m_status,
                                     textWidth, StatusLines));
    m_status->resize(width, m_status->sizeHint().height());
    const int gap = scaledFromDesign(StatusGap, dpi);
    const int logTop = std::max(m_logPlace.top(), m_status->geometry().bottom() + 1 + gap);
    m_log->setGeometry(m_logPlace.left(), logTop, m_logPlace.width(),
                       m_logPlace.bottom() + 1 - logTop);
}

void UpdateRatesDialog::onUpdateFinished()
{
    m_doneButton->setEnabled(true);
    m_doneButton->setFocus();
}

void UpdateRatesDialog::reject()
{
    if (isUpdating())
        m_update->cancel();
    QDialog::reject();
}

} // namespace quorvix
