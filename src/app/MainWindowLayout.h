// The arrangement of the main window's client area. The controls keep the
// rows and columns of the 96-dpi design (category on top, the two fields
// with their unit buttons and unit names below, the swap button and the
// rate date between the names, the light bulb behind them), but each column
// is as wide as its texts need in the font and language in force: the
// fields take the widest 15-digit result, the labels their text, the
// buttons their caption. Nothing is ever narrower than designed, and the
// client area grows with its columns.
//
// As a QLayout it follows the controls: a label, button or field whose text
// or font changes asks for a new arrangement, and a window whose layout has
// a fixed size constraint grows or shrinks with it.
#pragma once

#include "controls/DesignLayout.h"

#include <QLayout>

#include <span>
#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;

namespace quorvix {

// The controls the layout places, in the client area.
struct MainWindowControls
{
    QLabel *categoryLabel = nullptr;
    QToolButton *categoryButton = nullptr;
    QLineEdit *inputEdit = nullptr;
    QToolButton *inputUnitButton = nullptr;
    QLabel *inputUnitName = nullptr;
    QLabel *equalsLabel = nullptr;
    QLineEdit *outputEdit = nullptr;
    QToolButton *outputUnitButton = nullptr;
    QLabel *outputUnitName = nullptr;
    QToolButton *swapButton = nullptr;
    QLabel *rateDateLabel = nullptr;
    QLabel *picture = nullptr;
};

class MainWindowLayout : public QLayout
{
public:
    // The designed placements of the controls by object name, with their
    // Tags: the smallest each control becomes, and where it sits.
    static std::span<const DesignPlacement> design();
    // The designed size of the client area without the status bar.
    static QSize designSize();

    // Lays out the controls in their parent, the client area.
    MainWindowLayout(QWidget *clientArea, const MainWindowControls &controls);
    ~MainWindowLayout() override;

    // The width a field needs to show the longest text of a 15-digit result
    // in its font, whole.
    static int resultFieldWidth(const QLineEdit *field);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    Qt::Orientations expandingDirections() const override { return {}; }

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

private:
    struct Arrangement;
    Arrangement arrange() const;

    MainWindowControls m_controls;
    std::vector<QLayoutItem *> m_items;
};

// Where a window whose frame is frame (position and size) opens within
// the available area: moved left and up as far as needed to end inside it,
// then right and down as far as needed to start inside it.
QPoint placedWithin(const QRect &frame, const QRect &available);

} // namespace quorvix
