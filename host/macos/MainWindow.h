#pragma once

#import <Cocoa/Cocoa.h>

// The main window, made from the interface file (MainMenu.xib). When it wakes it puts the
// toolkit's view controller into itself and registers the platform plug-ins with it.
@interface MainWindow : NSWindow
@end
