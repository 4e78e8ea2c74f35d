/*
 * Each screen link moves the navigator to its route, which is supplied by the implementing root.
 */
#include "RecorderFamily.h"

#include "core/Navigator.h"

namespace parlonix {

void RecorderFamily::showRecorder() { navigator().go(QStringLiteral("/recorder")); }
void RecorderFamily::showRecordings() { navigator().go(QStringLiteral("/recordings")); }
void RecorderFamily::showLibrary() { navigator().go(QStringLiteral("/transcriptions")); }

} // namespace parlonix
