// quorvix-cli --update-rates ecb|nyfrb [--date YYYY-MM-DD]: fetches a rate
// feed and saves it as "currencies.xml" in the user's data folder.
#pragma once

#include "cli/CliConverter.h"

#include <QStringList>

namespace quorvix {

// The command's part of --help.
extern const char *const RateUpdateUsage;

// Whether the command line asks for a rate update.
bool isRateUpdateCommand(const QStringList &arguments);

// Runs the update and waits for its end. Prints each rate on out. Returns
// 0 when rates were saved, 1 with the cause on err when none were, 2 for a
// usage error.
int runRateUpdateCommand(const QStringList &arguments, CliStreams streams);

} // namespace quorvix
