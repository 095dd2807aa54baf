#include "app/ChooseUnitDialog.h"

#include "catalogue/Catalogue.h"
#include "language/Translate.h"

#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {

constexpr int UnitRole = Qt::UserRole;

int Scaled(int pixels, qreal dpi)
{
    return qRound(pixels * dpi / 96.0);
}

} // namespace

ChooseUnitDialog::ChooseUnitDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ChooseUnitForm"));
    setWindowTitle(QStringLiteral("Choose Unit"));
    SetTag(this, 5200);
    const qreal dpi = screen() ? screen()->logicalDotsPerInchX() : 96.0;
    const auto place = [dpi](QWidget *widget, int left, int top, int width, int height) {
        widget->setGeometry(Scaled(left, dpi), Scaled(top, dpi), Scaled(width, dpi),
                            Scaled(height, dpi));
    };
    setFixedSize(Scaled(309, dpi), Scaled(169, dpi));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(232, 240, 255));
    setPalette(background);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    place(ListBox1, 8, 8, 289, 121);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    SetTag(Button1, 3000);
    Button1->setDefault(true);
    place(Button1, 224, 136, 75, 25);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
}

void ChooseUnitDialog::AddUnit(const Unit *unit)
{
    auto *line = new QListWidgetItem(unit->displayName(), ListBox1);
    line->setData(UnitRole, QVariant::fromValue(reinterpret_cast<quintptr>(unit)));
}

const Unit *ChooseUnitDialog::SelectedUnit() const
{
    const QListWidgetItem *line = ListBox1->currentItem();
    if (!line || !line->isSelected())
        return nullptr;
    return reinterpret_cast<const Unit *>(line->data(UnitRole).value<quintptr>());
}

void ChooseUnitDialog::ListBox1DblClick()
{
    accept();
}

void ChooseUnitDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void ChooseUnitDialog::FormShow()
{
    TranslateForm(this);
    ListBox1->setFocus();
}
