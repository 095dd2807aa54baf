// The floor for bench/window_start.sh: a Qt window with one label, so
// that the time the program itself adds can be told from what Qt, the X
// server and the machine take.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Quorvix"));
    label.show();
    return application.exec();
}
