#pragma once

#include "data/models/OrgStatus.h"
#include "data/models/OrgUsage.h"

#include <QCoroTask>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace parlonix {

class ApiClient;

// The organisation endpoints of the service.
class OrganizationsApi {
public:
    explicit OrganizationsApi(ApiClient &api) : m_api(api) {}

    // This month's usage. Raises like any request; an answer that is not a JSON object raises
    // ApiException::unreadableAnswer. (The usage controller tells the screens that the usage is
    // unknown instead of letting a failure pass for a missing plan.)
    QCoro::Task<OrgUsage> usage();

    // The signed-in user's membership; an answer that is not an object reads as none.
    QCoro::Task<OrgStatus> status();
    // The body carries billingEmail only when one is given.
    QCoro::Task<void> create(std::optional<QString> billingEmail, QString name);
    // All seven fields are always sent, empty ones as empty texts.
    QCoro::Task<void> update(QString address, QString billingEmail, QString city,
                             QString identificationNumber, QString name, QString postalCode, QString taxId);
    // The addresses as the user typed them, separated by commas or spaces.
    QCoro::Task<void> invite(QString emails);
    QCoro::Task<QJsonValue> cancelInvite(QString inviteId);
    QCoro::Task<QJsonValue> resendInvite(QString inviteId);
    // Each takes the member's userId.
    QCoro::Task<QJsonValue> promote(QString memberId);
    QCoro::Task<QJsonValue> demote(QString memberId);
    QCoro::Task<QJsonValue> removeMember(QString memberId);
    QCoro::Task<QJsonValue> leave();

private:
    QCoro::Task<QJsonValue> postOne(const char *endpoint, const char *key, QString id);

    ApiClient &m_api;
};

} // namespace parlonix
