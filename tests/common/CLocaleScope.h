// Switches the C library's locale for a test, as the application object
// does from the environment, and restores the previous one.
#pragma once

#include <QByteArray>

#include <clocale>

class CLocaleScope
{
public:
    explicit CLocaleScope(const char *name)
        : m_saved(std::setlocale(LC_ALL, nullptr)), m_active(std::setlocale(LC_ALL, name))
    {
    }
    ~CLocaleScope() { std::setlocale(LC_ALL, m_saved.constData()); }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

    // False when the locale is not installed (scripts/deps.sh generates it).
    bool isActive() const { return m_active; }

private:
    QByteArray m_saved;
    bool m_active;
};

// The German locale the number tests run under; its decimal point is ",".
inline const char *const GermanLocale = "de_DE.UTF-8";
