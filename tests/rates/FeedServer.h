// A small HTTP/1.1 server on 127.0.0.1 that answers the rate requests of
// the tests: whole answers, answers without a length, answers that trickle
// in a byte at a time, and silence.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <memory>

class QSslConfiguration;
class QTcpSocket;

struct FeedRequest
{
    QByteArray target;                            // as sent, e.g. "/feed?FEXdate=2009%2D01%2D02..."
    QByteArray path;                              // the target up to "?"
    QString decodedQuery;                         // the query with percent-encoding undone
    QList<QPair<QByteArray, QByteArray>> headers; // names lower-cased
    QByteArray header(const QByteArray &name) const;
};

struct FeedAnswer
{
    enum Delivery
    {
        Whole,         // with Content-Length, then the connection closes
        WithoutLength, // no Content-Length; the close ends the body
        Trickle,       // with Content-Length, one byte every 50 ms
        Silence,       // nothing at all; the connection stays open
    };
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    Delivery delivery = Whole;

    static FeedAnswer xml(const QByteArray &body) { return {200, body, {}, Whole}; }
    static FeedAnswer notFound();
    static FeedAnswer redirect(int status, const QByteArray &location);
};

class FeedServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<FeedAnswer(const FeedRequest &)>;

    explicit FeedServer(QObject *parent = nullptr);
    ~FeedServer() override;

    // Listens on 127.0.0.1 at a free port, over TLS with the given
    // certificate and key.
    bool listen();
    bool listenTls(const QSslConfiguration &configuration);
    void close() { m_server->close(); }
    // http://127.0.0.1:<port><path>, https over TLS.
    QUrl url(const QString &path) const;
    // Every request is answered by the handler; without one, 404.
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // The same answer for every request.
    void answerAlways(const FeedAnswer &answer);
    const QList<FeedRequest> &requests() const { return m_requests; }

signals:
    void requestReceived();
    void connectionClosed();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const FeedAnswer &answer);

    std::unique_ptr<QTcpServer> m_server;
    Handler m_handler;
    QList<FeedRequest> m_requests;
};

Q_DECLARE_METATYPE(FeedAnswer)
