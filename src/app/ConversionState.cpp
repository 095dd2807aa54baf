#include "app/ConversionState.h"

#include "engine/Catalogue.h"
#include "engine/Conversion.h"
#include "engine/NumberText.h"
#include "engine/QuantityReader.h"

#include <algorithm>
#include <utility>

namespace quorvix {

namespace {

bool sameCategory(const Unit *a, const Unit *b)
{
    return a && b && a->category() == b->category();
}

// Index of the first resolved unit of a category after index `after`, or
// -1. Units that do not resolve have no factor and cannot convert.
int nextResolvedIndex(const Category *category, int after)
{
    for (int i = after + 1; i < category->count(); ++i) {
        if (category->unit(i)->isResolved())
            return i;
    }
    return -1;
}

const Unit *nextResolvedUnit(const Category *category, int after)
{
    const int index = nextResolvedIndex(category, after);
    return index >= 0 ? category->unit(index) : nullptr;
}

// A text with no value at all: units changed under it would read it in
// none either. A unit of another category, or a choice, is no such text.
bool blocksUnitChange(const std::optional<FieldNotice> &notice)
{
    return notice && notice->kind != FieldNotice::Kind::OtherCategory &&
           notice->kind != FieldNotice::Kind::Choice;
}

UnitCaption captionOf(const Unit *unit)
{
    if (!unit)
        return {};
    const QString abbreviation = unit->abbreviation();
    const QString name = unit->name();
    return {abbreviation, name != abbreviation ? name : QString()};
}

} // namespace

void FieldTexts::mergeLater(const FieldTexts &later)
{
    if (later.input)
        input = later.input;
    if (later.output)
        output = later.output;
    if (later.notice)
        notice = later.notice;
    categoryApplied = categoryApplied || later.categoryApplied;
}

ConversionState::ConversionState(const Catalogue &catalogue) : m_catalogue(catalogue)
{
    if (catalogue.count() == 0)
        return;
    const Category *first = catalogue.category(0);
    const int index = nextResolvedIndex(first, -1);
    if (index < 0)
        return;
    m_input = first->unit(index);
    m_output = nextResolvedUnit(first, index);
    anchor();
}

const Category *ConversionState::category() const
{
    return m_input ? m_input->category() : nullptr;
}

const Unit *ConversionState::firstUnitOf(const Category *category)
{
    if (!category || category->count() == 0)
        return nullptr;
    const Unit *unit = nextResolvedUnit(category, -1);
    return unit ? unit : category->unit(0);
}

const Unit *ConversionState::otherUnitOf(const Unit *unit)
{
    const Category *category = unit->category();
    for (int i = nextResolvedIndex(category, -1); i >= 0; i = nextResolvedIndex(category, i)) {
        if (category->unit(i) != unit)
            return category->unit(i);
    }
    return firstUnitOf(category);
}

const Unit *ConversionState::secondUnitOf(const Category *category)
{
    if (!category || category->count() == 0)
        return nullptr;
    const int first = nextResolvedIndex(category, -1);
    if (first < 0)
        return category->unit(category->count() > 1 ? 1 : 0);
    const int second = nextResolvedIndex(category, first);
    return category->unit(second >= 0 ? second : first);
}

// A field's text read against a unit, with the notice it gives when it
// has no value.
struct ConversionState::Read
{
    QuantityReading reading;
    std::optional<FieldNotice> notice;
};

ConversionState::Read ConversionState::read(const QString &text, const Unit *defaultUnit,
                                            const Unit *chosen) const
{
    ReadContext context;
    context.numbers = m_numbers;
    context.language = m_catalogue.language();
    context.defaultUnit = defaultUnit;
    context.preferred = chosen        ? chosen->category()
                        : defaultUnit ? defaultUnit->category()
                                      : nullptr;
    context.chosen = chosen;
    Read result{readQuantity(m_catalogue, text, context), std::nullopt};
    const QuantityReading &reading = result.reading;
    using Status = QuantityReading::Status;
    using Kind = FieldNotice::Kind;
    const auto notice = [&](Kind kind, const QString &subject, QStringList names = {}) {
        result.notice = FieldNotice{kind, subject, text, std::move(names)};
    };
    switch (reading.status) {
    case Status::Value:
        if (reading.unit && defaultUnit && reading.unit->category() != defaultUnit->category())
            notice(Kind::OtherCategory, reading.unitText, {reading.unit->category()->name()});
        break;
    case Status::Empty:
        break;
    case Status::Choice: {
        QStringList names;
        for (const Unit *unit : reading.candidates)
            names.append(unit->category() == context.preferred ? unit->displayName()
                                                               : unit->category()->name());
        notice(Kind::Choice, reading.unitText, names);
        break;
    }
    case Status::Unreadable:
        notice(Kind::Unreadable, reading.unreadable);
        break;
    case Status::Mixed:
        notice(Kind::Mixed, text);
        break;
    case Status::NoValue:
        notice(reading.unit->definition().isEmpty() ? Kind::NoRate : Kind::NoValue,
               reading.unit->abbreviation());
        break;
    case Status::Error:
        notice(Kind::Error, reading.message);
        break;
    }
    return result;
}

void ConversionState::anchor()
{
    m_anchorInput = m_input;
    m_anchorOutput = m_output;
}

void ConversionState::fieldFocused(bool inputField)
{
    anchor();
    m_anchoredForInput = inputField;
}

FieldTexts ConversionState::fieldEdited(const QString &text, bool input)
{
    // A field written while the other one was being typed into starts
    // from the units as they are.
    if (input != m_anchoredForInput)
        fieldFocused(input);
    m_input = m_anchorInput;
    m_output = m_anchorOutput;
    const Unit *&own = input ? m_input : m_output;
    const Unit *&other = input ? m_output : m_input;
    const Read result = read(text, own);
    FieldTexts texts;
    std::optional<QString> &resultField = input ? texts.output : texts.input;
    if (result.notice) {
        // The output shows nothing for an input it cannot read; the input
        // stays as it is for an output it cannot read.
        texts.notice = result.notice;
        if (input)
            resultField = QString();
        return texts;
    }
    const QuantityReading &reading = result.reading;
    // Typing the other field's unit would convert a unit into itself: the
    // two units trade places instead ("5 ft" while converting metres into
    // feet converts feet into metres).
    if (reading.unit && reading.unit != own && reading.unit == other)
        other = own;
    own = reading.unit;
    (input ? m_inputExpression : m_outputExpression) = reading.expression;
    // Emptying the output field leaves the input as it is; any number,
    // zero included, converts.
    if (input || containsAsciiDigit(text)) {
        resultField = unitValueToText(other, reading.value, m_numbers.decimal);
        (input ? m_outputExpression : m_inputExpression).clear();
    }
    return texts;
}

FieldTexts ConversionState::inputEdited(const QString &inputText)
{
    return fieldEdited(inputText, true);
}

FieldTexts ConversionState::outputEdited(const QString &outputText, const QString &)
{
    return fieldEdited(outputText, false);
}

QString ConversionState::numberOnly(const QString &text, const Unit *defaultUnit,
                                    bool evenDefaultUnit) const
{
    const Read result = read(text, defaultUnit);
    const QuantityReading &reading = result.reading;
    if (result.notice || !reading.namesUnit || (reading.unit == defaultUnit && !evenDefaultUnit))
        return text;
    // An expression's number is the text before it ("1" for none).
    if (!reading.expression.isEmpty()) {
        const QString number = text.left(text.lastIndexOf(reading.expression)).trimmed();
        return number.isEmpty() ? QStringLiteral("1") : number;
    }
    return unitValueToText(reading.unit, reading.value, m_numbers.decimal);
}

FieldTexts ConversionState::chooseInputUnit(const Unit *unit, const QString &inputText)
{
    if (!unit)
        return {};
    // A unit named in the text goes: its number now reads in the chosen
    // unit. A text that cannot be read keeps the units as they are.
    if (const Read result = read(inputText, unit); blocksUnitChange(result.notice)) {
        FieldTexts texts;
        texts.notice = result.notice;
        return texts;
    }
    const QString text = numberOnly(inputText, unit);
    m_input = unit;
    if (!sameCategory(m_output, m_input))
        m_output = otherUnitOf(m_input);
    anchor();
    FieldTexts texts = inputEdited(text);
    if (text != inputText)
        texts.input = text;
    return texts;
}

FieldTexts ConversionState::chooseOutputUnit(const Unit *unit, const QString &inputText)
{
    if (!unit)
        return {};
    m_output = unit;
    anchor();
    return inputEdited(inputText);
}

FieldTexts ConversionState::chooseCategory(const Category *category, const QString &inputText)
{
    if (!category)
        return {};
    FieldTexts texts = applyCategory(category, inputText, Rewrite::Converts);
    texts.mergeLater(inputEdited(texts.input.value_or(inputText)));
    return texts;
}

FieldTexts ConversionState::applyCategory(const Category *category, const QString &inputText,
                                          Rewrite rewrite)
{
    FieldTexts texts;
    texts.categoryApplied = true;
    if (!m_input || m_input->category() != category)
        m_input = firstUnitOf(category);
    if (!m_output || m_output->category() != category)
        m_output = secondUnitOf(category);
    anchor();
    const QString text = numberOnly(inputText, m_input);
    if (text != inputText) {
        texts.input = text;
        if (rewrite == Rewrite::Converts)
            texts.mergeLater(inputEdited(text));
    }
    return texts;
}

FieldTexts ConversionState::chooseFavourite(const Unit *fromUnit, const Unit *toUnit,
                                            const QString &inputText)
{
    if (!fromUnit || !toUnit)
        return {};
    const Category *before = category();
    m_input = fromUnit;
    m_output = toUnit;
    anchor();
    FieldTexts texts = inputEdited(inputText);
    if (category() != before)
        texts.categoryApplied = true;
    return texts;
}

FieldTexts ConversionState::swapUnits(const QString &inputText)
{
    // A unit named in the text would stay the input unit and end up on both
    // sides: the text first becomes its number in the input unit, as when
    // the input unit is chosen.
    FieldTexts texts;
    // Units exchanged under a text that cannot be read would read it in
    // neither: the units stay and the notice says why.
    if (const Read result = read(inputText, m_input); blocksUnitChange(result.notice)) {
        texts.notice = result.notice;
        return texts;
    }
    const QString text = numberOnly(inputText, m_input, true);
    if (text != inputText)
        texts.input = text;
    std::swap(m_input, m_output);
    anchor();
    texts.mergeLater(inputEdited(text));
    return texts;
}

QVector<const Unit *> ConversionState::candidatesOnLeavingInput(const QString &inputText) const
{
    // The category in view wins a tie between categories ("12 t" in the
    // mass category stays in tonnes; elsewhere it asks).
    const Read result = read(inputText, m_anchorInput);
    const QuantityReading &reading = result.reading;
    if (reading.status == QuantityReading::Status::Choice)
        return reading.candidates;
    if (reading.hasValue() && reading.namesUnit)
        return {reading.unit};
    return {};
}

FieldTexts ConversionState::inputLeft(const Unit *chosen, const QString &inputText)
{
    if (!chosen)
        return {};
    const Read result = read(inputText, chosen, chosen);
    if (!result.reading.hasValue()) {
        FieldTexts texts;
        texts.notice = result.notice;
        return texts;
    }
    m_input = result.reading.unit;
    if (!sameCategory(m_output, m_input))
        m_output = otherUnitOf(m_input);
    // The field keeps only the number, read in the unit it named; an
    // expression that no listed unit equals stays in the text.
    FieldTexts texts;
    m_inputExpression = result.reading.expression;
    texts.input = m_inputExpression.isEmpty()
                      ? unitValueToText(m_input, result.reading.value, m_numbers.decimal)
                      : inputText;
    texts.output = unitValueToText(m_output, result.reading.value, m_numbers.decimal);
    texts.mergeLater(applyCategory(m_input->category(), *texts.input, Rewrite::Quiet));
    return texts;
}

QString ConversionState::categoryCaption() const
{
    return m_input ? m_input->category()->name() : QStringLiteral("<no units>");
}

UnitCaption ConversionState::inputCaption() const
{
    if (!m_inputExpression.isEmpty())
        return {m_inputExpression, QString()};
    return captionOf(m_input);
}

UnitCaption ConversionState::outputCaption() const
{
    if (m_input && !m_outputExpression.isEmpty())
        return {m_outputExpression, QString()};
    return m_input ? captionOf(m_output) : UnitCaption();
}

double ConversionState::dataTime() const
{
    if (!m_input)
        return 0;
    return minNonZero(m_input->effectiveTime(), m_output ? m_output->effectiveTime() : 0);
}

} // namespace quorvix
