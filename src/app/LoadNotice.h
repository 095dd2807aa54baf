// The notice of unit files that did not read cleanly at start-up.
#pragma once

#include <QList>

class QMessageBox;
class QWidget;

namespace quorvix {

struct LoadProblem;

// Shows what kept the unit files from reading cleanly (file, line and
// message of each) in one message box over the window ("LoadNotice"),
// which leaves the window usable while it is up and deletes itself when
// closed. Nothing is shown, and null returned, when there is no problem.
QMessageBox *showLoadNotice(QWidget &window, const QList<LoadProblem> &problems);

} // namespace quorvix
