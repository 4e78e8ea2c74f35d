#pragma once

#include "data/models/OrgRole.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace parlonix {

// A member of the user's organisation. Immutable.
struct OrgMember {
    QString userId;
    std::optional<QString> email;
    std::optional<QString> name;
    OrgRole role = OrgRole::None;

    // The letters of the member's circle: the first letters of the first two words of the name
    // (or of the e-mail address without a name), in capitals; "?" with neither.
    QString initials() const;

    static OrgMember fromJson(const QJsonObject &json);
    bool operator==(const OrgMember &) const = default;
};

} // namespace parlonix
