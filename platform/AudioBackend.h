#pragma once

namespace parlonix {

// Starts the platform's audio playback back end once per process; later calls do nothing.
// Called by the screens that play audio when they open, never at start-up, so a machine without
// an audio server starts the application just as fast.
void ensureDesktopAudioBackend();

} // namespace parlonix
