#pragma once

#include <QString>

class QQmlEngine;
class QQuickWindow;

namespace parlonix {

class AppRoot;
class HostChannel;

// Adds the folder of the application's QML modules to an engine's import path.
void addQmlImportPaths(QQmlEngine &engine);

// Creates the main window (the root view) in an engine whose root is attached. Returns null and
// logs the QML errors when the window cannot be created.
QQuickWindow *createMainWindow(QQmlEngine &engine);

// The application's entry point inside the host: builds the root with the system's facilities,
// creates the main window, shows and focuses it, and runs the event loop. `host` is the host's
// update channel (may be null).
int runApplication(HostChannel *host);

} // namespace parlonix
