#pragma once

#include "platform/AudioPlayer.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/HostChannel.h"
#include "platform/MediaProbe.h"
#include "platform/MicrophoneCapture.h"
#include "platform/SecureStore.h"
#include "platform/StandardFolders.h"
#include "platform/UrlOpener.h"
#include "platform/WindowManager.h"

#include <functional>
#include <memory>

class QQmlEngine;

namespace parlonix {

// Every operating-system facility the application uses, behind one seam each. Production code
// reaches the system only through these; tests and offscreen rendering swap in the in-memory
// implementations.
struct Platform {
    std::unique_ptr<SecureStore> secureStore;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<StandardFolders> folders;
    std::unique_ptr<FileDialogs> fileDialogs;
    std::unique_ptr<MicrophoneCapture> microphone;
    std::function<std::unique_ptr<AudioPlayer>()> makePlayer;
    std::unique_ptr<MediaProbe> mediaProbe;
    std::unique_ptr<WindowManager> windows;
    HostChannel *host = nullptr; // owned by the host program; absent in tests

    // The real facilities of this desktop.
    static Platform system(QQmlEngine *engine);
    // In-memory stand-ins rooted at a scratch folder.
    static Platform inMemory(const QString &scratchRoot);
};

} // namespace parlonix
