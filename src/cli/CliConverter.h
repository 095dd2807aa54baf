// quorvix-cli: a command-line converter on the conversion engine.
#pragma once

#include <QStringList>
class QTextStream;

namespace quorvix {

class Catalogue;

struct CliStreams
{
    QTextStream &in;
    QTextStream &out;
    QTextStream &err;
};

// What a run works with besides its arguments: the folder of the program
// (the shipped data is looked for from there) and the empty catalogue the
// unit files are read into, which the caller owns and may leave standing
// when the process ends.
struct CliContext
{
    QString programFolder;
    Catalogue &catalogue;
};

// Runs the command line (without the program name). Returns the exit code:
// 0 success, 1 an error raised by the engine, a unit without a value or
// output that did not reach its device, 2 a usage error or a unit that is
// unknown or ambiguous. The rate update (RateUpdateCommand.h), which needs
// the application object's event loop, is run apart from it.
int runCli(const QStringList &arguments, CliStreams streams, CliContext context);

} // namespace quorvix
