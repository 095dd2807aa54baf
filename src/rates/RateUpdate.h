// An exchange-rate update: fetches one feed, turns it into the currency
// unit file, saves that file and merges it into a live catalogue.
//
// Everything runs on the owner's thread from its event loop; nothing
// blocks. The signals carry the progress for a dialog or a command: the
// status texts (fixed English texts), one line per rate, and the end.
#pragma once

#include "rates/RateFeeds.h"
#include "rates/RateFile.h"
#include "rates/RateRequest.h"

#include <QDate>
#include <QObject>
#include <QStringList>
class QNetworkAccessManager;

namespace quorvix {

class Catalogue;
struct RateConversion;

class RateUpdate : public QObject
{
    Q_OBJECT

public:
    // The NY FRB walk asks for at most this many days.
    static constexpr int MaxNyFrbRequests = 10;

    // The catalogue the rates are merged into (none: the file only) and
    // the currency files, whose user's copy the rates are merged into and
    // saved as (saveRateFile). The feeds are the configured ones.
    RateUpdate(Catalogue *catalogue, const CurrencyFiles &files, QObject *parent = nullptr);
    ~RateUpdate() override;

    void setFeedUrls(const RateFeedUrls &urls) { m_urls = urls; }
    void setLimits(const RequestLimits &limits) { m_limits = limits; }

    // Starts an update unless one is running. The NY FRB feed is asked for
    // firstDay, then for each day before it while a day's answer holds no
    // rates or is HTTP 404 (nothing published that day), MaxNyFrbRequests
    // days at most; any other failed request ends the walk. A walk that
    // finds no rates ends with the last day's cause.
    void start(RateFeed feed, QDate firstDay = QDate::currentDate());
    // Aborts a running update: nothing is written or merged; it ends with
    // the status "Cancelled." and the cause "cancelled".
    void cancel();

    bool isRunning() const { return m_running; }
    // The latest status text: "Done." after a successful update, else
    // "Failed: " and the cause.
    const QString &status() const { return m_status; }
    // Why the last update failed; empty after a success.
    const QString &failure() const { return m_failure; }
    // The rate lines of the last update's successful answer.
    const QStringList &log() const { return m_log; }
    // The rates the last update wrote and merged.
    int rateCount() const { return m_rateCount; }

signals:
    void statusChanged(const QString &status);
    void rateLogged(const QString &line);
    // succeeded: at least one rate was written and merged, and saved where
    // the storage mode saves.
    void finished(bool succeeded);

private:
    void requestNyFrbDay();
    void onAnswer(const QByteArray &body, const QString &failure);
    void store(const RateConversion &conversion);
    void end(const QString &failure);
    void setStatus(const QString &status);

    Catalogue *const m_catalogue;
    const CurrencyFiles m_files;
    RateFeedUrls m_urls;
    RequestLimits m_limits;
    QNetworkAccessManager *m_manager; // a child
    RateRequest *m_request;           // a child
    RateFeed m_feed = RateFeed::Ecb;
    QDate m_day;
    int m_requests = 0;
    bool m_running = false;
    QString m_status;
    QString m_failure;
    QStringList m_log;
    int m_rateCount = 0;
};

} // namespace quorvix
