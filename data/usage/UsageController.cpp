#include "data/usage/UsageController.h"

#include "data/api/OrganizationsApi.h"

#include <QPointer>

namespace parlonix {

UsageController::UsageController(OrganizationsApi &api, QObject *parent) : QObject(parent), m_api(api) {}

void UsageController::setSubject(const std::optional<QString> &sub) {
    if (m_started && sub == m_sub) return;
    m_started = true;
    m_sub = sub;
    ++m_generation;
    m_usage.reset();
    m_loading = m_sub.has_value();
    Q_EMIT changed();
    if (m_sub) {
        [[maybe_unused]] auto task = load();
    }
}

QCoro::Task<void> UsageController::load() {
    QPointer<UsageController> self(this);
    const quint64 generation = m_generation;
    std::optional<OrgUsage> usage = co_await m_api.usage();
    if (!self || generation != m_generation) co_return;
    m_usage = std::move(usage);
    m_loading = false;
    Q_EMIT changed();
}

std::optional<Pricing> UsageController::pricing() const {
    if (!m_usage) return std::nullopt;
    return Pricing::fromUsage(*m_usage);
}

QString UsageController::planName() const {
    return m_usage ? m_usage->planName.value_or(QString()) : QString();
}

qint64 UsageController::usedMinutes() const {
    const auto p = pricing();
    return p ? p->usedMinutes() : 0;
}

qint64 UsageController::maxMinutes() const {
    const auto p = pricing();
    return p ? p->maxMinutes() : 0;
}

double UsageController::minutesFraction() const {
    const auto p = pricing();
    return p ? p->minutesFraction() : 0.0;
}

} // namespace parlonix
