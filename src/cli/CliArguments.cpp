#include "cli/CliArguments.h"

namespace quorvix {

const char *const ConverterUsage =
    "Usage: quorvix-cli [--units FILE]... [--category ID] [--from UNIT]\n"
    "                   [--list | --dump | --save FILE | --batch | QUANTITY [TARGET]]\n"
    "\n"
    "Converts quantities with the Quorvix unit catalogue.\n"
    "\n"
    "  --units FILE     load this unit definition file (repeatable, merged in\n"
    "                   order); default: units.xml and currencies.xml\n"
    "  --category ID    look --from (or the unit in QUANTITY) up in this category\n"
    "  --from UNIT      read QUANTITY as the input field does, with UNIT as its\n"
    "                   default unit\n"
    "  --list           list categories and units with their abbreviations\n"
    "  --dump           list every unit's factor, offset, state, date and its\n"
    "                   category's dimension; a reciprocal unit's line ends\n"
    "                   with a column 'reciprocal'\n"
    "  --save FILE      write the loaded catalogue as a unit definition file\n"
    "  --batch          convert lines QUANTITY<TAB>TARGET from standard input\n"
    "  -h, --help       show this help\n"
    "\n"
    "QUANTITY alone lists its value in every unit of its category. QUANTITY may\n"
    "be given as several words: with more than two, the last one is TARGET.\n"
    "A unit that several categories share in the same letter case is taken from\n"
    "TARGET's category. QUANTITY and TARGET may be unit expressions such as\n"
    "'kg m s^-2' or 'ft*lbf/s'. Numbers use '.' as decimal separator.\n"
    "An argument starting with '-' and a digit, a blank or '.' is a quantity;\n"
    "'--' ends the options.\n"
    "\n"
    "Exit codes: 0 success, 1 conversion error, a unit without a value or\n"
    "output that could not be written, 2 usage error or unknown or ambiguous\n"
    "unit.\n";

namespace {

bool looksLikeQuantity(const QString &argument)
{
    if (argument.size() < 2 || argument.at(0) != QLatin1Char('-'))
        return false;
    const QChar c = argument.at(1);
    return c.isDigit() || c == QLatin1Char(' ') || c == QLatin1Char('.');
}

} // namespace

CliOptions parseCliArguments(const QStringList &arguments)
{
    CliOptions options;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) ||
            argument == QLatin1String("-") || looksLikeQuantity(argument)) {
            options.positional.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString name = argument;
        QString value;
        bool hasInlineValue = false;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (argument.startsWith(QLatin1String("--")) && equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
            hasInlineValue = true;
        }
        auto takeValue = [&]() {
            if (hasInlineValue)
                return value;
            if (i + 1 >= arguments.size())
                throw CliFailure{2, QStringLiteral("option %1 needs a value").arg(name)};
            return arguments.at(++i);
        };
        if (name == QLatin1String("--units")) {
            options.unitFiles.append(takeValue());
        } else if (name == QLatin1String("--category")) {
            options.category = takeValue();
        } else if (name == QLatin1String("--from")) {
            options.from = takeValue();
            options.hasFrom = true;
        } else if (name == QLatin1String("--save")) {
            options.saveFile = takeValue();
            options.save = true;
        } else if (name == QLatin1String("--list") && !hasInlineValue) {
            options.list = true;
        } else if (name == QLatin1String("--dump") && !hasInlineValue) {
            options.dump = true;
        } else if (name == QLatin1String("--batch") && !hasInlineValue) {
            options.batch = true;
        } else if ((name == QLatin1String("--help") || name == QLatin1String("-h")) &&
                   !hasInlineValue) {
            options.help = true;
        } else {
            throw CliFailure{2, QStringLiteral("unknown option %1").arg(argument)};
        }
    }
    const int modes = int(options.list) + int(options.dump) + int(options.save) +
                      int(options.batch) + int(!options.positional.isEmpty());
    if (modes > 1)
        throw CliFailure{
            2, QStringLiteral("choose one of --list, --dump, --save, --batch or a quantity")};
    return options;
}

} // namespace quorvix
