#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrlQuery>
#include <chrono>

class QTcpServer;
class QTcpSocket;

namespace parlonix {

// A minimal HTTP listener on 127.0.0.1 that takes exactly one request: the browser coming back
// from the identity provider. Connections that never send a request head are dropped when the
// listener closes; nothing is ever read from another interface.
class LoopbackListener : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Request, Cancelled, TimedOut };
    struct BindError {
        bool addressInUse = false;
        QString message;
    };

    explicit LoopbackListener(QObject *parent = nullptr);
    ~LoopbackListener() override;

    // Binds 127.0.0.1:port (0 picks a free port). Returns the error when binding failed.
    std::optional<BindError> listen(quint16 port);
    quint16 port() const;

    // Waits for the first complete request head, a cancel or the time-out.
    QCoro::Task<Outcome> waitForRequest(std::chrono::milliseconds timeout);
    // The query of the request (with "+" read as a space, as forms write it).
    QUrlQuery query() const { return m_query; }
    QString target() const { return m_target; }

    // Answers the request, then lets the connection close once the page has been sent.
    void answer(int status, const QByteArray &html);
    void cancel();
    // Stops listening and drops every connection except the answered one.
    void close();

    // Bound on one request head; browsers send far less.
    static constexpr qsizetype kMaxHeadBytes = 16 * 1024;
    static constexpr int kMaxPendingConnections = 16;

Q_SIGNALS:
    void finished();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void finish(Outcome outcome);

    QTcpServer *m_server;
    QList<QPointer<QTcpSocket>> m_pending;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QPointer<QTcpSocket> m_requestSocket;
    QString m_target;
    QUrlQuery m_query;
    std::optional<Outcome> m_outcome;
};

} // namespace parlonix
