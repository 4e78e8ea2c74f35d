/*
 * Loads the organisation usage for the current subject and exposes plan and minute figures derived
 * from it. setSubject and refresh each bump m_generation and start a load. A load applies its
 * answer only if no newer setSubject or refresh happened since, and only while the controller
 * exists. The minute getters compute Pricing from the stored usage on each call and return zero
 * while none is known.
 */
#include "data/usage/UsageController.h"

#include "data/api/OrganizationsApi.h"

#include <QPointer>
#include <exception>

namespace parlonix {

UsageController::UsageController(OrganizationsApi &api, QObject *parent) : QObject(parent), m_api(api) {}

void UsageController::setSubject(const std::optional<QString> &sub) {
    // The first call always goes through, even with no subject, so the initial status is set and
    // announced.
    if (m_started && sub == m_sub) return;
    m_started = true;
    m_sub = sub;
    // Bumping the generation makes any load still in flight for the previous subject discard its
    // answer.
    ++m_generation;
    m_usage.reset();
    m_status = m_sub ? Loading : SignedOut;
    Q_EMIT changed();
    if (m_sub) {
        // The task is not awaited; load applies its own result, guarded by the generation.
        [[maybe_unused]] auto task = load();
    }
}

void UsageController::refresh() {
    if (!m_sub) return;
    // Status and usage stay as they are while the refresh runs; the bump only drops older loads'
    // answers.
    ++m_generation;
    [[maybe_unused]] auto task = load(true);
}

QCoro::Task<void> UsageController::load(bool keepOnFailure) {
    QPointer<UsageController> self(this);
    const quint64 generation = m_generation;
    std::optional<OrgUsage> usage;
    try {
        usage = co_await m_api.usage();
    } catch (const std::exception &e) {
        qInfo("Usage not available: %s", e.what());
    }
    // The answer is dropped if the controller is gone or a newer setSubject or refresh has started
    // since this request.
    if (!self || generation != m_generation) co_return;
    // A failed refresh over known usage keeps both the usage and the Ready status; a failure with
    // nothing known yet still ends as Failed.
    if (!usage && keepOnFailure && m_usage) co_return;
    m_usage = std::move(usage);
    // For example, a first load that throws stores no usage and sets Failed; a successful answer
    // sets Ready.
    m_status = m_usage ? Ready : Failed;
    Q_EMIT changed();
}

std::optional<Pricing> UsageController::pricing() const {
    if (!m_usage) return std::nullopt;
    return Pricing::fromUsage(*m_usage);
}

QString UsageController::planName() const {
    return m_usage ? m_usage->planName.value_or(QString()) : QString();
}

QString UsageController::planLabel() const {
    // Any status but Ready, including Loading and SignedOut, gives the billing label; a running
    // refresh keeps Ready and so keeps the plan name.
    if (m_status != Ready) return qtTrId("billing");
    const QString name = planName();
    return name.isEmpty() ? qtTrId("choosePlan") : name;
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
