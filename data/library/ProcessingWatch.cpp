#include "data/library/ProcessingWatch.h"

#include "data/library/TranscriptCache.h"

#include <QPointer>
#include <algorithm>

namespace parlonix {

ProcessingWatch::ProcessingWatch(TranscriptCache &cache, QObject *parent) : QObject(parent), m_cache(cache) {}

ProcessingWatch::~ProcessingWatch() = default;

const std::vector<int> &ProcessingWatch::delaysMs() {
    // Short at first (an upload of a minute is done in seconds), then gently further apart, so
    // a recording of hours is not asked about every few seconds for its whole transcription.
    static const std::vector<int> delays{2000, 3000, 5000, 8000, 13000, 20000, 30000};
    return delays;
}

void ProcessingWatch::watch(const QString &recordId) {
    if (recordId.isEmpty() || m_entries.contains(recordId)) return;
    auto entry = std::make_shared<Entry>();
    entry->timer = std::make_unique<QTimer>();
    entry->timer->setSingleShot(true);
    entry->serial = ++m_serials;
    connect(entry->timer.get(), &QTimer::timeout, this,
            [this, recordId] { [[maybe_unused]] auto task = check(recordId); });
    m_entries.insert(recordId, entry);
    schedule(recordId);
}

void ProcessingWatch::unwatch(const QString &recordId) { m_entries.remove(recordId); }

void ProcessingWatch::unwatchAll() { m_entries.clear(); }

void ProcessingWatch::checkNow(const QString &recordId) {
    const auto it = m_entries.constFind(recordId);
    if (it == m_entries.constEnd()) return;
    Entry &entry = **it;
    entry.timer->stop();
    entry.attempt = 0;
    // A look under way answers for the old schedule; this one starts a new one.
    entry.serial = ++m_serials;
    entry.running = false;
    [[maybe_unused]] auto task = check(recordId);
}

void ProcessingWatch::schedule(const QString &recordId) {
    const auto it = m_entries.constFind(recordId);
    if (it == m_entries.constEnd()) return;
    Entry &entry = **it;
    const std::vector<int> &delays = delaysMs();
    entry.timer->start(delays[std::min(entry.attempt, delays.size() - 1)]);
    ++entry.attempt;
}

QCoro::Task<void> ProcessingWatch::check(QString recordId) {
    const auto it = m_entries.constFind(recordId);
    if (it == m_entries.constEnd()) co_return;
    std::shared_ptr<Entry> entry = *it;
    if (entry->running) co_return;
    entry->running = true;
    const quint64 serial = entry->serial;
    QPointer<ProcessingWatch> self(this);
    std::optional<TranscriptDetail> detail;
    try {
        detail = co_await m_cache.transcriptDetail(recordId);
    } catch (...) {
        // A failed look (the network, a refusal) is not the end of the transcription: the next
        // one comes after the next wait.
    }
    // Gone with its screen, unwatched, or restarted by a Reload meanwhile.
    if (!self || m_entries.value(recordId) != entry || entry->serial != serial) co_return;
    entry->running = false;
    if (detail && !detail->anyInProgress())
        m_entries.remove(recordId);
    else
        schedule(recordId);
    if (detail) Q_EMIT checked(recordId, *detail);
}

} // namespace parlonix
