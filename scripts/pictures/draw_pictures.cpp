// Draws the program's pictures: the light bulb behind the main window's
// labels (95 x 73, grey levels on black, 8 bits per pixel) and the 16 x 16
// menu images. Run through make_pictures.sh; the PNG files it writes are
// committed, so the build does not need this program.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {

QColor grey(int level)
{
    return QColor(level, level, level);
}

void drawRays(QPainter &p, QPointF centre)
{
    p.setPen(QPen(grey(120), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int degrees = -160; degrees <= -20; degrees += 35) {
        const qreal a = degrees * M_PI / 180.0;
        const QPointF direction(std::cos(a), std::sin(a));
        p.drawLine(centre + direction * 27.0, centre + direction * 33.0);
    }
    for (int degrees : {-5, 185}) {
        const qreal a = degrees * M_PI / 180.0;
        const QPointF direction(std::cos(a), std::sin(a));
        p.drawLine(centre + direction * 28.0, centre + direction * 35.0);
    }
}

void drawGlass(QPainter &p, QPointF centre)
{
    QPainterPath glass;
    glass.addEllipse(centre, 21.0, 21.0);
    QPainterPath neck;
    neck.moveTo(centre.x() - 14, centre.y() + 15);
    neck.cubicTo(centre.x() - 10, centre.y() + 21, centre.x() - 9, centre.y() + 22, centre.x() - 9,
                 centre.y() + 27);
    neck.lineTo(centre.x() + 9, centre.y() + 27);
    neck.cubicTo(centre.x() + 9, centre.y() + 22, centre.x() + 10, centre.y() + 21, centre.x() + 14,
                 centre.y() + 15);
    neck.closeSubpath();
    glass = glass.united(neck);

    QRadialGradient shine(centre + QPointF(-7, -8), 30, centre + QPointF(-8, -9));
    shine.setColorAt(0.0, grey(255));
    shine.setColorAt(0.35, grey(235));
    shine.setColorAt(1.0, grey(150));
    p.setPen(QPen(grey(90), 1.2));
    p.setBrush(shine);
    p.drawPath(glass);
}

void drawFilament(QPainter &p, QPointF centre)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(110), 1.0));
    p.drawLine(centre + QPointF(-4, 26), centre + QPointF(-4, 6));
    p.drawLine(centre + QPointF(4, 26), centre + QPointF(4, 6));
    QPainterPath coil;
    coil.moveTo(centre + QPointF(-4, 6));
    for (int i = 0; i < 4; ++i)
        coil.lineTo(centre + QPointF(-3 + 2 * i, i % 2 ? 6 : 2));
    coil.lineTo(centre + QPointF(4, 6));
    p.setPen(QPen(grey(70), 1.3));
    p.drawPath(coil);
    // The bright reflection on the glass.
    p.setPen(QPen(grey(255), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(centre.x() - 16, centre.y() - 16, 32, 32), 110 * 16, 45 * 16);
}

void drawBase(QPainter &p, QPointF centre)
{
    const qreal top = centre.y() + 27;
    QLinearGradient metal(centre.x() - 10, 0, centre.x() + 10, 0);
    metal.setColorAt(0.0, grey(110));
    metal.setColorAt(0.4, grey(200));
    metal.setColorAt(1.0, grey(95));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(centre.x() - 10, top, 20, 12), 2, 2);
    p.setPen(QPen(grey(70), 1.0));
    for (int i = 0; i < 3; ++i) {
        const qreal y = top + 3 + 3 * i;
        p.drawLine(QPointF(centre.x() - 10, y + 1), QPointF(centre.x() + 10, y - 1));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(grey(60));
    p.drawRoundedRect(QRectF(centre.x() - 5, top + 12, 10, 4), 2, 2);
}

