#pragma once

#include "platform/MediaProbe.h"

#include <QHash>

namespace parlonix {

// Answers the durations it was given, 0 for any other file.
class FixedMediaProbe final : public MediaProbe {
public:
    double durationSeconds(const QString &path) const override { return durations.value(path, 0.0); }
    QHash<QString, double> durations;
};

} // namespace parlonix
