#include "app/Application.h"
#include "core/AppInfo.h"
#include "core/BuildConfig.h"
#include "host/UpdateChannel.h"
#include "platform/SystemUrlOpener.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickStyle>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Parlonix"));
    QGuiApplication::setOrganizationName(QStringLiteral("Parlonix"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("parlonix.com"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PARLONIX_HOST_VERSION));
    // The launcher entry (com.parlonix.desktop.desktop) and the icon installed beside it.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.parlonix.desktop"));
    // Read as the PNG it is: a reader left to guess loads every image-format plug-in to ask it,
    // which costs start-up a dozen libraries.
    QImageReader icon(QStringLiteral(":/assets/images/logo.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    // The update channel reads the feed this build names and opens a download in the browser.
    QString feed = QString::fromUtf8(PARLONIX_UPDATE_FEED);
#if PARLONIX_DEV_OVERRIDES
    // Development builds only, like the service origin: a release reads the feed it was built with.
    if (const QString v = qEnvironmentVariable("PARLONIX_UPDATE_FEED"); !v.isEmpty()) feed = v;
#endif
    parlonix::SystemUrlOpener urls;
    parlonix::host::UpdateChannel updater(QUrl(feed), parlonix::AppInfo::current().version, urls);
    return parlonix::runApplication(&updater, [&updater](QQmlEngine &engine) { updater.attach(engine); });
}
