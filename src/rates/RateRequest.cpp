/*
 * Runs one HTTP GET through a shared network manager and reports its end exactly once per start,
 * through finished, with either the body or a failure text. start resets the per-request state and
 * connects the reply's metadata, data and end signals. onMetaDataChanged checks the declared
 * length and picks an inflater, while onReadyRead and onFinished pull bytes through takeAnswer
 * within maxBytes. Any breached limit goes through failWith, which records the cause and aborts
 * the reply so that onFinished reports it; finish then clears the buffers and emits. A generation
 * counter, raised by start and abort, lets a queued early failure from an older start do nothing.
 */
#include "rates/RateRequest.h"

#include "rates/AnswerInflater.h"
#include "rates/RateFeeds.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace quorvix {

namespace {

const QString TooLarge = QStringLiteral("answer too large");

// Whole seconds print without a fraction: 15000 gives "15", 1500 gives "1.5".
QString seconds(int msecs)
{
    return QString::number(msecs / 1000.0);
}

bool isWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// A redirect whose target is no web address (file:, ftp:, data:) is not
// followed; the reply then ends with the redirect's own status.
bool isRedirectOffTheWeb(const QNetworkReply &reply, int status)
{
    // Only 3xx answers with a Location header are checked; the target is resolved against the
    // reply's address, so a relative location such as "/next" keeps the http or https scheme and
    // is not refused.
    if (status < 300 || status > 399 || !reply.hasRawHeader("Location"))
        return false;
    const QUrl target = reply.url().resolved(QUrl::fromEncoded(reply.rawHeader("Location")));
    return !isWebScheme(target.scheme());
}

// Why a finished reply failed, or the empty text.
QString failureOf(const QNetworkReply &reply, const RequestLimits &limits)
{
    // The order picks the most specific cause: redirect-policy errors, then a refused redirect,
    // then a status outside 2xx, and only then the generic network error.
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::TooManyRedirectsError ||
        error == QNetworkReply::InsecureRedirectError)
        return reply.errorString();
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && isRedirectOffTheWeb(reply, status.toInt()))
        return QStringLiteral("redirect to a non-HTTP address refused");
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        return QStringLiteral("HTTP %1").arg(status.toInt());
    // The only abort not our own is the transfer time-out's.
    if (error == QNetworkReply::OperationCanceledError)
        return QStringLiteral("timed out (%1 s without progress)").arg(seconds(limits.stallMsecs));
    if (error != QNetworkReply::NoError)
        return reply.errorString();
    return QString();
}

} // namespace

RateRequest::RateRequest(QNetworkAccessManager &manager, QObject *parent)
    : QObject(parent), m_manager(manager)
{
    // Single-shot, so the total limit fires once per start; when no reply is running, failWith
    // ignores it.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        failWith(QStringLiteral("timed out (%1 s in all)").arg(seconds(m_limits.totalMsecs)));
    });
}

RateRequest::~RateRequest()
{
    abort();
}

