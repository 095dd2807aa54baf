// The user's settings of the running program: the interface language and
// the main window's background colour. The entry point owns the one
// AppSettings; start-up fills it from the stored settings, the windows read
// it and the preferences change it, and it is written back on close.
// Changing a value notifies whoever follows it.
#pragma once

#include "language/Language.h"

#include <QObject>

namespace quorvix {

class AppSettings : public QObject
{
    Q_OBJECT

public:
    explicit AppSettings(QObject *parent = nullptr);

    // Red in the lowest byte, then green, then blue; the top byte is 0.
    quint32 backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(quint32 color);

    const LanguageChoice &language() const { return m_language; }
    void setLanguage(const LanguageChoice &language);
    // The choice a stored "Language" code and "LanguageFile" value make (see
    // chooseStoredLanguage).
    void selectStoredLanguage(const QString &code, const QString &fileName);

signals:
    void backgroundColorChanged(quint32 color);
    void languageChanged();

private:
    quint32 m_backgroundColor = 0;
    LanguageChoice m_language;
};

} // namespace quorvix
