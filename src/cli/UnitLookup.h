// Looking a unit up by what the user typed for it on the command line.
#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include <array>

class Category;
class Unit;

// Finds a unit by id, then by exact abbreviation, then by abbreviation in any
// letter case, then by exact name, then by name in any letter case; each
// step searches the categories in the order given and takes the first unit
// found. The tables are built once, so a look-up does not grow with the
// number of units.
class UnitLookup
{
public:
    explicit UnitLookup(const QVector<const Category *> &categories);

    const Unit *find(const QString &text) const;

private:
    enum Step
    {
        Id,
        Abbreviation,
        AbbreviationAnyCase,
        Name,
        NameAnyCase,
        StepCount
    };
    void add(Step step, const QString &key, const Unit *unit);

    // By the text itself (exact steps) or by its folded form (any-case
    // steps, confirmed by the comparison itself): the units in search order.
    std::array<QHash<QString, QVector<const Unit *>>, StepCount> m_tables;
};
