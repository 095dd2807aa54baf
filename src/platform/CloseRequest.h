// The close request one instance sends another ("-stop").
//
// Each instance is known by a 32-bit token (its process id) and listens on
// a local socket, reachable by the same user only, whose name derives from
// the token. The stopping process connects, sends the request and waits
// until the instance has handled it and answered whether its window
// closed: "closed", or "not closed" with what keeps it open. No signal is
// ever sent to a process id: a stale id may belong to another program.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace quorvix {

namespace Platform {

// This process's token.
quint32 CurrentInstanceToken();
// The socket through which the instance with that token is reached.
QString CloseRequestSocketName(quint32 token);
// What came of a close request.
struct CloseAnswer
{
    enum class Outcome
    {
        Closed,      // the instance's window closed
        NotClosed,   // the instance answered that its window stays open
        Unreachable, // nobody listens under the token (a stale entry)
        NoAnswer     // the instance took the request but did not answer in time
    };
    Outcome outcome = Outcome::Unreachable;
    QString detail; // with NotClosed: what keeps the instance open, as it said
};

// Sends the close request to the instance with that token and waits, at
// most timeoutMs, for its answer.
CloseAnswer SendCloseRequest(quint32 token, int timeoutMs = 10000);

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

    // The answer to one request: whether the window closed and, when it
    // did not, what keeps it open (one line). Only the first call counts.
    using Reply = std::function<void(bool closed, const QString &detail)>;

    // Runs once for every request, from the event loop (never inside a
    // socket's signal, and one request at a time), and answers it
    // through the reply, as soon as the outcome is known (it may answer
    // before it returns, for instance while a message box waits for the
    // user). A request it leaves without an answer is answered "not closed"
    // when it returns. Requests that arrive while no handler is set wait
    // until one is.
    void SetHandler(std::function<void(const Reply &reply)> handler);

private:
    void AcceptConnections();
    void ScheduleRequests();
    void HandleRequests();
    void HandleRequest(const QPointer<QLocalSocket> &socket);
    quint32 FToken;
    QLocalServer *FServer;
    std::function<void(const Reply &reply)> FHandler;
    QList<QPointer<QLocalSocket>> FClients;
    bool FScheduled = false; // a HandleRequests is queued
    bool FHandling = false;  // a request is being handled
};

} // namespace quorvix
