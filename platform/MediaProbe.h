#pragma once

#include <QString>

namespace parlonix {

// Measures a media file's duration before upload.
class MediaProbe {
public:
    virtual ~MediaProbe() = default;
    // Duration in seconds; 0 when the file cannot be read or has no known duration.
    virtual double durationSeconds(const QString &path) const = 0;
};

} // namespace parlonix
