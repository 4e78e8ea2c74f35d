#pragma once

#include <QLoggingCategory>

// The application's diagnostics, one category per area. Warnings and worse are on; info and
// debug are off unless asked for, e.g. QT_LOGGING_RULES="parlonix.live.info=true". Nothing that
// could identify a person goes here: no token, no transcript text.
Q_DECLARE_LOGGING_CATEGORY(lcLive)     // parlonix.live: the live session and its socket
Q_DECLARE_LOGGING_CATEGORY(lcRecorder) // parlonix.recorder: the recorder and the local recordings
Q_DECLARE_LOGGING_CATEGORY(lcApp)      // parlonix.app: start, quit, signals from the system
