/*
 * Fills AppInfo from the version and build number this build defines.
 */
#include "core/AppInfo.h"

#include "core/BuildConfig.h"

namespace parlonix {

AppInfo AppInfo::current() {
    return {QString::fromLatin1(PARLONIX_VERSION), QString::fromLatin1(PARLONIX_BUILD_NUMBER)};
}

} // namespace parlonix
