// Cutting a typed quantity into its parts: numbers, unit texts and the
// words that join them (not part of the engine's interface).
#pragma once

#include "engine/NumberFormat.h"

#include <QString>

#include <vector>

namespace quorvix {

class UnitTextIndex;

namespace QuantityText {

// One part of a quantity as it stands in the text.
struct Part
{
    int sign = 1;
    bool hasNumber = false;
    long double whole = 0;
    bool hasFraction = false;
    long double numerator = 0;
    long double denominator = 1;
    qsizetype unitStart = -1; // none when negative
    qsizetype unitLength = 0;

    bool hasUnit() const { return unitStart >= 0; }
};

// What the cut found: the parts of a reading of the whole text, or where
// the text stopped being readable.
struct Cut
{
    bool whole = false;
    std::vector<Part> parts;
    qsizetype stuckAt = 0;    // the furthest place no reading got past
    bool tooLarge = false;    // a number beyond extended precision
};

Cut cutQuantity(const QString &text, const NumberFormat &format, const UnitTextIndex &index);

// A blank between parts: space, tab and the no-break spaces.
bool isBlank(QChar c);
// A letter or a combining mark: what a unit text may not border on.
bool isWordCharacter(QChar c);

} // namespace QuantityText

} // namespace quorvix
