// The unit catalogue: categories, groups and units with names in several
// languages, read from XML unit definition files and resolved to a factor
// and an offset against each category's base unit.
//
// The engine depends on QtCore only. It is used from one thread.
#pragma once

#include "EngineError.h"
#include "NumberText.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class TUnit;
class TUnitClass;
class TUnitClasses;
class TUnitGroup;

// The catalogue's language code for names and abbreviations ("en" until the
// application sets it from its language table).
extern QString CurrentLanguage;

// One language-tagged text. Lang is empty for a language-neutral text.
struct TLangName
{
    QString Lang;
    QString Text;
};

// One bit per character (modulo 64): an abbreviation whose mask has a bit
// that the text's mask lacks cannot occur in the text.
quint64 CharacterMask(QStringView text);

// Ordered list of language-tagged texts; the first entry of a language counts.
class TLangNames
{
public:
    // Raised by every AddText, so that caches of texts know when to rebuild.
    static quint64 Generation;

    int count() const { return int(FItems.size()); }
    const TLangName &GetItem(int index) const { return FItems.at(index); }
    // Text of the first entry whose Lang equals lang exactly, else empty.
    QString FindText(const QString &lang) const;
    // The text to show: neutral entry, else CurrentLanguage, else "en".
    QString GetText() const;
    // Appends an entry; an empty text is not added.
    void AddText(const QString &text, const QString &lang);

private:
    QVector<TLangName> FItems;
};

// Groups of units. The catalogue's list owns its groups; a unit's list only
// refers to them.
using TUnitGroups = QVector<TUnitGroup *>;

class TUnitGroup
{
public:
    TUnitClasses *Owner = nullptr;
    QString Id;
    TLangNames Names;
    QVector<TUnit *> Members; // not owned; a unit joining twice is listed twice

    int count() const { return int(Members.size()); }
    TUnit *GetUnit(int index) const { return Members.at(index); }
    QString GetName() const { return Names.GetText(); }
};

class TUnit
{
public:
    explicit TUnit(TUnitClass *owner) : Owner(owner) {}

    TUnitClass *const Owner;
    QString Id;
    TLangNames Names;
    TLangNames Abbreviations;
    TUnitGroups Groups;
    bool Common = false;
    double Time = 0; // days since 1899-12-30, 0 for none
    long double Factor = 1.0L;
    long double Offset = 0.0L;
    double EffectiveTime = 0;
    QString Definition;
    bool Resolved = false;
    bool Resolving = false;

    QString GetName() const { return Names.GetText(); }
    QString GetAbbreviation() const { return Abbreviations.GetText(); }
    // Name followed by " [abbreviation]", or the bare name without one.
    QString GetDisplayName() const;

    // Works out Factor, Offset, EffectiveTime and Resolved from Definition.
    void Resolve();
    // Resolve on demand; raise "Recursive definition" while resolving.
    long double GetFactor();
    long double GetOffset();
    double GetEffectiveTime();

    // Tries every abbreviation against a running best match (positions are
    // 1-based; a search starts with bestPos 1000 and bestLen 0). The in-out
    // arguments change only when one of this unit's abbreviations wins.
    // The lower-case form of text is passed in so that a scan lowers it once.
    void MatchInText(const QString &text, const QString &lowerText, TUnit *&bestUnit, int &bestPos,
                     int &bestLen, QString &before, QString &after);
};

class TUnitClass
{
public:
    explicit TUnitClass(TUnitClasses *owner) : Owner(owner) {}

    TUnitClasses *const Owner;
    QString Id;
    TLangNames Names;
    QString Definition;
    TUnit *BaseUnit = nullptr;

    int count() const { return int(FUnits.size()); }
    TUnit *GetUnit(int index) const { return FUnits.at(index).get(); }
    TUnit *AddUnit(const QString &id);
    TUnit *FindUnit(const QString &id) const;
    TUnit *FindUnitByName(const QString &name) const;
    QString GetName() const { return Names.GetText(); }

