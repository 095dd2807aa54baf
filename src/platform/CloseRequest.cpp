#include "platform/CloseRequest.h"

#include "platform/Folders.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QScopedValueRollback>

#include <memory>
#include <unistd.h>
#include <utility>

namespace quorvix {

namespace {

const QByteArray Request("close\n");
const QByteArray ClosedAnswer("closed\n");
// Followed by a tab and what keeps the instance open, up to the line end.
const QByteArray NotClosedAnswer("not closed");

QByteArray AnswerLine(bool closed, const QString &detail)
{
    if (closed)
        return ClosedAnswer;
    QString line = detail;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return NotClosedAnswer + '\t' + line.toUtf8() + '\n';
}

Platform::CloseAnswer ParseAnswer(const QByteArray &line)
{
    using Outcome = Platform::CloseAnswer::Outcome;
    if (line == ClosedAnswer)
        return {Outcome::Closed, QString()};
    const qsizetype tab = line.indexOf('\t');
    QString detail;
    if (line.startsWith(NotClosedAnswer + '\t'))
        detail = QString::fromUtf8(line.mid(tab + 1).chopped(1));
    return {Outcome::NotClosed, detail};
}

} // namespace

namespace Platform {

quint32 CurrentInstanceToken()
{
    return quint32(::getpid());
}

QString CloseRequestSocketName(quint32 token)
{
    return RuntimeFolder() + QStringLiteral("/RovuDaruvadazInstanceTalk.%1").arg(token);
}

CloseAnswer SendCloseRequest(quint32 token, int timeoutMs)
{
    using Outcome = CloseAnswer::Outcome;
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(CloseRequestSocketName(token));
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return {Outcome::Unreachable, QString()};
    socket.write(Request);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return {Outcome::NoAnswer, QString()};
    QByteArray received;
    while (!received.contains('\n')) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            return {Outcome::NoAnswer, QString()};
        received += socket.readAll();
    }
    return ParseAnswer(received.left(received.indexOf('\n') + 1));
}

} // namespace Platform

TCloseRequestListener::TCloseRequestListener(quint32 token, QObject *parent)
    : QObject(parent), FToken(token), FServer(new QLocalServer(this))
{
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, &TCloseRequestListener::AcceptConnections);
}

TCloseRequestListener::~TCloseRequestListener()
{
    FServer->close();
}

bool TCloseRequestListener::Listen()
{
    const QString name = Platform::CloseRequestSocketName(FToken);
    // A socket file left by an ended process of the same id is stale.
    QLocalServer::removeServer(name);
    return FServer->listen(name);
}

bool TCloseRequestListener::IsListening() const
{
    return FServer->isListening();
}

void TCloseRequestListener::SetHandler(std::function<void(const Reply &reply)> handler)
{
    FHandler = std::move(handler);
    if (FHandler)
        ScheduleRequests();
}

void TCloseRequestListener::AcceptConnections()
{
    while (QLocalSocket *socket = FServer->nextPendingConnection()) {
        FClients.append(socket);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, &TCloseRequestListener::ScheduleRequests);
    }
    // A request may have come in with the connection.
    ScheduleRequests();
}

void TCloseRequestListener::ScheduleRequests()
{
    // Requests are handled from the event loop, never inside a socket's own
    // signal: a handler may close windows and show boxes, and a socket that
    // ends meanwhile must not be deleted under the signal that called it.
    if (FScheduled)
        return;
    FScheduled = true;
    QMetaObject::invokeMethod(this, &TCloseRequestListener::HandleRequests, Qt::QueuedConnection);
}

void TCloseRequestListener::HandleRequests()
{
    FScheduled = false;
    // A request that arrives while one is handled waits for it to end.
    if (FHandling)
        return;
    const QScopedValueRollback handling(FHandling, true);
    FClients.removeAll(nullptr);
    for (const QPointer<QLocalSocket> &socket : QList(FClients)) {
        while (FHandler && socket && socket->canReadLine()) {
            if (socket->readLine() != Request) {
                socket->disconnectFromServer();
                break;
            }
            HandleRequest(socket);
        }
    }
    // Requests that came in while these were handled, on new connections.
    for (const QPointer<QLocalSocket> &socket : std::as_const(FClients)) {
        if (FHandler && socket && socket->canReadLine()) {
            ScheduleRequests();
            break;
        }
    }
}

void TCloseRequestListener::HandleRequest(const QPointer<QLocalSocket> &socket)
{
    auto answered = std::make_shared<bool>(false);
    const Reply reply = [socket, answered](bool closed, const QString &detail) {
        if (*answered || !socket)
            return;
        *answered = true;
        socket->write(AnswerLine(closed, detail));
        socket->flush();
        socket->waitForBytesWritten(1000);
    };
    FHandler(reply);
    reply(false, QStringLiteral("the request was left unanswered"));
}

} // namespace quorvix
