#include "data/api/OrganizationsApi.h"

#include "core/Json.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"

#include <QJsonValue>

namespace parlonix {

QCoro::Task<OrgUsage> OrganizationsApi::usage() {
    co_return co_await m_api.getAnswer<OrgUsage>(
        QString::fromLatin1(endpoints::kOrganizationsUsage), {},
        [](const QJsonValue &answer) { return OrgUsage::fromJson(answerObject(answer)); });
}

} // namespace parlonix
