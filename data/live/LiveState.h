#pragma once

#include "data/live/LiveSttStatus.h"
#include "data/live/LiveTranscript.h"

#include <QString>
#include <optional>

namespace parlonix {

// What the live screens show: the session's status, its transcript, the microphone level and the
// last failure text. Replaced whole on every change.
struct LiveState {
    LiveSttStatus status = LiveSttStatus::Idle;
    LiveTranscript transcript;
    double level = 0.0;
    std::optional<QString> error;

    struct Changes {
        std::optional<LiveSttStatus> status = std::nullopt;
        std::optional<LiveTranscript> transcript = std::nullopt;
        std::optional<double> level = std::nullopt;
        // Outer none: keep the error; inner none: clear it.
        std::optional<std::optional<QString>> error = std::nullopt;
    };
    LiveState copyWith(const Changes &changes) const {
        LiveState next = *this;
        if (changes.status) next.status = *changes.status;
        if (changes.transcript) next.transcript = *changes.transcript;
        if (changes.level) next.level = *changes.level;
        if (changes.error) next.error = *changes.error;
        return next;
    }
};

} // namespace parlonix
