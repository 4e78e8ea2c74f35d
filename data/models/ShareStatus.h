#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace parlonix {

// The public link of one recording as the service reports it.
struct ShareStatus {
    std::optional<QString> token;
    std::optional<QString> url;
    bool canEdit = false;
    qint64 viewCount = 0;
    std::optional<QDateTime> lastViewedAt; // read, not shown

    // A link exists only when both its token and its URL are there and not empty.
    bool hasLink() const;

    // Reads a status object; any other value gives the empty status. `canEdit` counts only the
    // JSON value true (the text "true" does not grant editing).
    static ShareStatus fromJson(const QJsonValue &json);

    bool operator==(const ShareStatus &) const = default;
};

} // namespace parlonix