    struct TextMatch
    {
        TUnit *Unit = nullptr;
        QString Before;
        QString After;
        int Pos = 1000; // 1-based start of the abbreviation
        int Len = 0;
    };
    // Best abbreviation match among the category's resolved units.
    TextMatch FindUnitInText(const QString &text) const;

    // Marks every unit unresolved, then resolves them in list order,
    // dropping the error of any unit that fails.
    void ResolveAll();

    // Every abbreviation of the category's units in match order (units in
    // list order, each unit's abbreviations in order), lower-cased once.
    // Rebuilt whenever a text was added anywhere or the category grew.
    struct AbbreviationEntry
    {
        quint64 CharMask; // CharacterMask(Lower): a quick test for absence
        QString Lower;
        QString Text;
        TUnit *Unit;
    };
    const std::vector<AbbreviationEntry> &Abbreviations() const;

private:
    std::vector<std::unique_ptr<TUnit>> FUnits;
    mutable std::vector<AbbreviationEntry> FAbbreviations;
    mutable quint64 FAbbreviationsGeneration = ~quint64(0);
};

class TUnitClasses
{
public:
    TUnitClasses() = default;
    TUnitClasses(const TUnitClasses &) = delete;
    TUnitClasses &operator=(const TUnitClasses &) = delete;

    int count() const { return int(FClasses.size()); }
    TUnitClass *GetUnitClass(int index) const { return FClasses.at(index).get(); }
    int GroupCount() const { return int(FGroups.size()); }
    TUnitGroup *GetGroup(int index) const { return FGroups.at(index).get(); }
    TUnitClass *FindUnitClass(const QString &id) const;
    TUnitGroup *FindGroup(const QString &id) const;
    int UnitCount() const;

    TUnitClass *AddUnitClass(const QString &id);
    TUnitGroup *AddGroup(const QString &id);

    // Reading merges into what is there; a missing or unreadable file is
    // passed over. Malformed XML is read as far as it goes.
    void LoadFromFile(const QString &fileName);
    void LoadFromData(const QByteArray &document);
    void LoadFromStream(QIODevice &stream);
    // Writes the catalogue; a failed save leaves an existing file whole and
    // raises "Cannot create file <name>".
    void SaveToFile(const QString &fileName) const;
    void SaveToStream(QIODevice &stream) const;
    QByteArray SaveToData() const;

private:
    std::vector<std::unique_ptr<TUnitClass>> FClasses;
    std::vector<std::unique_ptr<TUnitGroup>> FGroups;
};

// A conversion between a unit and its category's base unit.
long double ToBase(TUnit *unit, long double value);
long double FromBase(TUnit *unit, long double baseValue);

// Lower case for matching abbreviations: each code point is mapped to one,
// so positions in the result are positions in the text.
QString LowerForMatching(const QString &text);

// The smaller of two dates where 0 means none.
double MinNonZero(double a, double b);

// Reads a quantity text against the category of defaultUnit. Returns the
// value in base units; unit is set to the unit the first part named, or
// stays defaultUnit. With no default unit the bare number is returned.
long double ParseQuantity(const TUnitClasses *catalogue, const QString &text, TUnit *&unit);

// Base-unit value of one number part (with its optional fraction) in unit,
// or the bare number when unit is null. A zero denominator raises; any
// error inside the unit conversion gives NaN.
long double ParseNumber(const QString &text, TUnit *unit);

// The text of a base value expressed in unit (or the bare value without
// one), in the general format with 15 significant digits.
QString UnitValueToText(TUnit *unit, long double value);

// Writes an 8-bit line followed by CR LF.
void WriteLine(QIODevice &stream, const QByteArray &line);

// Units of every category whose abbreviation matches the text best (first
// position, then longest abbreviation); empty when none matches.
QVector<TUnit *> FindUnitsInAllClasses(const TUnitClasses &catalogue, const QString &text);
