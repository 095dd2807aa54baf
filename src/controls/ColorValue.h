// Colour values as the program stores them: 32 bits, red in the lowest
// byte, then green, then blue.
//
// The high byte is 0 for a plain RGB colour. A value whose top bit is set
// refers to a system colour instead: its lowest byte is the number of the
// system colour (0xFF00000F is the button face), resolved through a palette
// before anything is painted or mixed with it. Other high bytes carry no
// meaning here and are dropped when a colour is resolved.
#pragma once

#include <QPalette>
#include <QtGlobal>

#include <optional>

class QColor;

namespace quorvix {

constexpr quint32 rgbColor(int red, int green, int blue)
{
    return quint32(red & 255) | quint32(green & 255) << 8 | quint32(blue & 255) << 16;
}
constexpr int redOf(quint32 color)
{
    return int(color & 255);
}
constexpr int greenOf(quint32 color)
{
    return int((color >> 8) & 255);
}
constexpr int blueOf(quint32 color)
{
    return int((color >> 16) & 255);
}

constexpr bool isSystemColor(quint32 color)
{
    return (color & 0x80000000u) != 0;
}
constexpr quint32 systemColor(int number)
{
    return 0xFF000000u | quint32(number & 255);
}

// The system colours by number; systemColorEntry() says where each one is
// found on this platform.
namespace SystemColor {
inline constexpr quint32 ScrollBar = systemColor(0);
inline constexpr quint32 Desktop = systemColor(1);
inline constexpr quint32 ActiveCaption = systemColor(2);
inline constexpr quint32 InactiveCaption = systemColor(3);
inline constexpr quint32 Menu = systemColor(4);
inline constexpr quint32 Window = systemColor(5);
inline constexpr quint32 WindowFrame = systemColor(6);
inline constexpr quint32 MenuText = systemColor(7);
inline constexpr quint32 WindowText = systemColor(8);
inline constexpr quint32 CaptionText = systemColor(9);
inline constexpr quint32 ActiveBorder = systemColor(10);
inline constexpr quint32 InactiveBorder = systemColor(11);
inline constexpr quint32 AppWorkspace = systemColor(12);
inline constexpr quint32 Highlight = systemColor(13);
inline constexpr quint32 HighlightText = systemColor(14);
inline constexpr quint32 ButtonFace = systemColor(15);
inline constexpr quint32 ButtonShadow = systemColor(16);
inline constexpr quint32 GrayText = systemColor(17);
inline constexpr quint32 ButtonText = systemColor(18);
inline constexpr quint32 InactiveCaptionText = systemColor(19);
inline constexpr quint32 ButtonHighlight = systemColor(20);
inline constexpr quint32 DarkShadow3D = systemColor(21);
inline constexpr quint32 Light3D = systemColor(22);
inline constexpr quint32 InfoText = systemColor(23);
inline constexpr quint32 InfoBackground = systemColor(24);
inline constexpr quint32 HotLight = systemColor(26);
inline constexpr quint32 GradientActiveCaption = systemColor(27);
inline constexpr quint32 GradientInactiveCaption = systemColor(28);
inline constexpr quint32 MenuHighlight = systemColor(29);
inline constexpr quint32 MenuBar = systemColor(30);
} // namespace SystemColor

// The palette entry that stands for a system colour; none for a number
// without a system colour (25, and above 30).
struct PaletteEntry
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
std::optional<PaletteEntry> systemColorEntry(int number);

// The plain RGB value of a colour. A system colour is looked up in the
// palette (black for a number without one); a plain colour loses its high
// byte. The overload without a palette uses the application's palette.
quint32 colorToRgb(quint32 color, const QPalette &palette);
quint32 colorToRgb(quint32 color);

// Between colour values and QColor. toQColor ignores the high byte, so
// resolve system colours with colorToRgb first.
QColor toQColor(quint32 color);
quint32 fromQColor(const QColor &color);

} // namespace quorvix
