#pragma once

#include <QJsonObject>
#include <QString>

namespace parlonix {

// A pending e-mail invitation to the user's organisation. Immutable.
struct OrgInvite {
    QString id;
    QString email;

    static OrgInvite fromJson(const QJsonObject &json);
    bool operator==(const OrgInvite &) const = default;
};

} // namespace parlonix
