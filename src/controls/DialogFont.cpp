/*
 * Builds DialogFont values from the application's font and turns them back into QFont, keeping the
 * height as a negative pixel count.
 */
#include "controls/DialogFont.h"

#include <QApplication>

namespace quorvix {

DialogFont DialogFont::fromApplication(qreal logicalDpiY)
{
    return fromSystemFont(QApplication::font(), logicalDpiY);
}

DialogFont DialogFont::fromSystemFont(const QFont &systemFont, qreal logicalDpiY)
{
    if (systemFont.family().isEmpty())
        return DialogFont();
    int pixels = systemFont.pixelSize();
    // A point size is converted to pixels: 9 points at 96 dpi is 9 * 96 / 72 = 12 pixels, stored
    // as -12.
    if (pixels <= 0 && systemFont.pointSizeF() > 0)
        pixels = qRound(systemFont.pointSizeF() * logicalDpiY / 72.0);
    if (pixels <= 0)
        return DialogFont();
    return DialogFont(systemFont.family(), -pixels);
}

QFont DialogFont::font() const
{
    QFont font(m_name);
    font.setPixelSize(-m_height);
    return font;
}

} // namespace quorvix
