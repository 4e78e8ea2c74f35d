#pragma once

#include "core/ApiException.h"

#include <QString>

namespace parlonix {

// The text of a notice for a service failure: 402 means the minutes ran out, 401 that the account
// is not set up yet; anything else shows the failure's own message.
QString apiErrorText(const ApiException &failure);

} // namespace parlonix
