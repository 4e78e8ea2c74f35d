#pragma once

#include <QString>

namespace parlonix {

// The application's own version and build number, as this build was made.
struct AppInfo {
    QString version;
    QString buildNumber;
    static AppInfo current();
};

} // namespace parlonix
