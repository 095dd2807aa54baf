#include "app/ConversionState.h"

#include "catalogue/Catalogue.h"

#include <algorithm>
#include <utility>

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

long double ConversionState::readField(const QString &text, const Unit *&own, const Unit *&other,
                                       const QString &inputText, FieldTexts &texts)
{
    const Quantity quantity = parseQuantity(text, own);
    // Typing the other field's unit would convert a unit into itself: the
    // two units trade places instead ("5 ft" while converting metres into
    // feet converts feet into metres).
    if (quantity.unit && quantity.unit != own && quantity.unit == other &&
        sameCategory(own, quantity.unit))
        other = own;
    own = quantity.unit;
    if (own && !sameCategory(other, own)) {
        other = otherUnitOf(own);
        texts.mergeLater(applyCategory(own->category(), inputText, Rewrite::Converts));
    }
    return quantity.value;
}

FieldTexts ConversionState::inputEdited(const QString &inputText)
{
    FieldTexts texts;
    const long double value = readField(inputText, m_input, m_output, inputText, texts);
    texts.output = unitValueToText(m_output, value);
    return texts;
}

FieldTexts ConversionState::outputEdited(const QString &outputText, const QString &inputText)
{
    FieldTexts texts;
    const long double value = readField(outputText, m_output, m_input, inputText, texts);
    // Emptying the output field leaves the input as it is; any number,
    // zero included, converts.
    if (containsAsciiDigit(outputText))
        texts.input = unitValueToText(m_input, value);
    return texts;
}

FieldTexts ConversionState::chooseInputUnit(const Unit *unit, const QString &inputText)
{
    if (!unit)
        return {};
    const Quantity quantity = parseQuantity(inputText, unit);
    m_input = unit;
    // A unit named in the text goes: its number now reads in the chosen
    // unit.
    const bool rewritten = quantity.unit != unit;
    const QString text = rewritten ? unitValueToText(quantity.unit, quantity.value) : inputText;
    if (!sameCategory(m_output, m_input))
        m_output = otherUnitOf(m_input);
    FieldTexts texts = inputEdited(text);
    if (rewritten && !texts.input)
        texts.input = text;
    return texts;
}

FieldTexts ConversionState::chooseOutputUnit(const Unit *unit, const QString &inputText)
{
    if (!unit)
        return {};
    m_output = unit;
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
    const Quantity quantity = parseQuantity(inputText, m_input);
    if (quantity.unit != m_input) {
        texts.input = unitValueToText(quantity.unit, quantity.value);
        if (rewrite == Rewrite::Converts)
            texts.mergeLater(inputEdited(*texts.input));
    }
    if (!m_output || m_output->category() != category)
        m_output = secondUnitOf(category);
    return texts;
}

FieldTexts ConversionState::chooseFavourite(const Unit *fromUnit, const Unit *toUnit,
                                            const QString &inputText)
{
    if (!fromUnit || !toUnit)
        return {};
    const Category *before = category();
    const Unit *const input = std::exchange(m_input, fromUnit);
    const Unit *const output = std::exchange(m_output, toUnit);
    FieldTexts texts;
    try {
        texts = inputEdited(inputText);
    } catch (...) {
        // A text that cannot be read leaves the units as they were.
        m_input = input;
        m_output = output;
        throw;
    }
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
    QString text = inputText;
    if (m_input && m_input->category()->findUnitInText(inputText).unit) {
        const Quantity named = parseQuantity(inputText, m_input);
        text = unitValueToText(named.unit, named.value);
        texts.input = text;
    }
    const Quantity quantity = parseQuantity(text, m_output);
    std::swap(m_input, m_output);
    m_input = quantity.unit;
    if (m_output)
        texts.output = unitValueToText(m_output, quantity.value);
    return texts;
}

QVector<const Unit *> ConversionState::candidatesOnLeavingInput(const QString &inputText) const
{
    // The category in view wins a tie between categories ("12 t" in the
    // mass category stays in tonnes; elsewhere it asks).
    return findUnitsInAllCategories(m_catalogue, inputText, category());
}

FieldTexts ConversionState::inputLeft(const Unit *chosen, const QString &inputText)
{
    if (!chosen)
        return {};
    const Quantity quantity = parseQuantity(inputText, chosen);
    m_input = quantity.unit;
    if (!sameCategory(m_output, m_input))
        m_output = otherUnitOf(m_input);
    // The field keeps only the number, read in the unit it named.
    FieldTexts texts;
    texts.input = unitValueToText(m_input, quantity.value);
    texts.output = unitValueToText(m_output, quantity.value);
    texts.mergeLater(applyCategory(m_input->category(), *texts.input, Rewrite::Quiet));
    return texts;
}

QString ConversionState::categoryCaption() const
{
    return m_input ? m_input->category()->name() : QStringLiteral("<no units>");
}

UnitCaption ConversionState::inputCaption() const
{
    return captionOf(m_input);
}

UnitCaption ConversionState::outputCaption() const
{
    return m_input ? captionOf(m_output) : UnitCaption();
}

double ConversionState::dataTime() const
{
    if (!m_input)
        return 0;
    return minNonZero(m_input->effectiveTime(), m_output ? m_output->effectiveTime() : 0);
}
