/*
 * Builds the organisation status from a service answer. The org, the user's role and the member
 * and invite lists are read only after hasOrg reads true, and each list comes from its record
 * type's fromJson.
 */
#include "data/models/OrgStatus.h"

#include "core/JsonFields.h"

#include <QJsonArray>
#include <QJsonObject>

namespace parlonix {

namespace {
// Takes the first value found under keys. A non-array gives an empty list and non-object elements
// are skipped, so [1, {…}] yields one record.
template <typename Record> QList<Record> readRecords(const QJsonObject &json, JsonKeys keys) {
    QList<Record> records;
    const std::optional<QJsonValue> list = firstJsonValue(json, keys);
    if (!list || !list->isArray()) return records;
    for (const QJsonValue &element : list->toArray())
        if (element.isObject()) records.append(Record::fromJson(element.toObject()));
    return records;
}
} // namespace

OrgStatus OrgStatus::fromJson(const QJsonValue &answer) {
    OrgStatus s;
    if (!answer.isObject()) return s;
    const QJsonObject json = answer.toObject();
    if (!readBool(json, {"hasOrg", "HasOrg"})) return s;
    s.hasOrg = true;
    // An org value that is missing or is not an object leaves org empty while hasOrg stays true.
    if (const auto org = firstJsonValue(json, {"org", "Org"}); org && org->isObject())
        s.org = Organization::fromJson(org->toObject());
    s.role = orgRoleFrom(readString(json, {"role", "Role"}));
    s.members = readRecords<OrgMember>(json, {"members", "Members"});
    s.pendingInvites = readRecords<OrgInvite>(json, {"pendingInvites", "PendingInvites"});
    return s;
}

} // namespace parlonix
