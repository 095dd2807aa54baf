#include "app/PreferencesDialog.h"

#include "app/AppSettings.h"
#include "app/Settings.h"
#include "controls/ColorButton.h"
#include "controls/ColorValue.h"
#include "controls/DesignLayout.h"
#include "controls/Pictures.h"
#include "language/Translate.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>

#include <array>

namespace quorvix {

namespace {

constexpr QColor DialogColor(232, 240, 255);
constexpr QSize ClientSize(329, 234);
constexpr int ItemHeight = 16;

constexpr std::array<DesignPlacement, 10> Design{{
    {"Shape2", 0, {0, 0, 329, 58}},
    {"Image2", 0, {179, 0, 150, 57}},
    {"ColorGradient1", 0, {0, 49, 329, 9}},
    {"Label3", 5910, {16, 14, 160, 22}},
    {"Label13", 5911, {16, 76, 80, 15}},
    {"LangList", 0, {104, 72, 209, 22}},
    {"TntLabel1", 5920, {16, 116, 80, 15}},
    {"CheckBox1", 5921, {104, 114, 209, 19}},
    {"ColorButton1", 5922, {104, 140, 105, 33}},
    {"Button1", 3000, {238, 197, 75, 25}},
}};

// The hourglass while the language changes, whichever way the change is
// left.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// A line of the language list: the flag at (2, 2), fuchsia transparent, and
// the text 21 pixels from the left, on the selection colours where
// selected.
class LanguageItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect,
                          option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        const QPixmap flag = index.data(Qt::DecorationRole).value<QPixmap>();
        if (!flag.isNull())
            painter->drawPixmap(option.rect.topLeft() + QPoint(2, 2), flag);
        painter->setFont(option.font);
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(21, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QFontMetrics metrics(option.font);
        const QString text = index.data(Qt::DisplayRole).toString();
        return {21 + metrics.horizontalAdvance(text) + 4,
                std::max(ItemHeight, metrics.height() + 1)};
    }
};

} // namespace

PreferencesDialog::PreferencesDialog(AppSettings &settings, QString languageFolder, QWidget *parent)
    : QDialog(parent, designedDialogFlags()), m_settings(settings),
      m_languageFolder(std::move(languageFolder))
{
    setObjectName(QStringLiteral("PreferencesForm"));
    setWindowTitle(QStringLiteral("Preferences"));
    setTag(this, 5900);
    setBackgroundColor(this, DialogColor);

    createHeader();
    createControls();
    placeDesignedWindow(this, ClientSize, Design);
    connectControls();
}

void PreferencesDialog::createHeader()
{
    setBackgroundColor(createNamed<QWidget>(this, "Shape2"), Qt::white);

    auto *picture = createNamed<QLabel>(this, "Image2");
    picture->setPixmap(preferencesPicture());

    createShadowStrip(this, "ColorGradient1", DialogColor);

    auto *title = createNamed<QLabel>(this, "Label3");
    title->setText(QStringLiteral("Basics"));
    title->setFont(dialogTitleFont());
}

void PreferencesDialog::createControls()
{
    createNamed<QLabel>(this, "Label13")->setText(QStringLiteral("Language"));
    m_languageList = createNamed<QComboBox>(this, "LangList");
    m_languageList->setItemDelegate(new LanguageItemDelegate(m_languageList));
    m_languageList->setIconSize(QSize(15, 9));

    createNamed<QLabel>(this, "TntLabel1")->setText(QStringLiteral("Background"));
    m_defaultBackground = createNamed<QCheckBox>(this, "CheckBox1");
    m_defaultBackground->setText(QStringLiteral("Default Background"));

    m_colorButton = createNamed<ColorButton>(this, "ColorButton1");
    m_colorButton->setText(QStringLiteral("Color"));
    m_colorButton->setCaptionAutoColor(true);
    m_colorButton->setFillColor(rgbColor(255, 255, 255));
    m_colorButton->setFillGradient(true);
    m_colorButton->setFillGradientAngle(-45);
    m_colorButton->setTabStop(true);

    m_okButton = createNamed<QPushButton>(this, "Button1");
    m_okButton->setText(QStringLiteral("OK"));
    m_okButton->setDefault(true);

    setTabOrder(m_languageList, m_defaultBackground);
    setTabOrder(m_defaultBackground, m_colorButton);
    setTabOrder(m_colorButton, m_okButton);
}

void PreferencesDialog::connectControls()
{
    // activated and clicked come from the user only: filling the list and
    // showing the colour from code do not run the handlers.
    connect(m_languageList, &QComboBox::activated, this, &PreferencesDialog::onLanguageChosen);
    connect(m_defaultBackground, &QCheckBox::clicked, this,
            &PreferencesDialog::onDefaultBackgroundClicked);
    connect(m_colorButton, &ColorButton::clicked, this, &PreferencesDialog::chooseColor);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    // After the followers of the settings that put the language in force.
    connect(&m_settings, &AppSettings::languageChanged, this, [this] { translateForm(this); });
}

void PreferencesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring from the task bar is a spontaneous show: not a new showing.
    if (event->spontaneous())
        return;
    translateForm(this);
    showBackgroundColor();
    fillLanguageList();
    m_languageList->setFocus();
}

void PreferencesDialog::fillLanguageList()
{
    m_languages = availableLanguages(m_languageFolder);
    m_languageList->clear();
    for (const LanguageEntry &entry : m_languages) {
        m_languageList->addItem(entry.displayText);
        // The list and its delegate draw the flag at its own size.
        if (!entry.flag.isNull())
            m_languageList->setItemData(m_languageList->count() - 1,
                                        QPixmap::fromImage(transparentFlag(entry.flag)),
                                        Qt::DecorationRole);
    }
    m_languageList->setCurrentIndex(indexOfLanguage(m_languages, m_settings.language()));
}

void PreferencesDialog::showBackgroundColor()
{
    const quint32 color = m_settings.backgroundColor();
    m_colorButton->setFillGradientColor(color);
    m_defaultBackground->setChecked((color & 0xFFFFFF) == defaultBackgroundColor());
}

void PreferencesDialog::onLanguageChosen(int index)
{
    if (index < 0 || index >= m_languages.size())
        return;
    const WaitCursor waiting;
    // The application puts the language in force and gives the catalogue
    // its code; then every open window, this one included, shows it.
    m_settings.setLanguage(m_languages.at(index).choice);
}

void PreferencesDialog::onDefaultBackgroundClicked(bool checked)
{
    if (!checked) {
        chooseColor();
        return;
    }
    m_settings.setBackgroundColor(defaultBackgroundColor());
    showBackgroundColor();
}

void PreferencesDialog::chooseColor()
{
    QColorDialog dialog(toQColor(m_settings.backgroundColor()), this);
    dialog.setObjectName(QStringLiteral("ColorDialog1"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_settings.setBackgroundColor(fromQColor(dialog.selectedColor()));
    m_colorButton->setFillGradientColor(m_settings.backgroundColor());
    m_defaultBackground->setChecked(false);
}

} // namespace quorvix
