// Renders the application's main window offscreen to a PNG, with in-memory platform seams, so
// every screen can be looked at on a machine without a display.
//
//   parlonix-screenshot --out shot.png [--route /transcriptions] [--signed-in]
//                       [--login-state idle|busy|waiting|error] [--size 1280x800] [--wait 300]
//                       [--locale sr-Cyrl-RS] [--sidebar expanded|collapsed|menu|language-picker]
//                       [--upload-card preparing|processing]
//
// --signed-in restores a demo user's session from a stand-in identity provider, so the shell
// routes can be shown without a network. --login-state picks the look of the login screen.
// --sidebar shows the shell's sidebar collapsed, with the user menu open, or with the UI language
// picker open. --upload-card shows the upload card of a demo file in one of its phases.
#include "core/AppRoot.h"
#include "core/Application.h"
#include "data/auth/IdentityClient.h"
#include "features/library/upload/UploadDialogController.h"
#include "platform/SecureStore.h"

#include <QCommandLineParser>
#include <QCoroSignal>
#include <QGuiApplication>
#include <QImage>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

using namespace parlonix;

namespace {

// Answers a refresh at once with a demo user, or never (to show the login screen's busy look);
// an interactive sign-in waits for ever (the browser never comes back) or fails as a provider
// refusal would.
class DemoIdentityClient final : public IdentityClient {
public:
    DemoIdentityClient(bool answerRefresh, bool loginWaits)
        : m_answerRefresh(answerRefresh), m_loginWaits(loginWaits) {}

    QCoro::Task<Auth0Tokens> login() override {
        if (m_loginWaits) {
            QTimer never;
            co_await qCoro(&never, &QTimer::timeout);
        }
        throw Auth0Exception(QString::fromLatin1("User did not authorize the request"));
    }
    void cancelLogin() override {}
    QCoro::Task<Auth0Tokens> refresh(QString refreshToken) override {
        if (!m_answerRefresh) {
            QTimer never; // never started: the restore stays under way
            co_await qCoro(&never, &QTimer::timeout);
        }
        Auth0Tokens tokens;
        tokens.accessToken = QString::fromLatin1("demo-access");
        tokens.refreshToken = refreshToken;
        tokens.profile = demoProfile();
        co_return tokens;
    }
    void logout() override {}

private:
    static QJsonObject demoProfile() {
        QJsonObject profile;
        profile.insert(QLatin1String("sub"), QLatin1String("demo|ada"));
        profile.insert(QLatin1String("email"), QLatin1String("ada@parlonix.test"));
        profile.insert(QLatin1String("name"), QLatin1String("Ada Lovelace"));
        return profile;
    }
    bool m_answerRefresh;
    bool m_loginWaits;
};

// Finds an item of the scene by object name (items made by loaders are not QObject children).
QQuickItem *findItem(QQuickItem *item, const QString &name) {
    if (item->objectName() == name) return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name)) return found;
    return nullptr;
}

} // namespace

