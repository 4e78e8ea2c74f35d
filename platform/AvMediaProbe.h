#pragma once

#include "platform/MediaProbe.h"

namespace parlonix {

// Reads the container's duration with libavformat: no decoding and no audio device needed.
class AvMediaProbe final : public MediaProbe {
public:
    double durationSeconds(const QString &path) const override;
};

} // namespace parlonix
