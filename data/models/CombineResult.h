#pragma once

#include <QString>
#include <optional>

namespace parlonix {

// What combining recordings made.
struct CombineResult {
    std::optional<QString> fileId;
    std::optional<QString> fileName;
    bool operator==(const CombineResult &) const = default;
};

} // namespace parlonix
