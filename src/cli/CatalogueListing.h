// The catalogue as quorvix-cli lists it (--list) and dumps it (--dump).
#pragma once

#include "cli/CliConverter.h"
class QTextStream;

namespace quorvix {

class Catalogue;

// Each category's id and name, then each unit's id, display name and
// abbreviations.
void listCatalogue(const Catalogue &catalogue, QTextStream &out);
// One line a unit: category id, unit id, display name, factor, offset,
// resolved (1 or 0), date (or "-"), the category's dimension (or "-"),
// and "reciprocal" for a reciprocal unit; a failed unit's error goes to err.
void dumpCatalogue(const Catalogue &catalogue, CliStreams streams);

} // namespace quorvix
