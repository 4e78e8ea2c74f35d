/*
 * Derives the minute figures from the stored seconds.
 */
#include "data/models/Pricing.h"

namespace parlonix {

qint64 Pricing::maxMinutes() const { return secondsToRoundedMinutes(maxSeconds); }
qint64 Pricing::usedMinutes() const { return secondsToRoundedMinutes(usedSeconds); }
double Pricing::minutesFraction() const { return usageFraction(usedSeconds, maxSeconds); }

Pricing Pricing::fromUsage(const OrgUsage &usage) {
    // Brace order follows the member order: plan name, audio cap as maxSeconds, audio used as
    // usedSeconds.
    return {usage.planName, usage.audioCapSeconds, usage.audioUsedSeconds};
}

} // namespace parlonix
