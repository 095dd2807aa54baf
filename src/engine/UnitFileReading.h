// Reading unit definition files: what kept a document from reading
// cleanly, and the currency files merged into a catalogue. The reading
// itself is Catalogue::loadFromFile and its siblings (Catalogue.h).
#pragma once

#include "core/CurrencyFiles.h"

#include <QList>
#include <QString>

namespace quorvix {

class Catalogue;

// What kept a unit file from reading cleanly: the file (empty for a
// document given in memory), the 1-based line (0 when the problem is the
// file as a whole: missing, unreadable or empty) and the reader's message.
// A null problem means the document read cleanly.
struct LoadProblem
{
    QString fileName;
    int line = 0;
    QString message;

    bool isNull() const { return message.isEmpty(); }
    // "units.xml line 12: unexpected end of file", "units.xml: file not found".
    QString text() const;
};

// Merges the currency files into the catalogue, the shipped copy first. A
// file that does not exist is passed over; what kept an existing one from
// reading cleanly (an empty or broken file) is returned, and the other
// copy still counts.
QList<LoadProblem> loadCurrencyFiles(Catalogue &catalogue, const CurrencyFiles &files);

} // namespace quorvix
