#include "platform/Platform.h"

#include "platform/AudioBackend.h"

namespace parlonix {

Platform Platform::system(QQmlEngine *engine) {
    Platform p;
    p.secureStore = std::make_unique<KeychainSecureStore>();
    p.urls = std::make_unique<SystemUrlOpener>();
    p.clipboard = std::make_unique<SystemClipboard>();
    p.folders = std::make_unique<SystemFolders>();
    p.fileDialogs = std::make_unique<QuickFileDialogs>(engine);
    p.microphone = std::make_unique<QtMicrophoneCapture>();
    // The playback back end starts with the first player, never at start-up.
    p.makePlayer = [] {
        // Every player the factory makes runs this first, so the back end is ready before any
        // QtAudioPlayer exists.
        ensureDesktopAudioBackend();
        return std::make_unique<QtAudioPlayer>();
    };
    p.mediaProbe = std::make_unique<AvMediaProbe>();
    p.windows = std::make_unique<QtWindowManager>();
    return p;
}

Platform Platform::inMemory(const QString &scratchRoot) {
    Platform p;
    p.secureStore = std::make_unique<MemorySecureStore>();
    p.urls = std::make_unique<RecordingUrlOpener>();
    p.clipboard = std::make_unique<MemoryClipboard>();
    p.folders = std::make_unique<FixedFolders>(scratchRoot);
    p.fileDialogs = std::make_unique<ScriptedFileDialogs>();
    p.microphone = std::make_unique<FakeMicrophone>();
    // Each call hands back a new fake player that the caller owns, as the system factory does.
    p.makePlayer = [] { return std::make_unique<FakeAudioPlayer>(); };
    p.mediaProbe = std::make_unique<FixedMediaProbe>();
    p.windows = std::make_unique<QtWindowManager>();
    return p;
}

} // namespace parlonix
