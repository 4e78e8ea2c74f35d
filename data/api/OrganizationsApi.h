#pragma once

#include "data/models/OrgUsage.h"

#include <QCoroTask>
#include <optional>

namespace parlonix {

class ApiClient;

// The organisation endpoints of the service.
class OrganizationsApi {
public:
    explicit OrganizationsApi(ApiClient &api) : m_api(api) {}

    // This month's usage. Never raises: any failure, and any answer that is not a JSON object,
    // gives none, which the screens show as usage being unavailable.
    QCoro::Task<std::optional<OrgUsage>> usage();

private:
    ApiClient &m_api;
};

} // namespace parlonix
