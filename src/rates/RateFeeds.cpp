/*
 * Builds the feed requests: addresses come from the build settings unless the environment
 * overrides them. A NY FRB request for a day appends a fixed, already percent-encoded query to
 * that address.
 */
#include "rates/RateFeeds.h"

namespace quorvix {

namespace {

QUrl fromEnvironmentOr(const char *variable, const char *builtIn)
{
    const QString overridden = qEnvironmentVariable(variable);
    // An unset variable and an empty one alike leave the built-in address.
    return QUrl(overridden.isEmpty() ? QString::fromUtf8(builtIn) : overridden);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

RateFeedUrls RateFeedUrls::configured()
{
    return {fromEnvironmentOr("QUORVIX_ECB_URL", QUORVIX_ECB_URL),
            fromEnvironmentOr("QUORVIX_NYFRB_URL", QUORVIX_NYFRB_URL)};
}

QString nyFrbQuery(QDate day)
{
    // Month and day are padded to two digits, e.g. 1 to "01"; the year is written as its plain
    // number.
    return QStringLiteral("FEXdate=") + QString::number(day.year()) + QStringLiteral("%2D") +
           twoDigits(day.month()) + QStringLiteral("%2D") + twoDigits(day.day()) +
           QStringLiteral("%2000%3A00%3A00%2E0&FEXtime=1200");
}

QUrl nyFrbDayUrl(const QUrl &feed, QDate day)
{
    QUrl url = feed;
    const QString query = url.query(QUrl::FullyEncoded);
    // A query already in the address is kept, in its encoded form, and the day's query follows it
    // after "&".
    url.setQuery(query.isEmpty() ? nyFrbQuery(day) : query + QLatin1Char('&') + nyFrbQuery(day),
                 QUrl::StrictMode);
    return url;
}

QString nyFrbProgressText(QDate day)
{
    return QStringLiteral("Getting %1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day());
}

QUrl ecbTermsOfUseUrl()
{
    return QUrl(QStringLiteral(QUORVIX_ECB_TERMS_URL));
}

QUrl nyFrbTermsOfUseUrl()
{
    return QUrl(QStringLiteral(QUORVIX_NYFRB_TERMS_URL));
}

QByteArray rateUserAgent()
{
    return QByteArrayLiteral("Quorvix/" QUORVIX_VERSION);
}

} // namespace quorvix
