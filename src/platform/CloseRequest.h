// The close request one instance sends another ("-stop").
//
// Each instance is known by a 32-bit token (its process id) and listens on
// a local socket, reachable by the same user only, whose name derives from
// the token. The stopping process connects, sends the request and waits
// until the instance has handled it and answered. No signal is ever sent
// to a process id: a stale id may belong to another program.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace Platform {

// This process's token.
quint32 CurrentInstanceToken();
// The socket through which the instance with that token is reached.
QString CloseRequestSocketName(quint32 token);
// Sends the close request to the instance with that token and waits, at
// most timeoutMs, for its answer. False when nobody listens under the token
// or no answer came in time; nothing else happens then.
bool SendCloseRequest(quint32 token, int timeoutMs = 10000);

} // namespace Platform

class TCloseRequestListener : public QObject
{
    Q_OBJECT
public:
    explicit TCloseRequestListener(quint32 token, QObject *parent = nullptr);
    ~TCloseRequestListener() override;

    // Starts listening; false when the socket cannot be set up.
    bool Listen();
    bool IsListening() const;

    // Runs once for every request, from the event loop; the answer goes out
    // after it returns. Requests that arrive while no handler is set wait
    // until one is.
    void SetHandler(std::function<void()> handler);

private:
    void AcceptConnections();
    void HandleRequests();
    quint32 FToken;
    QLocalServer *FServer;
    std::function<void()> FHandler;
    QList<QPointer<QLocalSocket>> FClients;
};
