// Comparing two catalogues in everything a saved unit file holds, for the
// tests that save a catalogue and read it back.
#pragma once

#include "engine/Catalogue.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <charconv>

using namespace quorvix;

// What the reader makes of an element's text: white space (tab, line feed,
// carriage return, blank) trimmed at both ends and every inner run of it
// replaced by one blank. Names, abbreviations and definitions are element
// texts and reach the catalogue so; attribute values (the language of a
// name) are taken as they stand.
inline QString foldedWhiteSpace(const QString &text)
{
    QString result;
    bool pendingBlank = false;
    for (const QChar c : text) {
        const bool white = c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
        if (white) {
            pendingBlank = !result.isEmpty();
            continue;
        }
        if (pendingBlank)
            result += QLatin1Char(' ');
        pendingBlank = false;
        result += c;
    }
    return result;
}

namespace CatalogueCompareDetail {

inline QString quoted(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.isSurrogate())
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

inline void compareValue(QStringList &out, const QString &where, const QString &what,
                         const QString &expected, const QString &actual)
{
    if (expected != actual)
        out << QStringLiteral("%1: %2 is %3, expected %4")
                   .arg(where, what, quoted(actual), quoted(expected));
}

// Texts of one kind ("name", "abbreviation"), each with its language.
inline void compareTexts(QStringList &out, const QString &where, const LocalizedTexts &expected,
                         const LocalizedTexts &actual, const char *kind = "name")
{
    if (expected.count() != actual.count()) {
        out << QStringLiteral("%1: %2 %3s, expected %4")
                   .arg(where)
                   .arg(actual.count())
                   .arg(QLatin1String(kind))
                   .arg(expected.count());
        return;
    }
    for (int i = 0; i < expected.count(); ++i) {
        const QString entry = QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(i);
        compareValue(out, where, entry + QStringLiteral(" lang"), expected.at(i).lang,
                     actual.at(i).lang);
        compareValue(out, where, entry, expected.at(i).text, actual.at(i).text);
    }
}

// A unit's state, factor and offset as one text, the values with all the
// digits of their extended precision, so that equal texts mean equal values.
inline QString resolution(const Unit *unit)
{
    if (!unit->isResolved())
        return unit->failure().isEmpty() ? QStringLiteral("unresolved") : QStringLiteral("failed");
    char factor[64];
    char offset[64];
    const auto f = std::to_chars(factor, factor + sizeof factor, unit->factor());
    const auto o = std::to_chars(offset, offset + sizeof offset, unit->offset());
    return QStringLiteral("factor %1 offset %2")
        .arg(QLatin1String(factor, f.ptr - factor), QLatin1String(offset, o.ptr - offset));
}

// Where a group stands in its catalogue, as text ("none" for a group of
// no catalogue's list).
inline QString groupPlace(const Catalogue &catalogue, const UnitGroup *group)
{
    for (int g = 0; g < catalogue.groupCount(); ++g) {
        if (catalogue.group(g) == group)
            return QString::number(g);
    }
    return QStringLiteral("none");
}

// A unit's groups, in the unit's order, by their places in the catalogue.
inline QString groupsOf(const Catalogue &catalogue, const Unit *unit)
{
    QStringList places;
    for (const UnitGroup *group : unit->groups())
        places << groupPlace(catalogue, group);
    return places.join(QLatin1Char(' '));
}

// A group's members by category and unit number, sorted: the order in
// which units joined follows the order the documents were read in, which a
// saved file (one document, category by category) need not keep.
inline QString membersOf(const Catalogue &catalogue, const UnitGroup *group)
{
    QHash<const Unit *, QString> places;
    for (int c = 0; c < catalogue.count(); ++c) {
        for (int u = 0; u < catalogue.category(c)->count(); ++u)
            places.insert(catalogue.category(c)->unit(u), QStringLiteral("%1.%2").arg(c).arg(u));
    }
    QStringList members;
    for (const Unit *unit : group->members())
        members << places.value(unit, QStringLiteral("none"));
    std::sort(members.begin(), members.end());
    return members.join(QLatin1Char(' '));
}

inline void compareUnit(QStringList &out, const QString &where, const Unit *expected,
                        const Unit *actual)
{
    compareValue(out, where, QStringLiteral("id"), expected->id(), actual->id());
    compareValue(out, where, QStringLiteral("time"), QString::number(expected->time(), 'g', 17),
                 QString::number(actual->time(), 'g', 17));
    compareValue(out, where, QStringLiteral("groups"),
                 groupsOf(*expected->category()->catalogue(), expected),
                 groupsOf(*actual->category()->catalogue(), actual));
    compareTexts(out, where, expected->names(), actual->names());
    compareTexts(out, where, expected->abbreviations(), actual->abbreviations(), "abbreviation");
    // The base mark stands for a definition of "1".
    const bool base = expected->category()->baseUnit() == expected;
    const QString definition =
        base && expected->definition() == QLatin1String("1") ? QString() : expected->definition();
    compareValue(out, where, QStringLiteral("definition"), definition, actual->definition());
    auto flag = [](bool on) { return on ? QStringLiteral("yes") : QStringLiteral("no"); };
    compareValue(out, where, QStringLiteral("base"), flag(base),
                 flag(actual->category()->baseUnit() == actual));
    compareValue(out, where, QStringLiteral("common"), flag(expected->isCommon()),
                 flag(actual->isCommon()));
    compareValue(out, where, QStringLiteral("reciprocal"), flag(expected->isReciprocal()),
                 flag(actual->isReciprocal()));
    compareValue(out, where, QStringLiteral("resolution"), resolution(expected),
                 resolution(actual));
}

inline void compareCategory(QStringList &out, const QString &where, const Category *expected,
                            const Category *actual)
{
    compareValue(out, where, QStringLiteral("id"), expected->id(), actual->id());
    compareValue(out, where, QStringLiteral("definition"), expected->definition(),
                 actual->definition());
    compareTexts(out, where, expected->names(), actual->names());
    if (expected->count() != actual->count()) {
        out << QStringLiteral("%1: %2 units, expected %3")
                   .arg(where)
                   .arg(actual->count())
                   .arg(expected->count());
        return;
    }
    for (int u = 0; u < expected->count(); ++u)
        compareUnit(out, QStringLiteral("%1 unit %2").arg(where).arg(u), expected->unit(u),
                    actual->unit(u));
}

} // namespace CatalogueCompareDetail

