// Reading a quantity as a person types it: "5 ft 3 in", "2 hours + 23
// minutes", "1 1/2 in", "6.02E+23 mol", "km". Every character is read, or
// the reading says which part it could not read.
//
// A quantity is one or more parts, each a number with an optional unit,
// joined by blanks, "+", "-" (a difference) or the words "and"/"und". A
// unit text counts only where it covers whole words; a digit may follow
// it as the next part's number ("5ft3in"). Of the readings of a text the
// one with the longer unit text wins ("5 m2" is five square metres where
// "m2" is listed). A part without a number is one of its unit when no part
// has a number ("km"), else nothing ("ft 5" is 5 ft); a part
// without a unit is in the unit of the part before it.
//
// Which unit a text names, in this order of preference: a writing in the
// text's exact letter case over one that matches only in another case
// (which is taken only when all such matches are one unit); a text of the
// language in force (or of every language) over one of another language;
// a unit that has a value over one that has none; the preferred category,
// else a category the target converts into; within a category the unit
// listed first. What still ties between categories is a choice.
#pragma once

#include "engine/NumberFormat.h"

#include <QString>
#include <QVector>

namespace quorvix {

class Catalogue;
class Category;
class Unit;

struct ReadContext
{
    NumberFormat numbers = NumberFormat::plain();
    QString language = QStringLiteral("en");
    // The unit of a number without one; none reads the bare number.
    const Unit *defaultUnit = nullptr;
    // The category in view: it wins a tie between categories.
    const Category *preferred = nullptr;
    // Categories a unit read here should convert into (a target's).
    QVector<const Category *> targets;
    // A unit the user chose among the ones a text may name: it settles a
    // choice it is part of.
    const Unit *chosen = nullptr;
};

struct QuantityReading
{
    enum class Status
    {
        Value,      // value and unit hold the quantity
        Empty,      // nothing but blanks
        Unreadable, // `unreadable` is the part that could not be read
        Choice,     // the unit text names units of several categories
        Mixed,      // parts name units of categories that do not add up
        NoValue,    // the unit named has no value (a currency without rate)
        Error,      // an arithmetic error, such as division by zero
    };

    Status status = Status::Empty;
    long double value = 0; // in base units of the unit's category
    const Unit *unit = nullptr; // the first part's unit, or the default
    bool namesUnit = false;     // a part of the text names a unit
    QString unitText;           // the first unit text as typed
    QString unreadable;
    QVector<const Unit *> candidates; // Choice: one unit of each category
    QString message;                  // Error: what went wrong
    // A unit expression that no listed unit equals ("2 kJ/min"): its text;
    // unit is then the base unit of the category that measures it.
    QString expression;

    bool hasValue() const { return status == Status::Value; }
};

// A text that names no listed unit may be a number and a unit expression
// (UnitExpression.h): it reads in the category that measures it.
QuantityReading readQuantity(const Catalogue &catalogue, const QString &text,
                             const ReadContext &context);

// The units a whole text names as a unit, one for each category it may
// be read in, after the preferences of the context (empty when the text is
// not one unit's writing). Used for a target unit.
QVector<const Unit *> unitsNamedBy(const Catalogue &catalogue, const QString &text,
                                   const ReadContext &context);

// Why a unit has no value: "no rate for GBP", or the error its definition
// gives.
QString noValueText(const Unit *unit);

// English texts for a reading that has no value, as the command line
// prints them: `cannot read "garbage" in "1 m garbage"`.
QString readingProblemText(const QuantityReading &reading, const QString &text);

} // namespace quorvix
