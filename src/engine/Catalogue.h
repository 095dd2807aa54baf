// The unit catalogue: categories, groups and units with names in several
// languages, read from XML unit definition files and resolved to a factor
// and an offset against each category's base unit.
//
// The engine depends on QtCore and the core module only. It is used from one
// thread. Lookups are const and hand out const units; only reading a unit
// file changes the catalogue.
#pragma once

#include "engine/Dimension.h"
#include "engine/UnitFileReading.h"
#include "engine/UnitMatch.h"

#include <QByteArray>
#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace quorvix {

class Catalogue;
class Category;
struct CatalogueTextIndex;
struct CategoryTextIndex;
class Unit;
class UnitTextIndex;
class UnitFileReader;

// One language-tagged text. lang is empty for a language-neutral text.
struct LocalizedText
{
    QString lang;
    QString text;
};

// Ordered list of language-tagged texts; the first entry of a language counts.
class LocalizedTexts
{
public:
    int count() const { return int(m_items.size()); }
    const LocalizedText &at(int index) const { return m_items.at(index); }
    // Text of the first entry whose lang equals lang exactly, else empty.
    QString findText(const QString &lang) const;
    // The text to show: neutral entry, else the given language, else "en".
    QString text(const QString &language) const;
    // Appends an entry; an empty text is not added.
    void addText(const QString &text, const QString &lang);

private:
    QVector<LocalizedText> m_items;
};

// A group of units, such as "US customary". The catalogue owns its groups;
// a unit's list only refers to them.
class UnitGroup
{
public:
    explicit UnitGroup(const Catalogue *catalogue, QString id)
        : m_catalogue(catalogue), m_id(std::move(id))
    {
    }

    const Catalogue *catalogue() const { return m_catalogue; }
    const QString &id() const { return m_id; }
    const LocalizedTexts &names() const { return m_names; }
    // Units in the order they joined; a unit joining twice is listed twice.
    const QVector<const Unit *> &members() const { return m_members; }
    int count() const { return int(m_members.size()); }
    const Unit *unit(int index) const { return m_members.at(index); }
    QString name() const;

private:
    friend class UnitFileReader;
    const Catalogue *const m_catalogue;
    const QString m_id;
    LocalizedTexts m_names;
    QVector<const Unit *> m_members;
};

using UnitGroups = QVector<const UnitGroup *>;

class Unit
{
public:
    Unit(const Category *category, QString id) : m_category(category), m_id(std::move(id)) {}

    const Category *category() const { return m_category; }
    const QString &id() const { return m_id; }
    const LocalizedTexts &names() const { return m_names; }
    const LocalizedTexts &abbreviations() const { return m_abbreviations; }
    const UnitGroups &groups() const { return m_groups; }
    bool isCommon() const { return m_common; }
    // A reciprocal unit measures the inverse of its category's base unit:
    // v of it is factor / (v + offset) base units (litres per 100 km against
    // metres per cubic metre). The base unit itself is never reciprocal.
    bool isReciprocal() const;
    double time() const { return m_time; } // days since 1899-12-30, 0 for none
    const QString &definition() const { return m_definition; }

    // Resolution runs when a category is read; a unit that failed to
    // resolve has no usable factor and cannot convert.
    bool isResolved() const { return m_resolved; }
    // True while the unit is being resolved.
    bool isResolving() const { return m_resolving; }
    // Why the last resolution failed (the error its definition raised, such
    // as "Floating point division by zero"); empty when it did not fail.
    // A failed unit is tried again only when its category is read again.
    const QString &failure() const { return m_failure; }
    // Factor, offset and the oldest date of the units the definition names.
    // They resolve on demand while a category is read and raise "Recursive
    // definition" for a unit that takes part in its own definition, and
    // the error of a failed resolution again for a failed unit.
    long double factor() const;
    long double offset() const;
    double effectiveTime() const;

    // The name and abbreviation in the catalogue's language.
    QString name() const;
    QString abbreviation() const;
    // Name followed by " [abbreviation]", or the bare name without one.
    QString displayName() const;

private:
    friend class Category;
    friend class UnitFileReader;
    // Works out factor, offset, effective time and the resolved state from
    // the definition. An error of the definition fails the unit: it is kept
    // as the failure and raised again.
    void resolve() const;
    // Sets factor, offset and effective time from the definition.
    void evaluateDefinition() const;

    const Category *const m_category;
    const QString m_id;
    LocalizedTexts m_names;
    LocalizedTexts m_abbreviations;
    UnitGroups m_groups;
    bool m_common = false;
    bool m_reciprocal = false;
    double m_time = 0;
    QString m_definition;
    // Results of the resolution, worked out on demand.
    mutable long double m_factor = 1.0L;
    mutable long double m_offset = 0.0L;
    mutable double m_effectiveTime = 0;
    mutable bool m_resolved = false;
    mutable bool m_resolving = false;
    mutable QString m_failure;
};

class Category
{
public:
    Category(const Catalogue *catalogue, QString id) : m_catalogue(catalogue), m_id(std::move(id))
    {
    }

