#pragma once

#include <functional>

namespace parlonix::macos {

// Asks macOS whether the application may use the microphone, prompting the user the first time.
// `done` is called on the main thread with the answer.
void requestMicrophonePermission(std::function<void(bool)> done);

} // namespace parlonix::macos
