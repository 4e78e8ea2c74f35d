#include "core/AppConfig.h"

#include "core/BuildConfig.h"

namespace parlonix {

QString withoutTrailingSlash(QString origin) {
    while (origin.endsWith(QLatin1Char('/')))
        origin.chop(1);
    return origin;
}

AppConfig AppConfig::fromBuild() {
    AppConfig config;
    config.serviceOrigin = QString::fromUtf8(PARLONIX_SERVICE_ORIGIN);
    config.identityOrigin = QString::fromUtf8(PARLONIX_IDP_ORIGIN);
    config.clientId = QString::fromUtf8(PARLONIX_IDP_CLIENT_ID);
    config.audience = QString::fromUtf8(PARLONIX_API_AUDIENCE);
    config.mobileAppLink = QString::fromUtf8(PARLONIX_MOBILE_APP_LINK);
#if PARLONIX_DEV_OVERRIDES
    // Development builds only: release builds compile this out, so a shipped app can never be
    // redirected to another service by its environment.
    if (const QString v = qEnvironmentVariable("PARLONIX_SERVICE_ORIGIN"); !v.isEmpty())
        config.serviceOrigin = v;
    if (const QString v = qEnvironmentVariable("PARLONIX_IDP_ORIGIN"); !v.isEmpty())
        config.identityOrigin = v;
#endif
    config.serviceOrigin = withoutTrailingSlash(config.serviceOrigin);
    config.identityOrigin = withoutTrailingSlash(config.identityOrigin);
    return config;
}

} // namespace parlonix
