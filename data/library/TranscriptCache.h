#pragma once

#include "data/models/TranscriptDetail.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

namespace parlonix {

class AuthController;
class TranscriptsApi;

// The editor's per-recording values, cached by recording id for the signed-in user: loaded on
// first use, kept until a screen invalidates them, and dropped whole when the signed-in user
// changes (so signing out empties them and another user's sign-in loads afresh). A detail whose
// transcription is still being made is not kept: the next look asks the service again. What the
// editor saves goes into the kept detail, so reopening a recording shows what was saved.
class TranscriptCache : public QObject {
    Q_OBJECT
public:
    TranscriptCache(TranscriptsApi &api, AuthController &auth, QObject *parent = nullptr);

    // The recording's detail; ApiException kNotSignedIn while nobody is signed in. Failures are
    // not kept: the next call asks the service again.
    QCoro::Task<TranscriptDetail> transcriptDetail(QString recordId);
    // The recording's waveform peaks; none while nobody is signed in or when the service has
    // none (that answer is kept like any other).
    QCoro::Task<std::optional<QList<double>>> waveformPeaks(QString recordId);

    // Drops one recording's value, so the next call reloads it (after a rename or a reset).
    void invalidateTranscriptDetail(const QString &recordId);
    // An edit document the service accepted for one transcription: the kept detail (when there is
    // one) now carries it as its saved edit.
    void editSaved(const QString &recordId, const QString &transcriptionId, const QString &editJson);
    void invalidateWaveformPeaks(const QString &recordId);

    bool hasTranscriptDetail(const QString &recordId) const { return m_details.contains(recordId); }
    bool hasWaveformPeaks(const QString &recordId) const { return m_peaks.contains(recordId); }

    static constexpr auto kNotSignedIn = "notSignedIn"; // table key

Q_SIGNALS:
    // Observers reload what they show from the cache.
    void transcriptDetailInvalidated(const QString &recordId);
    void waveformPeaksInvalidated(const QString &recordId);
    // The signed-in user changed; every cached value is gone.
    void cleared();

private:
    void userChanged();

    TranscriptsApi &m_api;
    AuthController &m_auth;
    std::optional<QString> m_user; // whose values the caches hold
    // Raised by every invalidation and user change; a load that finishes under another
    // generation answers its caller but does not fill the cache with a stale value.
    quint64 m_generation = 0;
    QHash<QString, TranscriptDetail> m_details;
    QHash<QString, std::optional<QList<double>>> m_peaks;
};

} // namespace parlonix
