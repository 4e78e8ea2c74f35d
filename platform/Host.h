#pragma once

#include <QString>
#include <QVariant>

class QWindow;

namespace parlonix {

// The application's identifier; the host's update channel is named after it.
inline constexpr auto kApplicationId = "com.parlonix.desktop";

// The one call that crosses from the library to the host program: a named method channel.
class HostChannel {
public:
    enum class Reply { Success, NotImplemented, Error };
    virtual ~HostChannel() = default;
    virtual QString name() const = 0;
    virtual Reply invoke(const QString &method, const QVariant &arguments = {}) = 0;
};

// Shows and focuses the main window once it is ready.
class WindowManager {
public:
    virtual ~WindowManager() = default;
    virtual void showAndFocus(QWindow *window) = 0;
};

class QtWindowManager final : public WindowManager {
public:
    void showAndFocus(QWindow *window) override;
};

} // namespace parlonix
