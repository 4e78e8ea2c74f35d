#include "data/org/OrgStatusController.h"

#include "data/api/ApiErrorText.h"
#include "data/api/OrganizationsApi.h"

#include <QPointer>

namespace parlonix {

OrgStatusController::OrgStatusController(OrganizationsApi &api, QObject *parent)
    : QObject(parent), m_api(api) {}

void OrgStatusController::setSubject(const std::optional<QString> &sub) {
    if (m_started && sub == m_sub) return;
    m_started = true;
    m_sub = sub;
    m_value.reset();
    m_error = nullptr;
    m_refreshing = false;
    ++m_generation;
    if (!m_sub) {
        // Nobody is signed in: no organisation, and nothing to ask.
        m_value = OrgStatus{};
        m_status = Ready;
        Q_EMIT changed();
        return;
    }
    m_status = Loading;
    Q_EMIT changed();
    [[maybe_unused]] auto task = load();
}

void OrgStatusController::invalidate() { [[maybe_unused]] auto task = reload(); }

QCoro::Task<void> OrgStatusController::reload() {
    if (!m_sub) co_return;
    ++m_generation;
    m_error = nullptr;
    if (m_value) {
        m_refreshing = true;
    } else {
        m_status = Loading;
    }
    Q_EMIT changed();
    co_await load();
}

QCoro::Task<void> OrgStatusController::load() {
    QPointer<OrgStatusController> self(this);
    const quint64 generation = m_generation;
    std::optional<OrgStatus> status;
    std::exception_ptr error;
    try {
        status = co_await m_api.status();
    } catch (...) {
        error = std::current_exception();
    }
    if (!self || generation != m_generation) co_return;
    m_refreshing = false;
    m_value = std::move(status);
    m_error = error;
    m_status = m_value ? Ready : Failed;
    Q_EMIT changed();
}

QString OrgStatusController::errorText() const {
    return m_status == Failed && m_error ? failureText(m_error) : QString();
}

} // namespace parlonix