QImage lightBulb()
{
    QImage image(95, 73, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(47.5, 30.5);
    QRadialGradient glow(centre, 36);
    glow.setColorAt(0.0, grey(110));
    glow.setColorAt(0.55, grey(45));
    glow.setColorAt(1.0, grey(0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 36.0, 36.0);
    drawRays(p, centre);
    drawGlass(p, centre);
    drawFilament(p, centre);
    drawBase(p, centre);
    p.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

QImage blank()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage arrow()
{
    QImage image = blank();
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(2, 7, 7, 2);
    const QPointF head[3] = {{8, 3}, {13.5, 8}, {8, 13}};
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPolygon(head, 3);
    return image;
}

void drawFolder(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 110, 20), 1.0));
    p.setBrush(QColor(240, 200, 80));
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(6.5, 3.5);
    back.lineTo(7.5, 5.0);
    back.lineTo(14.5, 5.0);
    back.lineTo(14.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(252, 224, 120));
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(3.5, 7.5);
    front.lineTo(15.5, 7.5);
    front.lineTo(14.5, 13.5);
    front.closeSubpath();
    p.drawPath(front);
}

QImage folder()
{
    QImage image = blank();
    QPainter p(&image);
    drawFolder(p);
    return image;
}

QImage folderWithPlus()
{
    QImage image = blank();
    QPainter p(&image);
    drawFolder(p);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 90, 0));
    p.drawRect(9, 10, 7, 3);
    p.drawRect(11, 8, 3, 7);
    p.setBrush(QColor(40, 190, 40));
    p.drawRect(10, 11, 5, 1);
    p.drawRect(12, 9, 1, 5);
    return image;
}

QImage globe()
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient sea(QPointF(6, 5), 10);
    sea.setColorAt(0.0, QColor(150, 200, 255));
    sea.setColorAt(1.0, QColor(20, 80, 190));
    p.setPen(QPen(QColor(10, 50, 130), 1.0));
    p.setBrush(sea);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(210, 230, 255, 200), 0.8));
    p.drawEllipse(QRectF(5.0, 1.5, 6, 13));
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    p.drawLine(QPointF(2.6, 4.8), QPointF(13.4, 4.8));
    p.drawLine(QPointF(2.6, 11.2), QPointF(13.4, 11.2));
    return image;
}

QImage cross()
{
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 0, 0), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
    p.setPen(QPen(QColor(230, 40, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
    return image;
}

QImage formWithPencil()
{
    QImage image = blank();
    QPainter p(&image);
    p.setPen(QColor(110, 110, 110));
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 10, 13);
    p.setPen(QPen(QColor(0, 140, 0), 1.0));
    for (int y : {4, 8, 12}) {
        p.drawLine(3, y - 1, 4, y);
        p.drawLine(4, y, 6, y - 2);
        p.setPen(QColor(150, 150, 150));
        p.drawLine(7, y - 1, 9, y - 1);
        p.setPen(QPen(QColor(0, 140, 0), 1.0));
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(12.5, 8.5);
    p.rotate(35);
    p.setPen(QPen(QColor(120, 80, 0), 0.8));
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(-1.6, -7.0, 3.2, 9.0));
    p.setBrush(QColor(240, 210, 170));
    const QPointF tip[3] = {{-1.6, 2.0}, {1.6, 2.0}, {0.0, 5.5}};
    p.drawPolygon(tip, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    const QPointF lead[3] = {{-0.6, 4.0}, {0.6, 4.0}, {0.0, 5.5}};
    p.drawPolygon(lead, 3);
    return image;
}

bool save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_pictures APP_PICTURES CONTROLS_PICTURES\n");
        return 2;
    }
    const QDir app(QString::fromLocal8Bit(argv[1]));
    const QDir controls(QString::fromLocal8Bit(argv[2]));
    bool ok = save(lightBulb(), app.filePath("bulb.png"));
    ok = save(arrow(), controls.filePath("arrow.png")) && ok;
    ok = save(folder(), controls.filePath("folder.png")) && ok;
    ok = save(folderWithPlus(), controls.filePath("folder-add.png")) && ok;
    ok = save(globe(), controls.filePath("globe.png")) && ok;
    ok = save(cross(), controls.filePath("cross.png")) && ok;
    ok = save(formWithPencil(), controls.filePath("form-edit.png")) && ok;
    return ok ? 0 : 1;
}
