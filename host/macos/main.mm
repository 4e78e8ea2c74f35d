// The macOS host's entry point: the process arguments go to AppKit's application main function,
// which loads the main interface file (its main window is a MainWindow) and runs the event loop.
#import <Cocoa/Cocoa.h>

#include <QGuiApplication>
#include <QQuickStyle>

int main(int argc, char *argv[]) {
    // The toolkit's application object exists before AppKit loads the interface file, so the main
    // window can put the toolkit's view into itself when it wakes; AppKit runs the event loop.
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Parlonix"));
    QGuiApplication::setOrganizationName(QStringLiteral("Parlonix"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("parlonix.com"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PARLONIX_HOST_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    return NSApplicationMain(argc, const_cast<const char **>(argv));
}
