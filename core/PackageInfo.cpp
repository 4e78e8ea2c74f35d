/*
 * Fills in the application's version and build number once the event loop runs, then marks itself
 * ready.
 */
#include "core/PackageInfo.h"

#include "core/AppInfo.h"

#include <QTimer>

namespace parlonix {

PackageInfo::PackageInfo(QObject *parent) : QObject(parent) {
    // Deferred, so the version is read only after construction returns.
    QTimer::singleShot(0, this, [this] {
        const AppInfo info = AppInfo::current();
        m_version = info.version;
        m_buildNumber = info.buildNumber;
        m_ready = true;
        // Lets bindings re-read the version, build number and ready flag.
        Q_EMIT changed();
    });
}

} // namespace parlonix
