#pragma once

#include "core/ApiException.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtConcurrent/QtConcurrentRun>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace parlonix {

class AccessTokenRenewer;
class TransferControl;

// Fields of a form or multipart body, in the order they are sent.
using FormFields = QList<std::pair<QString, QVariant>>;
using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// A whole HTTP answer, for downloads the caller reads itself.
struct HttpResponse {
    int status = 0;
    HeaderList headers;
    QByteArray body;
    // The first header of that name (case-insensitive), or empty.
    QByteArray header(QByteArrayView name) const;
};

// The one door to the transcription service's REST interface. It builds every request from the
// service origin and a path, adds the bearer token and the UI language, and judges every answer
// by one set of rules, so each service failure arrives as ApiException.
//
// Decoded answers are the JSON value of the body, the raw body text (as a JSON string) when the
// body is not JSON, or an undefined QJsonValue when the body is empty. Endpoint classes read them
// with answerObject/answerList (core/Json.h), so an answer of the wrong kind is a failure.
//
// The bearer token goes only to the service origin (scheme, host and port equal), and redirects
// are followed by the client itself so that a hop to another origin never carries it. With a
// renewer set, a token about to expire is renewed before the request, and a 401 to a request
// that carried a token renews it and repeats the request once.
//
// Answers over kLargeAnswerBytes are decoded (and, for getAnswer, read into records) on a worker
// thread, so a long list does not freeze the window.
class ApiClient : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The service client belongs to the application root.")
    Q_PROPERTY(QString uiLanguage READ uiLanguage WRITE setUiLanguage NOTIFY uiLanguageChanged)
public:
    explicit ApiClient(const QString &serviceOrigin, QObject *parent = nullptr);
    ~ApiClient() override;

    QString baseUrl() const { return m_baseUrl; }
    // Held only in memory; absent while nobody is signed in.
    std::optional<QString> accessToken() const { return m_accessToken; }
    // `expiresInSeconds`: the token's lifetime as the identity provider stated it, when it did.
    void setAccessToken(std::optional<QString> token, std::optional<qint64> expiresInSeconds = std::nullopt);
    // Who renews the access token; none (the default) means a 401 is final.
    void setTokenRenewer(AccessTokenRenewer *renewer) { m_renewer = renewer; }
    // Whether the held token ends within its renewal margin (a fifth of its lifetime, at most a
    // minute), so that it is renewed before the next request.
    bool tokenExpiresSoon() const;
    // The access token for a connection that is not a request of this client (the live audio
    // socket): renewed first when it is about to expire. Absent while nobody is signed in.
    QCoro::Task<std::optional<QString>> freshAccessToken();
    // Whether `url` is on the service origin, the only place the bearer token goes.
    bool isServiceOrigin(const QUrl &url) const;
    QString uiLanguage() const { return m_uiLanguage; }
    void setUiLanguage(const QString &tag);

    QCoro::Task<QJsonValue> getJson(QString path, QVariantMap query = {});
    QCoro::Task<QJsonValue> postJson(QString path, QJsonObject body);
    QCoro::Task<QJsonValue> postForm(QString path, FormFields fields);
    // Streams the file from disk; it is never read into memory whole. `control`, when given,
    // hears how much of the body went out and can abort the request (TransportError then). The
    // file part is named `fileName`, or the file's own name when that is empty.
    QCoro::Task<QJsonValue> postMultipart(QString path, FormFields fields, QString filePath,
                                          TransferControl *control = nullptr, QString fileName = {});
    // Judged by the same response rules as getJson, but the body comes back as its UTF-8 text
    // instead of a decoded value, for callers with a faster reader of their own (a long
    // recording's detail is megabytes of JSON).
    QCoro::Task<QByteArray> getJsonText(QString path, QVariantMap query = {});
    // Judged by the download rules: any 2xx answer comes back untouched.
    QCoro::Task<HttpResponse> getBytes(QString path, QVariantMap query = {});
    // getJson followed by `read`, which turns the decoded answer into records; both run on a
    // worker thread when the answer is large. `read` must not touch anything but its argument.
    template <typename T>
    QCoro::Task<T> getAnswer(QString path, QVariantMap query, std::function<T(const QJsonValue &)> read);
    // No request may follow; later calls raise TransportError.
    void close();
    bool isClosed() const { return m_closed; }

    // The request and response rules, reachable for tests.
    QUrl uri(const QString &path, const QVariantMap &query = {}) const;
    // The standard headers for a request to `url`: the bearer token only when it goes to the
    // service origin.
    HeaderList headers(const QUrl &url, const HeaderList &extra = {}) const;
    // The body bytes as the answer's Content-Type says to read them, then as JSON when it is.
    static QJsonValue decodeBody(const QByteArray &body, const QByteArray &contentType);
    static QString bodyText(const QByteArray &body, const QByteArray &contentType);
    // The service's own error text of a decoded body, when it carries one.
    static std::optional<QString> extractError(const QJsonValue &body);
    // Raises ApiException or returns the decoded body.
    static QJsonValue handle(int status, const QByteArray &body, const QByteArray &contentType);
    // The same rules; returns the body as UTF-8 text without decoding it as JSON, unless it may
    // carry an error flag.
    static QByteArray handleText(int status, const QByteArray &body, const QByteArray &contentType);
    // Raises ApiException for anything but a 2xx answer.
    static void checkDownload(const HttpResponse &response);

    static constexpr qsizetype kLargeAnswerBytes = 1024 * 1024;
    static constexpr int kMaxRedirects = 10;

    // What a reading on a worker thread gave: its value, or the exception it raised.
    template <typename T> struct Reading {
        std::optional<T> value;
        std::exception_ptr error;
        T take() const {
            if (error) std::rethrow_exception(error);
            return *value;
        }
    };
    // Starts `read` on a worker thread; the caller awaits the future (kept in a variable: GCC 12
    // may destroy a temporary twice when it lives in a co_await expression) and takes the value.
    template <typename T, typename Read> static QFuture<Reading<T>> readOnWorker(Read read) {
        return QtConcurrent::run([read = std::move(read)] {
            Reading<T> r;
            try {
                r.value.emplace(read());
            } catch (...) {
                r.error = std::current_exception();
            }
            return r;
        });
    }

    // Table keys of the failures the client words itself.
    static constexpr auto kOutOfMinutes = "outOfMinutes";
    static constexpr auto kAccountNotSetUp = "accountNotSetUp";

