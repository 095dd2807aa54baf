#include "cli/CliConverter.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Conversion.h"
#include "catalogue/DayCount.h"
#include "catalogue/EngineError.h"
#include "catalogue/NumberText.h"
#include "catalogue/QuantityReader.h"
#include "catalogue/UnitFileReading.h"
#include "cli/RateUpdateCommand.h"
#include "cli/StandardOutput.h"
#include "cli/UnitLookup.h"
#include "core/CurrencyFiles.h"
#include "core/DataFolder.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTextStream>

#include <map>
#include <memory>

namespace {

const char *const Usage =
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
    "  --dump           list every unit's factor, offset, state and date; a\n"
    "                   reciprocal unit's line ends with a column 'reciprocal'\n"
    "  --save FILE      write the loaded catalogue as a unit definition file\n"
    "  --batch          convert lines QUANTITY<TAB>TARGET from standard input\n"
    "  -h, --help       show this help\n"
    "\n"
    "QUANTITY alone lists its value in every unit of its category. QUANTITY may\n"
    "be given as several words: with more than two, the last one is TARGET.\n"
    "A unit that several categories share in the same letter case is taken from\n"
    "TARGET's category. Numbers use '.' as decimal separator in every locale.\n"
    "An argument starting with '-' and a digit, a blank or '.' is a quantity;\n"
    "'--' ends the options.\n"
    "\n"
    "Exit codes: 0 success, 1 conversion error, a unit without a value or\n"
    "output that could not be written, 2 usage error or unknown or ambiguous\n"
    "unit.\n";

// A failure that ends a conversion with an exit code and a message.
struct CliFailure
{
    int code;
    QString message;
};

struct Options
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

bool looksLikeQuantity(const QString &argument)
{
    if (argument.size() < 2 || argument.at(0) != QLatin1Char('-'))
        return false;
    const QChar c = argument.at(1);
    return c.isDigit() || c == QLatin1Char(' ') || c == QLatin1Char('.');
}

Options parseArguments(const QStringList &arguments)
{
    Options options;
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

// Reads a unit file; what kept it from reading cleanly is a warning, and
// the program goes on with what was read.
void loadUnitFile(Catalogue &catalogue, const QString &file, QTextStream &err)
{
    const LoadProblem problem = catalogue.loadFromFile(file);
    if (!problem.isNull())
        err << "quorvix-cli: " << problem.text() << '\n';
}

void loadCatalogue(Catalogue &catalogue, const Options &options, const QString &programFolder,
                   QTextStream &err)
{
    if (!options.unitFiles.isEmpty()) {
        for (const QString &file : options.unitFiles) {
            if (QFileInfo(file).isDir())
                throw CliFailure{2, QStringLiteral("%1 is a folder, not a unit file").arg(file)};
            if (!QFileInfo(file).isReadable())
                throw CliFailure{2, QStringLiteral("cannot read %1").arg(file)};
            loadUnitFile(catalogue, file, err);
        }
        return;
    }
    const QString dataFolder = shippedDataFolder(programFolder);
    loadUnitFile(catalogue, QDir(dataFolder).filePath(QStringLiteral("units.xml")), err);
    // The shipped rates, then the ones the program last fetched over them.
    const QString applicationData =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const CurrencyFiles currencies =
        currencyFiles(CurrencyStorage::Normal, dataFolder, userDataFolderIn(applicationData));
    for (const LoadProblem &problem : loadCurrencyFiles(catalogue, currencies))
        err << "quorvix-cli: " << problem.text() << '\n';
}

QVector<const Category *> categoriesWithId(const Catalogue &catalogue, const QString &categoryId)
{
    QVector<const Category *> categories;
    for (int i = 0; i < catalogue.count(); ++i) {
        const Category *category = catalogue.category(i);
        if (categoryId.isEmpty() || category->id() == categoryId)
            categories.append(category);
    }
    return categories;
}

// The loaded catalogue with what the conversions look up, worked out once
// for a whole batch: the categories searched and the unit look-up tables.
class Session
{
public:
    Session(const Catalogue &catalogue, const Options &options)
        : catalogue(catalogue), options(options),
          m_searched(categoriesWithId(catalogue, options.category)),
          m_all(categoriesWithId(catalogue, QString()))
    {
    }

    const Catalogue &catalogue;
    const Options &options;

    // The categories a quantity's unit is looked up in.
    const QVector<const Category *> &searchedCategories() const
    {
        if (m_searched.isEmpty() && options.category.isEmpty())
            throw CliFailure{2, QStringLiteral("no unit definitions were loaded")};
        if (m_searched.isEmpty())
            throw CliFailure{2, QStringLiteral("unknown category %1").arg(options.category)};
        return m_searched;
    }

    // Every category, for a target given by its unit id.
    const QVector<const Category *> &allCategories() const { return m_all; }

    // Numbers always use "." as the decimal point here; names are read in
    // the catalogue's language.
    ReadContext readContext() const
    {
        ReadContext context;
        context.numbers = NumberFormat::plain();
        context.language = catalogue.language();
        return context;
    }

    // The unit the text names in the given categories (findUnit's steps).
    const Unit *findUnit(const QVector<const Category *> &categories, const QString &text)
    {
        std::unique_ptr<UnitLookup> &lookup = m_lookups[categories];
        if (!lookup)
            lookup = std::make_unique<UnitLookup>(categories);
        return lookup->find(text);
    }

private:
    QVector<const Category *> m_searched;
    QVector<const Category *> m_all;
    std::map<QVector<const Category *>, std::unique_ptr<UnitLookup>> m_lookups;
};

// The quantity's value in base units and the unit it was read in.
struct Reading
{
    long double value;
    const Unit *unit;
};

// A unit that has no value cannot convert: a currency the rates lacked, or
// a unit whose definition failed.
void requireValue(const Unit *unit)
{
    if (!unit->isResolved())
        throw CliFailure{1, noValueText(unit)};
}

QString describeCandidates(const QVector<const Unit *> &candidates)
{
    QStringList names;
    for (const Unit *candidate : candidates)
        names.append(candidate->displayName() + QStringLiteral(" (") +
                     candidate->category()->name() + QLatin1Char(')'));
    return names.join(QStringLiteral(", "));
}

// Reads the quantity; the target's units (none when there is no target)
// settle which category a unit text that several share is read in.
Reading readQuantityText(Session &session, const QString &text,
                         const QVector<const Unit *> &targets = {})
{
    const Options &options = session.options;
    ReadContext context = session.readContext();
    for (const Unit *target : targets)
        context.targets.append(target->category());
    if (options.hasFrom) {
        context.defaultUnit = session.findUnit(session.searchedCategories(), options.from);
        if (!context.defaultUnit)
            throw CliFailure{2, QStringLiteral("unknown unit %1").arg(options.from)};
        context.preferred = context.defaultUnit->category();
    } else if (!options.category.isEmpty()) {
        context.preferred = session.searchedCategories().first();
    }
    const QuantityReading reading = readQuantity(session.catalogue, text, context);
    using Status = QuantityReading::Status;
    switch (reading.status) {
    case Status::Value:
        break;
    case Status::Empty:
        throw CliFailure{2, QStringLiteral("no quantity")};
    case Status::Choice:
        throw CliFailure{2,
                         QStringLiteral("ambiguous unit \"%1\" in \"%2\": %3")
                             .arg(reading.unitText, text, describeCandidates(reading.candidates))};
    case Status::Unreadable:
    case Status::Mixed:
        throw CliFailure{2, readingProblemText(reading, text)};
    case Status::NoValue:
        requireValue(reading.unit);
        break;
    case Status::Error:
        throw CliFailure{1, readingProblemText(reading, text)};
    }
    if (!reading.unit)
        throw CliFailure{2, QStringLiteral("no unit recognised in \"%1\" (use --from)").arg(text)};
    if (!options.category.isEmpty() && reading.unit->category() != context.preferred)
        throw CliFailure{2, QStringLiteral("%1 is not a unit of category %2")
                                .arg(reading.unitText, options.category)};
    return {reading.value, reading.unit};
}

// The units the target text may name, one for each category: by their
// writings, else by unit id.
QVector<const Unit *> targetUnits(Session &session, const QString &targetText)
{
    QVector<const Unit *> units =
        unitsNamedBy(session.catalogue, targetText, session.readContext());
    if (units.isEmpty()) {
        if (const Unit *byId = session.findUnit(session.allCategories(), targetText))
            units.append(byId);
    }
    if (units.isEmpty())
        throw CliFailure{2, QStringLiteral("unknown unit %1").arg(targetText)};
    return units;
}

QString convert(Session &session, const QString &text, const QString &targetText)
{
    const QVector<const Unit *> targets = targetUnits(session, targetText);
    const Reading reading = readQuantityText(session, text, targets);
    const Category *from = reading.unit->category();
    QVector<const Unit *> into;
    for (const Unit *unit : targets) {
        if (unit->category() == from)
            into.append(unit);
    }
    if (into.isEmpty()) {
        for (const Unit *unit : targets) {
            if (convertsInto(from, unit->category()))
                into.append(unit);
        }
    }
    if (into.isEmpty())
        throw CliFailure{2, QStringLiteral("cannot convert %1 (%2) into %3 (%4)")
                                .arg(reading.unit->abbreviation(), from->name(), targetText,
                                     targets.first()->category()->name())};
    if (into.size() > 1)
        throw CliFailure{
            2,
            QStringLiteral("ambiguous unit \"%1\": %2").arg(targetText, describeCandidates(into))};
    const Unit *target = into.first();
    requireValue(target);
    return unitValueToText(target, baseValueInto(reading.value, from, target->category()),
                           QLatin1Char('.'));
}

void listAllUnits(Session &session, const QString &text, QTextStream &out)
{
    const Reading reading = readQuantityText(session, text);
    const Category *category = reading.unit->category();
    for (int i = 0; i < category->count(); ++i) {
        const Unit *unit = category->unit(i);
        if (unit->isResolved())
            out << unitValueToText(unit, reading.value, QLatin1Char('.')) << '\t'
                << unit->displayName() << '\n';
    }
}

QString dateText(double days)
{
    if (days == 0)
        return QStringLiteral("-");
    return dateFromDayCount(days).toString(Qt::ISODate);
}

void list(const Catalogue &catalogue, QTextStream &out)
{
    for (int c = 0; c < catalogue.count(); ++c) {
        const Category *category = catalogue.category(c);
        out << category->id() << '\t' << category->name() << '\n';
        for (int u = 0; u < category->count(); ++u) {
            const Unit *unit = category->unit(u);
            QStringList abbreviations;
            for (int a = 0; a < unit->abbreviations().count(); ++a)
                abbreviations.append(unit->abbreviations().at(a).text);
            out << "  " << unit->id() << '\t' << unit->displayName() << '\t'
                << abbreviations.join(' ') << '\n';
        }
    }
}

// A unit's line of the dump, with what is stored for it. A unit that
// failed to resolve has no factor; its failure is told apart.
void dumpUnit(const Unit *unit, CliStreams streams)
{
    long double factor = 0.0L;
    long double offset = 0.0L;
    double time = unit->time();
    try {
        factor = unit->factor();
        offset = unit->offset();
        time = unit->effectiveTime();
    } catch (const EngineError &error) {
        streams.err << "quorvix-cli: " << unit->category()->id() << ' ' << unit->id() << ": "
                    << error.message() << '\n';
    }
    streams.out << unit->category()->id() << '\t' << unit->id() << '\t' << unit->displayName()
                << '\t' << floatToText(factor, QLatin1Char('.')) << '\t'
                << floatToText(offset, QLatin1Char('.')) << '\t' << (unit->isResolved() ? '1' : '0')
                << '\t' << dateText(time) << (unit->isReciprocal() ? "\treciprocal\n" : "\n");
}

void dump(const Catalogue &catalogue, CliStreams streams)
{
    for (int c = 0; c < catalogue.count(); ++c) {
        const Category *category = catalogue.category(c);
        for (int u = 0; u < category->count(); ++u)
            dumpUnit(category->unit(u), streams);
    }
}

// Ends the run when the output no longer reaches standard output.
void checkOutput(const QTextStream &out)
{
    const QString failure = writeFailure(out);
    if (!failure.isEmpty())
        throw CliFailure{1, QStringLiteral("cannot write to standard output: ") + failure};
}

// Converts line by line; a line that cannot be converted gives an error
// line and the exit code 1. Reading stops when the output cannot be
// written.
int batch(Session &session, CliStreams streams)
{
    int failures = 0;
    QString line;
    while (streams.in.readLineInto(&line)) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        try {
            if (tab < 0)
                throw CliFailure{2, QStringLiteral("no target unit")};
            streams.out << convert(session, line.left(tab), line.mid(tab + 1)) << '\n';
        } catch (const CliFailure &failure) {
            streams.out << "error: " << printable(failure.message) << '\n';
            ++failures;
        } catch (const EngineError &error) {
            streams.out << "error: " << printable(error.message()) << '\n';
            ++failures;
        }
        checkOutput(streams.out);
    }
    return failures == 0 ? 0 : 1;
}

// Runs the chosen mode; the exit code when it does not fail.
int runMode(const Options &options, CliStreams streams, CliContext context)
{
    if (options.help) {
        streams.out << Usage << RateUpdateUsage;
        return 0;
    }
    Catalogue &catalogue = context.catalogue;
    catalogue.setLanguage(QLocale::system().language() == QLocale::German ? QStringLiteral("de")
                                                                          : QStringLiteral("en"));
    loadCatalogue(catalogue, options, context.programFolder, streams.err);
    Session session(catalogue, options);

    if (options.list) {
        list(catalogue, streams.out);
    } else if (options.dump) {
        dump(catalogue, streams);
    } else if (options.save) {
        catalogue.saveToFile(options.saveFile);
    } else if (options.batch) {
        return batch(session, streams);
    } else if (options.positional.isEmpty()) {
        streams.err << Usage;
        return 2;
    } else if (options.positional.size() == 1) {
        listAllUnits(session, options.positional.at(0), streams.out);
    } else {
        // Unquoted words: the last is the target, the others the quantity.
        const QStringList &words = options.positional;
        streams.out << convert(session, words.mid(0, words.size() - 1).join(' '), words.last())
                    << '\n';
    }
    return 0;
}

} // namespace

int runCli(const QStringList &arguments, CliStreams streams, CliContext context)
{
    try {
        const int code = runMode(parseArguments(arguments), streams, context);
        streams.out.flush();
        checkOutput(streams.out);
        return code;
    } catch (const CliFailure &failure) {
        streams.err << "quorvix-cli: " << printable(failure.message) << '\n';
        return failure.code;
    } catch (const EngineError &error) {
        streams.err << "quorvix-cli: " << printable(error.message()) << '\n';
        return 1;
    }
}
