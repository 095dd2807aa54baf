#include "controls/ColorValue.h"

#include <QColor>
#include <QGuiApplication>

#include <array>

namespace quorvix {

namespace {

using Group = QPalette::ColorGroup;
using Role = QPalette::ColorRole;

// System colours by number. Faces, frames and their shades are the button
// roles; window and text colours are the base and text roles; captions and
// selections are the highlight. Number 25 has no colour.
constexpr int SystemColorCount = 31;
constexpr std::array<std::optional<PaletteEntry>, SystemColorCount> SystemColorEntries = {{
    PaletteEntry{Group::Active, Role::Mid},               // scroll bar
    PaletteEntry{Group::Active, Role::Dark},              // desktop
    PaletteEntry{Group::Active, Role::Highlight},         // active caption
    PaletteEntry{Group::Inactive, Role::Highlight},       // inactive caption
    PaletteEntry{Group::Active, Role::Window},            // menu
    PaletteEntry{Group::Active, Role::Base},              // window
    PaletteEntry{Group::Active, Role::Shadow},            // window frame
    PaletteEntry{Group::Active, Role::WindowText},        // menu text
    PaletteEntry{Group::Active, Role::Text},              // window text
    PaletteEntry{Group::Active, Role::HighlightedText},   // caption text
    PaletteEntry{Group::Active, Role::Button},            // active border
    PaletteEntry{Group::Inactive, Role::Button},          // inactive border
    PaletteEntry{Group::Active, Role::Dark},              // application workspace
    PaletteEntry{Group::Active, Role::Highlight},         // highlight
    PaletteEntry{Group::Active, Role::HighlightedText},   // highlighted text
    PaletteEntry{Group::Active, Role::Button},            // button face
    PaletteEntry{Group::Active, Role::Dark},              // button shadow
    PaletteEntry{Group::Disabled, Role::Text},            // grey text
    PaletteEntry{Group::Active, Role::ButtonText},        // button text
    PaletteEntry{Group::Inactive, Role::HighlightedText}, // inactive caption text
    PaletteEntry{Group::Active, Role::Light},             // button highlight
    PaletteEntry{Group::Active, Role::Shadow},            // dark 3-D shadow
    PaletteEntry{Group::Active, Role::Midlight},          // 3-D light
    PaletteEntry{Group::Active, Role::ToolTipText},       // info text
    PaletteEntry{Group::Active, Role::ToolTipBase},       // info background
    std::nullopt,
    PaletteEntry{Group::Active, Role::Link},        // hot-tracked item
    PaletteEntry{Group::Active, Role::Highlight},   // active caption gradient
    PaletteEntry{Group::Inactive, Role::Highlight}, // inactive caption gradient
    PaletteEntry{Group::Active, Role::Highlight},   // menu highlight
    PaletteEntry{Group::Active, Role::Window},      // menu bar
}};

} // namespace

std::optional<PaletteEntry> systemColorEntry(int number)
{
    if (number < 0 || number >= SystemColorCount)
        return std::nullopt;
    return SystemColorEntries[std::size_t(number)];
}

quint32 colorToRgb(quint32 color, const QPalette &palette)
{
    if (!isSystemColor(color))
        return color & 0xFFFFFFu;
    const auto entry = systemColorEntry(int(color & 255));
    if (!entry)
        return 0;
    return fromQColor(palette.color(entry->group, entry->role));
}

quint32 colorToRgb(quint32 color)
{
    if (!isSystemColor(color))
        return color & 0xFFFFFFu;
    // Without a GUI application object there is no application palette yet;
    // a default palette stands in.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return colorToRgb(color, QGuiApplication::palette());
    return colorToRgb(color, QPalette(QColor(0xF0, 0xF0, 0xF0)));
}

QColor toQColor(quint32 color)
{
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

quint32 fromQColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return rgbColor(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace quorvix
