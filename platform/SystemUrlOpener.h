#pragma once

#include "platform/UrlOpener.h"

namespace parlonix {

// Opens URLs with the desktop's default applications.
class SystemUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl &url) override;
};

} // namespace parlonix
