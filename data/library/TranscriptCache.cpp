/*
 * Caches transcript details and waveform peaks by recording id for the current user. Every
 * invalidation, saved edit and user change raises the generation. A load that awaited across a
 * raise still answers its caller but stores nothing, so a stale value never fills the cache. The
 * auth controller's subject changes drive userChanged, which empties both caches and emits
 * cleared.
 */
#include "data/library/TranscriptCache.h"

#include "core/ApiException.h"
#include "data/api/TranscriptsApi.h"
#include "data/auth/AuthController.h"

#include <QPointer>

namespace parlonix {

TranscriptCache::TranscriptCache(TranscriptsApi &api, AuthController &auth, QObject *parent)
    : QObject(parent), m_api(api), m_auth(auth), m_user(auth.authSub()) {
    connect(&auth, &AuthController::authSubChanged, this, &TranscriptCache::userChanged);
}

void TranscriptCache::userChanged() {
    const std::optional<QString> user = m_auth.authSub();
    // A signal that repeats the same user keeps both caches.
    if (user == m_user) return;
    m_user = user;
    ++m_generation;
    m_details.clear();
    m_peaks.clear();
    Q_EMIT cleared();
}

QCoro::Task<TranscriptDetail> TranscriptCache::transcriptDetail(QString recordId) {
    // The sign-in check runs before the cache lookup, so nobody signed in always means an
    // exception.
    if (!m_auth.authSub()) throw ApiException(qtTrId(kNotSignedIn));
    // A cache hit returns without asking the service.
    if (const auto it = m_details.constFind(recordId); it != m_details.cend()) co_return *it;
    const quint64 generation = m_generation;
    QPointer<TranscriptCache> self(this);
    // Exceptions from loadDetail reach the caller, and nothing is stored.
    TranscriptDetail detail = co_await m_api.loadDetail(recordId);
    // An answer that says "still processing" changes by itself: it is not kept.
    if (self && m_generation == generation && !detail.anyInProgress()) m_details.insert(recordId, detail);
    co_return detail;
}

QCoro::Task<std::optional<QList<double>>> TranscriptCache::waveformPeaks(QString recordId) {
    if (!m_auth.authSub()) co_return std::nullopt;
    if (const auto it = m_peaks.constFind(recordId); it != m_peaks.cend()) co_return *it;
    const quint64 generation = m_generation;
    QPointer<TranscriptCache> self(this);
    std::optional<QList<double>> peaks = co_await m_api.peaks(recordId);
    // An empty answer is stored too, so a recording without peaks is not requested again.
    if (self && m_generation == generation) m_peaks.insert(recordId, peaks);
    co_return peaks;
}

void TranscriptCache::invalidateTranscriptDetail(const QString &recordId) {
    ++m_generation;
    m_details.remove(recordId);
    Q_EMIT transcriptDetailInvalidated(recordId);
}

void TranscriptCache::editSaved(const QString &recordId, const QString &transcriptionId,
                                const QString &editJson) {
    // A load under way was answered before the save: it must not put the old edit back.
    ++m_generation;
    // Without a kept detail there is nothing to patch. The raised generation still keeps a pending
    // load from storing the old edit.
    const auto it = m_details.find(recordId);
    if (it == m_details.end()) return;
    // Every transcription whose recordId matches takes the saved edit.
    for (TranscriptionItem &item : it->transcriptions)
        if (item.recordId == transcriptionId) item.editJson = editJson;
}

void TranscriptCache::invalidateWaveformPeaks(const QString &recordId) {
    // Raised so that a peaks load already under way does not store its answer again.
    ++m_generation;
    m_peaks.remove(recordId);
    Q_EMIT waveformPeaksInvalidated(recordId);
}

} // namespace parlonix
