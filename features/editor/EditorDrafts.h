#pragma once

#include "data/library/DraftStore.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

namespace parlonix {

class DialogService;

// One editor screen's drafts of unsaved edits: a moment after the edits of a transcription stop,
// its document goes to the user's draft store while it has unsaved edits, and its draft goes
// when it has none (saved, or undone back to the saved text). When the recording is opened again
// after the program died, the drafts are offered: restored, discarded, or kept for later.
class EditorDrafts : public QObject {
    Q_OBJECT
public:
    // How long after the last change a draft is written.
    static constexpr int kQuietMs = 1000;
    // The edit document of a transcription as it would be saved, absent when it has no unsaved
    // edits.
    using Unsaved = std::function<std::optional<QString>(const QString &transcriptionId)>;

    explicit EditorDrafts(Unsaved unsaved, QObject *parent = nullptr);

    void setStore(DraftStore *store, const QString &recordId);
    // The document of a transcription or its unsaved state changed (an edit, an undo, a save).
    void changed(const QString &transcriptionId);
    // Writes what waits at once (the screen is closing).
    void flush();
    // The user threw the unsaved edits away: every draft of the recording goes.
    void discardAll();

    // The drafts kept for those of the recording's transcriptions, newest first.
    QList<TranscriptDraft> stored(const QStringList &transcriptionIds) const;
    // Asks whether to restore them: the drafts to restore; none when the user discarded them
    // (they are removed) or closed the question (they are kept for the next opening).
    QCoro::Task<QList<TranscriptDraft>> offer(DialogService &dialogs, QList<TranscriptDraft> drafts);

    // When a draft was written, as the offer names it: "14:32" on the same day, else
    // "2025-03-02 14:32"; in local time.
    static QString timeText(const QDateTime &savedAt, const QDateTime &now);

Q_SIGNALS:
    // A transcription's draft was written.
    void written(const QString &transcriptionId);

private:
    Unsaved m_unsaved;
    QPointer<DraftStore> m_store;
    QString m_recordId;
    QSet<QString> m_pending;
    QTimer m_timer;
};

} // namespace parlonix
