/*
 * Brings a window to the front; a null window is ignored.
 */
#include "platform/Host.h"

#include <QWindow>

namespace parlonix {

void QtWindowManager::showAndFocus(QWindow *window) {
    if (!window) return;
    window->show();
    window->raise();
    window->requestActivate();
}

} // namespace parlonix
