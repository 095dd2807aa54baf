/*
 * Converts a quantity text into a target that is a unit expression. The target is read first, and
 * its dimension picks the categories that the quantity's unit text is read in. The quantity is
 * then brought to a coherent value, either through its category's dimension factor or through the
 * expression reading. If the dimensions differ, both sides pass through inCycles and are compared
 * again. The result is the ratio of the two coherent factors, with a point as decimal mark, or an
 * exit code with a message.
 */
#include "cli/ExpressionTarget.h"

#include "engine/Catalogue.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/QuantityReader.h"
#include "engine/UnitExpression.h"

namespace quorvix {

namespace {

// The quantity in coherent SI units of its dimension.
struct CoherentQuantity
{
    long double value = 0.0L;
    Dimension dimension;
    QString unitText;
};

ExpressionConversion failure(int code, const QString &message)
{
    return {code, message};
}

// Reads the quantity; a failure is returned as the conversion's result.
std::optional<ExpressionConversion> readCoherent(const Catalogue &catalogue, const QString &text,
                                                 const ReadContext &context,
                                                 CoherentQuantity &quantity)
{
    using Status = QuantityReading::Status;
    const QuantityReading reading = readQuantity(catalogue, text, context);
    if (reading.status == Status::Value && reading.unit) {
        const Category *category = reading.unit->category();
        if (!category->dimension())
            return failure(2, QStringLiteral("%1 (%2) has no dimension")
                                  .arg(reading.unit->abbreviation(), category->name()));
        // The coherent value is the read value times the category's factor. For example, 3 read in
        // a category whose factor is 1000 gives 3000.
        quantity.value = checkedMul(reading.value, category->dimensionFactor());
        quantity.dimension = *category->dimension();
        // The text the user typed is kept for the cannot-convert message when the reading named
        // the unit; otherwise the unit's abbreviation stands for it.
        quantity.unitText = reading.namesUnit ? reading.unitText : reading.unit->abbreviation();
        return std::nullopt;
    }
    if (reading.status == Status::Value)
        return failure(2, QStringLiteral("no unit recognised in \"%1\" (use --from)").arg(text));
    // Only a unit text that names something yet matched no listed unit is tried as an expression.
    // Any other failure is reported from the quantity reading.
    if (reading.status == Status::Error && !reading.unit && reading.namesUnit) {
        // An expression that no category measures converts all the same.
        const ExpressionReading expression = readExpressionQuantity(catalogue, text, context);
        if (expression.status == ExpressionReading::Status::Value) {
            quantity.value = expression.coherentValue();
            quantity.dimension = expression.expression.dimension;
            quantity.unitText = expression.text;
            return std::nullopt;
        }
    }
    // An arithmetic error or a unit without a value gives exit code 1. An unknown or ambiguous
    // unit gives 2.
    const bool arithmetic = reading.status == Status::Error || reading.status == Status::NoValue;
    return failure(arithmetic ? 1 : 2, readingProblemText(reading, text));
}

} // namespace

ExpressionConversion convertIntoExpression(const Catalogue &catalogue, const QString &text,
                                           const QString &targetText, ReadContext context)
{
    const ExpressionReading target = readUnitExpression(catalogue, targetText, context);
    switch (target.status) {
    case ExpressionReading::Status::None:
        return failure(2, QStringLiteral("unknown unit %1").arg(targetText));
    case ExpressionReading::Status::Problem:
        return failure(2, target.problem);
    // The candidates are wrapped in a quantity reading, so that an ambiguous target is worded like
    // an ambiguous quantity.
    case ExpressionReading::Status::Choice: {
        QuantityReading choice;
        choice.status = QuantityReading::Status::Choice;
        choice.unitText = target.unitText;
        choice.candidates = target.candidates;
        return failure(2, readingProblemText(choice, targetText));
    }
    case ExpressionReading::Status::Value:
        break;
    }
    // A unit text that several categories share is read in one that
    // measures the target's dimension.
    for (int c = 0; c < catalogue.count(); ++c) {
        // context is this call's own copy, so the categories added here steer only this
        // conversion's reading.
        if (catalogue.category(c)->dimension() == target.expression.dimension)
            context.targets.append(catalogue.category(c));
    }
    CoherentQuantity quantity;
    if (const auto failed = readCoherent(catalogue, text, context, quantity))
        return *failed;
    // An angular velocity meets a rotational speed or a frequency in cycles.
    UnitExpression from{quantity.value, quantity.dimension};
    UnitExpression into = target.expression;
    if (from.dimension != into.dimension) {
        from = inCycles(from);
        into = inCycles(into);
    }
    if (from.dimension != into.dimension)
        return failure(2, cannotConvertText(quantity.unitText, quantity.dimension, target.text,
                                            target.expression.dimension));
    // If the quantity's coherent value is 0.004 and the target's factor is 1, the text is 0.004.
    return {0, floatToText(checkedDiv(from.factor, into.factor), QLatin1Char('.'))};
}

} // namespace quorvix
