/*
 * Estimates the seconds left in an upload from a sliding window of (time, bytes sent) readings.
 * restart must come first: it fixes the total and the start mark, and seeds the window with a zero
 * reading. Each sample appends a reading, trims the window and computes a candidate; secondsLeft
 * exposes that candidate only after two candidates spaced in time have agreed. The clock can be
 * injected; otherwise one process-wide elapsed timer serves every instance.
 */
#include "features/library/upload/UploadRateEstimate.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

namespace parlonix {

namespace {
qint64 steadyNow() {
    // Started on the first call only, so every instance that uses the default clock counts
    // milliseconds from that same moment.
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}
} // namespace

UploadRateEstimate::UploadRateEstimate(Clock clock) { setClock(std::move(clock)); }

// An empty clock falls back to the shared steady timer, so m_clock is never empty.
void UploadRateEstimate::setClock(Clock clock) { m_clock = clock ? std::move(clock) : Clock(steadyNow); }

void UploadRateEstimate::restart(qint64 total) {
    m_total = std::max<qint64>(total, 0);
    m_start = m_clock();
    m_samples.clear();
    m_samples.emplace_back(m_start, 0);
    m_pending.reset();
    m_secondsLeft.reset();
    m_shown = false;
}

std::optional<qint64> UploadRateEstimate::candidate() const {
    if (m_samples.size() < 2) return std::nullopt;
    const auto &[firstTime, firstSent] = m_samples.front();
    const auto &[lastTime, lastSent] = m_samples.back();
    // No estimate until 3 s after restart and until the window spans at least 1 s. Because of
    // this, the rate below never divides by zero.
    if (lastTime - m_start < kSettleMs || lastTime - firstTime < kAgreeAfterMs) return std::nullopt;
    const double rate = static_cast<double>(lastSent - firstSent) / static_cast<double>(lastTime - firstTime);
    // Zero progress across the window means a stalled transfer, and yields no estimate.
    if (!(rate > 0)) return std::nullopt;
    const double leftMs = static_cast<double>(std::max<qint64>(m_total - lastSent, 0)) / rate;
    // Rounds up. For example, 600000 bytes left at 200 bytes/ms is 3000 ms, which gives 3; at 3001
    // ms it gives 4.
    return static_cast<qint64>(std::ceil(leftMs / 1000.0));
}

void UploadRateEstimate::sample(qint64 sent) {
    const qint64 now = m_clock();
    // Keeps readings within [0, total], so bytes left never go negative.
    sent = std::clamp<qint64>(sent, 0, m_total);
    m_samples.emplace_back(now, sent);
    // Always keeps two readings. The front is dropped only while the second reading is at least 5
    // s old, so the window reaches just past 5 s.
    while (m_samples.size() > 2 && now - m_samples[1].first >= kWindowMs)
        m_samples.pop_front();

    const std::optional<qint64> estimate = candidate();
    if (!estimate) {
        // Too early, or a stalled transfer: no end to tell. It settles again once it moves.
        m_shown = false;
        m_pending.reset();
        m_secondsLeft.reset();
        return;
    }
    if (m_shown) {
        // Once settled, each new candidate is shown directly, with no further agreement check.
        m_secondsLeft = estimate;
        return;
    }
    if (!m_pending) {
        m_pending = std::pair{now, *estimate};
        return;
    }
    const qint64 since = now - m_pending->first;
    if (since < kAgreeAfterMs) return;
    // The earlier reading, counted down by the time since, against this one.
    const qint64 expected = m_pending->second - since / 1000;
    // For example, a 30 s reading followed 1500 ms later by 27 s: expected is 30 - 1 = 29,
    // tolerance is max(2, 4) = 4, so the two agree.
    const qint64 tolerance = std::max<qint64>(2, *estimate * 15 / 100);
    if (std::abs(expected - *estimate) <= tolerance) {
        m_shown = true;
        m_secondsLeft = estimate;
    } else {
        // A disagreement restarts the wait from the newer reading.
        m_pending = std::pair{now, *estimate};
    }
}

} // namespace parlonix
