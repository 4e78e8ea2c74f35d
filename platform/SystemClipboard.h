#pragma once

#include "platform/Clipboard.h"

namespace parlonix {

// The clipboard of the desktop session.
class SystemClipboard final : public Clipboard {
public:
    void setText(const QString &text) override;
    QString text() const override;
};

} // namespace parlonix
