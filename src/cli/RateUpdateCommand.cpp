/*
 * Reads the rate update's options into a feed and a first day, then runs the update in a local
 * event loop and turns its outcome into an exit code. Each line the update logs is written to out
 * and flushed. A usage error goes to err with code 2, and a failure reported by the update goes
 * there with code 1.
 */
#include "cli/RateUpdateCommand.h"

#include "core/CurrencyFiles.h"
#include "rates/RateUpdate.h"

#include <QDate>
#include <QEventLoop>
#include <QTextStream>

#include <optional>

namespace quorvix {

namespace {

const QLatin1String UpdateOption("--update-rates");
const QLatin1String DateOption("--date");

struct RateCommand
{
    RateFeed feed = RateFeed::Ecb;
    QDate firstDay = QDate::currentDate();
};

// The command, or the usage error's message.
std::optional<RateCommand> parseRateCommand(const QStringList &arguments, QString &error)
{
    QString feedName;
    QString dateText;
    // Each argument is either name=value or a name followed by its value. Any other word,
    // including a positional one, is a usage error, and a repeated option keeps its last value.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        QString *value = name == UpdateOption ? &feedName
                         : name == DateOption ? &dateText
                                              : nullptr;
        if (!value) {
            error = QStringLiteral("--update-rates takes no argument %1").arg(argument);
            return std::nullopt;
        }
        if (equals >= 0) {
            *value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            *value = arguments.at(++i);
        } else {
            error = QStringLiteral("option %1 needs a value").arg(name);
            return std::nullopt;
        }
    }
    RateCommand command;
    // A missing or empty feed name also fails here, since only ecb and nyfrb are accepted.
    if (feedName == QLatin1String("nyfrb")) {
        command.feed = RateFeed::NyFrb;
    } else if (feedName != QLatin1String("ecb")) {
        error = QStringLiteral("--update-rates takes ecb or nyfrb, not \"%1\"").arg(feedName);
        return std::nullopt;
    }
    if (!dateText.isNull()) {
        command.firstDay = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
        // A date that was given must parse as yyyy-MM-dd, and the feed must be nyfrb.
        if (command.feed != RateFeed::NyFrb || !command.firstDay.isValid()) {
            error = QStringLiteral("--date takes a day YYYY-MM-DD, with nyfrb only");
            return std::nullopt;
        }
    }
    return command;
}

} // namespace

int runRateUpdateCommand(const QStringList &arguments, CliStreams streams)
{
    QString error;
    const std::optional<RateCommand> command = parseRateCommand(arguments, error);
    if (!command) {
        streams.err << "quorvix-cli: " << error << '\n';
        return 2;
    }
    // The rates are merged into the user's copy of normal mode, which the
    // window and the conversions read over the shipped one; the shipped
    // copy plays no part.
    RateUpdate update(nullptr, normalModeCurrencyFiles(QString()));
    // Each rate line is flushed at once, so that it shows while the fetch goes on.
    QObject::connect(&update, &RateUpdate::rateLogged, [&](const QString &line) {
        streams.out << line << '\n';
        streams.out.flush();
    });
    QEventLoop loop;
    QObject::connect(&update, &RateUpdate::finished, &loop, &QEventLoop::quit);
    update.start(command->feed, command->firstDay);
    // The quit connection is made before start, but a quit sent before exec does not end a later
    // exec. This check keeps an update that already ended inside start from being waited for.
    if (update.isRunning())
        loop.exec();
    if (update.failure().isEmpty())
        return 0;
    streams.err << "quorvix-cli: no exchange rates saved: " << update.failure() << '\n';
    return 1;
}

} // namespace quorvix
