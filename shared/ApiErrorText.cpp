/*
 * Picks the notice by status code; a failure without a status counts as 0 and shows its own
 * message.
 */
#include "shared/ApiErrorText.h"

namespace parlonix {

QString apiErrorText(const ApiException &failure) {
    switch (failure.statusCode().value_or(0)) {
    case 402:
        return qtTrId("outOfMinutes");
    case 401:
        return qtTrId("accountNotSetUp");
    default:
        return failure.message();
    }
}

} // namespace parlonix
