#include "app/Application.h"
#include "host/UpdateChannel.h"

#include <QGuiApplication>
#include <QQuickStyle>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Parlonix"));
    QGuiApplication::setOrganizationName(QStringLiteral("Parlonix"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("parlonix.com"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PARLONIX_HOST_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.parlonix.desktop"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    parlonix::host::UpdateChannel updater;
    return parlonix::runApplication(&updater);
}
