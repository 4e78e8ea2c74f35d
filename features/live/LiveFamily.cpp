/*
 * Lets QML ask for the localized text of a start failure.
 */
#include "LiveFamily.h"

namespace parlonix {

QString LiveFamily::startErrorText(LiveStartError reason) const { return liveStartErrorText(reason); }

} // namespace parlonix
