// The rate update's part of the command line, known to quorvix-cli, which
// hands the update over to the program that carries it out.
#include "cli/RateUpdateCommand.h"

namespace quorvix {

const char *const RateUpdateUsage =
    "\n"
    "Exchange rates:\n"
    "  quorvix-cli --update-rates ecb|nyfrb [--date YYYY-MM-DD]\n"
    "\n"
    "  Fetches the ECB's daily reference rates (ecb) or the NY FRB's noon rates\n"
    "  (nyfrb), prints each rate and saves them as currencies.xml in the user's\n"
    "  data folder ($XDG_DATA_HOME/Quorvix, else ~/.local/share/Quorvix), where\n"
    "  the program and the converter read them. The NY FRB feed is asked for\n"
    "  --date (default: today), then for each day before it until a day has\n"
    "  rates, ten days at most. QUORVIX_ECB_URL and QUORVIX_NYFRB_URL in the\n"
    "  environment replace the feeds' addresses. Exit codes: 0 rates saved,\n"
    "  1 no rates saved (the cause follows), 2 usage error.\n";

bool isRateUpdateCommand(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--update-rates") ||
            argument.startsWith(QLatin1String("--update-rates=")))
            return true;
    }
    return false;
}

} // namespace quorvix
