/*
 * Defines the header's three categories; each shows only warnings and worse by default.
 */
#include "core/Logging.h"

Q_LOGGING_CATEGORY(lcLive, "parlonix.live", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRecorder, "parlonix.recorder", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "parlonix.app", QtWarningMsg)
