#pragma once

@class ParlonixViewController;

// Registers the platform plug-ins the application library relies on with the view controller, in
// this order: audio session handling, file open and save dialogs, the secure key-value store
// (keychain), audio playback, the media back end's audio libraries (its registrar is obtained but
// registers nothing itself), the application's version information, microphone recording, screen
// information, opening URLs, and window management.
void RegisterPlugins(ParlonixViewController *controller);
