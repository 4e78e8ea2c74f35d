/*
 * Builds an Organization from a service JSON object, trying the PascalCase key before the
 * camelCase one for each field.
 */
#include "data/models/Organization.h"

#include "core/JsonFields.h"

namespace parlonix {

Organization Organization::fromJson(const QJsonObject &json) {
    Organization o;
    // The name falls back to an empty text, while every other field stays absent when no key holds
    // it.
    o.name = readString(json, {"OrganizationName", "organizationName"}).value_or(QString());
    o.billingEmail = readString(json, {"BillingEmail", "billingEmail"});
    o.address = readString(json, {"Address", "address"});
    o.city = readString(json, {"City", "city"});
    o.postalCode = readString(json, {"PostalCode", "postalCode"});
    // The answer spells it TaxID; requests send taxId.
    o.taxId = readString(json, {"TaxID", "taxID"});
    o.identificationNumber = readString(json, {"IdentificationNumber", "identificationNumber"});
    return o;
}

} // namespace parlonix
