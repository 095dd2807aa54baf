// Saving the currency unit file "currencies.xml" after an update. Where it
// goes is the run's CurrencyFiles (core/CurrencyFiles.h): the user's
// copy.
#pragma once

#include "core/CurrencyFiles.h"

#include <QByteArray>
#include <QString>

namespace quorvix {

// The document an update saves: the currencies of the file already at
// existingFile (none when there is none, or it is not a plain file), with
// those of the new document added: a currency the new document names takes
// its definition and time from it, a new one follows the others, and every
// other currency keeps its rate and date. What cannot be read of the old
// file is left out. Only the category "currencies" is kept.
QByteArray mergedRateDocument(const QString &existingFile, const QByteArray &document);

// Merges the document into the user's copy of the currency files
// (mergedRateDocument) and replaces that file atomically, creating its
// folder with its parents. Returns the empty text on success, else why
// nothing was written. Writes nothing, successfully, in the read-only mode.
QString saveRateFile(const CurrencyFiles &files, const QByteArray &document);

} // namespace quorvix
