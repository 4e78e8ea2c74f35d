#pragma once

#include "data/models/OrgInvite.h"
#include "data/models/OrgMember.h"
#include "data/models/OrgRole.h"
#include "data/models/Organization.h"

#include <QJsonValue>
#include <QList>
#include <optional>

namespace parlonix {

// The signed-in user's membership of an organisation. Immutable; the default value is the
// no-organisation status.
struct OrgStatus {
    bool hasOrg = false;
    std::optional<Organization> org;
    OrgRole role = OrgRole::None; // the signed-in user's
    QList<OrgMember> members;     // in the service's order
    QList<OrgInvite> pendingInvites;

    // Anything but an object, and an object whose hasOrg is not true, is the no-organisation
    // status: a broken answer offers to create an organisation rather than failing.
    static OrgStatus fromJson(const QJsonValue &answer);
    bool operator==(const OrgStatus &) const = default;
};

} // namespace parlonix
