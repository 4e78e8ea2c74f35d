#pragma once

#include <QString>

namespace parlonix {

// The few settings the whole application shares. They are fixed when the application is built;
// a development build may take the two origins from the environment so the app can be pointed at
// a sandbox on other ports. Tests construct their own.
struct AppConfig {
    // Origins carry their scheme and no trailing slash ("https://api.example.com"); the live
    // audio connection uses ws for an http origin and wss for https.
    QString serviceOrigin;
    QString identityOrigin;
    QString clientId;
    QString audience;
    QString mobileAppLink;
    // The sign-in redirect target is http://localhost:{loopbackPort}/callback. 0 lets the system
    // pick a free port (tests only).
    quint16 loopbackPort = 3000;
    // Minutes the sign-in waits for the browser to come back before giving up.
    int browserWaitMinutes = 5;

    static constexpr auto kProductName = "Parlonix";

    // The settings of this build (with the development overrides where the build allows them).
    static AppConfig fromBuild();
};

// Removes trailing slashes so paths ("/api/...") can be appended unchanged.
QString withoutTrailingSlash(QString origin);

} // namespace parlonix
