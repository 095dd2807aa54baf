/*
 * Turns a window's design table into placed controls: each DesignPlacement's rectangle is scaled
 * from 96 dpi to the screen's logical dpi, and its nonzero tag is handed to setTag.
 * placeDesignedWindow reads the dpi once and uses it for both the fixed client size and every
 * child, so they scale alike. The rest are small helpers the fixed-size dialogs share: window
 * flags, palette colours, the header's shadow strip and the title font.
 */
#include "controls/DesignLayout.h"

#include "controls/ColorButton.h"
#include "controls/ColorValue.h"
#include "language/Translate.h"

#include <QScreen>
#include <QWidget>

namespace quorvix {

qreal logicalDpi(const QWidget *widget)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    // Without a widget or screen the design dpi comes back, which makes scaling leave lengths
    // unchanged.
    return screen ? screen->logicalDotsPerInchX() : DesignDpi;
}

int scaledFromDesign(int pixels, qreal dpi)
{
    // 75 pixels at 120 dpi is 75 * 120 / 96 = 93.75, rounded to 94.
    return qRound(pixels * dpi / DesignDpi);
}

QRect scaledFromDesign(const QRect &rect, qreal dpi)
{
    // Each of left, top, width and height is rounded on its own, so the right edge is the scaled
    // left plus the scaled width, not a scaled right edge.
    return QRect(scaledFromDesign(rect.left(), dpi), scaledFromDesign(rect.top(), dpi),
                 scaledFromDesign(rect.width(), dpi), scaledFromDesign(rect.height(), dpi));
}

namespace {

// The child of root with the placement's name; a missing one is reported
// under the name of the function that looked for it.
QWidget *placedControl(QWidget *root, const DesignPlacement &placement, const char *function)
{
    // findChild searches all descendants of root, not only its direct children.
    auto *widget = root->findChild<QWidget *>(QLatin1String(placement.objectName));
    if (!widget)
        qWarning("%s: no control named %s", function, placement.objectName);
    return widget;
}

} // namespace

void applyDesignLayout(QWidget *root, std::span<const DesignPlacement> placements, qreal dpi)
{
    for (const DesignPlacement &placement : placements) {
        QWidget *widget = placedControl(root, placement, "applyDesignLayout");
        if (!widget)
            continue;
        widget->setGeometry(scaledFromDesign(placement.rect, dpi));
        if (placement.tag != 0)
            setTag(widget, placement.tag);
    }
}

void applyDesignTags(QWidget *root, std::span<const DesignPlacement> placements)
{
    for (const DesignPlacement &placement : placements) {
        QWidget *widget = placedControl(root, placement, "applyDesignTags");
        if (widget && placement.tag != 0)
            setTag(widget, placement.tag);
    }
}

Qt::WindowFlags designedDialogFlags()
{
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

void setPaletteColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    // Changes one role in a copy of the widget's palette and sets the copy back, keeping the other
    // roles.
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void setBackgroundColor(QWidget *widget, const QColor &color)
{
    // Auto-fill makes the widget paint its Window role behind its contents; without it the colour
    // would not show.
    widget->setAutoFillBackground(true);
    setPaletteColor(widget, QPalette::Window, color);
}

void placeDesignedWindow(QWidget *window, QSize clientSize,
                         std::span<const DesignPlacement> placements)
{
    const qreal dpi = logicalDpi(window);
    window->setFixedSize(scaledFromDesign(clientSize.width(), dpi),
                         scaledFromDesign(clientSize.height(), dpi));
    applyDesignLayout(window, placements, dpi);
}

ColorGradient *createShadowStrip(QWidget *parent, const char *objectName, const QColor &color)
{
    auto *strip = new ColorGradient(parent);
    strip->setObjectName(QLatin1String(objectName));
    strip->setFillColor(fromQColor(color));
    strip->setFillGradient(true);
    strip->setFillGradientAngle(-180);
    strip->setFillGradientColor(rgbColor(128, 128, 128));
    return strip;
}

QFont dialogTitleFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(15);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace quorvix
