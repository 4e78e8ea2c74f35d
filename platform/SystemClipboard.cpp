/*
 * Reads and writes the plain text of the application's clipboard, which needs a QGuiApplication to
 * exist.
 */
#include "platform/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace parlonix {

void SystemClipboard::setText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

QString SystemClipboard::text() const { return QGuiApplication::clipboard()->text(); }

} // namespace parlonix
