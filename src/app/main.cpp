#include "app/Startup.h"

#include <QGuiApplication>
#include <QIcon>

using namespace quorvix;

namespace {

// The window icon in every size drawn, once the application object exists;
// a "-stop" run, which has no windows, has no GUI application object.
void setProgramIcon()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/org.quorvix.Quorvix.png").arg(size),
                     QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setProgramIcon)

int main(int argc, char *argv[])
{
    // The desktop entry (org.quorvix.Quorvix.desktop) the window system
    // matches the program's windows with.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvix.Quorvix"));
    return quorvixMain(argc, argv);
}
