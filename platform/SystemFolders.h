#pragma once

#include "platform/StandardFolders.h"

namespace parlonix {

// The desktop's standard locations.
class SystemFolders final : public StandardFolders {
public:
    QString documents() const override;
    QString applicationSupport() const override;
    QString temporary() const override;
};

} // namespace parlonix
