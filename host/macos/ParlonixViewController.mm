#import "ParlonixViewController.h"

#include "app/AppRoot.h"
#include "app/Application.h"
#include "core/LocaleController.h"

#include <QQmlEngine>
#include <QQuickWindow>

@implementation ParlonixViewController {
    std::unique_ptr<QQmlEngine> _engine;
    parlonix::Platform _platform;
    std::unique_ptr<parlonix::HostChannel> _channel;
    std::unique_ptr<parlonix::AppRoot> _root;
    std::unique_ptr<QQuickWindow> _window;
    NSMutableArray<NSString *> *_registered;
}

- (instancetype)init {
    if ((self = [super initWithNibName:nil bundle:nil])) {
        _engine = std::make_unique<QQmlEngine>();
        parlonix::addQmlImportPaths(*_engine);
        _registered = [NSMutableArray array];
    }
    return self;
}

- (QQmlEngine *)engine {
    return _engine.get();
}

- (parlonix::Platform &)platform {
    return _platform;
}

- (void)loadView {
    self.view = [[NSView alloc] initWithFrame:NSMakeRect(0, 0, 1280, 800)];
}

- (void)registrarForPlugin:(NSString *)name {
    [_registered addObject:name];
}

- (void)installUpdateChannel:(std::unique_ptr<parlonix::HostChannel>)channel {
    _channel = std::move(channel);
    // The root (made when the window woke, before launch finished) reads the seam at each use.
    if (_root) _root->platform().host = _channel.get();
    else _platform.host = _channel.get();
}

- (void)startApplication {
    // The root is built once the plug-ins are registered; the update channel, installed at launch,
    // is read through the same seams whenever the settings screen asks.
    _root = std::make_unique<parlonix::AppRoot>(std::move(_platform));
    _root->attachTo(_engine.get());
    _root->localeController()->setEngine(_engine.get());
    _window.reset(parlonix::createMainWindow(*_engine));
    if (!_window) return;
    parlonix::attachMainWindow(*_root, _window.get());
    // The toolkit's window becomes this controller's view.
    NSView *content = (__bridge NSView *)reinterpret_cast<void *>(_window->winId());
    content.frame = self.view.bounds;
    content.autoresizingMask = NSViewWidthSizable | NSViewHeightSizable;
    [self.view addSubview:content];
    _window->show();
}

@end
