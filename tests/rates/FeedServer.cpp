#include "FeedServer.h"

#include "RateFixtures.h"

#include <QHostAddress>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

FeedRequest parseRequest(const QByteArray &head)
{
    FeedRequest request;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.target = requestLine.value(1);
    const qsizetype question = request.target.indexOf('?');
    request.path = question < 0 ? request.target : request.target.left(question);
    if (question >= 0)
        request.decodedQuery =
            QString::fromUtf8(QByteArray::fromPercentEncoding(request.target.mid(question + 1)));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append(
                {line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    return request;
}

} // namespace

QByteArray FeedRequest::header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first == name.toLower())
            return header.second;
    }
    return QByteArray();
}

FeedAnswer FeedAnswer::notFound()
{
    return {404, htmlPage("404 Not Found"), {{"Content-Type", "text/html"}}, Whole};
}

FeedAnswer FeedAnswer::redirect(int status, const QByteArray &location)
{
    return {status, htmlPage("Moved"), {{"Location", location}}, Whole};
}

FeedServer::FeedServer(QObject *parent) : QObject(parent), m_server(new QTcpServer) {}

FeedServer::~FeedServer()
{
    // Connections closing now report to nobody.
    for (QTcpSocket *socket : findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly))
        socket->disconnect(this);
}

bool FeedServer::listen()
{
    // Over TLS a connection is pending once its handshake is done.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &FeedServer::onNewConnection);
    return m_server->listen(QHostAddress::LocalHost, 0);
}

bool FeedServer::listenTls(const QSslConfiguration &configuration)
{
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(configuration);
    m_server = std::move(server);
    return listen();
}

QUrl FeedServer::url(const QString &path) const
{
    const bool tls = qobject_cast<QSslServer *>(m_server.get());
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(QLatin1String(tls ? "https" : "http"))
                    .arg(m_server->serverPort())
                    .arg(path));
}

void FeedServer::answerAlways(const FeedAnswer &answer)
{
    setHandler([answer](const FeedRequest &) { return answer; });
}

void FeedServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            emit connectionClosed();
            socket->deleteLater();
        });
    }
}

void FeedServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0 || socket->property("answered").toBool()) {
        socket->setProperty("head", head);
        return;
    }
    socket->setProperty("answered", true);
    m_requests.append(parseRequest(head.left(end)));
    emit requestReceived();
    answer(socket, m_handler ? m_handler(m_requests.last()) : FeedAnswer::notFound());
}

void FeedServer::answer(QTcpSocket *socket, const FeedAnswer &answer)
{
    if (answer.delivery == FeedAnswer::Silence)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' +
                      reasonPhrase(answer.status) + "\r\nConnection: close\r\n";
    if (answer.delivery != FeedAnswer::WithoutLength)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const auto &header : answer.headers)
        head += header.first + ": " + header.second + "\r\n";
    socket->write(head + "\r\n");
    if (answer.delivery != FeedAnswer::Trickle) {
        socket->write(answer.body);
        socket->disconnectFromHost();
        return;
    }
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = answer.body] {
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(50);
}
