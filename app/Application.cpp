#include "app/Application.h"

#include "app/ActivityGuard.h"
#include "app/AppRoot.h"
#include "app/AssetImageProvider.h"
#include "core/LocaleController.h"
#include "platform/LastWindowWatcher.h"
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

namespace parlonix {

void setUpQmlEngine(QQmlEngine &engine) {
    // Installed layout: <prefix>/bin/Parlonix and <prefix>/lib/parlonix/qml; build tree:
    // <build>/bin and <build>/qml.
    const QDir bin(QCoreApplication::applicationDirPath());
    for (const QString &rel : {QStringLiteral("../qml"), QStringLiteral("../lib/parlonix/qml")}) {
        const QString path = QDir::cleanPath(bin.filePath(rel));
        if (QDir(path).exists()) engine.addImportPath(path);
    }
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QStringLiteral("asset"), new AssetImageProvider);
}

QQuickWindow *createMainWindow(QQmlEngine &engine) {
    QQmlComponent component(&engine);
    component.setData("import Parlonix.Shell\nParlonixApp {}\n", QUrl()); // literal-text-ok: QML code
    QObject *object = component.create();
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        qCritical("The main window could not be created: %s", qPrintable(component.errorString()));
        delete object;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    return window;
}

void attachMainWindow(AppRoot &root, QQuickWindow *window) {
    root.platform().fileDialogs->setParentWindow(window);
}

int runApplication(HostChannel *host, const std::function<void(QQmlEngine &)> &withEngine) {
    // 1. The toolkit's binding to the platform: the host created the application object, so the
    //    platform plug-in is loaded; the engine is all that is left.
    QQmlEngine engine;
    setUpQmlEngine(engine);
    QObject::connect(&engine, &QQmlEngine::quit, qApp, &QCoreApplication::quit);

    // 2. The window manager is part of the platform seams and ready once they exist.
    Platform platform = Platform::system(&engine);
    platform.host = host;
    if (withEngine) withEngine(engine);
    AppRoot root(std::move(platform));
    root.attachTo(&engine);
    // Audio of a live session that never ended (the program was killed mid-session) becomes a
    // recording before anything else can start a session.
    root.recoverLiveAudio();
    // The UI language takes effect before the first screen is built; its stored choice is read
    // meanwhile.
    root.localeController()->setEngine(&engine);

    // 4. The root container holding the root view (its router creates the session controller,
    //    whose restore is scheduled right after).
    std::unique_ptr<QQuickWindow> window(createMainWindow(engine));
    if (!window) return 1;
    // Closing the window quits (the toolkit's last-window rule). A window the window system
    // destroys without a close request gets no such rule: quit then too, rather than live on
    // with nothing on screen.
    LastWindowWatcher lastWindow;
    QObject::connect(&lastWindow, &LastWindowWatcher::lastWindowGone, qApp, &QCoreApplication::quit);
    // When the system ends the program (logging out, shutting down) nobody can be asked: a
    // running recording or live session is stopped and saved, then the program quits.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, root.activityGuard(),
                     &ActivityGuard::shutDownForSystem);
    attachMainWindow(root, window.get());

    // Start-up measured as a whole process, the way a user starts the program: with the option
    // --quit-after-first-frame (or PARLONIX_QUIT_AFTER_FIRST_FRAME set) the program ends once its
    // first frame is drawn.
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-first-frame")) ||
        qEnvironmentVariableIsSet("PARLONIX_QUIT_AFTER_FIRST_FRAME"))
        QObject::connect(window.get(), &QQuickWindow::frameSwapped, qApp, &QCoreApplication::quit,
                         Qt::QueuedConnection);

    // 3. Once the window is ready to show, show it and give it the keyboard focus. Start-up does
    //    not wait for this; size, title and position stay those of the window itself.
    QTimer::singleShot(0, window.get(),
                       [&root, w = window.get()] { root.platform().windows->showAndFocus(w); });
    return QGuiApplication::exec();
}

} // namespace parlonix
