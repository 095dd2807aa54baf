#include "controls/DesignLayout.h"

#include "language/Translate.h"

#include <QScreen>
#include <QWidget>

qreal logicalDpi(const QWidget *widget)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    return screen ? screen->logicalDotsPerInchX() : DesignDpi;
}

int scaledFromDesign(int pixels, qreal dpi)
{
    return qRound(pixels * dpi / DesignDpi);
}

QRect scaledFromDesign(const QRect &rect, qreal dpi)
{
    return QRect(scaledFromDesign(rect.left(), dpi), scaledFromDesign(rect.top(), dpi),
                 scaledFromDesign(rect.width(), dpi), scaledFromDesign(rect.height(), dpi));
}

void applyDesignLayout(QWidget *root, std::span<const DesignPlacement> placements, qreal dpi)
{
    for (const DesignPlacement &placement : placements) {
        auto *widget = root->findChild<QWidget *>(QLatin1String(placement.objectName));
        if (!widget) {
            qWarning("applyDesignLayout: no control named %s", placement.objectName);
            continue;
        }
        widget->setGeometry(scaledFromDesign(placement.rect, dpi));
        if (placement.tag != 0)
            SetTag(widget, placement.tag);
    }
}
