/*
 * Serves one HTTP request on the IPv4 loopback. listen binds the port, and onNewConnection admits
 * sockets up to kMaxPendingConnections. onReadyRead buffers each socket until a blank line ends
 * the request head; the first valid head becomes m_requestSocket, and its target and query are
 * kept. finish records the first outcome (a request, a cancel or the timer), which releases
 * waitForRequest, and later connections and reads are then ignored. The caller sends the page with
 * answer and drops the rest with close.
 */
#include "data/auth/LoopbackListener.h"

#include <QCoroSignal>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace parlonix {

LoopbackListener::LoopbackListener(QObject *parent) : QObject(parent), m_server(new QTcpServer(this)) {
    m_server->setMaxPendingConnections(kMaxPendingConnections);
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackListener::onNewConnection);
}

LoopbackListener::~LoopbackListener() { close(); }

// Returns nullopt on success; addressInUse lets a caller tell a taken port from other bind
// failures.
std::optional<LoopbackListener::BindError> LoopbackListener::listen(quint16 port) {
    // The IPv4 loopback address only: nothing on the network can reach the listener.
    if (m_server->listen(QHostAddress(QHostAddress::LocalHost), port)) return std::nullopt;
    return BindError{m_server->serverError() == QAbstractSocket::AddressInUseError, m_server->errorString()};
}

quint16 LoopbackListener::port() const { return m_server->serverPort(); }

void LoopbackListener::onNewConnection() {
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // Once an outcome exists or the list is full, extra connections are refused at once
        // instead of buffered.
        if (m_outcome || m_pending.size() >= kMaxPendingConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_pending.append(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // The request socket is skipped so that answer keeps it alive; any other socket leaves the
        // list and frees its buffer when the peer hangs up.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket == m_requestSocket) return;
            m_pending.removeAll(socket);
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackListener::onReadyRead(QTcpSocket *socket) {
    if (m_outcome) return;
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Both CRLF and bare LF terminators are accepted; the request line is parsed only once a whole
    // head is buffered.
    qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) end = buffer.indexOf("\n\n");
    if (end < 0) {
        // Not a request head yet; a connection that sends too much without one is dropped.
        if (buffer.size() > kMaxHeadBytes) socket->abort();
        return;
    }
    const qsizetype lineEnd = buffer.indexOf('\n');
    const QList<QByteArray> requestLine = buffer.left(lineEnd).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/")) {
        socket->abort(); // not HTTP: keep waiting for the browser
        return;
    }
    m_requestSocket = socket;
    m_target = QString::fromUtf8(requestLine[1]);
    // Example: the target /cb?code=a+b#x gives the raw query code=a+b#x, then code=a+b, then
    // code=a%20b, so query() reads "a b".
    const qsizetype q = requestLine[1].indexOf('?');
    QByteArray rawQuery = q < 0 ? QByteArray() : requestLine[1].mid(q + 1);
    const qsizetype fragment = rawQuery.indexOf('#');
    if (fragment >= 0) rawQuery.truncate(fragment);
    rawQuery.replace('+', "%20");
    m_query.setQuery(QString::fromUtf8(rawQuery));
    m_buffers.clear();
    finish(Outcome::Request);
}

void LoopbackListener::finish(Outcome outcome) {
    // Only the first outcome counts: a timeout that fires after a request changes nothing.
    if (m_outcome) return;
    m_outcome = outcome;
    Q_EMIT finished();
}

QCoro::Task<LoopbackListener::Outcome> LoopbackListener::waitForRequest(std::chrono::milliseconds timeout) {
    // A request that arrived before the wait began is returned at once.
    if (m_outcome) co_return *m_outcome;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [this] { finish(Outcome::TimedOut); });
    timer.start(timeout);
    co_await qCoro(this, &LoopbackListener::finished);
    co_return *m_outcome;
}

void LoopbackListener::cancel() { finish(Outcome::Cancelled); }

void LoopbackListener::answer(int status, const QByteArray &html) {
    QTcpSocket *socket = m_requestSocket;
    if (!socket) return;
    m_pending.removeAll(socket);
    m_requestSocket = nullptr;
    const QByteArray reason = status == 200 ? "OK" : "Bad Request";
    // Status 200 gives "HTTP/1.1 200 OK"; every other status is labelled Bad Request.
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    response += "Content-Type: text/html; charset=utf-8\r\n";
    response += "Content-Length: " + QByteArray::number(html.size()) + "\r\n";
    response += "Cache-Control: no-store\r\n";
    response += "Connection: close\r\n\r\n";
    response += html;
    // The answered connection outlives the listener until the page is out; it closes itself.
    socket->disconnect(this);
    socket->setParent(parent());
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Bounds how long a peer that never reads can keep the socket open.
    QTimer::singleShot(std::chrono::seconds(10), socket, [socket] { socket->abort(); });
    socket->write(response);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

void LoopbackListener::close() {
    m_server->close();
    // The answered socket left this list in answer and is spared; a request socket that was never
    // answered is still here and is aborted.
    for (const QPointer<QTcpSocket> &socket : std::as_const(m_pending)) {
        if (!socket) continue;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_pending.clear();
    m_buffers.clear();
    m_requestSocket = nullptr;
}

} // namespace parlonix
