#include "catalogue/UserLocale.h"

#include <QLocale>

bool userLocaleIsGerman()
{
    return QLocale::system().language() == QLocale::German;
}

QString userLocaleCatalogueLanguage()
{
    return userLocaleIsGerman() ? QStringLiteral("de") : QStringLiteral("en");
}
