/*
 * Builds members from JSON, keeping e-mail and name optional and mapping the role text through
 * orgRoleFrom, and derives the initials shown for a member.
 */
#include "data/models/OrgMember.h"

#include "core/JsonFields.h"

#include <QRegularExpression>

namespace parlonix {

// Splits on runs of whitespace, so " jo  ann smith " gives "JA" and an address like "x.y@z" gives
// "X". A present but blank name yields "?" without falling back to the e-mail.
QString OrgMember::initials() const {
    const QString source = (name ? *name : email.value_or(QString())).trimmed();
    if (source.isEmpty()) return QStringLiteral("?");
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList parts = source.split(space, Qt::SkipEmptyParts);
    if (parts.size() == 1) return parts[0].left(1).toUpper();
    return (parts[0].left(1) + parts[1].left(1)).toUpper();
}

OrgMember OrgMember::fromJson(const QJsonObject &json) {
    OrgMember m;
    m.userId = readString(json, {"UserID", "userID"}).value_or(QString());
    m.email = readString(json, {"Email", "email"});
    m.name = readString(json, {"Name", "name"});
    m.role = orgRoleFrom(readString(json, {"role", "Role"}));
    return m;
}

} // namespace parlonix
