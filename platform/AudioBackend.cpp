#include "platform/AudioBackend.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <mutex>

namespace parlonix {

void ensureDesktopAudioBackend() {
    static std::once_flag once;
    // Asking for the outputs loads the multimedia back end and its device list.
    std::call_once(once, [] { (void)QMediaDevices::audioOutputs(); });
}

} // namespace parlonix