void RateRequest::start(const QUrl &url, const RequestLimits &limits)
{
    // Drops a running reply unreported and makes its queued ends stale before the state is reset.
    abort();
    m_limits = limits;
    const quint64 generation = ++m_generation;
    m_running = true;
    m_httpStatus = 0;
    m_body.clear();
    m_received = 0;
    m_inflater.reset();
    m_failure.clear();
    if (!url.isValid() || !isWebScheme(url.scheme())) {
        const QString failure = QStringLiteral("not a web address: %1").arg(url.toString());
        // Reported from the event loop, like every other end.
        QMetaObject::invokeMethod(
            this,
            [this, failure, generation] {
                // A start or abort made after this was queued has raised the generation, so this
                // stale report is dropped.
                if (generation == m_generation)
                    finish(QByteArray(), failure);
            },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    // Asked for here, a compressed answer is unpacked here, within the
    // limit on the answer's size.
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    request.setHeader(QNetworkRequest::UserAgentHeader, rateUserAgent());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // A fourth redirect ends with TooManyRedirectsError, which failureOf reports with the reply's
    // own error text.
    request.setMaximumRedirectsAllowed(3);
    // A stall aborts the reply with OperationCanceledError and no recorded cause, which failureOf
    // turns into the "without progress" text.
    request.setTransferTimeout(m_limits.stallMsecs);
    m_reply = m_manager.get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &RateRequest::onMetaDataChanged);
    connect(m_reply, &QNetworkReply::readyRead, this, &RateRequest::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &RateRequest::onFinished);
    m_deadline.start(m_limits.totalMsecs);
}

void RateRequest::abort()
{
    ++m_generation;
    m_deadline.stop();
    m_running = false;
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        // Disconnected first, so the end that the abort causes does not reach onFinished and
        // nothing is reported.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void RateRequest::onMetaDataChanged()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // A declared length above the limit fails before any body is read; without the header,
    // takeAnswer enforces the limit.
    if (length.isValid() && length.toLongLong() > m_limits.maxBytes) {
        failWith(TooLarge);
        return;
    }
    const QByteArray coding = m_reply->rawHeader("Content-Encoding").trimmed();
    // Reset on every metadata change, so only the latest headers choose the decoding.
    m_inflater.reset();
    if (coding.isEmpty() || coding.toLower() == "identity")
        return;
    if (AnswerInflater::handles(coding))
        m_inflater = std::make_unique<AnswerInflater>();
    else
        failWith(QStringLiteral("answer in an unknown encoding: %1")
                     .arg(QString::fromLatin1(coding.left(64))));
}

QString RateRequest::takeAnswer(QNetworkReply &reply)
{
    // Reads at most one byte past the limit, so an overrun is seen without buffering more: with 2
    // MiB already received and a 2 MiB limit, it reads 1 byte, and m_received then exceeds
    // maxBytes.
    const QByteArray raw = reply.read(m_limits.maxBytes + 1 - m_received);
    m_received += raw.size();
    if (!m_inflater) {
        m_body += raw;
    } else {
        QString error;
        if (!m_inflater->add(raw, m_body, m_limits.maxBytes, error))
            return error;
    }
    if (m_received > m_limits.maxBytes)
        return TooLarge;
    // For a compressed answer the unpacked size counts too: 100 KB that unpacks to 3 MB fails with
    // " when unpacked".
    if (m_body.size() > m_limits.maxBytes)
        return TooLarge + QStringLiteral(" when unpacked");
    return QString();
}

void RateRequest::onReadyRead()
{
    // After failWith, data still arriving is ignored until the abort's end reaches onFinished.
    if (!m_failure.isEmpty())
        return;
    const QString failure = takeAnswer(*m_reply);
    if (!failure.isEmpty())
        failWith(failure);
}

void RateRequest::onFinished()
{
    QNetworkReply *reply = m_reply;
    // Cleared first, so a deadline firing later finds no reply and failWith does nothing;
    // deleteLater keeps the reply usable for the rest of this method.
    m_reply = nullptr;
    m_deadline.stop();
    reply->disconnect(this);
    reply->deleteLater();
    // Read for failed answers too, so httpStatus can show a 404; it is 0 when no answer came.
    m_httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString failure = m_failure.isEmpty() ? failureOf(*reply, m_limits) : m_failure;
    if (failure.isEmpty())
        failure = takeAnswer(*reply);
    if (failure.isEmpty() && m_inflater && !m_inflater->isFinished())
        failure = QStringLiteral("cannot unpack the answer: it ends early");
    // The body is moved out because finish clears m_body before emitting; passing m_body itself
    // would emit it empty.
    finish(failure.isEmpty() ? std::exchange(m_body, QByteArray()) : QByteArray(), failure);
}

void RateRequest::failWith(const QString &cause)
{
    // The first cause wins; with no reply there is nothing to abort.
    if (!m_reply || !m_failure.isEmpty())
        return;
    m_failure = cause;
    m_reply->abort(); // ends in onFinished
}

void RateRequest::finish(const QByteArray &body, const QString &failure)
{
    // Ensures each start reports at most once, and nothing after abort.
    if (!m_running)
        return;
    m_running = false;
    m_body.clear();
    m_received = 0;
    m_inflater.reset();
    m_failure.clear();
    emit finished(body, failure);
}

} // namespace quorvix
