#include "platform/CloseRequest.h"

#include "platform/Folders.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include <memory>
#include <unistd.h>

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
        QMetaObject::invokeMethod(this, &TCloseRequestListener::HandleRequests,
                                  Qt::QueuedConnection);
}

void TCloseRequestListener::AcceptConnections()
{
    while (QLocalSocket *socket = FServer->nextPendingConnection()) {
        FClients.append(socket);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, &TCloseRequestListener::HandleRequests);
    }
}

void TCloseRequestListener::HandleRequests()
{
    FClients.removeAll(nullptr);
    for (const QPointer<QLocalSocket> &socket : QList(FClients)) {
        while (FHandler && socket && socket->canReadLine()) {
            if (socket->readLine() != Request) {
                socket->disconnectFromServer();
                break;
            }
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
            if (!socket)
                break;
        }
    }
}
