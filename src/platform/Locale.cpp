#include "platform/Locale.h"

#include <QLocale>

namespace Platform {

bool UserLocaleIsGerman()
{
    return QLocale::system().language() == QLocale::German;
}

QChar UserDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

} // namespace Platform
