#include "cli/CliConverter.h"
#include "cli/RateUpdateCommand.h"
#include "cli/StandardOutput.h"

#include "engine/Catalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace quorvix;

namespace {

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The folder of this program's executable, as the application object finds
// it: where the process's executable link points, else the folder argv[0]
// names.
QString programFolder(const char *argv0)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.isSymLink())
        return QFileInfo(self.canonicalFilePath()).path();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

// Hands the rate update over to quorvix-update-rates, which lies in
// libexec/quorvix beside the folder of this program (in the build tree as
// installed), with the same arguments. Returns only when it cannot start.
int handOverRateUpdate(char *argv[], const QString &programFolder, QTextStream &err)
{
    const QByteArray program = QFile::encodeName(
        programFolder + QStringLiteral("/../libexec/quorvix/quorvix-update-rates"));
    argv[0] = const_cast<char *>(program.constData());
    ::execv(program.constData(), argv);
    err << "quorvix-cli: cannot start " << QFile::decodeName(program) << ": "
        << QString::fromLocal8Bit(std::strerror(errno)) << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    reserveStandardDescriptors();
    const QStringList arguments = argumentsOf(argc, argv);
    QTextStream in(stdin);
    DescriptorOutput standardOutput(STDOUT_FILENO);
    QTextStream out(&standardOutput);
    QTextStream err(stderr);
    if (isRateUpdateCommand(arguments)) {
        const int code = handOverRateUpdate(argv, programFolder(argv[0]), err);
        err.flush();
        return code;
    }
    // A conversion needs no application object. The catalogue is left
    // standing: the process ends right after the output is flushed, without
    // freeing what the system takes back anyway. Nothing of ours waits to
    // be written at that point (a saved catalogue is committed before
    // runCli returns).
    Catalogue catalogue;
    const int code = runCli(arguments, {in, out, err}, {programFolder(argv[0]), catalogue});
    out.flush();
    err.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}
