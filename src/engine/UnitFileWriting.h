// Writing unit definition files, line by line as the catalogue writes
// them; the catalogue itself is written by Catalogue::saveToFile and its
// siblings (Catalogue.h).
#pragma once

#include <QByteArray>

class QIODevice;

namespace quorvix {

// Writes an 8-bit line followed by CR LF; raises "Cannot write: <reason>"
// when the stream takes less than all of it.
void writeLine(QIODevice &stream, const QByteArray &line);

} // namespace quorvix
