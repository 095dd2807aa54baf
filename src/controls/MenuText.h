// Names from the catalogue (units, categories, groups) as menus and lists
// show them. A name may hold any character: a bidirectional control such as
// U+202E RIGHT-TO-LEFT OVERRIDE would turn around whatever follows it on
// the line, and a line or paragraph separator (U+2028, U+2029) would split
// the item. So a name that holds right-to-left text or a directional
// control is shown in a directional isolate of its own (U+2068 FIRST
// STRONG ISOLATE ... U+2069 POP DIRECTIONAL ISOLATE), which keeps its
// direction from leaking and still lets a Hebrew or Arabic name read right
// to left; a name of left-to-right and neutral characters has no direction
// to leak and shows as it is. Every character that breaks or divides a
// line shows as a blank.
#pragma once

#include <QString>

namespace quorvix {

class Unit;

// A name as menu text.
QString menuText(const QString &name);

// A unit's display name ("name [abbreviation]") as menu text, the name and
// the abbreviation each isolated. With a range, only the characters first
// to end - 1 of the display name show (end -1: to its end), as cut and
// trimmed by the caller.
QString unitMenuText(const Unit &unit, qsizetype first = 0, qsizetype end = -1);

} // namespace quorvix
