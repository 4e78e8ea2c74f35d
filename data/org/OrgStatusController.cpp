/*
 * Drives the organisation status from the signed-in subject: setSubject drops the old value,
 * stores a default OrgStatus when nobody is signed in, and calls invalidate, which starts reload.
 * reload hands loadUserValue the API request, a setter for m_value and a callback that emits
 * changed, with OnFailure::Keep; status() and errorText() then only read m_load.
 */
#include "data/org/OrgStatusController.h"

#include "data/api/ApiErrorText.h"
#include "data/api/OrganizationsApi.h"

namespace parlonix {

OrgStatusController::OrgStatusController(OrganizationsApi &api, QObject *parent)
    : QObject(parent), m_api(api) {}

void OrgStatusController::setSubject(const std::optional<QString> &sub) {
    // When takeSubject returns false the call ends here, with the value and the load untouched.
    if (!takeSubject(m_load, sub)) return;
    m_value.reset();
    if (!m_load.sub) {
        // Nobody is signed in: no organisation, and nothing to ask.
        m_value = OrgStatus{};
        markStored(m_load);
    }
    invalidate();
}

// The returned task is not awaited; C++ callers that need the result await reload() instead.
void OrgStatusController::invalidate() { [[maybe_unused]] auto task = reload(); }

void OrgStatusController::loadAgainIfFailed() {
    if (status() == Failed) invalidate();
}

QCoro::Task<void> OrgStatusController::reload() {
    return loadUserValue(
        // literal-text-ok: what the log calls this load
        this, m_load, "organisation status", [this] { return m_api.status(); },
        [this](OrgStatus loaded) { m_value = std::move(loaded); }, [this] { Q_EMIT changed(); },
        OnFailure::Keep);
}

OrgStatusController::Status OrgStatusController::status() const {
    switch (readState(m_load)) {
    case ReadState::Ready:
        return Ready;
    case ReadState::Failed:
        return Failed;
    case ReadState::Loading:
        break;
    }
    return Loading;
}

QString OrgStatusController::errorText() const {
    return status() == Failed ? failureText(m_load.failure) : QString();
}

} // namespace parlonix
