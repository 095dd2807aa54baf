// The save-file dialog "SaveDialog1" of the File menu's hidden Save As
// command, which writes the whole catalogue into a unit definition file.
#pragma once

#include <QString>

class QWidget;

namespace quorvix {

// The filter of unit definition files.
QString unitFileFilter();

// Asks the user for the file to write the catalogue into, modally over
// parent: XML unit definition files, the extension "xml" added to a name
// without one. Empty when the user cancels.
QString askUnitFileName(QWidget *parent);

} // namespace quorvix
