#pragma once

#import <Cocoa/Cocoa.h>
#import <Sparkle/Sparkle.h>

// The application's delegate, and Sparkle's updater delegate (none of whose optional methods it
// implements). It starts Sparkle at launch and installs the update channel on the toolkit's view
// controller of the main window.
@interface AppDelegate : NSObject <NSApplicationDelegate, SPUUpdaterDelegate>
// Created on first access (with its updater started), then the same on every access.
@property(nonatomic, readonly) SPUStandardUpdaterController *updaterController;
@end
