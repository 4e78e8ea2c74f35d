#pragma once

#include <QString>

#include <functional>

class QQmlEngine;
class QQuickWindow;

namespace parlonix {

class AppRoot;
class HostChannel;

// Adds the folder of the application's QML modules to an engine's import path, and the provider
// of bundled images ("image://asset/images/logo.png" is ":/assets/images/logo.png").
void setUpQmlEngine(QQmlEngine &engine);

// Creates the main window (the root view) in an engine whose root is attached. Returns null and
// logs the QML errors when the window cannot be created.
QQuickWindow *createMainWindow(QQmlEngine &engine);

// Ties what belongs to the main window to it: file and folder dialogs open over it (a dialog with
// no window is never shown).
void attachMainWindow(AppRoot &root, QQuickWindow *window);

// The application's entry point inside the host: builds the root with the system's facilities,
// creates the main window, shows and focuses it, and runs the event loop. `host` is the host's
// update channel (may be null). `withEngine` is called with the engine once it exists, before the
// main window: a host that shows windows of its own (the update window) creates them in it.
int runApplication(HostChannel *host, const std::function<void(QQmlEngine &)> &withEngine = {});

} // namespace parlonix
