// The warning that this instance runs unregistered, because the shared
// block that lists the running instances cannot be used.
#pragma once

class QMessageBox;
class QString;
class QWidget;

namespace quorvix {

// Opens the warning ("InstanceBlockMessage") over the window once the event
// loop runs, window-modal, in the language in force; problem says why the
// block cannot be used. The box deletes itself when closed.
QMessageBox *showInstanceBlockWarning(QWidget &window, const QString &problem);

// The text with every switch name ("-stop") kept whole on one line: a
// word joiner after each hyphen that begins a word.
QString keepSwitchesWhole(QString text);

} // namespace quorvix
