// Runs the start-up choice of the language in a process of its own, so
// that the locale and the stored settings come from its environment, and
// prints the outcome. QUORVIX_PROBE_SYSTEM_CONFIG names the folder that
// stands for the machine-wide settings.
#include "language/Language.h"

#include <QSettings>

#include <cstdio>

int main()
{
    const QString system = qEnvironmentVariable("QUORVIX_PROBE_SYSTEM_CONFIG");
    if (!system.isEmpty())
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system);
    InitLanguage();
    std::printf("%d\n%s\n%s\n%s\n", int(UILanguage), qPrintable(LanguageFileName),
                GetLangText(1).toUtf8().constData(), GetLangText(6).toUtf8().constData());
    return 0;
}
