#include "app/AboutDialog.h"

#include "controls/DesignLayout.h"
#include "controls/Pictures.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <array>

namespace quorvix {

namespace {

constexpr QSize ClientSize(344, 386);

constexpr std::array<DesignPlacement, 17> Design{{
    {"Image1", 0, {22, 12, 300, 107}},
    {"Label5", 0, {22, 124, 100, 16}},
    {"Label1", 0, {122, 124, 200, 16}},
    {"Label2", 0, {122, 140, 200, 16}},
    {"Label3", 0, {122, 156, 200, 16}},
    {"Label4", 0, {122, 172, 200, 16}},
    {"StaticText1", 0, {122, 190, 200, 16}},
    {"Bevel1", 0, {12, 222, 104, 2}},
    {"Label6", 0, {116, 214, 112, 16}},
    {"Bevel2", 0, {228, 222, 104, 2}},
    {"Image2", 0, {12, 240, 120, 126}},
    {"Label7", 0, {140, 244, 192, 16}},
    {"Label8", 0, {140, 260, 192, 16}},
    {"Label9", 0, {140, 276, 192, 16}},
    {"Label10", 0, {140, 292, 192, 16}},
    {"StaticText2", 0, {140, 310, 192, 16}},
    {"Button1", 0, {257, 350, 75, 25}},
}};

// An address as shown: host and path, without the scheme and a closing
// slash.
QString shownAddress(const QUrl &page)
{
    QString address = page.toDisplayString(QUrl::RemoveScheme);
    if (address.startsWith(QLatin1String("//")))
        address.remove(0, 2);
    if (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QFrame *createLine(QWidget *parent, const char *objectName)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(objectName));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

AboutDialog::AboutDialog(DialogFont dialogFont, QWidget *parent)
    : QDialog(parent, designedDialogFlags()), m_dialogFont(std::move(dialogFont))
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About Quorvix!"));
    setBackgroundColor(this, Qt::white);
    // As designed, until the dialog font replaces it.
    QFont designed(QStringLiteral("Segoe UI"));
    designed.setPixelSize(12);
    setFont(designed);

    createMakerPart();
    createContributorsPart();
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    placeDesignedWindow(this, ClientSize, Design);
}

QUrl AboutDialog::makerPage()
{
    return QUrl(QStringLiteral(QUORVIX_HOMEPAGE_URL));
}

QUrl AboutDialog::sourcePage()
{
    return QUrl(QStringLiteral(QUORVIX_SOURCE_URL));
}

void AboutDialog::createMakerPart()
{
    m_makerLogo = addLabel("Image1", QString());
    m_makerLogo->setPixmap(productLogo());
    makeClickable(m_makerLogo);
    addLabel("Label5", QStringLiteral("V" QUORVIX_VERSION), Qt::AlignLeft);
    addLabel("Label1", QStringLiteral("\u00A9 2026 Quorvix team"));
    addLabel("Label2", QStringLiteral("Desktop unit converter"));
    addLabel("Label3", QStringLiteral("Built with Qt ") + QLatin1String(qVersion()));
    addLabel("Label4", QStringLiteral("On the web:"));
    m_makerLink = addLink("StaticText1", makerPage());
}

void AboutDialog::createContributorsPart()
{
    createLine(this, "Bevel1");
    // Its designed text gives way to "brought to you by:" when shown.
    m_broughtBy = addLabel("Label6", QStringLiteral("brought to you by"), Qt::AlignHCenter);
    createLine(this, "Bevel2");
    m_contributorsLogo = addLabel("Image2", QString());
    m_contributorsLogo->setPixmap(contributorsPicture());
    makeClickable(m_contributorsLogo);
    addLabel("Label7", QStringLiteral("Quorvix contributors"));
    addLabel("Label8", QStringLiteral("Translations, units and code"));
    addLabel("Label9", QStringLiteral("by everyone who took part"));
    addLabel("Label10", QStringLiteral("Source code and history:"));
    m_sourceLink = addLink("StaticText2", sourcePage());
}

QLabel *AboutDialog::addLabel(const char *objectName, const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(objectName));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel *AboutDialog::addLink(const char *objectName, const QUrl &page)
{
    QLabel *link = addLabel(objectName, shownAddress(page));
    makeClickable(link);
    return link;
}

void AboutDialog::makeClickable(QWidget *widget)
{
    widget->setCursor(Qt::PointingHandCursor);
    widget->installEventFilter(this);
}

void AboutDialog::showLinkFont(QLabel *link)
{
    QFont font = m_dialogFont.font();
    font.setUnderline(true);
    link->setFont(font);
    QPalette blue = link->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(blue);
}

void AboutDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    setFont(m_dialogFont.font());
    showLinkFont(m_makerLink);
    showLinkFont(m_sourceLink);
    m_broughtBy->setText(QStringLiteral("brought to you by:"));
    if (const QScreen *shown = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shown->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Whether the page opens is not reported.
        if (watched == m_makerLogo || watched == m_makerLink)
            QDesktopServices::openUrl(makerPage());
        else if (watched == m_contributorsLogo || watched == m_sourceLink)
            QDesktopServices::openUrl(sourcePage());
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quorvix
