#pragma once

#include <QString>

namespace parlonix {

// Moves the window to another location ("/transcript/{id}"). Screen families navigate through
// this, so none of them needs to know the router or the application root that implement it.
class Navigator {
public:
    virtual ~Navigator() = default;
    // Shows the location, replacing the current one (the redirect may send it elsewhere).
    virtual void go(const QString &location) = 0;
};

} // namespace parlonix
