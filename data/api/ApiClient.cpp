#include "data/api/ApiClient.h"

#include "core/Json.h"
#include "data/api/AccessTokenRenewer.h"
#include "data/api/TransferControl.h"
#include "data/api/TransportError.h"
#include "data/models/JsonDom.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QUrlQuery>
#include <memory>

namespace parlonix {

namespace {

struct DeleteLater {
    void operator()(QObject *o) const { o->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, DeleteLater>;

// A query value or form value, percent-encoded so that "+", "&", "=" and "#" arrive unchanged.
QByteArray encodeComponent(const QString &text) { return QUrl::toPercentEncoding(text); }

QByteArray formComponent(const QString &text) {
    QByteArray out = QUrl::toPercentEncoding(text, " ");
    out.replace(' ', '+');
    return out;
}

// Quotes and line breaks would end the header value early; escape them as browsers do.
QByteArray dispositionValue(const QString &text) {
    QByteArray out = text.toUtf8();
    out.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return out;
}

struct MediaType {
    QByteArray mime;
    std::optional<QByteArray> charset;
};

MediaType parseContentType(const QByteArray &header) {
    MediaType type;
    const QList<QByteArray> parts = header.split(';');
    type.mime = parts.value(0).trimmed().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray param = parts[i].trimmed();
        const qsizetype eq = param.indexOf('=');
        if (eq < 0 || param.left(eq).trimmed().toLower() != "charset") continue;
        QByteArray value = param.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        type.charset = value;
        break;
    }
    return type;
}

} // namespace

QByteArray HttpResponse::header(QByteArrayView name) const {
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

QString variantText(const QVariant &value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("null");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

ApiClient::ApiClient(const QString &serviceOrigin, QObject *parent)
    : QObject(parent), m_nam(new QNetworkAccessManager(this)), m_baseUrl(serviceOrigin),
      m_uiLanguage(QStringLiteral("en-US")) {
    while (m_baseUrl.endsWith(QLatin1Char('/')))
        m_baseUrl.chop(1);
    m_origin = QUrl(m_baseUrl);
}

void ApiClient::setAccessToken(std::optional<QString> token, std::optional<qint64> expiresInSeconds) {
    m_accessToken = std::move(token);
    m_tokenExpiresAt.reset();
    m_tokenLifetimeMs = 0;
    if (m_accessToken && expiresInSeconds && *expiresInSeconds > 0) {
        m_tokenLifetimeMs = *expiresInSeconds * 1000;
        m_tokenExpiresAt = QDateTime::currentDateTimeUtc().addMSecs(m_tokenLifetimeMs);
    }
}

bool ApiClient::tokenExpiresSoon() const {
    if (!m_accessToken || !m_tokenExpiresAt) return false;
    const qint64 margin = std::min<qint64>(60 * 1000, m_tokenLifetimeMs / 5);
    return QDateTime::currentDateTimeUtc().msecsTo(*m_tokenExpiresAt) <= margin;
}

QCoro::Task<std::optional<QString>> ApiClient::freshAccessToken() {
    if (m_renewer && m_accessToken && tokenExpiresSoon()) {
        try {
            co_await m_renewer->renewAccessToken(*m_accessToken);
        } catch (const TransportError &) {
            // The provider is out of reach; the old token may still serve until it ends.
        }
    }
    // A copy first: GCC 12 moves from a member named in `co_return`, which left the client with an
    // empty token after the first live session asked for it.
    std::optional<QString> token = m_accessToken;
    co_return token;
}

namespace {
int portOf(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}
} // namespace

bool ApiClient::isServiceOrigin(const QUrl &url) const {
    return url.isValid() && url.scheme().compare(m_origin.scheme(), Qt::CaseInsensitive) == 0 &&
           url.host().compare(m_origin.host(), Qt::CaseInsensitive) == 0 && portOf(url) == portOf(m_origin) &&
           !url.host().isEmpty();
}

ApiClient::~ApiClient() { close(); }

void ApiClient::setUiLanguage(const QString &tag) {
    if (tag == m_uiLanguage) return;
    m_uiLanguage = tag;
    Q_EMIT uiLanguageChanged();
}

void ApiClient::close() {
    if (m_closed) return;
    m_closed = true;
    m_nam->clearConnectionCache();
}

void ApiClient::ensureOpen() const {
    // literal-text-ok: raised only while the window closes, never shown
    if (m_closed) throw TransportError(QStringLiteral("HTTP request failed. Client is already closed."));
}

QUrl ApiClient::uri(const QString &path, const QVariantMap &query) const {
    QUrl url(path.startsWith(QLatin1String("http")) ? path : m_baseUrl + path);
    if (!query.isEmpty()) {
        QByteArray encoded;
        for (auto it = query.cbegin(); it != query.cend(); ++it) {
            if (!encoded.isEmpty()) encoded += '&';
            encoded += encodeComponent(it.key()) + '=' + encodeComponent(variantText(it.value()));
        }
        url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    }
    return url;
}

HeaderList ApiClient::headers(const QUrl &url, const HeaderList &extra) const {
    HeaderList list;
    if (m_accessToken && isServiceOrigin(url))
        list.append({"Authorization", "Bearer " + m_accessToken->toUtf8()});
    list.append({"Accept-Language", m_uiLanguage.toUtf8()});
    for (const auto &header : extra) {
        list.removeIf([&](const auto &h) { return h.first.compare(header.first, Qt::CaseInsensitive) == 0; });
        list.append(header);
    }
    return list;
}

namespace {

// The encoding the answer's Content-Type names: its charset, else UTF-8 for JSON, else Latin-1.
QStringConverter::Encoding bodyEncoding(const QByteArray &contentType) {
    const MediaType type = parseContentType(contentType);
    QStringConverter::Encoding encoding = QStringConverter::Latin1;
    if (type.charset) {
        // A charset this build cannot read is read as Latin-1, which never fails.
        const auto named = QStringConverter::encodingForName(type.charset->constData());
        if (named && *named != QStringConverter::System) encoding = *named;
    } else if (type.mime == "application/json") {
        encoding = QStringConverter::Utf8;
    }
    return encoding;
}

bool isUtf8Body(const QByteArray &contentType) { return bodyEncoding(contentType) == QStringConverter::Utf8; }

} // namespace

QString ApiClient::bodyText(const QByteArray &body, const QByteArray &contentType) {
    // Malformed bytes become replacement characters rather than failing the request.
    QStringDecoder decoder(bodyEncoding(contentType));
    return decoder.decode(body);
}

QJsonValue ApiClient::decodeBody(const QByteArray &body, const QByteArray &contentType) {
    const QString text = bodyText(body, contentType);
    if (text.isEmpty()) return QJsonValue(QJsonValue::Undefined);
    // Wrapping the text in an array lets the parser accept a bare number, text or literal, and
    // exactly one element means the whole text was one JSON value.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text.toUtf8() + "]", &error);
    if (error.error == QJsonParseError::NoError && doc.isArray() && doc.array().size() == 1)
        return doc.array().first();
    return QJsonValue(text);
}

std::optional<QString> ApiClient::extractError(const QJsonValue &body) {
    if (!body.isObject()) return std::nullopt;
    const QJsonObject object = body.toObject();
    QJsonValue value = object.value(QLatin1String("Error"));
    if (value.isUndefined() || value.isNull()) value = object.value(QLatin1String("error"));
    if (value.isString() && !value.toString().isEmpty()) return value.toString();
    return std::nullopt;
}

void ApiClient::checkStatus(int status, const QByteArray &body, const QByteArray &contentType) {
    if (status == 402) throw ApiException(qtTrId(kOutOfMinutes), 402);
    if (status >= 200 && status <= 299) return;
    const QJsonValue decoded = decodeBody(body, contentType);
    if (status == 401) throw ApiException(extractError(decoded).value_or(qtTrId(kAccountNotSetUp)), 401);
    throw ApiException(extractError(decoded).value_or(QStringLiteral("HTTP %1").arg(status)), status);
}

void ApiClient::checkErrorFlag(int status, const QJsonValue &decoded) {
    if (!decoded.isObject()) return;
    const QJsonObject object = decoded.toObject();
    const auto isTrue = [&](const char *key) {
        const QJsonValue v = object.value(QLatin1String(key));
        return v.isBool() && v.toBool();
    };
    if (isTrue("IsError") || isTrue("isError")) {
        if (const auto error = extractError(decoded)) throw ApiException(*error, status);
    }
}

QJsonValue ApiClient::handle(int status, const QByteArray &body, const QByteArray &contentType) {
    checkStatus(status, body, contentType);
    const QJsonValue decoded = decodeBody(body, contentType);
    checkErrorFlag(status, decoded);
    return decoded;
}

QByteArray ApiClient::handleText(int status, const QByteArray &body, const QByteArray &contentType) {
    checkStatus(status, body, contentType);
    QByteArray text = isUtf8Body(contentType) ? body : bodyText(body, contentType).toUtf8();
    // The decoder drops a byte-order mark; so does this.
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    // Only a body that spells one of the flag's keys can carry it; everything else skips the
    // JSON decoding. ("sError" matches both spellings.) The flag and its text are top-level
    // members: only those are read, not a Qt tree of a body that may be a long recording's
    // megabytes (text for Qt's reader to decide is decoded as every answer is).
    if (text.contains("sError")) {
        if (const auto members = JsonDom::topLevelMembers(text, {"IsError", "isError", "Error", "error"}))
            checkErrorFlag(status, *members);
        else
            checkErrorFlag(status, decodeBody(body, contentType));
    }
    return text;
}

void ApiClient::checkDownload(const HttpResponse &response) {
    const int status = response.status;
    if (status >= 200 && status <= 299) return;
    if (status == 402) throw ApiException(qtTrId(kOutOfMinutes), 402);
    QString message = QStringLiteral("HTTP %1").arg(status);
    const QJsonValue decoded = decodeBody(response.body, response.header("content-type"));
    if (decoded.isObject()) {
        if (const auto value = firstJsonValue(decoded.toObject(), {"Error", "error", "title"})) {
            const QString text = jsonValueText(*value);
            if (!text.trimmed().isEmpty()) message = text;
        }
    }
    throw ApiException(message, status);
}

QCoro::Task<HttpResponse> readReply(QNetworkReply *raw) {
    ReplyPtr reply(raw);
    co_await reply.get();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No answer at all: the user reads that the service is out of reach, in their language; the
    // network layer's words stay with the error for diagnostics.
    if (!status.isValid()) throw TransportError(qtTrId("cantReachParlonix"), reply->errorString());
    HttpResponse response;
    response.status = status.toInt();
    response.headers = reply->rawHeaderPairs();
    response.body = reply->readAll();
    co_return response;
}

QNetworkReply *ApiClient::sendOne(const Outgoing &out, bool &sentToken) {
    QNetworkRequest req(out.url);
    // Redirects are followed by sendFollowing, which decides per hop whether the token goes along.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const HeaderList list = headers(out.url, out.extra);
    sentToken = false;
    for (const auto &[name, value] : list) {
        req.setRawHeader(name, value);
        if (name == "Authorization") sentToken = true;
    }
    if (out.multipart) {
        const auto &[fields, filePath] = *out.multipart;
        auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
        for (const auto &[key, value] : fields) {
            QHttpPart part;
            part.setRawHeader("Content-Disposition", "form-data; name=\"" + dispositionValue(key) + '"');
            part.setBody(variantText(value).toUtf8());
            multipart->append(part);
        }
        auto *file = new QFile(filePath, multipart.get());
        if (!file->open(QIODevice::ReadOnly))
            throw TransportError(qtTrId("cannotReadFile")
                                     .replace(QLatin1String("{file}"), filePath)
                                     .replace(QLatin1String("{error}"), file->errorString()));
        QHttpPart filePart;
        filePart.setRawHeader("Content-Disposition", "form-data; name=\"file\"; filename=\"" +
                                                         dispositionValue(out.multipartName.isEmpty()
                                                                              ? QFileInfo(filePath).fileName()
                                                                              : out.multipartName) +
                                                         '"');
        filePart.setRawHeader("Content-Type", "application/octet-stream");
        filePart.setBodyDevice(file);
        multipart->append(filePart);
        QNetworkReply *reply = m_nam->post(req, multipart.get());
        multipart.release()->setParent(reply); // the body lives exactly as long as its request
        if (TransferControl *control = out.control) {
            QObject::connect(reply, &QNetworkReply::uploadProgress, control, &TransferControl::progress);
            QObject::connect(control, &TransferControl::abortRequested, reply, &QNetworkReply::abort);
        }
        return reply;
    }
    if (out.verb == "GET") return m_nam->get(req);
    return m_nam->sendCustomRequest(req, out.verb, out.body);
}

QCoro::Task<HttpResponse> ApiClient::sendFollowing(Outgoing out, bool &sentToken) {
    for (int hop = 0;; ++hop) {
        ensureOpen();
        if (out.control && out.control->aborted()) throw TransportError(qtTrId("uploadCancelled"));
        HttpResponse r;
        try {
            r = co_await readReply(sendOne(out, sentToken));
        } catch (const TransportError &) {
            // An abort the user asked for ends the reply like a lost connection: say which it was.
            if (out.control && out.control->aborted()) throw TransportError(qtTrId("uploadCancelled"));
            throw;
        }
        const int s = r.status;
        const bool redirect = s == 301 || s == 302 || s == 303 || s == 307 || s == 308;
        const QByteArray location = r.header("location");
        if (!redirect || location.isEmpty() || hop >= kMaxRedirects) co_return r;
        const QUrl next = out.url.resolved(QUrl::fromEncoded(location));
        const QString scheme = next.scheme().toLower();
        if (!next.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            co_return r;
        // 303, and 301/302 after anything but GET, continue as GET without a body (as browsers
        // do); 307 and 308 repeat the request as it was, which a streamed upload cannot.
        if (s == 303 || ((s == 301 || s == 302) && out.verb != "GET")) {
            out.verb = "GET";
            out.body.clear();
            out.extra.removeIf(
                [](const auto &h) { return h.first.compare("Content-Type", Qt::CaseInsensitive) == 0; });
            out.multipart.reset();
        } else if (out.multipart) {
            co_return r;
        }
        out.url = next;
    }
}

QCoro::Task<HttpResponse> ApiClient::exchange(Outgoing out) {
    ensureOpen();
    if (m_renewer && m_accessToken && tokenExpiresSoon() && isServiceOrigin(out.url)) {
        try {
            co_await m_renewer->renewAccessToken(*m_accessToken);
        } catch (const TransportError &) {
            // Out of reach: the request goes with the old token, which may still be good.
        }
    }
    bool sentToken = false;
    HttpResponse r = co_await sendFollowing(out, sentToken);
    if (r.status == 401 && sentToken && m_renewer && m_accessToken) {
        // The token ran out (or the service no longer takes it): one renewal, then once more.
        // A second 401 is the service's real answer.
        co_await m_renewer->renewAccessToken(*m_accessToken);
        r = co_await sendFollowing(std::move(out), sentToken);
    }
    co_return r;
}

QCoro::Task<QJsonValue> ApiClient::judged(HttpResponse r) {
    // A small answer is decoded here; a large one on a worker thread, so the window keeps drawing.
    if (r.body.size() <= kLargeAnswerBytes) co_return handle(r.status, r.body, r.header("content-type"));
    auto reading =
        readOnWorker<QJsonValue>([r] { return handle(r.status, r.body, r.header("content-type")); });
    const Reading<QJsonValue> outcome = co_await reading;
    co_return outcome.take();
}

QCoro::Task<QJsonValue> ApiClient::getJson(QString path, QVariantMap query) {
    ensureOpen();
    Outgoing out;
    out.url = uri(path, query);
    // Two statements on purpose: GCC 12 destroys the result of a co_await that is passed on as
    // an argument to another co_await twice (a double free of the answer's bytes).
    HttpResponse r = co_await exchange(std::move(out));
    co_return co_await judged(std::move(r));
}

QCoro::Task<QByteArray> ApiClient::getJsonText(QString path, QVariantMap query) {
    ensureOpen();
    Outgoing out;
    out.url = uri(path, query);
    const HttpResponse r = co_await exchange(std::move(out));
    co_return handleText(r.status, r.body, r.header("content-type"));
}

QCoro::Task<QJsonValue> ApiClient::postJson(QString path, QJsonObject body) {
    ensureOpen();
    Outgoing out;
    out.verb = "POST";
    out.url = uri(path);
    out.extra = {{"Content-Type", "application/json"}};
    out.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    // Two statements on purpose: GCC 12 destroys the result of a co_await that is passed on as
    // an argument to another co_await twice (a double free of the answer's bytes).
    HttpResponse r = co_await exchange(std::move(out));
    co_return co_await judged(std::move(r));
}

QCoro::Task<QJsonValue> ApiClient::postForm(QString path, FormFields fields) {
    ensureOpen();
    QByteArray encoded;
    for (const auto &[key, value] : fields) {
        if (!encoded.isEmpty()) encoded += '&';
        encoded += formComponent(key) + '=' + formComponent(variantText(value));
    }
    Outgoing out;
    out.verb = "POST";
    out.url = uri(path);
    out.extra = {{"Content-Type", "application/x-www-form-urlencoded"}};
    out.body = encoded;
    // Two statements on purpose: GCC 12 destroys the result of a co_await that is passed on as
    // an argument to another co_await twice (a double free of the answer's bytes).
    HttpResponse r = co_await exchange(std::move(out));
    co_return co_await judged(std::move(r));
}

QCoro::Task<QJsonValue> ApiClient::postMultipart(QString path, FormFields fields, QString filePath,
                                                 TransferControl *control, QString fileName) {
    ensureOpen();
    Outgoing out;
    out.verb = "POST";
    out.url = uri(path);
    out.multipart = std::pair{std::move(fields), std::move(filePath)};
    out.multipartName = std::move(fileName);
    out.control = control;
    // Two statements on purpose: GCC 12 destroys the result of a co_await that is passed on as
    // an argument to another co_await twice (a double free of the answer's bytes).
    HttpResponse r = co_await exchange(std::move(out));
    co_return co_await judged(std::move(r));
}

QCoro::Task<HttpResponse> ApiClient::getBytes(QString path, QVariantMap query) {
    ensureOpen();
    Outgoing out;
    out.url = uri(path, query);
    HttpResponse r = co_await exchange(std::move(out));
    checkDownload(r);
    co_return r;
}

} // namespace parlonix
