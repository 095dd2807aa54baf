// Converting a quantity into a target that is a unit expression rather
// than a listed unit ("'4 mW' 'joule / second'", "'1 ft⁴' 'm^4'").
#pragma once

#include <QString>

namespace quorvix {

class Catalogue;
struct ReadContext;

struct ExpressionConversion
{
    int code = 0; // 0: text is the value; else the exit code and text the message
    QString text;
};

// The quantity (a listed unit's or an expression's) in the target
// expression, when both have one dimension. A target that is no
// expression gives "unknown unit <target>".
ExpressionConversion convertIntoExpression(const Catalogue &catalogue, const QString &text,
                                           const QString &targetText, ReadContext context);

} // namespace quorvix
