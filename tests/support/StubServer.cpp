/*
 * Serves HTTP on a loopback port for tests. Each incoming request is copied into a RecordedRequest
 * and appended to `requests` before any answer is chosen, so even held requests can be inspected.
 * respond() writes the answer that `handler` gives, or a 404 with an empty body when no handler is
 * set. When `holdIf` matches, the request's responder and socket are parked in m_held until
 * releaseHeld() answers them with whatever `handler` returns at that moment.
 */
#include "support/StubServer.h"

#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponder>

namespace parlonix::test {

// Returns the value of the first matching pair in arrival order, so a repeated header yields its
// first value.
QByteArray RecordedRequest::header(QByteArrayView name) const {
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

bool RecordedRequest::hasHeader(QByteArrayView name) const {
    for (const auto &header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

StubServer::StubServer() {
    // Port 0 lets the system pick a free port, which origin() and port() read back later.
    if (!m_tcp.listen(QHostAddress::LocalHost, 0)) qFatal("StubServer: cannot listen on 127.0.0.1");
    bind(&m_tcp);
}

QString StubServer::origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_tcp.serverPort()); }

QList<RecordedRequest> StubServer::requestsTo(const QString &path) const {
    QList<RecordedRequest> out;
    for (const RecordedRequest &r : requests)
        if (r.path() == path) out.append(r);
    return out;
}

// Returning true for held requests too tells the base server each request is handled, so
// missingHandler is not reached.
bool StubServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    RecordedRequest recorded;
    switch (request.method()) {
    case QHttpServerRequest::Method::Get:
        recorded.method = "GET";
        break;
    case QHttpServerRequest::Method::Post:
        recorded.method = "POST";
        break;
    // Every method other than GET and POST is recorded as "OTHER", so tests cannot tell those
    // methods apart.
    default:
        recorded.method = "OTHER";
        break;
    }
    recorded.url = request.url();
    recorded.headers = request.headers();
    recorded.body = request.body();
    requests.append(recorded);

    QHttpServerResponder responder = makeResponder(request, socket);
    if (holdIf && holdIf(recorded)) {
        m_held.push_back(Held{recorded, std::move(responder), socket});
        return true;
    }
    respond(recorded, responder);
    return true;
}

void StubServer::releaseHeld() {
    // m_held is emptied before any answer is written, and the answers go out from the local copy
    // in the order the requests were held.
    auto held = std::move(m_held);
    m_held.clear();
    // The QPointer turns null once its socket is deleted, so requests from deleted or disconnected
    // clients get no answer and are dropped.
    for (Held &h : held)
        if (h.socket && h.socket->state() == QAbstractSocket::ConnectedState) respond(h.request, h.responder);
}

void StubServer::respond(const RecordedRequest &recorded, QHttpServerResponder &responder) {
    const StubResponse response = handler ? handler(recorded) : StubResponse{404, {}, "text/plain", {}};
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    if (!response.contentType.isEmpty()) responder.writeHeader("Content-Type", response.contentType);
    for (const auto &[name, value] : response.headers)
        responder.writeHeader(name, value);
    // Content-Length always comes from the body size, so a handler need not set it; an empty body
    // sends 0.
    responder.writeHeader("Content-Length", QByteArray::number(response.body.size()));
    responder.writeBody(response.body);
}

} // namespace parlonix::test
