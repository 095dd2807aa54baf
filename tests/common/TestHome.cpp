// Linked into every test program by quorvix_add_test: before main() starts,
// points HOME, the XDG folders and QSettings' machine-wide scope at empty
// folders of the program's own, so that no test reads or changes the
// settings, rates or instances of the user who runs it, and two test
// programs never meet each other's. A program that cannot have them does
// not run.
#include "common/TestHome.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void stop(const QString &why)
{
    std::fprintf(stderr, "FAIL! no test home: %s\n", qPrintable(why));
    std::_Exit(1);
}

void makeTestHome()
{
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/quorvix-test-XXXXXX"));
    if (!root.isValid())
        stop(root.errorString());
    const struct
    {
        const char *variable;
        const char *name;
    } folders[] = {{"HOME", "home"},
                   {"XDG_CONFIG_HOME", "config"},
                   {"XDG_DATA_HOME", "data"},
                   {"XDG_CACHE_HOME", "cache"},
                   {"XDG_STATE_HOME", "state"},
                   {"XDG_RUNTIME_DIR", "runtime"},
                   {TestSystemConfigVariable, "system-config"}};
    for (const auto &folder : folders) {
        const QString path = root.filePath(QLatin1String(folder.name));
        // The runtime folder must be the user's alone; the others may as well.
        if (!QDir().mkdir(path) ||
            !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            stop(path);
        qputenv(folder.variable, QFile::encodeName(path));
    }
    const QString system = qEnvironmentVariable(TestSystemConfigVariable);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, system);
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(makeTestHome)