int main(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Parlonix"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Render a Parlonix screen to a PNG file."));
    parser.addHelpOption();
    QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PNG file to write."),
                           QStringLiteral("file"));
    QCommandLineOption route(QStringLiteral("route"), QStringLiteral("Location to show."),
                             QStringLiteral("path"), QStringLiteral("/"));
    QCommandLineOption signedIn(QStringLiteral("signed-in"),
                                QStringLiteral("Sign a demo user in (no network)."));
    QCommandLineOption loginState(
        QStringLiteral("login-state"),
        QStringLiteral(
            "Look of the login screen: idle, busy (restoring), waiting (for the browser) or error."),
        QStringLiteral("look"), QStringLiteral("idle"));
    QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size WxH."),
                            QStringLiteral("size"), QStringLiteral("1280x800"));
    QCommandLineOption wait(QStringLiteral("wait"), QStringLiteral("Milliseconds to let the screen settle."),
                            QStringLiteral("ms"), QStringLiteral("300"));
    QCommandLineOption locale(
        QStringLiteral("locale"),
        QStringLiteral("UI culture code (en-US, it-IT, sl-SI, sr-Latn-RS, sr-Cyrl-RS)."),
        QStringLiteral("code"));
    QCommandLineOption sidebar(QStringLiteral("sidebar"),
                               QStringLiteral("Sidebar look: expanded, collapsed, menu or language-picker."),
                               QStringLiteral("look"), QStringLiteral("expanded"));
    QCommandLineOption uploadCard(QStringLiteral("upload-card"),
                                  QStringLiteral("Show the upload card: preparing or processing."),
                                  QStringLiteral("phase"));
    parser.addOptions({out, route, signedIn, loginState, size, wait, locale, sidebar, uploadCard});
    parser.process(app);
    if (!parser.isSet(out)) {
        fprintf(stderr, "parlonix-screenshot: --out is required\n");
        return 2;
    }
    const QStringList wh = parser.value(size).split(QLatin1Char('x'));
    if (wh.size() != 2 || wh[0].toInt() <= 0 || wh[1].toInt() <= 0) {
        fprintf(stderr, "parlonix-screenshot: --size must look like 1280x800\n");
        return 2;
    }
    const QString look = parser.value(loginState);
    if (!QStringList{QStringLiteral("idle"), QStringLiteral("busy"), QStringLiteral("waiting"),
                     QStringLiteral("error")}
             .contains(look)) {
        fprintf(stderr, "parlonix-screenshot: --login-state must be idle, busy, waiting or error\n");
        return 2;
    }

    const QString sidebarLook = parser.value(sidebar);
    if (!QStringList{QStringLiteral("expanded"), QStringLiteral("collapsed"), QStringLiteral("menu"),
                     QStringLiteral("language-picker")}
             .contains(sidebarLook)) {
        fprintf(stderr,
                "parlonix-screenshot: --sidebar must be expanded, collapsed, menu or language-picker\n");
        return 2;
    }

    const QString uploadPhase = parser.value(uploadCard);
    if (parser.isSet(uploadCard) &&
        !QStringList{QStringLiteral("preparing"), QStringLiteral("processing")}.contains(uploadPhase)) {
        fprintf(stderr, "parlonix-screenshot: --upload-card must be preparing or processing\n");
        return 2;
    }

    QTemporaryDir scratch;
    QQmlEngine engine;
    addQmlImportPaths(engine);
    Platform platform = Platform::inMemory(scratch.path());
    const bool restoring = parser.isSet(signedIn) || look == QLatin1String("busy");
    if (restoring) {
        static_cast<MemorySecureStore *>(platform.secureStore.get())
            ->entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("demo-refresh"));
    }
    AppRoot root(std::move(platform));
    root.setIdentityClient(
        std::make_unique<DemoIdentityClient>(parser.isSet(signedIn), look == QLatin1String("waiting")));
    root.attachTo(&engine);
    root.localeController()->setEngine(&engine);
    if (parser.isSet(locale)) {
        if (!findUiCulture(parser.value(locale))) {
            fprintf(stderr, "parlonix-screenshot: unknown --locale %s\n", qPrintable(parser.value(locale)));
            return 2;
        }
        root.localeController()->choose(parser.value(locale));
    }

    // Once the session has settled, go where we were asked (the redirect still applies).
    AuthController *auth = root.authController();
    const QString location = parser.value(route);
    QObject::connect(auth, &AuthController::stateChanged, &root, [&] {
        const bool signsIn = look == QLatin1String("error") || look == QLatin1String("waiting");
        if (auth->kind() == AuthState::AuthUnauthenticated && signsIn && !auth->state().message())
            auth->signIn();
        if (auth->kind() == AuthState::AuthAuthenticated || auth->kind() == AuthState::AuthUnauthenticated)
            root.router()->go(location);
    });

    std::unique_ptr<QQuickWindow> window(createMainWindow(engine));
    if (!window) return 1;
    window->resize(wh[0].toInt(), wh[1].toInt());
    window->show();

    const int settle = parser.value(wait).toInt();
    // The sidebar's looks are set once the shell is on screen, then given time to lay out.
    QTimer::singleShot(settle, &app, [&] {
        if (sidebarLook == QLatin1String("collapsed")) root.setSidebarCollapsed(true);
        if (!uploadPhase.isEmpty()) {
            root.uploadDialog()->open(
                QStringLiteral("Quarterly review with the regional sales teams (March).mp4"), 1572864);
            if (uploadPhase == QLatin1String("processing")) root.uploadDialog()->processing();
        }
        QQuickItem *bar = findItem(window->contentItem(), QStringLiteral("sidebar"));
        if (!bar) return;
        if (sidebarLook == QLatin1String("menu")) bar->setProperty("userMenuOpen", true);
        if (sidebarLook == QLatin1String("language-picker"))
            QMetaObject::invokeMethod(bar, "showLanguagePicker");
    });
    int rc = 1;
    QTimer::singleShot(settle + (sidebarLook == QLatin1String("expanded") ? 0 : 400), &app, [&] {
        const QImage image = window->grabWindow();
        if (image.isNull() || !image.save(parser.value(out))) {
            fprintf(stderr, "parlonix-screenshot: could not write %s\n", qPrintable(parser.value(out)));
        } else {
            rc = 0;
        }
        QCoreApplication::quit();
    });
    QGuiApplication::exec();
    return rc;
}
