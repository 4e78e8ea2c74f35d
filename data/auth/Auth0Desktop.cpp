/*
 * Signs the user in through the system browser with the authorization-code flow and PKCE. login()
 * opens a loopback listener, builds a random state and verifier, opens the authorization URL and
 * waits for the browser's redirect. It then answers the browser with a small HTML page and trades
 * the code for tokens at /oauth/token. readTokens takes the access token, the refresh token and
 * the expiry from that answer and fetches the profile from /userinfo. m_listener is non-null only
 * while a login waits, and pendingSignInUrl and cancelLogin act only then. refresh() uses the same
 * token endpoint and tells a refusal apart from other failures.
 */
#include "data/auth/Auth0Desktop.h"

#include "core/AppLocalizations.h"

#include "data/api/ApiClient.h"
#include "data/auth/LoopbackListener.h"
#include "platform/UrlOpener.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QScopeGuard>

namespace parlonix {

namespace {

// URL-safe alphabet without padding: 32 bytes give ceil(256/6) = 43 characters, both for a random
// token and for a SHA-256 digest.
QByteArray base64Url(const QByteArray &bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The key goes in raw and only the value is percent-encoded, so an '&' or '=' in a value cannot
// split the pair; keys must already be URL-safe.
QByteArray queryPair(const char *key, const QString &value) {
    return QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
}

// An absent item and an empty one both give nullopt, so "code=" counts as no code at all.
std::optional<QString> nonEmptyItem(const QUrlQuery &query, const QString &key) {
    if (!query.hasQueryItem(key)) return std::nullopt;
    const QString value = query.queryItemValue(key, QUrl::FullyDecoded);
    if (value.isEmpty()) return std::nullopt;
    return value;
}

// A translated text with one placeholder; a table that lacks the placeholder still reads well.
QString withNumber(const QString &text, int number) {
    // For example "Port %1 is busy" with 3000 gives "Port 3000 is busy"; a text without %1 comes
    // back unchanged.
    return text.contains(QLatin1String("%1")) ? text.arg(number) : text;
}

std::optional<QString> textField(const QJsonObject &json, const char *key) {
    const QJsonValue v = json.value(QLatin1String(key));
    // Only JSON strings count; a number or a missing key gives nullopt, while an empty string is
    // kept as a value.
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

// background and script are inserted unescaped, so callers pass only fixed literals; only heading
// and text are HTML-escaped.
QByteArray page(const char *background, const QString &heading, const QString &text, const char *script) {
    // The page speaks the window's language; its texts are escaped as they come from the tables.
    const QByteArray lang = QLocale().bcp47Name().toUtf8();
    return QByteArrayLiteral("<!DOCTYPE html>\n<html lang=\"") + lang +
           QByteArrayLiteral("\"><head><meta charset=\"utf-8\">"
                             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                             "<title>Parlonix</title><style>"
                             "html,body{height:100%;margin:0}"
                             "body{min-height:100vh;display:flex;align-items:center;justify-content:center;"
                             "text-align:center;color:#fff;background:") +
           background +
           QByteArrayLiteral(
               ";font-family:-apple-system,BlinkMacSystemFont,\"Segoe UI\",system-ui,sans-serif}"
               "h1{font-size:28px;font-weight:600;margin:0 0 12px}p{font-size:16px;margin:0;opacity:.9}"
               "</style></head><body><main><h1>") +
           heading.toHtmlEscaped().toUtf8() + "</h1><p>" + text.toHtmlEscaped().toUtf8() + "</p></main>" +
           script + "</body></html>\n";
}

} // namespace

Auth0Desktop::Auth0Desktop(Auth0Settings settings, UrlOpener &urls, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_urls(urls), m_nam(new QNetworkAccessManager(this)) {
    // An origin ending in one or more slashes loses them all, so appending "/authorize" never
    // yields a doubled slash.
    while (m_settings.origin.endsWith(QLatin1Char('/')))
        m_settings.origin.chop(1);
}

Auth0Desktop::~Auth0Desktop() = default;

// login() passes this same string to the authorization URL and to the code exchange, because the
// two must match.
QString Auth0Desktop::redirectUri(quint16 port) {
    return QStringLiteral("http://localhost:%1/callback").arg(port);
}

QUrl Auth0Desktop::authorizationUrl(const QString &redirectUri, const QString &state,
                                    const QString &challenge) const {
    // Each value is percent-encoded by queryPair, and the list order is the order of the
    // parameters in the URL.
    QByteArrayList query{
        queryPair("response_type", QStringLiteral("code")),
        queryPair("client_id", m_settings.clientId),
        queryPair("redirect_uri", redirectUri),
        queryPair("scope", QStringLiteral("openid profile email offline_access")),
        queryPair("audience", m_settings.audience),
        queryPair("state", state),
        queryPair("code_challenge", challenge),
        queryPair("code_challenge_method", QStringLiteral("S256")),
    };
    if (!m_uiLanguage.isEmpty()) query.append(queryPair("ui_locales", m_uiLanguage));
    QUrl url(m_settings.origin + QStringLiteral("/authorize"));
    // The query is handed over as already-encoded text, so it is not encoded a second time.
    url.setQuery(QString::fromLatin1(query.join('&')), QUrl::StrictMode);
    return url;
}

QUrl Auth0Desktop::logoutUrl() const {
    QUrl url(m_settings.origin + QStringLiteral("/v2/logout"));
    // Only client_id is sent; logout() opens this URL in the browser.
    url.setQuery(QString::fromLatin1(queryPair("client_id", m_settings.clientId)), QUrl::StrictMode);
    return url;
}

QString Auth0Desktop::randomToken() {
    QByteArray bytes(32, Qt::Uninitialized);
    // The 32-byte buffer holds exactly eight 32-bit words, so the generated range covers the whole
    // buffer and nothing past it.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(bytes.data()),
                                         reinterpret_cast<quint32 *>(bytes.data() + bytes.size()));
    return QString::fromLatin1(base64Url(bytes));
}

QString Auth0Desktop::codeChallenge(const QString &verifier) {
    // toLatin1 is exact here because randomToken produces only ASCII.
    return QString::fromLatin1(
        base64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)));
}

QByteArray Auth0Desktop::successPage() {
    return page("linear-gradient(135deg,#02487f,#2D6CF6)", qtTrId("signInPageSucceeded"),
                qtTrId("signInPageCloseTab"),
                "<script>setTimeout(function(){window.close();},1500);</script>");
}

QByteArray Auth0Desktop::failurePage() {
    return page("#0f172a", qtTrId("signInPageFailed"), qtTrId("signInPageTryAgain"), "");
}

// Once a login has ended, this gives an empty URL, even before the scope guard's clear of
// m_pendingUrl.
QUrl Auth0Desktop::pendingSignInUrl() const { return m_listener ? m_pendingUrl : QUrl(); }

void Auth0Desktop::cancelLogin() {
    // When no login is waiting, this does nothing.
    if (m_listener) m_listener->cancel();
}

QCoro::Task<Auth0Tokens> Auth0Desktop::login() {
    // Only one login may wait at a time; a second call raises here, before any listener is
    // created.
    if (m_listener) throw std::logic_error(qtTrId("signInAlreadyWaiting").toStdString());
    auto *listener = new LoopbackListener(this);
    m_listener = listener;
    // Whatever happens below, the listener is closed before login() returns or raises.
    const auto closeListener = qScopeGuard([this, listener] {
        // No longer waiting from here on, even before the deferred delete runs.
        m_listener.clear();
        m_pendingUrl.clear();
        listener->close();
        listener->deleteLater();
    });

    // listen returns an error only on failure. A busy port gets its own message with the port
    // number; any other failure names the port and the listener's message.
    if (const auto error = listener->listen(m_settings.loopbackPort)) {
        if (error->addressInUse) {
            //: Sign-in could not start because another program holds the loopback port.
            //% "Another program is using port %1, which Parlonix needs to sign you in. "
            //% "Close it and try again."
            throw Auth0Exception(withNumber(qtTrId("signInPortInUse"), m_settings.loopbackPort));
        }
        throw std::runtime_error(
            AppLocalizations::substitute(
                qtTrId("signInListenFailed"),
                {{u"{port}", QString::number(m_settings.loopbackPort)}, {u"{error}", error->message}})
                .toStdString());
    }
    // The port comes from the listener, not from the settings, because a configured 0 lets it pick
    // any free port.
    const QString redirect = redirectUri(listener->port());
    const QString state = randomToken();
    // The verifier stays in this frame until the exchange; only its hash goes out in the URL,
    // while state travels as is and must come back unchanged.
    const QString verifier = randomToken();
    // Stored before the browser opens, so pendingSignInUrl can offer the link while the wait runs.
    m_pendingUrl = authorizationUrl(redirect, state, codeChallenge(verifier));
    if (!m_urls.openUrl(m_pendingUrl)) throw Auth0Exception(qtTrId(kCouldNotOpenBrowser));

    // The wait lasts at most browserTimeout, which defaults to five minutes.
    const auto outcome = co_await listener->waitForRequest(m_settings.browserTimeout);
    if (outcome == LoopbackListener::Outcome::Cancelled)
        //: The user cancelled a sign-in that was waiting for the browser.
        //% "Sign-in was cancelled."
        throw Auth0Exception(qtTrId("signInCancelled"));
    if (outcome == LoopbackListener::Outcome::TimedOut)
        //: The browser did not come back in time.
        //% "Sign-in timed out. Please try again."
        throw Auth0Exception(qtTrId("signInTimedOut"));

    const QUrlQuery query = listener->query();
    const auto code = nonEmptyItem(query, QString::fromLatin1("code"));
    const auto error = nonEmptyItem(query, QString::fromLatin1("error"));
    const auto description = nonEmptyItem(query, QString::fromLatin1("error_description"));
    // A missing state counts as a mismatch, just like a wrong one.
    const bool stateMatches = query.hasQueryItem(QString::fromLatin1("state")) &&
                              query.queryItemValue(QString::fromLatin1("state"), QUrl::FullyDecoded) == state;
    const bool succeeded = !error && code && stateMatches;
    // The browser always gets a page before anything below can raise: 200 with the success page,
    // or 400 with the failure page.
    listener->answer(succeeded ? 200 : 400, succeeded ? successPage() : failurePage());
    listener->close();

    // The provider's error_description is preferred, and the bare error code is used only without
    // it.
    if (error) throw Auth0Exception(description.value_or(*error));
    // A code whose state does not match is treated like no code at all.
    if (!code || !stateMatches) throw Auth0Exception(qtTrId(kNoCode));
    co_return co_await exchange(*code, redirect, verifier);
}

QCoro::Task<std::pair<int, QJsonObject>> Auth0Desktop::postJson(QString path, QJsonObject body) {
    QNetworkRequest request(QUrl(m_settings.origin + path));
    request.setRawHeader("Content-Type", "application/json");
    const HttpResponse response =
        co_await readReply(m_nam->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
    // A body that is not a JSON object turns into an empty object, so callers see missing fields,
    // not a parse error.
    co_return std::pair{response.status, QJsonDocument::fromJson(response.body).object()};
}

QCoro::Task<Auth0Tokens> Auth0Desktop::exchange(QString code, QString redirectUri, QString verifier) {
    // (Built by insert: GCC 12 cannot keep an initializer list inside a coroutine frame.)
    QJsonObject body;
    body.insert(QLatin1String("grant_type"), QLatin1String("authorization_code"));
    body.insert(QLatin1String("client_id"), m_settings.clientId);
    body.insert(QLatin1String("code"), code);
    body.insert(QLatin1String("redirect_uri"), redirectUri);
    body.insert(QLatin1String("code_verifier"), verifier);
    const auto [status, answer] = co_await postJson(QString::fromLatin1("/oauth/token"), std::move(body));
    // Any status but 200 fails. For example a 403 puts "403" in place of {status}.
    if (status != 200)
        throw Auth0Exception(
            qtTrId(kTokenExchangeFailed).replace(QLatin1String("{status}"), QString::number(status)));
    // No fallback is passed: an answer without refresh_token leaves the tokens without one.
    co_return co_await readTokens(answer, std::nullopt);
}

QCoro::Task<Auth0Tokens> Auth0Desktop::refresh(QString refreshToken) {
    QJsonObject body;
    body.insert(QLatin1String("grant_type"), QLatin1String("refresh_token"));
    body.insert(QLatin1String("client_id"), m_settings.clientId);
    body.insert(QLatin1String("refresh_token"), refreshToken);
    const auto [status, answer] = co_await postJson(QString::fromLatin1("/oauth/token"), std::move(body));
    // A refusal means the refresh token is no good any more; anything else (a 5xx, a broken
    // answer) says nothing about it.
    if (status == 400 || status == 401 || status == 403) throw Auth0Refused(qtTrId(kRefreshFailed));
    if (status != 200) throw Auth0Exception(qtTrId(kRefreshFailed));
    // Read before readTokens, so a new refresh token is not lost if the profile fetch or the
    // access token check fails below.
    const std::optional<QString> rotated = textField(answer, "refresh_token");
    std::optional<Auth0Exception> incomplete;
    try {
        // The old refresh token is the fallback, so an answer that does not rotate it keeps the
        // session renewable.
        co_return co_await readTokens(answer, refreshToken);
    } catch (const Auth0Exception &e) {
        incomplete = e;
    } catch (const std::exception &) {
        // Failures other than Auth0Exception, such as a missing access token, become the
        // kProfileFailed message.
        incomplete = Auth0Exception(qtTrId(kProfileFailed));
    }
    // incomplete is always set here, because success leaves the coroutine through co_return.
    incomplete->rotatedRefreshToken = rotated;
    throw *incomplete;
}

QCoro::Task<Auth0Tokens> Auth0Desktop::readTokens(QJsonObject answer,
                                                  std::optional<QString> fallbackRefreshToken) {
    Auth0Tokens tokens;
    const auto access = textField(answer, "access_token");
    // A missing or empty access token is fatal. Inside refresh() it surfaces as kProfileFailed.
    if (!access || access->isEmpty()) throw std::runtime_error(qtTrId("signInNoAccessToken").toStdString());
    tokens.accessToken = *access;
    // The ID token is not needed: the profile comes from the user-information endpoint.
    tokens.refreshToken = textField(answer, "refresh_token");
    // The fallback applies only when the field is absent or not a string; an empty string is kept
    // as it is.
    if (!tokens.refreshToken) tokens.refreshToken = std::move(fallbackRefreshToken);
    const QJsonValue expiresIn = answer.value(QLatin1String("expires_in"));
    // Only a positive number is taken, so "3600" as a string or 0 leaves expiresIn at its default;
    // 3599.9 is cut to 3599.
    if (expiresIn.isDouble() && expiresIn.toDouble() > 0)
        tokens.expiresIn = static_cast<qint64>(expiresIn.toDouble());
    // The profile is fetched with the new access token, and a failure there fails the whole
    // sign-in or refresh.
    tokens.profile = co_await userInfo(tokens.accessToken);
    co_return tokens;
}

QCoro::Task<QJsonObject> Auth0Desktop::userInfo(QString accessToken) {
    QNetworkRequest request(QUrl(m_settings.origin + QString::fromLatin1("/userinfo")));
    request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
    const HttpResponse response = co_await readReply(m_nam->get(request));
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(response.body, &error);
    // A non-200 status, invalid JSON or a body that is not an object all give the same
    // kProfileFailed message.
    if (response.status != 200 || error.error != QJsonParseError::NoError || !doc.isObject())
        throw Auth0Exception(qtTrId(kProfileFailed));
    co_return doc.object();
}

// Only the provider's logout page is opened; the result of openUrl is ignored, and nothing stored
// is touched here.
void Auth0Desktop::logout() { m_urls.openUrl(logoutUrl()); }

} // namespace parlonix
