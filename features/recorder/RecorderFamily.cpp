#include "RecorderFamily.h"

#include "core/Navigator.h"

namespace parlonix {

void RecorderFamily::showRecorder() { navigator().go(QStringLiteral("/recorder")); }
void RecorderFamily::showRecordings() { navigator().go(QStringLiteral("/recordings")); }

} // namespace parlonix
