// The application in a real window on a real X server (run by with-xvfb.sh): a window the
// window system destroys without a close request still ends the application.
#include "app/AppRoot.h"
#include "app/Application.h"
#include "core/LocaleController.h"
#include "data/auth/AuthController.h"
#include "features/library/upload/UploadDialogController.h"
#include "platform/LastWindowWatcher.h"
#include "platform/MemorySecureStore.h"
#include "support/Require.h"
#include "support/SandboxProcess.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QLibraryInfo>
#include <QQuickItem>
#include <QQuickWindow>

using namespace parlonix;

namespace {

// Runs xdotool without blocking the event loop: some of its commands wait for what this very
// process draws (a dialog's window appearing).
QString xdotool(const QStringList &arguments, int timeoutMs = 15000) {
    QProcess tool;
    tool.setProgram(QStringLiteral("xdotool"));
    tool.setArguments(arguments);
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QSignalSpy finished(&tool, &QProcess::finished);
    tool.start();
    if (!finished.wait(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(2000);
        return {};
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// Searches the visual tree: items made by loaders and repeaters are not QObject children.
QQuickItem *findItem(QQuickItem *parent, const QString &objectName) {
    for (QQuickItem *child : parent->childItems()) {
        if (child->objectName() == objectName) return child;
        if (QQuickItem *found = findItem(child, objectName)) return found;
    }
    return nullptr;
}

QQuickItem *findItem(QQuickWindow *window, const QString &objectName) {
    return findItem(window->contentItem(), objectName);
}

// Moves the X pointer onto the item's centre and clicks there. The point is given relative to
// the item's own X window: without a window manager Qt may not yet know where the server placed
// the window, so a global position can miss.
void clickWithX(QQuickItem *item) {
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"),
             QString::number(item->window()->winId()), QString::number(at.x()), QString::number(at.y())});
    QTest::qWait(100);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

// Qt Quick's own file dialog, drawn inside the window: visible only when it found its window.
bool quickDialogShown(QQuickWindow *window) {
    // The window's root item (its contentItem) holds the overlay that popups are drawn in.
    QList<QQuickItem *> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        if (!item || !item->isVisible()) continue;
        // The dialog is a popup: its item sits in the window's overlay, owned by the popup (Qt 6.4
        // names the implementation's QML type "FileDialog").
        if (item->parent() && QByteArray(item->parent()->metaObject()->className()).contains("FileDialog"))
            return true;
        pending.append(item->childItems());
    }
    return false;
}

} // namespace

class TestUploadWindow : public QObject {
    Q_OBJECT

    bool nativeDialogs() const {
        return qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QLatin1String("gtk3");
    }

private Q_SLOTS:
    void initTestCase() {
        if (qEnvironmentVariableIsSet("PARLONIX_NO_X") ||
            QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run through tests/scripts/with-xvfb.sh)");
        PARLONIX_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                         "xdotool is missing");
        PARLONIX_REQUIRE(test::SandboxProcess::available(),
                         "Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
        if (nativeDialogs() && !QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                                  QStringLiteral("/platformthemes/libqgtk3.so")))
            PARLONIX_REQUIRE(false, "the GTK platform theme (qt6-gtk-platformtheme) is not installed");
    }

