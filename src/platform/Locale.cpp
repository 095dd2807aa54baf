#include "platform/Locale.h"

#include <QLocale>

namespace Platform {

bool UserLocaleIsGerman()
{
    return QLocale::system().language() == QLocale::German;
}

} // namespace Platform
