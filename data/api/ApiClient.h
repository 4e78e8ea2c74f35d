#pragma once

#include "core/ApiException.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace parlonix {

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
// body is not JSON, or an undefined QJsonValue when the body is empty.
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
    void setAccessToken(std::optional<QString> token) { m_accessToken = std::move(token); }
    QString uiLanguage() const { return m_uiLanguage; }
    void setUiLanguage(const QString &tag);

    QCoro::Task<QJsonValue> getJson(QString path, QVariantMap query = {});
    QCoro::Task<QJsonValue> postJson(QString path, QJsonObject body);
    QCoro::Task<QJsonValue> postForm(QString path, FormFields fields);
    // Streams the file from disk; it is never read into memory whole.
    QCoro::Task<QJsonValue> postMultipart(QString path, FormFields fields, QString filePath);
    // Judged by the same response rules as getJson, but the body comes back as its UTF-8 text
    // instead of a decoded value, for callers with a faster reader of their own (a long
    // recording's detail is megabytes of JSON).
    QCoro::Task<QByteArray> getJsonText(QString path, QVariantMap query = {});
    // Judged by the download rules: any 2xx answer comes back untouched.
    QCoro::Task<HttpResponse> getBytes(QString path, QVariantMap query = {});
    // No request may follow; later calls raise TransportError.
    void close();
    bool isClosed() const { return m_closed; }

    // The request and response rules, reachable for tests.
    QUrl uri(const QString &path, const QVariantMap &query = {}) const;
    HeaderList headers(const HeaderList &extra = {}) const;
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

    static constexpr auto kOutOfMinutes = "Out of minutes or no active subscription.";
    static constexpr auto kAccountNotSetUp =
        "Your account isn't set up yet. Sign in on the web once to finish setup.";

Q_SIGNALS:
    void uiLanguageChanged();

private:
    // The status rules: 402, 401 and any other answer outside 2xx raise ApiException.
    static void checkStatus(int status, const QByteArray &body, const QByteArray &contentType);
    // The error flag of a successful answer: an object with "IsError"/"isError" true and an
    // error text raises ApiException.
    static void checkErrorFlag(int status, const QJsonValue &decoded);

    QNetworkRequest request(const QString &path, const QVariantMap &query, const HeaderList &extra) const;
    void ensureOpen() const;

    QNetworkAccessManager *m_nam;
    QString m_baseUrl;
    std::optional<QString> m_accessToken;
    QString m_uiLanguage;
    bool m_closed = false;
};

// The text form of a value in a query or form: numbers as written, booleans as true/false.
QString variantText(const QVariant &value);

// Waits for a reply, takes it over (it is deleted afterwards) and returns the whole answer.
// Raises TransportError when no HTTP answer arrived.
QCoro::Task<HttpResponse> readReply(QNetworkReply *reply);

} // namespace parlonix
