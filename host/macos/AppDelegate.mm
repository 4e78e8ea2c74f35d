#import "AppDelegate.h"
#import "ParlonixViewController.h"
#import "SparkleUpdateChannel.h"

@implementation AppDelegate {
    SPUStandardUpdaterController *_updaterController;
}

- (SPUStandardUpdaterController *)updaterController {
    if (!_updaterController) {
        _updaterController = [[SPUStandardUpdaterController alloc] initWithStartingUpdater:YES
                                                                            updaterDelegate:self
                                                                         userDriverDelegate:nil];
    }
    return _updaterController;
}

- (void)applicationDidFinishLaunching:(NSNotification *)notification {
    // 1. Sparkle starts and runs its scheduled checks (schedule and feed come from the bundle's
    //    Info.plist, not from this program).
    (void)self.updaterController;

    // 2. The update channel lives on the toolkit's view controller of the main window; without one
    //    there is no channel, and the settings screen's request fails without a message.
    NSWindow *mainWindow = NSApp.mainWindow ?: NSApp.windows.firstObject;
    NSViewController *content = mainWindow.contentViewController;
    if ([content isKindOfClass:[ParlonixViewController class]]) {
        ParlonixViewController *toolkit = (ParlonixViewController *)content;
        // The handler holds the delegate weakly: a call after it is gone still answers success.
        __weak AppDelegate *weakSelf = self;
        [toolkit installUpdateChannel:std::make_unique<parlonix::host::SparkleUpdateChannel>(^{
            AppDelegate *strongSelf = weakSelf;
            if (strongSelf) [strongSelf.updaterController checkForUpdates:nil];
        })];
    }
    // 3. No inherited behaviour: the toolkit's engine is already running inside the view controller.
}

- (BOOL)applicationShouldTerminateAfterLastWindowClosed:(NSApplication *)sender {
    return YES;
}

- (BOOL)applicationSupportsSecureRestorableState:(NSApplication *)app {
    return YES;
}

@end
