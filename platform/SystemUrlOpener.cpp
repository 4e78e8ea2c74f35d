/*
 * Hands a URL to the desktop's default handler and reports whether it was accepted.
 */
#include "platform/SystemUrlOpener.h"

#include <QDesktopServices>

namespace parlonix {

bool SystemUrlOpener::openUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }

} // namespace parlonix
