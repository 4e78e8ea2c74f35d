#include "app/AppRoot.h"
#include "app/Application.h"
#include "core/LocaleController.h"
#include "data/auth/IdentityClient.h"
#include "data/live/LiveTokenLog.h"
#include "features/live/LiveTurnModel.h"
#include "support/StubServer.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QCoroSignal>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

using namespace parlonix;

namespace {

// The identity provider as the screens' tests want it: "accept" signs Ada in at once, "wait"
// waits like a browser nobody comes back from (until cancelled), "refuse" fails.
class QmlFakeIdentity final : public QObject, public IdentityClient {
    Q_OBJECT
    Q_PROPERTY(QString mode MEMBER mode)
public:
    using QObject::QObject;
    QString mode = QStringLiteral("wait");

    QCoro::Task<Auth0Tokens> login() override {
        if (mode == QLatin1String("wait")) {
            co_await qCoro(this, &QmlFakeIdentity::cancelled);
            throw Auth0Exception(qtTrId("signInCancelled"));
        }
        if (mode == QLatin1String("refuse"))
            throw Auth0Exception(QString::fromLatin1("User did not authorize the request"));
        co_return ada();
    }
    void cancelLogin() override { Q_EMIT cancelled(); }
    QUrl pendingSignInUrl() const override {
        return QUrl(
            QStringLiteral("http://127.0.0.1:9/authorize?response_type=code&client_id=parlonix-desktop"));
    }
    QCoro::Task<Auth0Tokens> refresh(QString) override { co_return ada(); }
    void logout() override {}

Q_SIGNALS:
    void cancelled();

private:
    static Auth0Tokens ada() {
        Auth0Tokens t;
        t.accessToken = QStringLiteral("at");
        t.profile.insert(QStringLiteral("sub"), QStringLiteral("auth0|ada"));
        t.profile.insert(QStringLiteral("name"), QStringLiteral("Ada Lovelace"));
        return t;
    }
};

// The service as the screens' tests see it: an in-process stub that answers 404 to everything
// and lets a test ask what reached it.
class QmlStubService final : public QObject {
    Q_OBJECT
public:
    explicit QmlStubService(QObject *parent = nullptr) : QObject(parent) {
        m_server.handler = [this](const test::RecordedRequest &r) {
            const auto it = m_answers.constFind(r.path());
            if (it == m_answers.constEnd()) return test::StubResponse{404, {}, "text/plain", {}};
            return test::StubResponse::json(it->second, it->first);
        };
        m_server.holdIf = [this](const test::RecordedRequest &r) { return m_held.contains(r.path()); };
    }
    // Holds every later request to `path` unanswered until release(): a service that answers late.
    Q_INVOKABLE void hold(const QString &path) { m_held.insert(path); }
    // Answers the held requests (with what answer() says now) and holds nothing more.
    Q_INVOKABLE void release() {
        m_held.clear();
        m_server.releaseHeld();
    }
    Q_INVOKABLE int heldCount() const { return static_cast<int>(m_server.heldCount()); }
    // Answers every later request to `path` with `status` and the JSON text `body`.
    Q_INVOKABLE void answer(const QString &path, int status, const QString &body) {
        m_answers.insert(path, {status, body.toUtf8()});
    }
    QString origin() const { return m_server.origin(); }
    Q_INVOKABLE int count(const QString &path) const {
        return static_cast<int>(m_server.requestsTo(path).size());
    }
    // The query of the last request to `path`, as name to value (empty when none).
    Q_INVOKABLE QVariantMap lastQuery(const QString &path) const {
        const auto requests = m_server.requestsTo(path);
        QVariantMap query;
        if (requests.isEmpty()) return query;
        for (const auto &[name, value] : requests.last().query().queryItems(QUrl::FullyDecoded))
            query.insert(name, value);
        return query;
    }
    // The JSON body of the last request to `path`, as an object (empty when none).
    Q_INVOKABLE QVariantMap lastJson(const QString &path) const {
        const auto requests = m_server.requestsTo(path);
        if (requests.isEmpty()) return {};
        return QJsonDocument::fromJson(requests.last().body).object().toVariantMap();
    }
    // How many POST requests reached `path`, and the JSON body of the last one (empty when none).
    Q_INVOKABLE int postCount(const QString &path) const {
        int n = 0;
        for (const auto &r : m_server.requestsTo(path))
            if (r.method == "POST") ++n;
        return n;
    }
    Q_INVOKABLE QVariantMap lastPostJson(const QString &path) const {
        const auto requests = m_server.requestsTo(path);
        for (auto it = requests.crbegin(); it != requests.crend(); ++it)
            if (it->method == "POST") return QJsonDocument::fromJson(it->body).object().toVariantMap();
        return {};
    }

private:
    test::StubServer m_server;
    QHash<QString, std::pair<int, QByteArray>> m_answers;
    QSet<QString> m_held;
};

// Feeds a live transcript view's rows as a session would: each call adds final tokens to one
// growing session and replaces the interim tail. A token is {text, speaker, language}.
class QmlLiveFeed final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void feed(QObject *model, const QVariantList &finals, const QVariantList &interim) {
        for (const QVariant &token : finals)
            m_log->append(tokenOf(token.toMap()));
        QList<LiveToken> tail;
        for (const QVariant &token : interim)
            tail.append(tokenOf(token.toMap()));
        if (auto *turns = qobject_cast<LiveTurnModel *>(model))
            turns->setTranscript(LiveTranscript(m_log, m_log->size(), tail));
    }
    // The next feed starts another session.
    Q_INVOKABLE void newSession() { m_log = std::make_shared<LiveTokenLog>(); }

private:
    static LiveToken tokenOf(const QVariantMap &map) {
        LiveToken token;
        token.text = map.value(QStringLiteral("text")).toString();
        if (map.contains(QStringLiteral("speaker")))
            token.speaker = map.value(QStringLiteral("speaker")).toString();
        if (map.contains(QStringLiteral("language")))
            token.language = map.value(QStringLiteral("language")).toString();
        return token;
    }
    std::shared_ptr<LiveTokenLog> m_log = std::make_shared<LiveTokenLog>();
};

} // namespace

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine) {
        setUpQmlEngine(*engine);
        // Each test file gets its own engine and so its own root, which talks to a stub service on loopback
        // only.
        AppConfig config = AppConfig::fromBuild();
        auto *service = new QmlStubService(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("stubService"), service);
        engine->rootContext()->setContextProperty(QStringLiteral("liveFeed"), new QmlLiveFeed(engine));
        config.serviceOrigin = service->origin();
        config.identityOrigin = QStringLiteral("http://127.0.0.1:9");
        config.loopbackPort = 0;
        auto *root = new AppRoot(Platform::inMemory(m_scratch.path()), config, engine);
        auto identity = std::make_unique<QmlFakeIdentity>();
        engine->rootContext()->setContextProperty(QStringLiteral("fakeIdentity"), identity.get());
        root->setIdentityClient(std::move(identity));
        root->attachTo(engine);
        root->localeController()->setEngine(engine); // installs the string table (English here)
    }

private:
    QTemporaryDir m_scratch;
};

QUICK_TEST_MAIN_WITH_SETUP(parlonix, Setup)
#include "tst_qml.moc"
