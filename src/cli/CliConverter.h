// quorvix-cli: a command-line converter on the conversion engine.
#pragma once

#include <QStringList>

class QTextStream;

struct CliStreams
{
    QTextStream &in;
    QTextStream &out;
    QTextStream &err;
};

// Runs the command line (without the program name). Returns the exit code:
// 0 success, 1 an error raised by the engine, 2 a usage error or a unit that
// is unknown or ambiguous.
int runCli(const QStringList &arguments, CliStreams streams);
