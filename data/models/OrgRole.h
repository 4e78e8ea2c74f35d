#pragma once

#include <QString>
#include <optional>

namespace parlonix {

// A person's role in an organisation, in rank order. The owner of an organisation is always its
// founder; there is no separate owner role.
enum class OrgRole { Founder, Admin, Member, None };

// "founder", "admin" or "member" in any letter case; anything else, or nothing, is None.
OrgRole orgRoleFrom(const std::optional<QString> &text);
// "Owner", "Admin", "Member" in the UI language; empty for None.
QString orgRoleLabel(OrgRole role);

} // namespace parlonix
