#include "cli/CatalogueListing.h"

#include "engine/Catalogue.h"
#include "engine/DayCount.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"

#include <QDate>
#include <QTextStream>

namespace quorvix {

namespace {

QString dateText(double days)
{
    if (days == 0)
        return QStringLiteral("-");
    return dateFromDayCount(days).toString(Qt::ISODate);
}

QString dimensionText(const Category *category)
{
    return category->dimension() ? category->dimension()->text() : QStringLiteral("-");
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
                << '\t' << dateText(time) << '\t' << dimensionText(unit->category())
                << (unit->isReciprocal() ? "\treciprocal\n" : "\n");
}

} // namespace

void listCatalogue(const Catalogue &catalogue, QTextStream &out)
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

void dumpCatalogue(const Catalogue &catalogue, CliStreams streams)
{
    for (int c = 0; c < catalogue.count(); ++c) {
        const Category *category = catalogue.category(c);
        for (int u = 0; u < category->count(); ++u)
            dumpUnit(category->unit(u), streams);
    }
}

} // namespace quorvix
