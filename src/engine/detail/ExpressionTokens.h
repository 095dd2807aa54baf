// Cutting a unit expression into its tokens: unit texts, numbers, the
// operators and powers (not part of the engine's interface).
#pragma once

#include "engine/NumberFormat.h"

#include <QString>

#include <vector>

namespace quorvix {

class UnitTextIndex;
class Unit;

namespace ExpressionTokens {

struct Token
{
    enum class Kind
    {
        Unit,    // a listed writing, or an SI prefix before an SI unit
        Number,  // a number inside the expression ("100" of "kWh/100 km")
        Times,   // "*": one level with "/"
        Divide,  // "/" or "per"
        Tight,   // "·", "⋅", "×": a product like a blank
        Open,
        Close,
        Power,   // "^2", "**-1", "²", "⁻¹", "3" right after a unit
        Square,  // "square" before a unit
        Cubic,   // "cubic"
        Squared, // "squared" after a unit
        Cubed,   // "cubed"
    };
    Kind kind = Kind::Unit;
    qsizetype start = 0;
    qsizetype length = 0;
    // Unit: the index entries of the writing (exactCase: only those in
    // the typed letter case), or the SI unit with its prefix's factor.
    const std::vector<int> *entries = nullptr;
    bool exactCase = false;
    const Unit *prefixed = nullptr;
    long double scale = 1.0L;
    long double number = 0.0L; // Number
    int power = 0;             // Power
};

struct Tokens
{
    bool whole = false; // every character of the text from start on is in a token
    bool tooLarge = false;
    std::vector<Token> tokens;
};

Tokens tokenize(const UnitTextIndex &index, const QString &text, qsizetype start,
                const NumberFormat &numbers);

} // namespace ExpressionTokens

} // namespace quorvix
