/*
 * Paints and drives the two owner-drawn controls: ColorGradient fills its whole rectangle through
 * paintFill, and ColorButton draws a classic frame, the same fill inset by two pixels, a focus
 * rectangle and a centred caption. The button keeps its pushed look apart from its pushed state:
 * m_down is set from outside, m_pressed follows the mouse or Space, and m_clickPending or
 * m_spacePending records that a press began on it. Press handlers set the pending flag and show
 * the face pushed. Release handlers emit clicked() only if that flag is still set, then restore
 * the face through showPressed, which repaints at once.
 */
#include "controls/ColorButton.h"

#include "controls/ColorValue.h"
#include "controls/GradientPainter.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <qdrawutil.h>

namespace quorvix {

namespace {

// The solid face or the gradient of a control's fill properties.
void paintFill(QPainter &painter, const QRect &area, const QPalette &palette, quint32 fillColor,
               bool gradient, float angle, quint32 gradientColor)
{
    if (gradient) {
        // Both colours are resolved through the control's palette first, so system colour values
        // paint as their palette entries and not as raw bits.
        paintLinearGradient(painter, area, angle, colorToRgb(fillColor, palette),
                            colorToRgb(gradientColor, palette));
    } else {
        painter.fillRect(area, toQColor(colorToRgb(fillColor, palette)));
    }
}

// The dotted focus rectangle: every other pixel of the outline inverted, so
// that drawing it twice removes it.
void drawFocusRect(QPainter &painter, const QRect &area)
{
    if (area.isEmpty())
        return;
    painter.save();
    // XOR with white flips a pixel's colour bits, so drawing the same rectangle a second time
    // restores every pixel.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const auto invert = [&](int x, int y) {
        // The parity of the offset from the top-left corner picks every other pixel: (left+1, top)
        // sums to 1 and is skipped, while (left+2, top) sums to 2 and is inverted.
        if ((x - area.left() + y - area.top()) % 2 == 0)
            painter.fillRect(QRect(x, y, 1, 1), Qt::white);
    };
    for (int x = area.left(); x <= area.right(); ++x) {
        invert(x, area.top());
        // For a one-pixel-high rectangle the bottom row is the top row; inverting it twice would
        // cancel, so it is drawn once.
        if (area.bottom() != area.top())
            invert(x, area.bottom());
    }
    // The side columns skip the top and bottom rows, which the first loop already covered, so no
    // corner is inverted twice.
    for (int y = area.top() + 1; y < area.bottom(); ++y) {
        invert(area.left(), y);
        if (area.right() != area.left())
            invert(area.right(), y);
    }
    painter.restore();
}

} // namespace

// ---- ColorGradient ----

ColorGradient::ColorGradient(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ColorGradient::setFillColor(quint32 color)
{
    m_fillColor = color;
    update();
}

void ColorGradient::setFillGradient(bool on)
{
    m_fillGradient = on;
    update();
}

void ColorGradient::setFillGradientAngle(float degrees)
{
    m_fillGradientAngle = degrees;
    update();
}

void ColorGradient::setFillGradientColor(quint32 color)
{
    m_fillGradientColor = color;
    update();
}

void ColorGradient::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintFill(painter, rect(), palette(), m_fillColor, m_fillGradient, m_fillGradientAngle,
              m_fillGradientColor);
}

// ---- ColorButton ----

ColorButton::ColorButton(QWidget *parent) : QWidget(parent)
{
    // Whatever the face leaves uncovered shows the button colour.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::ButtonText);
    setFocusPolicy(Qt::NoFocus);
}

bool ColorButton::tabStop() const
{
    // Any focus policy that includes Tab focus counts as a tab stop.
    return (focusPolicy() & Qt::TabFocus) != 0;
}

void ColorButton::setCaptionAutoColor(bool on)
{
    m_captionAutoColor = on;
    update();
}

void ColorButton::setText(const QString &text)
{
    m_text = text;
    update();
}

void ColorButton::setDown(bool down)
{
    m_down = down;
    update();
}

void ColorButton::setFlat(bool flat)
{
    m_flat = flat; // shows at the next repaint
}

void ColorButton::setFillColor(quint32 color)
{
    m_fillColor = color;
    update();
}

void ColorButton::setFillGradient(bool on)
{
    m_fillGradient = on;
    update();
}

void ColorButton::setFillGradientAngle(float degrees)
{
    m_fillGradientAngle = degrees;
    update();
}

void ColorButton::setFillGradientColor(quint32 color)
{
    m_fillGradientColor = color;
    update();
}

