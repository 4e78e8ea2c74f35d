#pragma once

#include <QCoroTask>
#include <QString>

namespace parlonix {

// Whoever holds the session renews the service client's access token: the client asks when its
// token is about to expire and when the service answered 401 to a request that carried it.
class AccessTokenRenewer {
public:
    virtual ~AccessTokenRenewer() = default;
    // Puts a fresh access token into the client in place of `staleToken`. Only one renewal runs
    // at a time: a call while one runs waits for it, and a call for a token that was already
    // replaced returns at once. Raises the failure the waiting request should report:
    // TransportError when the identity provider cannot be reached (the session stays), another
    // error when it refused the session (which then ends).
    virtual QCoro::Task<void> renewAccessToken(QString staleToken) = 0;
};

} // namespace parlonix
