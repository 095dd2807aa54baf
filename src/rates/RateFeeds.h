// The two rate feeds: where they are, how a day's NY FRB request is formed
// and the texts shown while a request runs.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>

namespace quorvix {

enum class RateFeed
{
    Ecb,   // the ECB's daily reference rates: one document, the latest day
    NyFrb, // the NY FRB's noon rates: one document per requested day
};

// The feed addresses: the build settings, each overridden at run time by a
// non-empty environment variable (QUORVIX_ECB_URL, QUORVIX_NYFRB_URL). The
// NY FRB address is without its query.
struct RateFeedUrls
{
    QUrl ecb;
    QUrl nyFrb;

    static RateFeedUrls configured();
};

// The query of a day's NY FRB request: the date and the time of day 00:00
// percent-encoded, e.g. "FEXdate=2009%2D01%2D02%2000%3A00%3A00%2E0&FEXtime=1200".
QString nyFrbQuery(QDate day);
// The NY FRB feed address with the day's query appended.
QUrl nyFrbDayUrl(const QUrl &feed, QDate day);
// The progress text of a day's NY FRB request, e.g. "Getting 2009-1-2".
QString nyFrbProgressText(QDate day);

// The institutions' terms-of-use pages (build settings).
QUrl ecbTermsOfUseUrl();
QUrl nyFrbTermsOfUseUrl();

// "Quorvix/<version>".
QByteArray rateUserAgent();

} // namespace quorvix
