#pragma once

#include "data/models/OrgUsage.h"

#include <QString>
#include <optional>

namespace parlonix {

// The signed-in user's audio allowance, as the plan pill and the minutes strips show it.
struct Pricing {
    std::optional<QString> planName;
    qint64 maxSeconds = 0;
    qint64 usedSeconds = 0;

    // Seconds / 60 rounded to the nearest minute, halves away from zero.
    qint64 maxMinutes() const;
    qint64 usedMinutes() const;
    double minutesFraction() const;

    static Pricing fromUsage(const OrgUsage &usage);
    bool operator==(const Pricing &) const = default;
};

} // namespace parlonix
