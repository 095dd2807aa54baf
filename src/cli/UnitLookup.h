// Looking a unit up by what the user typed for it on the command line.
#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include <array>

namespace quorvix {

class Category;
class Unit;

// Finds a unit by id, then by exact abbreviation, then by abbreviation in any
// letter case, then by exact name, then by name in any letter case; each
// step searches the categories in the order given and takes the first unit
// found. The first look-up walks the units; from the second on, tables built
// once answer, so that a batch's look-ups do not grow with the catalogue.
class UnitLookup
{
public:
    explicit UnitLookup(QVector<const Category *> categories);

    const Unit *find(const QString &text);
    // The two ways of finding, which give the same unit.
    static const Unit *findByWalking(const QVector<const Category *> &categories,
                                     const QString &text);
    const Unit *findInTables(const QString &text);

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
    void buildTables();
    void add(Step step, const QString &key, const Unit *unit);

    QVector<const Category *> m_categories;
    int m_lookups = 0;
    bool m_built = false;
    // By the text itself (exact steps) or by its folded form (any-case
    // steps, confirmed by the comparison itself): the units in search order.
    std::array<QHash<QString, QVector<const Unit *>>, StepCount> m_tables;
};

} // namespace quorvix
