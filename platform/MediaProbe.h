#pragma once

#include <QHash>
#include <QString>

namespace parlonix {

// Measures a media file's duration before upload.
class MediaProbe {
public:
    virtual ~MediaProbe() = default;
    // Duration in seconds; 0 when the file cannot be read or has no known duration.
    virtual double durationSeconds(const QString &path) const = 0;
};

// Reads the container's duration with libavformat: no decoding and no audio device needed.
class AvMediaProbe final : public MediaProbe {
public:
    double durationSeconds(const QString &path) const override;
};

class FixedMediaProbe final : public MediaProbe {
public:
    double durationSeconds(const QString &path) const override { return durations.value(path, 0.0); }
    QHash<QString, double> durations;
};

} // namespace parlonix
