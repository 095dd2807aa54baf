// Two controls built on the gradient painters: the gradient strip that the
// dialogs show under their header bands, and the owner-painted colour
// button.
//
// Colour properties hold colour values (ColorValue.h): plain RGB with red in
// the lowest byte, or a system colour, which each control resolves through
// its own palette before painting.
#pragma once

#include "language/TranslatableControl.h"

#include <QString>
#include <QWidget>

namespace quorvix {

// A strip that paints itself, over its parent's background, as a linear
// gradient from fillColor to fillGradientColor or as a solid fillColor. It
// takes no focus. Every property starts at zero (black, no gradient, angle
// 0); each setter stores the value and repaints.
class ColorGradient : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(quint32 fillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(bool fillGradient READ fillGradient WRITE setFillGradient)
    Q_PROPERTY(float fillGradientAngle READ fillGradientAngle WRITE setFillGradientAngle)
    Q_PROPERTY(quint32 fillGradientColor READ fillGradientColor WRITE setFillGradientColor)

public:
    explicit ColorGradient(QWidget *parent = nullptr);

    quint32 fillColor() const { return m_fillColor; }
    bool fillGradient() const { return m_fillGradient; }
    float fillGradientAngle() const { return m_fillGradientAngle; }
    quint32 fillGradientColor() const { return m_fillGradientColor; }

    void setFillColor(quint32 color);
    void setFillGradient(bool on);
    void setFillGradientAngle(float degrees);
    void setFillGradientColor(quint32 color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    quint32 m_fillColor = 0;
    bool m_fillGradient = false;
    float m_fillGradientAngle = 0;
    quint32 m_fillGradientColor = 0;
};

// A push button whose face is a solid fillColor or a linear gradient to
// fillGradientColor, inside a classic two-pixel button frame (none when
// flat), with the text centred on it.
//
// - The face shows pushed while a mouse button is held down on it, and
//   whenever down is set; a click neither toggles down nor changes anything
//   else. A left click released on the button emits clicked(), a left
//   double click doubleClicked(). With focus, Space works it as a left
//   click does (pushed while held, clicked on release); Enter and Escape
//   go on to the dialog, for its default and cancel buttons.
// - The text is drawn in the program's canvas font (the application's
//   default font, not antialiased); the widget's font is not used. Its
//   colour: with captionAutoColor black or white by the brightness of the
//   raw fillColor value (a system colour counts as bright), else the
//   palette's button text; a disabled button shows no fill and embossed grey
//   text.
// - With focus the face carries a dotted rectangle drawn by inverting. The
//   button takes focus by Tab only when tabStop is set (off at first), never
//   by a click; setFocus() gives it focus either way. Set tabStop before
//   QWidget::setTabOrder, which leaves out a widget that takes no focus.
// - Every property starts at zero (false, black, angle 0); the setters of
//   everything but flat repaint.
// - The translation by tag gives it its caption and, as its tool tip, the
//   hint of the same string ID.
class ColorButton : public QWidget, public TranslatableControl
{
    Q_OBJECT
    Q_PROPERTY(bool captionAutoColor READ captionAutoColor WRITE setCaptionAutoColor)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool down READ isDown WRITE setDown)
    Q_PROPERTY(bool flat READ isFlat WRITE setFlat)
    Q_PROPERTY(quint32 fillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(bool fillGradient READ fillGradient WRITE setFillGradient)
    Q_PROPERTY(float fillGradientAngle READ fillGradientAngle WRITE setFillGradientAngle)
    Q_PROPERTY(quint32 fillGradientColor READ fillGradientColor WRITE setFillGradientColor)
    Q_PROPERTY(bool tabStop READ tabStop WRITE setTabStop)

public:
    explicit ColorButton(QWidget *parent = nullptr);

    bool captionAutoColor() const { return m_captionAutoColor; }
    QString text() const { return m_text; }
    bool isDown() const { return m_down; }
    bool isFlat() const { return m_flat; }
    bool isPressed() const { return m_pressed; }
    quint32 fillColor() const { return m_fillColor; }
    bool fillGradient() const { return m_fillGradient; }
    float fillGradientAngle() const { return m_fillGradientAngle; }
    quint32 fillGradientColor() const { return m_fillGradientColor; }
    bool tabStop() const;

    void setCaptionAutoColor(bool on);
    void setText(const QString &text);
    void setDown(bool down);
    void setFlat(bool flat);
    void setFillColor(quint32 color);
    void setFillGradient(bool on);
    void setFillGradientAngle(float degrees);
    void setFillGradientColor(quint32 color);
    void setTabStop(bool on);

    void setCaption(const QString &caption) override { setText(caption); }
    void setHint(const QString &hint) override { setToolTip(hint); }

    // The font the text is drawn in, whatever the widget's font.
    static QFont canvasFont();

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void paintFace(QPainter &painter, const QRect &face);
    void paintCaption(QPainter &painter);
    QColor captionColor() const;
    void showPressed(bool pressed);

    bool m_captionAutoColor = false;
    bool m_down = false;
    bool m_flat = false;
    bool m_pressed = false;
    bool m_clickPending = false; // a left button went down on the button
    bool m_spacePending = false; // Space went down with the focus on it
    quint32 m_fillColor = 0;
    bool m_fillGradient = false;
    float m_fillGradientAngle = 0;
    quint32 m_fillGradientColor = 0;
    QString m_text;
};

} // namespace quorvix
