#pragma once

#include <QString>
#include <functional>

namespace parlonix {

// A screen that holds work the user has not saved yet: before the window moves elsewhere it is
// asked, and the move happens only when it calls `proceed` (after the user saved or discarded).
class LeaveGuard {
public:
    virtual ~LeaveGuard() = default;
    virtual bool hasUnsavedWork() const = 0;
    virtual void askToLeave(std::function<void()> proceed) = 0;
};

// Moves the window to another location ("/transcript/{id}"). Screen families navigate through
// this, so none of them needs to know the router or the application root that implement it.
class Navigator {
public:
    virtual ~Navigator() = default;
    // Shows the location, replacing the current one (the redirect may send it elsewhere). While a
    // leave guard holds unsaved work, it is asked first.
    virtual void go(const QString &location) = 0;
    // The screen to ask before leaving, or null; a guard clears itself before it goes.
    virtual void setLeaveGuard(LeaveGuard *guard) = 0;
    virtual LeaveGuard *leaveGuard() const = 0;
};

} // namespace parlonix