    void uploadThroughTheDialog() {
        test::SandboxProcess sandbox;
        QVERIFY(sandbox.start());
        const QJsonObject tokens =
            sandbox.admin("POST", QStringLiteral("/__sandbox/token"), R"({"email":"ada@parlonix.test"})");
        const QString refreshToken = tokens.value(QStringLiteral("refresh_token")).toString();
        QVERIFY(!refreshToken.isEmpty());

        // The desktop's own facilities, but for the keyring (not under test here): Ada's session
        // is stored, so start-up signs her in against the sandbox.
        QQmlEngine engine;
        setUpQmlEngine(engine);
        QTemporaryDir scratch;
        Platform platform = Platform::system(&engine);
        auto store = std::make_unique<MemorySecureStore>();
        store->entries.insert(QStringLiteral("qx_refresh_token"), refreshToken);
        platform.secureStore = std::move(store);
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = sandbox.service;
        config.identityOrigin = sandbox.identity;
        config.loopbackPort = 0;
        AppRoot root(std::move(platform), config);
        root.attachTo(&engine);
        root.localeController()->setEngine(&engine);
        std::unique_ptr<QQuickWindow> window(createMainWindow(engine));
        QVERIFY(window);
        attachMainWindow(root, window.get());
        window->resize(1280, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE_WITH_TIMEOUT(root.authController()->kind(), AuthState::AuthAuthenticated, 20000);

        // A file with a name no other file in that folder starts like (the GTK dialog completes
        // typed names).
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("Window upload check.wav"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(test::wavFile(test::testPcm(32000)));
        }

        QQuickItem *uploadRow = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((uploadRow = findItem(window.get(), QStringLiteral("nav_upload"))) &&
                                     uploadRow->isVisible(),
                                 10000);
        // The library fills in after sign-in; let the shell settle before pointing at it.
        QTest::qWait(1000);
        clickWithX(uploadRow);

        const QString title = qtTrId("uploadAudioOrVideoFile");
        if (nativeDialogs()) {
            // The platform's dialog is a window of its own, on screen, above ours.
            // GTK starts slowly on a busy machine: poll for the window rather than trust one wait.
            QString dialog;
            QTRY_VERIFY2_WITH_TIMEOUT(
                !(dialog = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), title}))
                     .isEmpty(),
                "the native file dialog never appeared", 60000);

            const QString id = dialog.section(QLatin1Char('\n'), 0, 0);
            // No window manager: give the dialog the keyboard ourselves.
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("40"),
                     QStringLiteral("20")});
            // The dialog maps its window before GTK takes keyboard input there: keys sent earlier are
            // lost, so wait until the X server reports the focus on it.
            QTRY_VERIFY2_WITH_TIMEOUT((xdotool({QStringLiteral("windowfocus"), id}),
                                       xdotool({QStringLiteral("getwindowfocus")}) == id),
                                      "the native file dialog never took the keyboard", 10000);
            QTest::qWait(800);
            // Ctrl+L opens the dialog's location field; the typed path replaces what it shows.
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+l")});
            QTest::qWait(500);
            xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), path});
            QTest::qWait(500);
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        } else {
            // Qt Quick builds the dialog on first use, which takes a while in a debug build on a busy
            // machine.
            QTRY_VERIFY2_WITH_TIMEOUT(quickDialogShown(window.get()), "the file dialog never appeared",
                                      30000);
            // Ctrl+L opens the dialog's path field; the typed path replaces the folder shown.
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+l")});
            QTest::qWait(300);
            xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), path});
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        }

        // The upload card shows the file, and the file reaches the service under its name.
        UploadDialogController *card = root.uploadDialog();
        QTRY_VERIFY_WITH_TIMEOUT(card->visible(), 15000);
        QCOMPARE(card->fileName(), QStringLiteral("Window upload check.wav"));
        QQuickItem *cardItem = findItem(window.get(), QStringLiteral("uploadCard"));
        QVERIFY(cardItem && cardItem->isVisible());
        const auto uploaded = [&sandbox] {
            const QJsonArray recordings = sandbox.admin("GET", QStringLiteral("/__sandbox/state"))
                                              .value(QStringLiteral("recordings"))
                                              .toArray();
            return std::any_of(recordings.begin(), recordings.end(), [](const QJsonValue &r) {
                return r[QLatin1String("fileName")].toString() == QLatin1String("Window upload check");
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(uploaded(), 20000);
        if (!nativeDialogs()) QVERIFY(!quickDialogShown(window.get()));
    }

    // A window destroyed by the window system without a close request (xdotool windowclose does
    // an XDestroyWindow) takes the application with it.
    void windowDestroyedFromOutside() {
        LastWindowWatcher watcher;
        QSignalSpy gone(&watcher, &LastWindowWatcher::lastWindowGone);
        QQuickWindow window;
        window.setTitle(QStringLiteral("Parlonix window close check"));
        window.resize(320, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        xdotool({QStringLiteral("windowclose"), QString::number(window.winId())});
        // (It may have come while xdotool ran: the event loop runs meanwhile.)
        QTRY_COMPARE_WITH_TIMEOUT(gone.size(), 1, 10000);
    }
};

QTEST_MAIN(TestUploadWindow)
#include "tst_upload_window.moc"
