#include "data/auth/SessionMessages.h"

#include "data/api/TransportError.h"
#include "data/auth/Auth0Desktop.h"
#include "data/auth/IdentityClient.h"

namespace parlonix {

QString SessionMessages::keyring(SecureStoreError::Reason reason) {
    switch (reason) {
    case SecureStoreError::Reason::Unavailable:
        //: No Secret Service (GNOME Keyring, KWallet) runs on the desktop.
        //% "Parlonix keeps your sign-in in the system keyring, and none is running. Install and "
        //% "start GNOME Keyring or KWallet, then sign in again."
        return qtTrId("keyringUnavailable");
    case SecureStoreError::Reason::Refused:
        //% "The system keyring refused to keep your sign-in; it may be locked. Unlock it, then "
        //% "sign in again."
        return qtTrId("keyringRefused");
    case SecureStoreError::Reason::Failed:
        break;
    }
    //% "Your sign-in could not be kept in the system keyring. Sign in again when you next open "
    //% "Parlonix."
    return qtTrId("keyringFailed");
}

QString SessionMessages::restoreFailed(const std::exception_ptr &failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const SecureStoreError &e) {
        return keyring(e.reason());
    } catch (const TransportError &) {
        //: The identity provider could not be reached at start-up (no network, server down).
        //% "Your last session could not be restored because the sign-in service could not be "
        //% "reached. Check your connection, then sign in again."
        return qtTrId("restoreOffline");
    } catch (const Auth0Exception &e) {
        if (e.message() == qtTrId(Auth0Desktop::kRefreshFailed))
            //: The identity provider refused to renew the stored session.
            //% "Your last session has ended (it may have expired or been signed out elsewhere). "
            //% "Please sign in again."
            return qtTrId("restoreRefused");
    } catch (...) {
    }
    //% "Your last session could not be restored. Please sign in again."
    return qtTrId("restoreFailed");
}

QString SessionMessages::sessionOnlyTitle() {
    //: Shown in the window while the sign-in could not be stored in the keyring.
    //% "Signed in until Parlonix closes"
    return qtTrId("signedInThisSessionOnly");
}

} // namespace parlonix
