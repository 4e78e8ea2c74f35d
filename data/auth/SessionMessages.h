#pragma once

#include "platform/SecureStore.h"

#include <QString>
#include <exception>

namespace parlonix {

// What the login screen and the shell say about the stored session, in words: why the last
// session could not be restored, and why a sign-in lasts only until the app closes. The technical
// detail (an error code, a D-Bus message) goes to the console, never to the screen.
class SessionMessages {
public:
    // The keyring could not be used for `reason`: what happened and what the user can do.
    static QString keyring(SecureStoreError::Reason reason);
    // Why the stored session could not be restored at start-up.
    static QString restoreFailed(const std::exception_ptr &failure);
    // The heading over `keyring(...)` while a sign-in holds only for this session.
    static QString sessionOnlyTitle();
};

} // namespace parlonix
