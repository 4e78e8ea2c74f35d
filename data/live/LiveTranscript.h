#pragma once

#include "data/live/LiveToken.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <memory>

namespace parlonix {

class LiveTokenLog;

// What a live session has recognised so far: its final tokens followed by the interim tokens of
// the latest token message. An immutable value: the final tokens are a view of the session's
// append-only log (shared, never copied), so a snapshot costs the same early and hours into a
// session, and nothing the session does later changes it.
class LiveTranscript {
public:
    // The empty transcript.
    LiveTranscript();
    // A transcript of its own tokens.
    LiveTranscript(const QList<LiveToken> &finalTokens, QList<LiveToken> interimTokens);
    // The first `finalCount` tokens of `log` and the interim tokens.
    LiveTranscript(std::shared_ptr<const LiveTokenLog> log, qsizetype finalCount,
                   QList<LiveToken> interimTokens);

    qsizetype finalCount() const { return m_finalCount; }
    const LiveToken &finalAt(qsizetype i) const;
    QList<LiveToken> finalTokens() const;
    const QList<LiveToken> &interimTokens() const { return m_interim; }

    bool isEmpty() const { return m_finalCount == 0 && m_interim.isEmpty(); }
    // The log the final tokens come from: one per session, so a reader that walks the final
    // tokens as they come can tell a later snapshot of its session from a new session.
    const LiveTokenLog *log() const { return m_log.get(); }
    // Only the spoken tokens.
    LiveTranscript original() const;
    // Only the translation tokens into `language` (a token without language counts as "").
    LiveTranscript translationFor(const QString &language) const;
    // Plain text: each token's text, with "S{speaker} [{LANGUAGE}]  " before a token whose
    // speaker or language changes, a blank line between such turns.
    QString text() const;

    bool operator==(const LiveTranscript &other) const;

private:
    template <typename Keep> LiveTranscript filtered(Keep keep) const;

    std::shared_ptr<const LiveTokenLog> m_log;
    qsizetype m_finalCount = 0;
    QList<LiveToken> m_interim;
};

} // namespace parlonix

Q_DECLARE_METATYPE(parlonix::LiveTranscript)
