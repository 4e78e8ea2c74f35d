// The application in a real window on a real X server (run by with-xvfb.sh): a window the
// window system destroys without a close request still ends the application.
#include "app/AppRoot.h"
#include "app/Application.h"
#include "core/LocaleController.h"
#include "data/auth/AuthController.h"
#include "features/library/upload/UploadDialogController.h"
#include "platform/LastWindowWatcher.h"
#include "platform/MemorySecureStore.h"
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
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) QSKIP("xdotool is missing");
        if (!test::SandboxProcess::available())
            QSKIP("Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
        if (nativeDialogs() && !QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                                  QStringLiteral("/platformthemes/libqgtk3.so")))
            QSKIP("the GTK platform theme (qt6-gtk-platformtheme) is not installed");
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
