// Runs the start-up choice of the language in a process of its own, so
// that the locale and the stored settings come from its environment, puts
// the choice in force with the language files of its program's data folder,
// and prints the outcome: the language's code, the file name, string 1 and
// string 6. QUORVIX_PROBE_SYSTEM_CONFIG names the folder that stands for
// the machine-wide settings.
#include "core/DataFolder.h"
#include "language/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <cstdio>

using namespace quorvix;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString system = qEnvironmentVariable("QUORVIX_PROBE_SYSTEM_CONFIG");
    if (!system.isEmpty())
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system);
    const LanguageChoice choice = initialLanguage();
    putLanguageInForce(choice.language, QDir(shippedDataFolder()).filePath(choice.fileName));
    std::printf("%s\n%s\n%s\n%s\n", qPrintable(languageCode(choice.language)),
                qPrintable(choice.fileName), langText(1).toUtf8().constData(),
                langText(6).toUtf8().constData());
    return 0;
}
