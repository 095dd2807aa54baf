// One GET of a rate feed document, with finite limits.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>
class QNetworkAccessManager;
class QNetworkReply;

namespace quorvix {

class AnswerInflater;

// Each limit ends a request as failed.
struct RequestLimits
{
    int stallMsecs = 15000;            // without progress
    int totalMsecs = 30000;            // in all
    qint64 maxBytes = 2 * 1024 * 1024; // of the answer's body
};

// Sends "Accept: text/html, */*", "Accept-Encoding: gzip, deflate" and
// "User-Agent: Quorvix/<version>", never through a proxy. Redirects are
// followed up to three times when they are not less safe than the request
// and lead to an http or https address; any other answer outside 2xx
// fails. A compressed answer is unpacked here, and the size limit holds for
// what it unpacks to.
class RateRequest : public QObject
{
    Q_OBJECT

public:
    explicit RateRequest(QNetworkAccessManager &manager, QObject *parent = nullptr);
    ~RateRequest() override;

    // Starts a request; one runs at a time. Only http and https addresses
    // are fetched.
    void start(const QUrl &url, const RequestLimits &limits);
    // Aborts the running request without reporting it.
    void abort();
    bool isRunning() const { return m_running; }
    // The HTTP status of the last answer that ended, 0 when none came (no
    // connection, a time-out, an abort).
    int httpStatus() const { return m_httpStatus; }

signals:
    // The answer's body, or the empty body and why the request failed:
    // "HTTP <status>", the network error's text, "timed out (15 s without
    // progress)", "timed out (30 s in all)", "answer too large" (with " when unpacked" for a
    // compressed one), "redirect to a non-HTTP address refused", "cannot unpack the answer:
    // <reason>" or "answer in an unknown encoding: <coding>".
    void finished(const QByteArray &body, const QString &failure);

private:
    void onMetaDataChanged();
    void onReadyRead();
    void onFinished();
    // Reads what the reply holds into the body, unpacking it when it is
    // compressed; why the answer cannot be taken, or the empty text.
    QString takeAnswer(QNetworkReply &reply);
    // Aborts the reply; its end reports this cause.
    void failWith(const QString &cause);
    void finish(const QByteArray &body, const QString &failure);

    QNetworkAccessManager &m_manager;
    RequestLimits m_limits;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QByteArray m_body;
    qint64 m_received = 0; // bytes of the answer as sent
    std::unique_ptr<AnswerInflater> m_inflater;
    QString m_failure;
    bool m_running = false;
    int m_httpStatus = 0;
    quint64 m_generation = 0; // a start or abort makes earlier ends stale
};

} // namespace quorvix
