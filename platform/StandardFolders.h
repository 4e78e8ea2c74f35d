#pragma once

#include <QString>

namespace parlonix {

// The folders the application reads and writes by default.
class StandardFolders {
public:
    virtual ~StandardFolders() = default;
    virtual QString documents() const = 0;
    virtual QString applicationSupport() const = 0;
    virtual QString temporary() const = 0;
};

} // namespace parlonix
