#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <QtHttpServer/QAbstractHttpServer>
#include <QtHttpServer/QHttpServerResponder>
#include <functional>
#include <utility>
#include <vector>

namespace parlonix::test {

using Headers = QList<std::pair<QByteArray, QByteArray>>;

struct RecordedRequest {
    QByteArray method;
    QUrl url;
    Headers headers;
    QByteArray body;

    QString path() const { return url.path(); }
    QUrlQuery query() const { return QUrlQuery(url); }
    // First header of that name (case-insensitive); empty when missing.
    QByteArray header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const;
};

struct StubResponse {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    Headers headers;

    static StubResponse json(const QByteArray &body, int status = 200) {
        return {status, body, "application/json", {}};
    }
};

// An HTTP server on 127.0.0.1 with an ephemeral port that records every request and answers each
// through `handler` (by default 404 with an empty body).
class StubServer : public QAbstractHttpServer {
public:
    StubServer();
    QString origin() const;
    quint16 port() const { return m_tcp.serverPort(); }

    std::function<StubResponse(const RecordedRequest &)> handler;
    // Requests it holds true for get no answer until releaseHeld(): a service that answers late.
    std::function<bool(const RecordedRequest &)> holdIf;
    QList<RecordedRequest> requests;
    // The requests to one path, in order.
    QList<RecordedRequest> requestsTo(const QString &path) const;
    // Answers every held request (with what `handler` says now), oldest first; requests whose
    // client has gone meanwhile are dropped.
    void releaseHeld();
    qsizetype heldCount() const { return static_cast<qsizetype>(m_held.size()); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    void respond(const RecordedRequest &recorded, QHttpServerResponder &responder);

    QTcpServer m_tcp;
    struct Held {
        RecordedRequest request;
        QHttpServerResponder responder;
        QPointer<QTcpSocket> socket;
    };
    std::vector<Held> m_held;
};

} // namespace parlonix::test