    const Catalogue *catalogue() const { return m_catalogue; }
    const QString &id() const { return m_id; }
    const LocalizedTexts &names() const { return m_names; }
    const QString &definition() const { return m_definition; }
    const Unit *baseUnit() const { return m_baseUnit; }
    QString name() const;
    // The dimension of the base unit, when the file states one, and the
    // base unit's value in coherent SI units of that dimension (1 unless
    // stated). Categories of one dimension convert into each other.
    const std::optional<Dimension> &dimension() const { return m_dimension; }
    long double dimensionFactor() const { return m_dimensionFactor; }
    // The factor as the file wrote it, empty for none.
    const QString &dimensionFactorText() const { return m_dimensionFactorText; }

    int count() const { return int(m_units.size()); }
    const Unit *unit(int index) const { return m_units.at(index).get(); }
    const Unit *findUnit(const QString &id) const;
    const Unit *findUnitByName(const QString &name) const;

    struct TextMatch
    {
        const Unit *unit = nullptr;
        QString before;
        QString after; // what follows the word the match is in
        TextMatchRank rank;
    };
    // The resolved unit whose name or abbreviation, in any language, matches
    // the text best (betterMatch); on a full tie the unit listed first.
    TextMatch findUnitInText(const QString &text) const;

    // Every abbreviation and name of the category's units in match order,
    // lower-cased once, for the searches (catalogue/detail/TextIndexing.h);
    // rebuilt when a text was added to one of its units.
    const CategoryTextIndex &textIndex() const;

private:
    friend class UnitFileReader;
    Unit *addUnit(const QString &id);
    Unit *findMutableUnit(const QString &id) const;
    // Marks every unit unresolved, then resolves them in list order,
    // dropping the error of any unit that fails.
    void resolveAll();

    const Catalogue *const m_catalogue;
    const QString m_id;
    LocalizedTexts m_names;
    QString m_definition;
    std::optional<Dimension> m_dimension;
    long double m_dimensionFactor = 1.0L;
    QString m_dimensionFactorText;
    const Unit *m_baseUnit = nullptr;
    std::vector<std::unique_ptr<Unit>> m_units;
    QHash<QString, Unit *> m_unitsById; // the first unit of each id
    mutable std::shared_ptr<CategoryTextIndex> m_textIndex;
    mutable quint64 m_textIndexGeneration = ~quint64(0); // the catalogue's when built
    mutable qsizetype m_textIndexTextCount = -1;         // texts of all units when built
};

class Catalogue
{
public:
    Catalogue() = default;
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;
    ~Catalogue();

    // The language code of the names and abbreviations shown ("en" unless
    // the application sets another).
    const QString &language() const { return m_language; }
    void setLanguage(const QString &language) { m_language = language; }

    int count() const { return int(m_categories.size()); }
    const Category *category(int index) const { return m_categories.at(index).get(); }
    int groupCount() const { return int(m_groups.size()); }
    const UnitGroup *group(int index) const { return m_groups.at(index).get(); }
    const Category *findCategory(const QString &id) const;
    const UnitGroup *findGroup(const QString &id) const;
    int unitCount() const;

    // Reading merges into what is there; a missing or unreadable file
    // changes nothing. Malformed XML is read as far as it goes. The result
    // tells what kept the document from reading cleanly, if anything.
    LoadProblem loadFromFile(const QString &fileName);
    LoadProblem loadFromData(const QByteArray &document);
    LoadProblem loadFromStream(QIODevice &stream);
    // Writes the catalogue; a failed save leaves an existing file whole and
    // raises "Cannot create file <name>".
    void saveToFile(const QString &fileName) const;
    void saveToStream(QIODevice &stream) const;
    QByteArray saveToData() const;

    // Every abbreviation and name of every category by its lowered text,
    // for the search across all categories (findUnitsInAllCategories).
    // Built for the second search after a text or a category was added, so
    // that a single search does not pay for it; null until then.
    const CatalogueTextIndex *textIndex() const;
    // Every text of every unit with its writings, for reading typed
    // quantities; built on first use and again after texts were added.
    const UnitTextIndex &unitTextIndex() const;
    // Raised by every text added to a unit, category or group, so that the
    // indexes know when to rebuild. Texts are only ever appended, so an
    // index whose texts still count the same is still whole.
    quint64 textGeneration() const { return m_textGeneration; }

private:
    friend class UnitFileReader;
    Category *addCategory(const QString &id);
    UnitGroup *addGroup(const QString &id);

    QString m_language = QStringLiteral("en");
    quint64 m_textGeneration = 0;
    std::vector<std::unique_ptr<Category>> m_categories;
    std::vector<std::unique_ptr<UnitGroup>> m_groups;
    mutable std::shared_ptr<CatalogueTextIndex> m_textIndex;
    mutable std::shared_ptr<UnitTextIndex> m_unitTextIndex;
    // The first category and group of each id.
    QHash<QString, Category *> m_categoriesById;
    QHash<QString, UnitGroup *> m_groupsById;
};

} // namespace quorvix

Q_DECLARE_METATYPE(const quorvix::Category *)
Q_DECLARE_METATYPE(const quorvix::Unit *)
Q_DECLARE_METATYPE(const quorvix::UnitGroup *)
