#pragma once

#include "core/ApiException.h"

#include <QString>
#include <exception>

namespace parlonix {

// The text of a notice for a service failure: 402 means the minutes ran out, 401 that the account
// is not set up yet; anything else shows the failure's own message.
QString apiErrorText(const ApiException &failure);

// The text of a notice for any failure of a service call: apiErrorText for a service answer, the
// message of a transport failure or of any other error, "Request failed" when there is none.
QString failureText(std::exception_ptr failure);

// The same failure as the console gets it, for whoever reads the log: the service's error with
// its status ("ApiException(503): ..."), a transport failure with the network layer's own words,
// the text of any other error. Never shown to the user.
QString failureLogText(std::exception_ptr failure);

} // namespace parlonix
