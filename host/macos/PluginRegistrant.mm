#import "PluginRegistrant.h"
#import "ParlonixViewController.h"

#include "core/PackageInfo.h"
#include "platform/AudioBackend.h"
#include "platform/AvMediaProbe.h"
#include "platform/KeychainSecureStore.h"
#include "platform/QtAudioPlayer.h"
#include "platform/QtMicrophoneCapture.h"
#include "platform/QtWindowManager.h"
#include "platform/QuickFileDialogs.h"
#include "platform/SystemClipboard.h"
#include "platform/SystemFolders.h"
#include "platform/SystemUrlOpener.h"

void RegisterPlugins(ParlonixViewController *controller) {
    parlonix::Platform &p = controller.platform;
    // Audio session handling: the desktop's audio back end, chosen before any player exists.
    [controller registrarForPlugin:@"AudioSession"];
    // File open and save dialogs, over the view's engine.
    [controller registrarForPlugin:@"FileDialogs"];
    p.fileDialogs = std::make_unique<parlonix::QuickFileDialogs>(controller.engine);
    // The secure key-value store: the keychain.
    [controller registrarForPlugin:@"Keychain"];
    p.secureStore = std::make_unique<parlonix::KeychainSecureStore>();
    // Audio playback; the back end starts with the first player.
    [controller registrarForPlugin:@"AudioPlayer"];
    p.makePlayer = [] {
        parlonix::ensureDesktopAudioBackend();
        return std::make_unique<parlonix::QtAudioPlayer>();
    };
    // The media back end's audio libraries: the registrar is obtained; they register nothing.
    [controller registrarForPlugin:@"MediaBackendLibraries"];
    p.mediaProbe = std::make_unique<parlonix::AvMediaProbe>();
    // The application's own version information is read by the library itself (PackageInfo).
    [controller registrarForPlugin:@"PackageInfo"];
    // Microphone recording.
    [controller registrarForPlugin:@"Record"];
    p.microphone = std::make_unique<parlonix::QtMicrophoneCapture>();
    // Screen information, and the folders of this user.
    [controller registrarForPlugin:@"ScreenRetriever"];
    p.folders = std::make_unique<parlonix::SystemFolders>();
    p.clipboard = std::make_unique<parlonix::SystemClipboard>();
    // Opening URLs in the default handlers.
    [controller registrarForPlugin:@"UrlLauncher"];
    p.urls = std::make_unique<parlonix::SystemUrlOpener>();
    // Window management.
    [controller registrarForPlugin:@"WindowManager"];
    p.windows = std::make_unique<parlonix::QtWindowManager>();
}
