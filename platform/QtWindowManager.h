#pragma once

#include "platform/WindowManager.h"

namespace parlonix {

// Shows, raises and activates the window through Qt.
class QtWindowManager final : public WindowManager {
public:
    void showAndFocus(QWindow *window) override;
};

} // namespace parlonix
