#pragma once

#import <Cocoa/Cocoa.h>

#include "platform/HostChannel.h"
#include "platform/Platform.h"

#include <memory>

class QQmlEngine;

// The toolkit's view controller: it owns the engine (with the application library's root attached)
// and shows the application's main view as its own view. The host registers the platform plug-ins
// with it and may install the update channel.
@interface ParlonixViewController : NSViewController
@property(nonatomic, readonly) QQmlEngine *engine;
@property(nonatomic, readonly) parlonix::Platform &platform;
// Notes a plug-in's registration (the order is the registrant's).
- (void)registrarForPlugin:(NSString *)name;
// The named update channel; the library reaches it through its platform seams.
- (void)installUpdateChannel:(std::unique_ptr<parlonix::HostChannel>)channel;
// Builds the application root over the registered plug-ins and shows the main view.
- (void)startApplication;
@end