void ColorButton::setTabStop(bool on)
{
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

QFont ColorButton::canvasFont()
{
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    // Every property counts as set, so that a painter on the widget does not
    // fill any of them in from the widget's font.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void ColorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect face = rect();
    if (!m_flat) {
        const QBrush faceBrush = palette().brush(QPalette::Button);
        // The frame draws sunken while the mouse or Space holds the button or while down is set;
        // it takes two pixels on each side, hence the inset of the face.
        qDrawWinButton(&painter, face, palette(), m_pressed || m_down, &faceBrush);
        face.adjust(2, 2, -2, -2);
    }
    // A disabled button leaves the face to the auto-filled Button background.
    if (isEnabled())
        paintFace(painter, face);
    paintCaption(painter);
}

void ColorButton::paintFace(QPainter &painter, const QRect &face)
{
    paintFill(painter, face, palette(), m_fillColor, m_fillGradient, m_fillGradientAngle,
              m_fillGradientColor);
    if (hasFocus())
        drawFocusRect(painter, face.adjusted(2, 2, -2, -2));
}

void ColorButton::paintCaption(QPainter &painter)
{
    const QFont font = canvasFont();
    const QFontMetrics metrics(font);
    // Centred by the canvas font's metrics, not the widget's: text 40 pixels wide on an 80-pixel
    // button starts at x 20. Text wider than the button gives a negative x, and the clip rectangle
    // cuts it.
    const int x = (width() - metrics.horizontalAdvance(m_text)) / 2;
    const int y = (height() - metrics.height()) / 2;
    painter.save();
    painter.setFont(font);
    painter.setBrush(Qt::NoBrush);
    painter.setClipRect(rect());
    if (!isEnabled()) {
        // A white copy one pixel down and right, under the grey text drawn next, gives the
        // embossed look.
        painter.setPen(Qt::white);
        painter.drawText(x + 1, y + 1 + metrics.ascent(), m_text);
    }
    painter.setPen(captionColor());
    painter.drawText(x, y + metrics.ascent(), m_text);
    painter.restore();
}

QColor ColorButton::captionColor() const
{
    if (!isEnabled())
        return toQColor(colorToRgb(SystemColor::GrayText, palette()));
    if (m_captionAutoColor) {
        // The raw value: a system colour's high byte makes it count as bright.
        const quint32 brightness =
            (m_fillColor >> 16) + ((m_fillColor >> 8) & 255) + (m_fillColor & 255);
        return brightness >= 384 ? Qt::black : Qt::white;
    }
    return palette().color(foregroundRole());
}

void ColorButton::showPressed(bool pressed)
{
    // Repaints only on a change, and at once, so the pushed look is already on screen when a
    // handler runs next, for example one that opens a modal dialog.
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    repaint();
}

void ColorButton::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // Accepting after the base call keeps the press from going on to the parent.
    event->accept();
    // Any button shows the face pushed, but only a left press can end in clicked().
    if (event->button() == Qt::LeftButton)
        m_clickPending = true;
    showPressed(true);
}

void ColorButton::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    event->accept();
    // The pending flag is cleared whether or not the release lands inside, so a press dragged off
    // and released outside clicks nothing.
    if (event->button() == Qt::LeftButton && m_clickPending) {
        m_clickPending = false;
        if (rect().contains(event->position().toPoint())) {
            // A handler may show a dialog or even delete the button.
            const QPointer<ColorButton> self(this);
            emit clicked();
            // The handler deleted the button: return without touching any member.
            if (!self)
                return;
        }
    }
    showPressed(false);
}

void ColorButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: no click follows its release.
    event->accept();
    if (event->button() == Qt::LeftButton) {
        const QPointer<ColorButton> self(this);
        emit doubleClicked();
        if (!self)
            return;
    }
    // The release that follows clears the pushed look; since no press set m_clickPending, it emits
    // no click.
    showPressed(true);
}

void ColorButton::keyPressEvent(QKeyEvent *event)
{
    // Only plain Space is handled here; every other key, Enter and Escape among them, goes to the
    // base handler and on to the dialog.
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Auto-repeated presses are accepted but change nothing, so holding Space gives a single
    // click.
    if (event->isAutoRepeat())
        return;
    m_spacePending = true;
    showPressed(true);
}

void ColorButton::keyReleaseEvent(QKeyEvent *event)
{
    // A release with no plain Space press before it, such as one whose press came while the focus
    // was elsewhere, is not a click.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !m_spacePending) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    m_spacePending = false;
    // A handler may show a dialog or even delete the button.
    const QPointer<ColorButton> self(this);
    emit clicked();
    if (self)
        showPressed(false);
}

void ColorButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Repaints to draw the focus rectangle; focusOutEvent repaints to erase it.
    update();
}

void ColorButton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Space held while the focus leaves clicks nothing.
    if (m_spacePending) {
        m_spacePending = false;
        showPressed(false);
    }
    update();
}

} // namespace quorvix
