#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <optional>

namespace parlonix {

// This month's metered usage, pooled over the organisation when the user belongs to one.
struct OrgUsage {
    std::optional<QString> planName;
    qint64 audioUsedSeconds = 0;
    qint64 audioCapSeconds = 0;
    qint64 gptUsedTokens = 0;
    qint64 gptCapTokens = 0;
    qint64 memberCount = 0;

    // 0 with no cap; otherwise used / cap limited to 0..1.
    double audioFraction() const;
    double gptFraction() const;

    static OrgUsage fromJson(const QJsonObject &json);
    bool operator==(const OrgUsage &) const = default;
};

// used / cap clamped to 0..1; 0 when the cap is below 1.
double usageFraction(qint64 used, qint64 cap);
qint64 secondsToRoundedMinutes(qint64 seconds);

} // namespace parlonix
