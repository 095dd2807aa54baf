/*
 * Reads the system locale on every call to choose a catalogue language, "de" or "en", and a single
 * decimal-separator character.
 */
#include "engine/UserLocale.h"

#include <QLocale>

namespace quorvix {

bool userLocaleIsGerman()
{
    return QLocale::system().language() == QLocale::German;
}

QString userLocaleCatalogueLanguage()
{
    return userLocaleIsGerman() ? QStringLiteral("de") : QStringLiteral("en");
}

QChar userDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

} // namespace quorvix
