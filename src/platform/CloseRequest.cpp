#include "platform/CloseRequest.h"

#include "platform/Folders.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include <unistd.h>

namespace {

const QByteArray Request("close\n");
const QByteArray Answer("closed\n");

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

bool SendCloseRequest(quint32 token, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(CloseRequestSocketName(token));
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(Request);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    QByteArray received;
    while (!received.contains('\n')) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        received += socket.readAll();
    }
    return received.startsWith(Answer);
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

void TCloseRequestListener::SetHandler(std::function<void()> handler)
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
            FHandler();
            if (!socket)
                break;
            socket->write(Answer);
            socket->flush();
            socket->waitForBytesWritten(1000);
        }
    }
}
