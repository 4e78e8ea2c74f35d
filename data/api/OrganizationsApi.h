#pragma once

#include "data/models/OrgUsage.h"

#include <QCoroTask>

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

private:
    ApiClient &m_api;
};

} // namespace parlonix