// The differences between two catalogues in what a saved unit file holds,
// one line each; empty when there are none. Compared: the groups in order
// with their ids, names and members (as a set, see membersOf); the
// categories in order with their ids, names and definitions; their units in
// order with their ids, dates, groups (in the unit's order), names and
// abbreviations (each with its language), the definition (the base unit's
// "1" counts as none, since its base mark stands for it), which unit is the
// base, the common and reciprocal flags, and how each unit resolves
// (failed, unresolved, or its factor and offset to the last bit).
inline QStringList savedContentDifferences(const Catalogue &expected, const Catalogue &actual)
{
    using namespace CatalogueCompareDetail;
    QStringList out;
    if (expected.groupCount() != actual.groupCount())
        out << QStringLiteral("%1 groups, expected %2")
                   .arg(actual.groupCount())
                   .arg(expected.groupCount());
    else
        for (int g = 0; g < expected.groupCount(); ++g) {
            const QString where = QStringLiteral("group %1").arg(g);
            compareValue(out, where, QStringLiteral("id"), expected.group(g)->id(),
                         actual.group(g)->id());
            compareTexts(out, where, expected.group(g)->names(), actual.group(g)->names());
            compareValue(out, where, QStringLiteral("members"),
                         membersOf(expected, expected.group(g)),
                         membersOf(actual, actual.group(g)));
        }
    if (expected.count() != actual.count()) {
        out << QStringLiteral("%1 categories, expected %2")
                   .arg(actual.count())
                   .arg(expected.count());
        return out;
    }
    for (int c = 0; c < expected.count(); ++c)
        compareCategory(out, QStringLiteral("category %1").arg(c), expected.category(c),
                        actual.category(c));
    return out;
}
