// Renders the shared components (dialogs, notices, the language picker, flags, level meters)
// offscreen to PNG files, so they can be looked at on a machine without a display.
//
//   parlonix-gallery --out-dir shots [--scene confirm|toasts|picker|meter|preview|upload-processing]...
//                    [--filter an]
#include "app/AppRoot.h"
#include "app/Application.h"
#include "core/LocaleController.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QResource>
#include <QTemporaryDir>
#include <QTimer>

using namespace parlonix;

namespace {

// Spins a nested event loop for `ms` milliseconds so that timers, bindings and rendering run; it
// waits a fixed time and does not check whether the scene has actually finished.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[]) {
    // Must be set before the QGuiApplication is constructed, because the platform plugin is picked
    // then; an explicit QT_QPA_PLATFORM from the environment still wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption outDir(QStringLiteral("out-dir"), QStringLiteral("Folder for the PNG files."),
                              QStringLiteral("dir"));
    QCommandLineOption scene(QStringLiteral("scene"), QStringLiteral("Scene to render (repeatable)."),
                             QStringLiteral("name"));
    QCommandLineOption filter(QStringLiteral("filter"), QStringLiteral("Text typed into the picker."),
                              QStringLiteral("text"), QStringLiteral("an"));
    parser.addOptions({outDir, scene, filter});
    parser.process(app);
    if (!parser.isSet(outDir)) {
        fprintf(stderr, "parlonix-gallery: --out-dir is required\n");
        return 2;
    }
    QStringList scenes = parser.values(scene);
    // With no --scene given, these five scenes are rendered in this order.
    if (scenes.isEmpty()) scenes = {"confirm", "toasts", "picker", "meter", "modal"};
    QDir().mkpath(parser.value(outDir));

    // The application's flag set when it is built in, otherwise simple stand-ins.
    if (!QFile::exists(QStringLiteral(":/flags/4x3/gb.svg")))
        QResource::registerResource(QCoreApplication::applicationDirPath() +
                                        QStringLiteral("/standin-flags.rcc"),
                                    QStringLiteral("/flags/4x3"));

    // Stays 0 unless a PNG fails to save; a scene whose QML fails to load returns 1 at once and
    // skips the scenes after it.
    int rc = 0;
    for (const QString &name : scenes) {
        // Each scene gets its own scratch folder, engine and AppRoot, which are destroyed at the
        // end of the iteration, so no state carries from one scene to the next.
        QTemporaryDir scratch;
        QQmlEngine engine;
        setUpQmlEngine(engine);
        AppRoot root(Platform::inMemory(scratch.path()));
        root.attachTo(&engine);
        root.localeController()->setEngine(&engine); // the string table of the system's language
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/gallery/Gallery.qml")));
        // Passing the scene as an initial property sets it before the component completes, so
        // Gallery.qml can act on it during its own setup.
        std::unique_ptr<QObject> object(component.createWithInitialProperties({{"scene", name}}));
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        if (!window) {
            fprintf(stderr, "parlonix-gallery: %s\n", qPrintable(component.errorString()));
            return 1;
        }
        window->show();
        settle(100);
        // The window first gets 100 ms to show; prepare then sets up the scene, and 250 ms more
        // let it take effect.
        QMetaObject::invokeMethod(window, "prepare");
        settle(250);
        if (name == QStringLiteral("picker")) {
            // Setting the search field's text has the same effect as typing the filter; the 150 ms
            // after it give the list time to refilter before the grab.
            if (QObject *search = window->findChild<QObject *>(QStringLiteral("selectSearch")))
                search->setProperty("text", parser.value(filter));
            settle(150);
        }
        const QString file = QDir(parser.value(outDir)).filePath(name + QStringLiteral(".png"));
        if (!window->grabWindow().save(file)) {
            fprintf(stderr, "parlonix-gallery: could not write %s\n", qPrintable(file));
            rc = 1;
        } else {
            // Only saved paths go to standard output, one per line, and errors go to standard
            // error.
            printf("%s\n", qPrintable(file));
        }
    }
    return rc;
}