Q_SIGNALS:
    void uiLanguageChanged();

private:
    // The status rules: 402, 401 and any other answer outside 2xx raise ApiException.
    static void checkStatus(int status, const QByteArray &body, const QByteArray &contentType);
    // The error flag of a successful answer: an object with "IsError"/"isError" true and an
    // error text raises ApiException.
    static void checkErrorFlag(int status, const QJsonValue &decoded);

    // One request as it is sent, and sent again after a redirect or a renewal.
    struct Outgoing {
        QByteArray verb = "GET";
        QUrl url;
        HeaderList extra;
        QByteArray body;
        // A multipart upload streams its file and is built afresh for every attempt.
        std::optional<std::pair<FormFields, QString>> multipart;
        QString multipartName; // the file part's name; empty: the file's own
        // Hears the upload's progress and may abort it; it outlives the request.
        QPointer<TransferControl> control;
    };
    // Sends with the renewal rules: renew first when the token expires soon, and on a 401 to a
    // request that carried the token renew and send once more.
    QCoro::Task<HttpResponse> exchange(Outgoing out);
    // Sends once, following redirects; `sentToken` tells whether the last hop carried the token.
    QCoro::Task<HttpResponse> sendFollowing(Outgoing out, bool &sentToken);
    QNetworkReply *sendOne(const Outgoing &out, bool &sentToken);
    QCoro::Task<QJsonValue> judged(HttpResponse response);
    void ensureOpen() const;

    QNetworkAccessManager *m_nam;
    QString m_baseUrl;
    QUrl m_origin;
    std::optional<QString> m_accessToken;
    std::optional<QDateTime> m_tokenExpiresAt;
    qint64 m_tokenLifetimeMs = 0;
    AccessTokenRenewer *m_renewer = nullptr;
    QString m_uiLanguage;
    bool m_closed = false;
};

// The text form of a value in a query or form: numbers as written, booleans as true/false.
QString variantText(const QVariant &value);

// Waits for a reply, takes it over (it is deleted afterwards) and returns the whole answer.
// Raises TransportError when no HTTP answer arrived.
QCoro::Task<HttpResponse> readReply(QNetworkReply *reply);

template <typename T>
QCoro::Task<T> ApiClient::getAnswer(QString path, QVariantMap query,
                                    std::function<T(const QJsonValue &)> read) {
    ensureOpen();
    Outgoing out;
    out.url = uri(path, query);
    const HttpResponse r = co_await exchange(std::move(out));
    // A small answer is read here; a large one on a worker thread, so the window keeps drawing.
    if (r.body.size() <= kLargeAnswerBytes)
        co_return read(handle(r.status, r.body, r.header("content-type")));
    auto reading = readOnWorker<T>(
        [r, read = std::move(read)] { return read(handle(r.status, r.body, r.header("content-type"))); });
    const Reading<T> outcome = co_await reading;
    co_return outcome.take();
}

} // namespace parlonix
