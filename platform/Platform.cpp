#include "platform/Platform.h"

#include "platform/AudioBackend.h"
#include "platform/AvMediaProbe.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/FakeMicrophone.h"
#include "platform/FixedFolders.h"
#include "platform/FixedMediaProbe.h"
#include "platform/KeychainSecureStore.h"
#include "platform/MemoryClipboard.h"
#include "platform/MemorySecureStore.h"
#include "platform/QtAudioPlayer.h"
#include "platform/QtMicrophoneCapture.h"
#include "platform/QtWindowManager.h"
#include "platform/QuickFileDialogs.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/ScriptedFileDialogs.h"
#include "platform/SystemClipboard.h"
#include "platform/SystemFolders.h"
#include "platform/SystemUrlOpener.h"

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
    p.makePlayer = [] { return std::make_unique<FakeAudioPlayer>(); };
    p.mediaProbe = std::make_unique<FixedMediaProbe>();
    p.windows = std::make_unique<QtWindowManager>();
    return p;
}

} // namespace parlonix
