#include "platform/Host.h"

#include "core/BuildConfig.h"

#include <QWindow>

namespace parlonix {

void QtWindowManager::showAndFocus(QWindow *window) {
    if (!window) return;
    window->show();
    window->raise();
    window->requestActivate();
}

AppInfo AppInfo::current() {
    return {QString::fromLatin1(PARLONIX_VERSION), QString::fromLatin1(PARLONIX_BUILD_NUMBER)};
}

} // namespace parlonix
