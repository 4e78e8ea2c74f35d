#include "data/api/OrganizationsApi.h"

#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"

#include <QJsonValue>
#include <exception>

namespace parlonix {

QCoro::Task<std::optional<OrgUsage>> OrganizationsApi::usage() {
    QJsonValue body;
    try {
        body = co_await m_api.getJson(QString::fromLatin1(endpoints::kOrganizationsUsage));
    } catch (const std::exception &e) {
        qInfo("Usage not available: %s", e.what());
        co_return std::nullopt;
    } catch (...) {
        co_return std::nullopt;
    }
    if (!body.isObject()) co_return std::nullopt;
    co_return OrgUsage::fromJson(body.toObject());
}

} // namespace parlonix
