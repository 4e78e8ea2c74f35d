/*
 * Builds an invitation from a JSON object, reading the id and e-mail under either key spelling and
 * leaving each empty when readString finds nothing.
 */
#include "data/models/OrgInvite.h"

#include "core/JsonFields.h"

namespace parlonix {

OrgInvite OrgInvite::fromJson(const QJsonObject &json) {
    OrgInvite i;
    i.id = readString(json, {"RecordID", "recordID"}).value_or(QString());
    i.email = readString(json, {"Email", "email"}).value_or(QString());
    return i;
}

} // namespace parlonix
