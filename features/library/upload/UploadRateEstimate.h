#pragma once

#include <QtGlobal>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace parlonix {

// The time an upload has left, from the bytes it sent over the last seconds. An estimate is only
// offered once it has settled: after the first seconds of sending (a connection starts slowly),
// and once two readings a second or more apart agree on when the upload will end. From then on
// it follows the rate, and goes away while nothing moves.
class UploadRateEstimate {
public:
    // Milliseconds on a steady clock.
    using Clock = std::function<qint64()>;

    // Readings older than this no longer count for the rate.
    static constexpr qint64 kWindowMs = 5000;
    // No estimate in the first seconds of a transfer.
    static constexpr qint64 kSettleMs = 3000;
    // Two readings at least this far apart must agree before the estimate is shown.
    static constexpr qint64 kAgreeAfterMs = 1000;

    explicit UploadRateEstimate(Clock clock = {});

    // A new transfer of `total` bytes begins now.
    void restart(qint64 total);
    // `sent` bytes of the transfer have gone out by now.
    void sample(qint64 sent);
    // Whole seconds left, rounded up; none until the estimate has settled.
    std::optional<qint64> secondsLeft() const { return m_shown ? m_secondsLeft : std::nullopt; }

    void setClock(Clock clock);

private:
    // The estimate from the readings in the window, or none while they do not allow one.
    std::optional<qint64> candidate() const;

    Clock m_clock;
    qint64 m_total = 0;
    qint64 m_start = 0;
    std::deque<std::pair<qint64, qint64>> m_samples;    // (time, bytes sent)
    std::optional<std::pair<qint64, qint64>> m_pending; // (time, seconds left) awaiting agreement
    std::optional<qint64> m_secondsLeft;
    bool m_shown = false;
};

} // namespace parlonix
