// Reads the input as a unit definition file, then checks the writer against
// the reader: what is saved must read back as the same catalogue, as far as
// the written format keeps it (ids, names, the shown abbreviation,
// definitions of categories and units, the common and reciprocal marks,
// dates, and which groups each unit belongs to), and saving that again must
// give the same bytes.
#include "engine/Catalogue.h"
#include "fuzz/FuzzCheck.h"

#include <QHash>

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace quorvix;

namespace {

void describeTexts(QByteArrayList &lines, const QByteArray &owner, const LocalizedTexts &texts)
{
    for (int i = 0; i < texts.count(); ++i) {
        const LocalizedText &entry = texts.at(i);
        lines << owner + " name [" + entry.lang.toUtf8() + "] " + entry.text.toUtf8();
    }
}

// A unit written as the base ("<base/>") reads back as its category's base
// unit without a definition; the writer counts that as the definition "1".
QString writtenDefinition(const Unit *unit)
{
    if (unit->definition().isEmpty() && unit == unit->category()->baseUnit())
        return QStringLiteral("1");
    return unit->definition();
}

// The groups of a unit by their places in the catalogue, in the unit's
// order.
QByteArray groupsOf(const Catalogue &catalogue, const Unit *unit)
{
    QByteArrayList places;
    for (const UnitGroup *group : unit->groups()) {
        int place = 0;
        while (place < catalogue.groupCount() && catalogue.group(place) != group)
            ++place;
        places << QByteArray::number(place);
    }
    return places.join(' ');
}

// Each group's members by category and unit number, sorted: the order of
// joining follows the order of reading, which a saved file need not keep.
void describeMembers(QByteArrayList &lines, const Catalogue &catalogue)
{
    QHash<const Unit *, QByteArray> places;
    for (int c = 0; c < catalogue.count(); ++c) {
        for (int u = 0; u < catalogue.category(c)->count(); ++u)
            places.insert(catalogue.category(c)->unit(u),
                          QByteArray::number(c) + '.' + QByteArray::number(u));
    }
    for (int g = 0; g < catalogue.groupCount(); ++g) {
        QByteArrayList members;
        for (const Unit *unit : catalogue.group(g)->members())
            members << places.value(unit, "none");
        std::sort(members.begin(), members.end());
        lines << "group " + QByteArray::number(g) + " members " + members.join(' ');
    }
}

// The catalogue as the written format keeps it, one line per fact.
QByteArrayList describe(const Catalogue &catalogue)
{
    QByteArrayList lines;
    for (int g = 0; g < catalogue.groupCount(); ++g) {
        lines << "group " + QByteArray::number(g) + " id " + catalogue.group(g)->id().toUtf8();
        describeTexts(lines, "group " + QByteArray::number(g), catalogue.group(g)->names());
    }
    describeMembers(lines, catalogue);
    for (int c = 0; c < catalogue.count(); ++c) {
        const Category *category = catalogue.category(c);
        const QByteArray owner = "category " + QByteArray::number(c);
        lines << owner + " units " + QByteArray::number(category->count());
        lines << owner + " id " + category->id().toUtf8();
        lines << owner + " definition " + category->definition().toUtf8();
        describeTexts(lines, owner, category->names());
        for (int u = 0; u < category->count(); ++u) {
            const Unit *unit = category->unit(u);
            const QByteArray unitOwner = owner + " unit " + QByteArray::number(u);
            lines << unitOwner + " id " + unit->id().toUtf8();
            lines << unitOwner + " time " + QByteArray::number(unit->time(), 'g', 17);
            lines << unitOwner + " groups " + groupsOf(catalogue, unit);
            describeTexts(lines, unitOwner, unit->names());
            lines << unitOwner + " abbreviation " + unit->abbreviation().toUtf8();
            lines << unitOwner + " definition " + writtenDefinition(unit).toUtf8();
            lines << unitOwner + (unit->isCommon() ? " common" : " not common");
            lines << unitOwner + (unit->isReciprocal() ? " reciprocal" : " not reciprocal");
        }
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Catalogue read;
    read.loadFromData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QByteArray saved = read.saveToData();

    Catalogue reread;
    reread.loadFromData(saved);
    FUZZ_CHECK(describe(reread) == describe(read),
               QStringLiteral("the saved catalogue reads back differently, ") +
                   firstDifference(describe(read), describe(reread)) +
                   QStringLiteral("\nsaved:\n") + QString::fromUtf8(saved));

    const QByteArray savedAgain = reread.saveToData();
    FUZZ_CHECK(savedAgain == saved,
               QStringLiteral("saving the read-back catalogue gives other bytes, ") +
                   firstDifference(saved.split('\n'), savedAgain.split('\n')));
    return 0;
}
