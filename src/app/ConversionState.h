// The state behind the main window's two quantity fields: the unit of the
// input field and the unit of the output field, and the rules that tie
// them to the texts of the fields. No widgets: the window hands in the
// texts of its fields and writes back the texts an operation returns.
//
// Operations raise the engine's errors (a fraction with a zero
// denominator, an overflow). The texts are read before any unit changes,
// so a text that cannot be read leaves the units as they were.
#pragma once

#include "engine/NumberFormat.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace quorvix {

class Catalogue;
class Category;
class Unit;

// Why a field's text gives no result: the window says it in its status
// bar, with the other field empty.
struct FieldNotice
{
    enum class Kind
    {
        OtherCategory, // the text names a unit of another category
        Choice,        // the unit text may be units of several categories
        Unreadable,    // a part of the text cannot be read
        Mixed,         // the units of the parts do not add up
        NoRate,        // the unit was never given its value (a rate)
        NoValue,       // the unit's definition does not resolve
        Error,         // an arithmetic error
    };
    Kind kind = Kind::Unreadable;
    QString subject;  // the unit text, the unreadable part, or the message
    QString text;     // the field's whole text
    QStringList names; // the categories (OtherCategory, Choice)
};

// What the fields show after an operation: a new text for a field, or none
// where the field keeps its text.
struct FieldTexts
{
    std::optional<QString> input;
    std::optional<QString> output;
    // Set when a field's text gives no result; the status bar is cleared
    // otherwise.
    std::optional<FieldNotice> notice;
    // A category was made current (again): lists of its units are rebuilt.
    bool categoryApplied = false;

    // Takes over what a later step wrote.
    void mergeLater(const FieldTexts &later);
};

// The caption of a unit button and the name beside it: the abbreviation,
// and the name when it differs from the abbreviation (else empty).
struct UnitCaption
{
    QString abbreviation;
    QString name;

    bool operator==(const UnitCaption &) const = default;
};

class ConversionState
{
public:
    // Starts with the first resolved unit of the first category as input
    // unit and the next resolved unit after it as output unit (each none
    // where there is no such unit).
    explicit ConversionState(const Catalogue &catalogue);

    const Catalogue &catalogue() const { return m_catalogue; }
    const Unit *inputUnit() const { return m_input; }
    const Unit *outputUnit() const { return m_output; }
    // The input unit's category; none without units.
    const Category *category() const;

    // The numbers of the fields: the locale's, set by the window.
    void setNumberFormat(const NumberFormat &format) { m_numbers = format; }

    // A field got the focus: the units as they are now are what the texts
    // typed into it from here on are read against.
    void fieldFocused(bool inputField);

    // The user changed a field's text. The units follow the text alone,
    // from the units the field started with: a unit it names of the
    // category in view becomes the field's unit, and one that is the other
    // field's unit makes the two units trade places. A unit of another
    // category leaves the units and gives a notice; so does text that
    // cannot be read. An output text without digits (emptied) leaves the
    // input text as it is.
    FieldTexts inputEdited(const QString &inputText);
    FieldTexts outputEdited(const QString &outputText, const QString &inputText);

    // A unit chosen from a menu. A unit that the input text names goes:
    // its number stays and now reads in the chosen input unit.
    FieldTexts chooseInputUnit(const Unit *unit, const QString &inputText);
    FieldTexts chooseOutputUnit(const Unit *unit, const QString &inputText);
    // Makes a category current and converts the input text in it.
    FieldTexts chooseCategory(const Category *category, const QString &inputText);
    // A favourite's two units become the input and the output unit, and
    // the input text converts between them as if typed. A change of
    // category counts as the category applied.
    FieldTexts chooseFavourite(const Unit *fromUnit, const Unit *toUnit, const QString &inputText);
    // Exchanges the two units; the input text's number reads in the new
    // input unit. A unit named in the text goes first, as when the input
    // unit is chosen, so that the two units never end up the same.
    FieldTexts swapUnits(const QString &inputText);

    // The units of any category that the input text names when the user
    // leaves the input field; several when the text leaves a choice.
    QVector<const Unit *> candidatesOnLeavingInput(const QString &inputText) const;
    // The user left the input field and the text named `chosen` (one of
    // the candidates): its category becomes current with it as input unit,
    // and the input field keeps only the number (the whole text when it
    // names a unit expression that no listed unit equals).
    FieldTexts inputLeft(const Unit *chosen, const QString &inputText);

    // What the buttons and labels show.
    QString categoryCaption() const; // "<no units>" without units
    UnitCaption inputCaption() const;
    UnitCaption outputCaption() const;
    // The older of the two units' data dates (days since 1899-12-30), 0 for
    // none.
    double dataTime() const;

    // The unit a category starts with: its first resolved unit (the plain
    // first unit when none resolves), none for an empty category.
    static const Unit *firstUnitOf(const Category *category);
    // Its second resolved unit when it has more than one, else its first.
    static const Unit *secondUnitOf(const Category *category);
    // The first resolved unit of the unit's category other than the unit:
    // the other field's unit after a change of category, so that the two
    // differ whenever the category has two units or more.
    static const Unit *otherUnitOf(const Unit *unit);

private:
    // What the rewritten input text of applyCategory does: it converts as
    // if typed, or (while the caller writes the fields itself) nothing.
    enum class Rewrite
    {
        Converts,
        Quiet
    };

    struct Read;
    Read read(const QString &text, const Unit *defaultUnit, const Unit *chosen = nullptr) const;
    FieldTexts fieldEdited(const QString &text, bool input);
    // The text as its number in the unit it names, when it names one.
    // Only a unit other than defaultUnit counts unless evenDefaultUnit.
    QString numberOnly(const QString &text, const Unit *defaultUnit,
                       bool evenDefaultUnit = false) const;
    FieldTexts applyCategory(const Category *category, const QString &inputText, Rewrite rewrite);
    void anchor();

    const Catalogue &m_catalogue;
    NumberFormat m_numbers = NumberFormat::plain();
    const Unit *m_input = nullptr;
    const Unit *m_output = nullptr;
    // The units when a field last got the focus or a unit was chosen, and
    // whether that field is the input field.
    const Unit *m_anchorInput = nullptr;
    const Unit *m_anchorOutput = nullptr;
    bool m_anchoredForInput = true;
    // A unit expression that a field's text names and no listed unit
    // equals: the field's unit is then its category's base unit, and the
    // caption shows the expression.
    QString m_inputExpression;
    QString m_outputExpression;
};

} // namespace quorvix
