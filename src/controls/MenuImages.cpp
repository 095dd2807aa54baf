/*
 * Loads the menu pictures from the application's Qt resources, one fixed path per image, and hands
 * them out as pixmaps or icons.
 */
#include "controls/MenuImages.h"

#include <QString>

namespace quorvix {

namespace {

QString resourceOf(MenuImage image)
{
    switch (image) {
    case MenuImage::Arrow:
        return QStringLiteral(":/controls/pictures/arrow.png");
    case MenuImage::Folder:
        return QStringLiteral(":/controls/pictures/folder.png");
    case MenuImage::FolderAdd:
        return QStringLiteral(":/controls/pictures/folder-add.png");
    case MenuImage::Globe:
        return QStringLiteral(":/controls/pictures/globe.png");
    case MenuImage::Cross:
        return QStringLiteral(":/controls/pictures/cross.png");
    case MenuImage::FormEdit:
        return QStringLiteral(":/controls/pictures/form-edit.png");
    }
    // Reached only for a value outside the listed enumerators; the empty path gives a null pixmap
    // and so an empty icon.
    return QString();
}

} // namespace

QPixmap menuPixmap(MenuImage image)
{
    return QPixmap(resourceOf(image));
}

QIcon menuIcon(MenuImage image)
{
    return QIcon(menuPixmap(image));
}

} // namespace quorvix
