#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

namespace RecStatusNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(RecStatus)
enum class RecStatus { Idle, Recording, Paused };
Q_ENUM_NS(RecStatus)
} // namespace RecStatusNs
using RecStatus = RecStatusNs::RecStatus;

// What the recorder shows. `take` numbers the recordings of this run: a new value for every
// start, so the waveform knows when to begin anew.
struct RecorderState {
    RecStatus status = RecStatus::Idle;
    int elapsedSeconds = 0; // counted while recording, not while paused
    double level = 0.0;     // the input level, 0..1
    int take = 0;

    struct Changes {
        std::optional<RecStatus> status = std::nullopt;
        std::optional<int> elapsedSeconds = std::nullopt;
        std::optional<double> level = std::nullopt;
    };
    RecorderState copyWith(const Changes &changes) const;

    // "00:07", "12:34", "1:02:03".
    QString elapsedLabel() const { return elapsedLabelOf(elapsedSeconds); }
    static QString elapsedLabelOf(qint64 seconds);

    bool operator==(const RecorderState &) const = default;
};

} // namespace parlonix
