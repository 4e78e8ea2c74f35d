// Renders the application's main window offscreen to a PNG, with in-memory platform seams, so
// every screen can be looked at on a machine without a display.
//
//   parlonix-screenshot --out shot.png [--route /transcriptions] [--size 1280x800] [--wait 300]
//                       [--locale sr-Cyrl-RS]
#include "core/AppRoot.h"
#include "core/Application.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

using namespace parlonix;

int main(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Parlonix"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Render a Parlonix screen to a PNG file."));
    parser.addHelpOption();
    QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PNG file to write."), QStringLiteral("file"));
    QCommandLineOption route(QStringLiteral("route"), QStringLiteral("Location to show."), QStringLiteral("path"), QStringLiteral("/"));
    QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size WxH."), QStringLiteral("size"), QStringLiteral("1280x800"));
    QCommandLineOption wait(QStringLiteral("wait"), QStringLiteral("Milliseconds to let the screen settle."), QStringLiteral("ms"), QStringLiteral("300"));
    QCommandLineOption locale(QStringLiteral("locale"), QStringLiteral("UI culture code (en-US, it-IT, sl-SI, sr-Latn-RS, sr-Cyrl-RS)."), QStringLiteral("code"));
    parser.addOptions({out, route, size, wait, locale});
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

    QTemporaryDir scratch;
    QQmlEngine engine;
    addQmlImportPaths(engine);
    AppRoot root(Platform::inMemory(scratch.path()));
    root.attachTo(&engine);
    root.setProperty("screenshotRoute", parser.value(route));
    root.localeController()->setEngine(&engine);
    if (parser.isSet(locale)) {
        if (!findUiCulture(parser.value(locale))) {
            fprintf(stderr, "parlonix-screenshot: unknown --locale %s\n", qPrintable(parser.value(locale)));
            return 2;
        }
        root.localeController()->choose(parser.value(locale));
    }

    std::unique_ptr<QQuickWindow> window(createMainWindow(engine));
    if (!window) return 1;
    window->resize(wh[0].toInt(), wh[1].toInt());
    window->show();

    int rc = 1;
    QTimer::singleShot(parser.value(wait).toInt(), &app, [&] {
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
