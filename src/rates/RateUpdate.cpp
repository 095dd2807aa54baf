/*
 * Drives one rate update with a RateRequest. The ECB document is fetched once; the NY FRB document
 * is fetched for a day, then one day earlier after each answer without rates or with HTTP 404, up
 * to MaxNyFrbRequests. onAnswer chooses between the next day, store and end. store saves the
 * merged file and loads the document into the catalogue. end records the cause, sets the status
 * and emits finished once per run.
 */
#include "rates/RateUpdate.h"

#include "engine/Catalogue.h"
#include "core/Error.h"
#include "rates/RateConverter.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>

namespace quorvix {

namespace {

const QString NoRates = QStringLiteral("no exchange rates in the answer");
constexpr int NotFound = 404;

} // namespace

RateUpdate::RateUpdate(Catalogue *catalogue, const CurrencyFiles &files, QObject *parent)
    : QObject(parent), m_catalogue(catalogue), m_files(files), m_urls(RateFeedUrls::configured()),
      m_manager(new QNetworkAccessManager(this)), m_request(new RateRequest(*m_manager, this))
{
    m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    connect(m_request, &RateRequest::finished, this, &RateUpdate::onAnswer);
}

RateUpdate::~RateUpdate()
{
    // The request goes first, so that the manager's end aborts nothing of it.
    delete m_request;
}

void RateUpdate::start(RateFeed feed, QDate firstDay)
{
    // A second start while one runs is ignored and does not restart the walk.
    if (m_running)
        return;
    m_running = true;
    m_feed = feed;
    m_day = firstDay;
    m_requests = 0;
    m_failure.clear();
    m_log.clear();
    m_rateCount = 0;
    setStatus(QStringLiteral("Loading..."));
    if (feed == RateFeed::NyFrb) {
        requestNyFrbDay();
    } else {
        ++m_requests;
        m_request->start(m_urls.ecb, m_limits);
    }
}

void RateUpdate::cancel()
{
    if (!m_running)
        return;
    // The aborted request reports nothing, so onAnswer does not run after a cancel.
    m_request->abort();
    m_running = false;
    m_failure = QStringLiteral("cancelled");
    setStatus(QStringLiteral("Cancelled."));
    emit finished(false);
}

void RateUpdate::requestNyFrbDay()
{
    ++m_requests;
    setStatus(nyFrbProgressText(m_day));
    m_request->start(nyFrbDayUrl(m_urls.nyFrb, m_day), m_limits);
}

void RateUpdate::onAnswer(const QByteArray &body, const QString &failure)
{
    // Replaced by the 404 failure text, so a walk that never finds rates ends with the last day's
    // cause.
    QString noRates = NoRates;
    if (!failure.isEmpty()) {
        // The NY FRB answers 404 for a day it published nothing for: a day
        // without rates. Every other failure ends the walk.
        if (m_feed != RateFeed::NyFrb || m_request->httpStatus() != NotFound) {
            end(failure);
            return;
        }
        noRates = failure;
    } else {
        setStatus(QStringLiteral("Detecting Format..."));
        setStatus(QStringLiteral("Converting Data..."));
        const RateConversion conversion = convertRateFeed(body);
        if (conversion.rateCount > 0) {
            store(conversion);
            return;
        }
    }
    // With ten requests at most, firstDay and the nine days before it are asked; a tenth empty
    // answer ends the walk.
    if (m_feed == RateFeed::NyFrb && m_requests < MaxNyFrbRequests) {
        m_day = m_day.addDays(-1);
        requestNyFrbDay();
        return;
    }
    end(noRates);
}

void RateUpdate::store(const RateConversion &conversion)
{
    m_log = conversion.log;
    for (const QString &line : conversion.log)
        emit rateLogged(line);
    setStatus(QStringLiteral("Creating Unit Update File."));
    // A save failure does not stop the merge; it is only reported by end after the catalogue has
    // taken the rates.
    const QString saveFailure = saveRateFile(m_files, conversion.document);
    setStatus(QStringLiteral("Updating Units."));
    if (m_catalogue) {
        try {
            m_catalogue->loadFromData(conversion.document);
        } catch (const Error &error) {
            // Ends without setting the rate count, though the file may already be saved.
            end(QStringLiteral("cannot merge the rates: %1").arg(error.message()));
            return;
        }
    }
    m_rateCount = conversion.rateCount;
    end(saveFailure);
}

void RateUpdate::end(const QString &failure)
{
    m_running = false;
    m_failure = failure;
    setStatus(failure.isEmpty() ? QStringLiteral("Done.") : QStringLiteral("Failed: ") + failure);
    emit finished(failure.isEmpty());
}

void RateUpdate::setStatus(const QString &status)
{
    m_status = status;
    emit statusChanged(status);
}

} // namespace quorvix
