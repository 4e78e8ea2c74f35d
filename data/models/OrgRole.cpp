/*
 * Maps service role text to OrgRole ignoring letter case, and maps roles back to labels looked up
 * by id with qtTrId.
 */
#include "data/models/OrgRole.h"

namespace parlonix {

OrgRole orgRoleFrom(const std::optional<QString> &text) {
    if (!text) return OrgRole::None;
    const QString lower = text->toLower();
    if (lower == u"founder") return OrgRole::Founder;
    if (lower == u"admin") return OrgRole::Admin;
    if (lower == u"member") return OrgRole::Member;
    return OrgRole::None;
}

QString orgRoleLabel(OrgRole role) {
    switch (role) {
    case OrgRole::Founder:
        // Founder is shown under the roleOwner label.
        return qtTrId("roleOwner");
    case OrgRole::Admin:
        return qtTrId("roleAdmin");
    case OrgRole::Member:
        return qtTrId("roleMember");
    case OrgRole::None:
        break;
    }
    return {};
}

} // namespace parlonix
