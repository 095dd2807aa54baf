// The images of the menus, 16 x 16 each, by their index in the designed
// image list. Indexes 5, 6, 8 and 9 (arrows up and down, two empty ones)
// are not shown by any menu, so there is no picture for them.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace quorvix {

enum class MenuImage
{
    Arrow = 0,     // a small black arrow pointing right
    Folder = 1,    // a folder
    FolderAdd = 2, // a folder with a green plus
    Globe = 3,     // a globe
    Cross = 4,     // a red cross
    FormEdit = 7,  // a form with check marks and a pencil
};

inline constexpr int MenuImageSize = 16;

QPixmap menuPixmap(MenuImage image);
QIcon menuIcon(MenuImage image);

} // namespace quorvix
