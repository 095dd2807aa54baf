// The dialog font: the system's message font, which the main window and
// the dialogs take over. A value handed to whoever shows a window.
#pragma once

#include <QFont>
#include <QString>

namespace quorvix {

class DialogFont
{
public:
    // "Tahoma" with a character height of 11 pixels.
    DialogFont() = default;
    DialogFont(QString name, int height) : m_name(std::move(name)), m_height(height) {}

    // The message font of this platform is the application's general font.
    static DialogFont fromApplication(qreal logicalDpiY);
    // The dialog font of a system font: its family and its character height
    // in pixels (a point size converted at logicalDpiY). A font without a
    // family or a size gives the default.
    static DialogFont fromSystemFont(const QFont &systemFont, qreal logicalDpiY);

    const QString &name() const { return m_name; }
    // In the negative-pixel convention: -11 is a character height of 11
    // pixels.
    int height() const { return m_height; }

    QFont font() const;

    bool operator==(const DialogFont &) const = default;

private:
    QString m_name = QStringLiteral("Tahoma");
    int m_height = -11;
};

} // namespace quorvix
