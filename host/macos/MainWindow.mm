#import "MainWindow.h"
#import "ParlonixViewController.h"
#import "PluginRegistrant.h"

@implementation MainWindow

- (void)awakeFromNib {
    // 1. The toolkit's view controller, with its own engine, which loads the application library.
    ParlonixViewController *controller = [[ParlonixViewController alloc] init];
    // 2. The window keeps the frame of the interface file: remembered, then set again (showing it).
    NSRect frame = self.frame;
    self.contentViewController = controller;
    [self setFrame:frame display:YES];
    // 3. The platform plug-ins, in their order.
    RegisterPlugins(controller);
    [controller startApplication];
    // 4.
    [super awakeFromNib];
}

@end
