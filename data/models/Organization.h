#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace parlonix {

// The organisation a user belongs to, as its settings show it. Immutable.
struct Organization {
    QString name;
    std::optional<QString> billingEmail;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> postalCode;
    std::optional<QString> taxId;
    std::optional<QString> identificationNumber;

    // The service writes organisation records with PascalCase keys first.
    static Organization fromJson(const QJsonObject &json);
    bool operator==(const Organization &) const = default;
};

} // namespace parlonix
