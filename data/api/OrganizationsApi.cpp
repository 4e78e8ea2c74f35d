/*
 * Turns organisation actions into requests on the shared ApiClient. The reads go through getAnswer
 * or getJson and are parsed by OrgUsage or OrgStatus. The writes build a small JSON object and
 * await postJson. The single-id actions share postOne, which wraps one id under a given key and
 * hands the raw answer back to the caller.
 */
#include "data/api/OrganizationsApi.h"

#include "core/Json.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"

#include <QJsonObject>
#include <QJsonValue>

namespace parlonix {

QCoro::Task<OrgUsage> OrganizationsApi::usage() {
    // The lambda passed to getAnswer reads the answer through answerObject, which is where a
    // non-object answer is turned away.
    co_return co_await m_api.getAnswer<OrgUsage>(
        QString::fromLatin1(endpoints::kOrganizationsUsage), {},
        [](const QJsonValue &answer) { return OrgUsage::fromJson(answerObject(answer)); });
}

QCoro::Task<OrgStatus> OrganizationsApi::status() {
    // The raw value goes to OrgStatus::fromJson unchecked, so that reader also handles non-object
    // answers.
    const QJsonValue answer = co_await m_api.getJson(QString::fromLatin1(endpoints::kOrganizationsStatus));
    co_return OrgStatus::fromJson(answer);
}

QCoro::Task<void> OrganizationsApi::create(std::optional<QString> billingEmail, QString name) {
    QJsonObject body;
    body.insert(QStringLiteral("organizationName"), name);
    // billingEmail is sent only when given; the name is always sent.
    if (billingEmail) body.insert(QStringLiteral("billingEmail"), *billingEmail);
    co_await m_api.postJson(QString::fromLatin1(endpoints::kOrganizationsCreate), std::move(body));
}

QCoro::Task<void> OrganizationsApi::update(QString address, QString billingEmail, QString city,
                                           QString identificationNumber, QString name, QString postalCode,
                                           QString taxId) {
    QJsonObject body;
    // Every field is sent even when empty, so an empty text overwrites whatever the service held.
    body.insert(QStringLiteral("organizationName"), name);
    body.insert(QStringLiteral("billingEmail"), billingEmail);
    body.insert(QStringLiteral("address"), address);
    body.insert(QStringLiteral("city"), city);
    body.insert(QStringLiteral("postalCode"), postalCode);
    body.insert(QStringLiteral("taxId"), taxId);
    body.insert(QStringLiteral("identificationNumber"), identificationNumber);
    co_await m_api.postJson(QString::fromLatin1(endpoints::kOrganizationsUpdate), std::move(body));
}

QCoro::Task<void> OrganizationsApi::invite(QString emails) {
    QJsonObject body;
    // Only the ends are trimmed; commas and spaces between the addresses are sent as typed.
    body.insert(QStringLiteral("emails"), emails.trimmed());
    co_await m_api.postJson(QString::fromLatin1(endpoints::kOrganizationsInvite), std::move(body));
}

// The changes of one invitation or one member answer something the screen does not use.
QCoro::Task<QJsonValue> OrganizationsApi::postOne(const char *endpoint, const char *key, QString id) {
    QJsonObject body;
    // The key is a Latin-1 literal chosen by the calling wrapper.
    body.insert(QLatin1String(key), id);
    co_return co_await m_api.postJson(QString::fromLatin1(endpoint), std::move(body));
}

QCoro::Task<QJsonValue> OrganizationsApi::cancelInvite(QString inviteId) {
    // These wrappers return postOne's task directly and do not await it themselves.
    return postOne(endpoints::kOrganizationsCancelInvite, "inviteId", std::move(inviteId));
}

QCoro::Task<QJsonValue> OrganizationsApi::resendInvite(QString inviteId) {
    return postOne(endpoints::kOrganizationsResendInvite, "inviteId", std::move(inviteId));
}

QCoro::Task<QJsonValue> OrganizationsApi::promote(QString memberId) {
    return postOne(endpoints::kOrganizationsPromote, "memberId", std::move(memberId));
}

QCoro::Task<QJsonValue> OrganizationsApi::demote(QString memberId) {
    return postOne(endpoints::kOrganizationsDemote, "memberId", std::move(memberId));
}

QCoro::Task<QJsonValue> OrganizationsApi::removeMember(QString memberId) {
    return postOne(endpoints::kOrganizationsRemoveMember, "memberId", std::move(memberId));
}

QCoro::Task<QJsonValue> OrganizationsApi::leave() {
    // Sends an empty object as the body, since leaving names no id.
    return m_api.postJson(QString::fromLatin1(endpoints::kOrganizationsLeave), QJsonObject{});
}

} // namespace parlonix
