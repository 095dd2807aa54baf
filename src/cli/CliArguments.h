// The converter's command line: its usage text, the options it takes and
// the failure that ends a run with an exit code.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvix {

// The converter's part of --help.
extern const char *const ConverterUsage;

// A failure that ends a conversion with an exit code and a message.
struct CliFailure
{
    int code;
    QString message;
};

// The options of one run.
struct CliOptions
{
    QStringList unitFiles;
    QString category;
    QString from;
    bool hasFrom = false;
    bool list = false;
    bool dump = false;
    bool batch = false;
    bool help = false;
    QString saveFile;
    bool save = false;
    QStringList positional;
};

// Reads the arguments (without the program name): options with their
// values ("--units FILE" or "--units=FILE"), then the positional words; an
// argument starting with '-' and a digit, a blank or '.' is a quantity, and
// "--" ends the options. Raises CliFailure (exit code 2) for an unknown
// option, a missing value, or more than one of --list, --dump, --save,
// --batch and a quantity.
CliOptions parseCliArguments(const QStringList &arguments);

} // namespace quorvix
