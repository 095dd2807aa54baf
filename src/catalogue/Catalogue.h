// The unit catalogue: categories, groups and units with names in several
// languages, read from XML unit definition files and resolved to a factor
// and an offset against each category's base unit.
//
// The engine depends on QtCore only. It is used from one thread. Lookups
// are const and hand out const units; only reading a unit file changes the
// catalogue.
#pragma once

#include "catalogue/Dimension.h"
#include "catalogue/EngineError.h"
#include "catalogue/NumberText.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QMetaType>
#include <QString>
#include <QVector>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Catalogue;
class Category;
struct CatalogueTextIndex;
class Unit;
class UnitTextIndex;
class UnitFileReader;

// Limits on the texts the parser works with: the rest after a unit (1000),
// the rest after a number without one (500) and a number's parts (255).
namespace TextLimit {
constexpr qsizetype AfterUnit = 1000;
constexpr qsizetype AfterNumber = 500;
constexpr qsizetype NumberPart = 255;
} // namespace TextLimit

// One language-tagged text. lang is empty for a language-neutral text.
struct LocalizedText
{
    QString lang;
    QString text;
};

// How one name or abbreviation of a unit matches a quantity text. A match
// always begins a word: the character before it is not a letter (nor a
// combining mark); digits, blanks and punctuation such as "/" or "°" are
// no part of a word.
struct TextMatchRank
{
    int pos = 0; // 1-based start in the text; 0 for no match
    int len = 0;
    bool endsWord = false;  // the character after it is no part of a word
    bool exactCase = false; // the text holds it in its own letter case
};

// True when match a beats match b: a match beats none; then the earlier
// start wins, then a match that ends a word, then the longer one, then the
// one in the text's exact letter case.
bool betterMatch(const TextMatchRank &a, const TextMatchRank &b);

// Ordered list of language-tagged texts; the first entry of a language counts.
class LocalizedTexts
{
public:
    // Raised by every addText, so that caches of texts know when to rebuild.
    // Texts are only ever appended, so a cache whose texts still count the
    // same is still whole.
    static quint64 generation();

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

    // Every abbreviation and name of the category's units in match order
    // (units in list order; each unit's abbreviations, then its names),
    // lower-cased once, and grouped by their first character. Rebuilt
    // when a text was added to one of its units.
    struct IndexedText
    {
        quint64 charMask; // one bit per character (modulo 64) of lower
        QString lower;
        QString text;
        const Unit *unit;
    };
    struct TextIndex
    {
        std::vector<IndexedText> texts;
        // Positions in texts, in match order, by the first character of
        // lower: an ASCII character by its code, any other as 127.
        std::array<std::vector<int>, 128> byFirstCharacter;
        // The first position of each lowered text, the next position with
        // the same text after each one (-1 after the last), and the lengths
        // the texts of each first character have, ascending: in a large
        // category the texts that match at one place are looked up.
        QHash<QStringView, int> firstByLower;
        std::vector<int> nextSameLower;
        std::array<std::vector<int>, 128> lengthsByFirstCharacter;
    };
    const TextIndex &textIndex() const;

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
    mutable TextIndex m_textIndex;
    mutable quint64 m_textIndexGeneration = ~quint64(0);
    mutable qsizetype m_textIndexTextCount = -1; // texts of all units when built
};

// What kept a unit file from reading cleanly: the file (empty for a
// document given in memory), the 1-based line (0 when the problem is the
// file as a whole: missing, unreadable or empty) and the reader's message.
// A null problem means the document read cleanly.
struct LoadProblem
{
    QString fileName;
    int line = 0;
    QString message;

    bool isNull() const { return message.isEmpty(); }
    // "units.xml line 12: unexpected end of file", "units.xml: file not found".
    QString text() const;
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

private:
    friend class UnitFileReader;
    Category *addCategory(const QString &id);
    UnitGroup *addGroup(const QString &id);

    QString m_language = QStringLiteral("en");
    std::vector<std::unique_ptr<Category>> m_categories;
    std::vector<std::unique_ptr<UnitGroup>> m_groups;
    mutable std::shared_ptr<CatalogueTextIndex> m_textIndex;
    mutable std::shared_ptr<UnitTextIndex> m_unitTextIndex;
    // The first category and group of each id.
    QHash<QString, Category *> m_categoriesById;
    QHash<QString, UnitGroup *> m_groupsById;
};

Q_DECLARE_METATYPE(const Category *)
Q_DECLARE_METATYPE(const Unit *)
Q_DECLARE_METATYPE(const UnitGroup *)

// A conversion between a unit and its category's base unit: factor ×
// (value + offset) base units, and back. For a reciprocal unit factor /
// (value + offset); there a zero converts to infinity and infinity to zero,
// so that an empty or zero field shows INF rather than an error. Other
// floating-point errors raise.
long double toBase(const Unit *unit, long double value);
long double fromBase(const Unit *unit, long double baseValue);

// a + b, checked as checkedAdd, where a sum within a few units in the last
// place of its larger operand is 0: such a sum of nearly opposite values is
// rounding error, not a value (32 °F in °C, 1 m -100 cm). Every sum of the
// conversions and of the quantity parser is formed so.
long double cancellingAdd(long double a, long double b);

// True when a base value of `from` converts into `to`: the same category,
// or two categories of one stated dimension.
bool convertsInto(const Category *from, const Category *to);
// A base value of `from` as a base value of `to` (convertsInto holds).
long double baseValueInto(long double baseValue, const Category *from, const Category *to);

// The smaller of two dates where 0 means none.
double minNonZero(double a, double b);

// A quantity read from text: its value in base units and the unit the text
// named (or the default unit it was read against).
struct Quantity
{
    long double value = 0.0L;
    const Unit *unit = nullptr;
};

// Reads a quantity text against the category of defaultUnit. The unit is
// the one the first part named, else defaultUnit. With no default unit the
// bare number is returned.
Quantity parseQuantity(const QString &text, const Unit *defaultUnit);

// Base-unit value of one number part (with its optional fraction) in unit,
// or the bare number when unit is null. A zero denominator raises; any
// error inside the unit conversion gives NaN.
long double parseNumber(const QString &text, const Unit *unit);

// The text of a base value expressed in unit (or the bare value without
// one), in the general format with 15 significant digits.
QString unitValueToText(const Unit *unit, long double value);

// Writes an 8-bit line followed by CR LF; raises "Cannot write: <reason>"
// when the stream takes less than all of it.
void writeLine(QIODevice &stream, const QByteArray &line);

// The units whose name or abbreviation matches the text best across all
// categories (one per category, as findUnitInText chooses it); when several
// categories tie, the unit of the preferred category alone. Empty when
// nothing matches. Looks the text's words up in the catalogue's index, so
// its cost does not grow with the catalogue.
QVector<const Unit *> findUnitsInAllCategories(const Catalogue &catalogue, const QString &text,
                                               const Category *preferred = nullptr);
// The same search over the given categories only, category by category.
QVector<const Unit *> findUnitsInCategories(const QVector<const Category *> &categories,
                                            const QString &text,
                                            const Category *preferred = nullptr);
