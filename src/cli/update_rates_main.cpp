// quorvix-update-rates: the rate update of quorvix-cli --update-rates, a
// program of its own so that a conversion loads no network libraries.
// quorvix-cli starts it in its own place with the same arguments.
#include "cli/RateUpdateCommand.h"
#include "cli/StandardOutput.h"

#include <QCoreApplication>
#include <QTextStream>

#include <unistd.h>

using namespace quorvix;

int main(int argc, char *argv[])
{
    reserveStandardDescriptors();
    // The update waits for the network in the application's event loop.
    QCoreApplication application(argc, argv);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QTextStream in(stdin);
    DescriptorOutput standardOutput(STDOUT_FILENO);
    QTextStream out(&standardOutput);
    QTextStream err(stderr);
    int code = runRateUpdateCommand(arguments, {in, out, err});
    out.flush();
    // The rates are saved by now; the lines that tell them did not arrive.
    const QString failure = writeFailure(out);
    if (!failure.isEmpty()) {
        err << "quorvix-cli: cannot write to standard output: " << failure << '\n';
        code = code == 0 ? 1 : code;
    }
    err.flush();
    return code;
}
