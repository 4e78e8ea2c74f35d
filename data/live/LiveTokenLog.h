#pragma once

#include "data/live/LiveToken.h"

#include <QString>
#include <vector>

namespace parlonix {

// The final tokens of one live session, only ever appended to, with the session's text built as
// they come. Snapshots (LiveTranscript) share one log and see its first n tokens, so publishing
// after a token message costs what the new tokens cost, not the whole session: nothing before
// the end is copied or rendered again. A new session starts a new log, so published snapshots
// never change. Used on one thread (the event loop of the live session).
class LiveTokenLog {
public:
    // Where the text stood after a token: what a header decision needs.
    struct TextState {
        std::optional<QString> speaker;
        std::optional<QString> language;
        bool written = false;
    };

    void append(const LiveToken &token);

    qsizetype size() const { return qsizetype(m_tokens.size()); }
    const LiveToken &at(qsizetype i) const { return m_tokens[size_t(i)]; }
    // The text of the first `count` tokens.
    QString textOf(qsizetype count) const;
    QStringView textViewOf(qsizetype count) const;
    // The header state after the first `count` tokens.
    TextState stateAfter(qsizetype count) const;

    // Writes `token` as the transcript's text does: a speaker/language header where the speaker
    // or language changes, then the token's text unchanged.
    static void render(QString &out, TextState &state, const LiveToken &token);

private:
    std::vector<LiveToken> m_tokens;
    std::vector<qsizetype> m_textEnd; // the text's length after each token
    QString m_text;
};

} // namespace parlonix
