// The main window's client area: a radial gradient from white at the edges
// to the user's background colour, and the light bulb behind the labels,
// tinted towards that colour.
#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;

namespace quorvix {

class AppSettings;

// The source picture: a light bulb in grey levels on black, 95 x 73.
QImage lightBulbPicture();

// The picture tinted towards color (red in the lowest byte): a grey level g
// (the red channel, 0..255) becomes color + (white − color) × g / 255 in
// each channel, the distance to white held as a float and the result
// rounded to the nearest integer, halves to even. Black takes the colour,
// white stays white. The result has 32 bits per pixel.
QImage tintedPicture(const QImage &source, quint32 color);

// The picture as it is drawn: the colour of its bottom-left pixel becomes
// transparent.
QImage withTransparentBackground(const QImage &picture);

class BackgroundPanel : public QWidget
{
    Q_OBJECT

public:
    // The settings must outlive the panel; it repaints whenever their
    // background colour changes.
    explicit BackgroundPanel(const AppSettings &settings, QWidget *parent = nullptr);

    // "Image1": shows the tinted picture; placed by the window's layout.
    QLabel *picture() const { return m_picture; }
    // The colour the picture was last tinted for; none before the first
    // paint.
    std::optional<quint32> tintedFor() const { return m_tintedFor; }

    // The rectangle of the gradient: the client rectangle with its top edge
    // 30 pixels above the visible area.
    QRect gradientRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void tintPicture(quint32 color);

    const AppSettings &m_settings;
    QImage m_source;
    QLabel *m_picture = nullptr;
    std::optional<quint32> m_tintedFor;
};

} // namespace quorvix
