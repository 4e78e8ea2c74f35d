#pragma once

#include "data/live/LiveMessage.h"
#include "data/live/LiveTokenLog.h"
#include "data/live/LiveTranscript.h"

#include <memory>

namespace parlonix {

// The running transcript of one live session: final tokens accumulate in an append-only log,
// each token message replaces the interim tokens. A snapshot costs what the interim tokens cost,
// however long the session.
class LiveTokenMerge {
public:
    LiveTokenMerge() : m_final(std::make_shared<LiveTokenLog>()) {}

    // A new session: a new log, so earlier snapshots keep theirs.
    void reset() {
        m_final = std::make_shared<LiveTokenLog>();
        m_interim.clear();
    }
    // A token message: its final tokens appended, its interim tokens in place of the last ones.
    void merge(const LiveMessage &message) {
        m_interim.clear();
        for (const LiveMessage::Token &token : message.tokens) {
            if (token.isFinal)
                m_final->append(token.token);
            else
                m_interim.append(token.token);
        }
    }
    // The pending interim tokens become final (the session stops); false when there were none.
    bool promoteInterim() {
        if (m_interim.isEmpty()) return false;
        for (const LiveToken &token : std::as_const(m_interim))
            m_final->append(token);
        m_interim.clear();
        return true;
    }
    LiveTranscript snapshot() const { return LiveTranscript(m_final, m_final->size(), m_interim); }

private:
    std::shared_ptr<LiveTokenLog> m_final;
    QList<LiveToken> m_interim;
};

} // namespace parlonix
