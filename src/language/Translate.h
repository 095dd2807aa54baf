// Translation of windows by tag.
//
// Controls, menus and actions that show a text carry the string ID of that
// text in an integer property "Tag". translateForm walks a window and gives
// each tagged object the text of its ID in the language in force; the hint
// (tool tip) of most kinds comes from the ID plus 1000. The program's own
// controls take their texts through TranslatableControl.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace quorvix {

// Name of the integer property that holds an object's string ID.
inline constexpr char TagProperty[] = "Tag";

// The Tag of an object, 0 when it has none.
int tagOf(const QObject *object);
void setTag(QObject *object, int tag);

// Translates root and, depth first, every object it owns.
void translateForm(QWidget *root);

// Applies the rule of one object's kind; objects with a Tag of 0 or less are
// left alone, and so is a control that is neither a window nor placed on a
// parent.
void translateComponent(QObject *component);

// Breaks a hint into lines of at most 60 characters at blanks (CR LF between
// lines). A word longer than 60 characters stays whole on a line of its own.
QString wrapHint(QString text);

// Text helpers of the rules, exposed for the controls that reuse them.
QString menuPlaceholders(QString text);  // "%name%" and a lone "%" become "(...)"
QString toolButtonCaption(QString text); // drops a trailing "..."
QString labelCaption(QString text);      // removes the first "&"

} // namespace quorvix
