/*
 * Keeps the two settings and signals a change only when the new value differs, so an equal value
 * notifies no one.
 */
#include "app/AppSettings.h"

namespace quorvix {

AppSettings::AppSettings(QObject *parent) : QObject(parent) {}

void AppSettings::setBackgroundColor(quint32 color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    emit backgroundColorChanged(color);
}

void AppSettings::setLanguage(const LanguageChoice &language)
{
    if (language == m_language)
        return;
    m_language = language;
    emit languageChanged();
}

// The current choice goes along to chooseStoredLanguage.
void AppSettings::selectStoredLanguage(const QString &code, const QString &fileName)
{
    setLanguage(chooseStoredLanguage(m_language, code, fileName));
}

} // namespace quorvix
