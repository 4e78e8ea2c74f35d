#pragma once

class QWindow;

namespace parlonix {

// Shows and focuses the main window once it is ready.
class WindowManager {
public:
    virtual ~WindowManager() = default;
    virtual void showAndFocus(QWindow *window) = 0;
};

} // namespace parlonix
