// quorvix-update-rates: the rate update of quorvix-cli --update-rates, a
// program of its own so that a conversion loads no network libraries.
// quorvix-cli starts it in its own place with the same arguments.
#include "cli/RateUpdateCommand.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The update waits for the network in the application's event loop.
    QCoreApplication application(argc, argv);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = runRateUpdateCommand(arguments, {in, out, err});
    out.flush();
    err.flush();
    return code;
}
