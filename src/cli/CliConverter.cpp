#include "cli/CliConverter.h"

#include "engine/Catalogue.h"
#include "engine/Conversion.h"
#include "engine/DayCount.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/QuantityReader.h"
#include "engine/UnitExpression.h"
#include "engine/UnitFileReading.h"
#include "engine/UserLocale.h"
#include "cli/CatalogueListing.h"
#include "cli/CliArguments.h"
#include "cli/ExpressionTarget.h"
#include "cli/RateUpdateCommand.h"
#include "cli/StandardOutput.h"
#include "cli/UnitLookup.h"
#include "core/CurrencyFiles.h"
#include "core/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <map>
#include <memory>

namespace quorvix {

namespace {

// A quantity written with a unit expression that no category measures.
struct NoCategory
{
};

// Reads a unit file; what kept it from reading cleanly is a warning, and
// the program goes on with what was read.
void loadUnitFile(Catalogue &catalogue, const QString &file, QTextStream &err)
{
    const LoadProblem problem = catalogue.loadFromFile(file);
    if (!problem.isNull())
        err << "quorvix-cli: " << problem.text() << '\n';
}

void loadCatalogue(Catalogue &catalogue, const CliOptions &options, const QString &programFolder,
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
    const CurrencyFiles currencies = normalModeCurrencyFiles(dataFolder);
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
    Session(const Catalogue &catalogue, const CliOptions &options)
        : catalogue(catalogue), options(options),
          m_searched(categoriesWithId(catalogue, options.category)),
          m_all(categoriesWithId(catalogue, QString()))
    {
    }

    const Catalogue &catalogue;
    const CliOptions &options;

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
    QString text; // the unit text as typed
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

// What a quantity is read against: --from, --category and the target's
// units, which settle the category of a unit text that several share.
ReadContext quantityContext(Session &session, const QVector<const Unit *> &targets)
{
    const CliOptions &options = session.options;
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
    return context;
}

Reading readQuantityText(Session &session, const QString &text,
                         const QVector<const Unit *> &targets = {})
{
    const CliOptions &options = session.options;
    const ReadContext context = quantityContext(session, targets);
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
        if (!reading.unit && reading.namesUnit && !targets.isEmpty())
            throw NoCategory{};
        throw CliFailure{1, readingProblemText(reading, text)};
    }
    if (!reading.unit)
        throw CliFailure{2, QStringLiteral("no unit recognised in \"%1\" (use --from)").arg(text)};
    if (!options.category.isEmpty() && reading.unit->category() != context.preferred)
        throw CliFailure{2, QStringLiteral("%1 is not a unit of category %2")
                                .arg(reading.unitText, options.category)};
    return {reading.value, reading.unit,
            reading.namesUnit ? reading.unitText : reading.unit->abbreviation()};
}

// The units the target text may name, one for each category: by their
// writings, else by unit id; none for a unit expression.
QVector<const Unit *> targetUnits(Session &session, const QString &targetText)
{
    QVector<const Unit *> units =
        unitsNamedBy(session.catalogue, targetText, session.readContext());
    if (units.isEmpty()) {
        if (const Unit *byId = session.findUnit(session.allCategories(), targetText))
            units.append(byId);
    }
    return units;
}

// "cannot convert L T-1 (km/h) into M (kg)", or by category where one has
// no dimension.
QString cannotConvert(const Unit *from, const QString &fromText, const Unit *into,
                      const QString &intoText)
{
    const Category *a = from->category();
    const Category *b = into->category();
    if (a->dimension() && b->dimension())
        return cannotConvertText(fromText, *a->dimension(), intoText, *b->dimension());
    return QStringLiteral("cannot convert %1 (%2) into %3 (%4)")
        .arg(from->abbreviation(), a->name(), intoText, b->name());
}

QString convert(Session &session, const QString &text, const QString &targetText)
{
    const QVector<const Unit *> targets = targetUnits(session, targetText);
    // An expression that no category measures converts by its dimension,
    // or names both dimensions where they differ.
    const auto byDimension = [&] {
        const ExpressionConversion result = convertIntoExpression(
            session.catalogue, text, targetText, quantityContext(session, {}));
        if (result.code != 0)
            throw CliFailure{result.code, result.text};
        return result.text;
    };
    if (targets.isEmpty())
        return byDimension();
    Reading reading{};
    try {
        reading = readQuantityText(session, text, targets);
    } catch (const NoCategory &) {
        return byDimension();
    }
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
        throw CliFailure{2, cannotConvert(reading.unit, reading.text, targets.first(), targetText)};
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
int runMode(const CliOptions &options, CliStreams streams, CliContext context)
{
    if (options.help) {
        streams.out << ConverterUsage << RateUpdateUsage;
        return 0;
    }
    Catalogue &catalogue = context.catalogue;
    catalogue.setLanguage(userLocaleCatalogueLanguage());
    loadCatalogue(catalogue, options, context.programFolder, streams.err);
    Session session(catalogue, options);

    if (options.list) {
        listCatalogue(catalogue, streams.out);
    } else if (options.dump) {
        dumpCatalogue(catalogue, streams);
    } else if (options.save) {
        catalogue.saveToFile(options.saveFile);
    } else if (options.batch) {
        return batch(session, streams);
    } else if (options.positional.isEmpty()) {
        streams.err << ConverterUsage;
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
        const int code = runMode(parseCliArguments(arguments), streams, context);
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

} // namespace quorvix
