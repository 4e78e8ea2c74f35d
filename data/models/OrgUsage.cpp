/*
 * Computes clamped usage fractions and rounded minutes, and reads this month's usage figures from
 * JSON under several key spellings.
 */
#include "data/models/OrgUsage.h"

#include "core/Json.h"

#include <algorithm>
#include <cmath>

namespace parlonix {

// A cap below 1 gives 0 rather than dividing by zero. For example, 90 used of 60 clamps to 1.0 and
// -5 of 60 clamps to 0.
double usageFraction(qint64 used, qint64 cap) {
    if (cap < 1) return 0.0;
    return std::clamp(static_cast<double>(used) / static_cast<double>(cap), 0.0, 1.0);
}

// For example, 90 seconds is 1.5 minutes and gives 2, while -90 seconds gives -2.
qint64 secondsToRoundedMinutes(qint64 seconds) {
    // std::round rounds halves away from zero, which is what the pill and strips show.
    return static_cast<qint64>(std::round(static_cast<double>(seconds) / 60.0));
}

double OrgUsage::audioFraction() const { return usageFraction(audioUsedSeconds, audioCapSeconds); }
double OrgUsage::gptFraction() const { return usageFraction(gptUsedTokens, gptCapTokens); }

OrgUsage OrgUsage::fromJson(const QJsonObject &json) {
    OrgUsage u;
    u.planName = readString(json, {"planName", "PlanName"});
    u.audioUsedSeconds = readInt(json, {"audioUsedSeconds", "AudioUsedSeconds", "CurrentMonthUsageSeconds"});
    u.audioCapSeconds = readInt(json, {"audioCapSeconds", "AudioCapSeconds", "MaxAllowedSeconds"});
    u.gptUsedTokens = readInt(json, {"gptUsedTokens", "GptUsedTokens", "CurrentMonthUsageGptTokens"});
    u.gptCapTokens = readInt(json, {"gptCapTokens", "GptCapTokens", "MaxAllowedGptTokens"});
    u.memberCount = readInt(json, {"memberCount", "MemberCount"});
    return u;
}

} // namespace parlonix
