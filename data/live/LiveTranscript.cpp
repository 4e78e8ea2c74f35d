/*
 * Holds a live session's transcript as a prefix of a shared token log plus its own interim tokens.
 * Snapshots made from the session's log share it and only record how many of its tokens count as
 * final. Tokens the session appends later stay outside that count. The two list-based routes, the
 * list constructor and the filters, copy tokens into a fresh log. `text` renders the final tokens
 * through the log and then continues with the interim tokens from the log's state after the
 * finals.
 */
#include "data/live/LiveTranscript.h"

#include "data/live/LiveTokenLog.h"

namespace parlonix {

namespace {
// One shared empty log keeps `m_log` non-null, so `finalAt`, `text` and `operator==` dereference
// it without checks.
const std::shared_ptr<const LiveTokenLog> &emptyLog() {
    static const auto log = std::make_shared<const LiveTokenLog>();
    return log;
}
} // namespace

LiveTranscript::LiveTranscript() : m_log(emptyLog()) {}

// The final tokens are copied into a new log owned only by this transcript, so `m_finalCount` is
// that log's whole size.
LiveTranscript::LiveTranscript(const QList<LiveToken> &finalTokens, QList<LiveToken> interimTokens)
    : m_interim(std::move(interimTokens)) {
    auto log = std::make_shared<LiveTokenLog>();
    for (const LiveToken &token : finalTokens)
        log->append(token);
    m_finalCount = log->size();
    m_log = std::move(log);
}

// `m_log` is declared before `m_finalCount`, so the clamp reads the already-substituted log; a
// count of 10 over a 7-token log becomes 7.
LiveTranscript::LiveTranscript(std::shared_ptr<const LiveTokenLog> log, qsizetype finalCount,
                               QList<LiveToken> interimTokens)
    : m_log(log ? std::move(log) : emptyLog()), m_finalCount(std::min(finalCount, m_log->size())),
      m_interim(std::move(interimTokens)) {}

const LiveToken &LiveTranscript::finalAt(qsizetype i) const { return m_log->at(i); }

// Only the first `m_finalCount` tokens are copied; tokens appended to a shared log afterwards are
// left out.
QList<LiveToken> LiveTranscript::finalTokens() const {
    QList<LiveToken> tokens;
    tokens.reserve(m_finalCount);
    for (qsizetype i = 0; i < m_finalCount; ++i)
        tokens.append(m_log->at(i));
    return tokens;
}

// The result owns a new log, so a filtered transcript never shares or tracks the session's log.
template <typename Keep> LiveTranscript LiveTranscript::filtered(Keep keep) const {
    QList<LiveToken> finals;
    for (qsizetype i = 0; i < m_finalCount; ++i)
        if (keep(m_log->at(i))) finals.append(m_log->at(i));
    QList<LiveToken> interim;
    for (const LiveToken &token : m_interim)
        if (keep(token)) interim.append(token);
    return LiveTranscript(finals, std::move(interim));
}

LiveTranscript LiveTranscript::original() const {
    return filtered([](const LiveToken &t) { return !t.isTranslation; });
}

LiveTranscript LiveTranscript::translationFor(const QString &language) const {
    return filtered([&language](const LiveToken &t) {
        // A token without a language matches only when `language` is empty.
        return t.isTranslation && t.language.value_or(QString()) == language;
    });
}

QString LiveTranscript::text() const {
    QString out = m_log->textOf(m_finalCount);
    // Interim tokens continue from the speaker and language state after the last final token, so
    // they get a header only when they change turn.
    LiveTokenLog::TextState state = m_log->stateAfter(m_finalCount);
    for (const LiveToken &token : m_interim)
        LiveTokenLog::render(out, state, token);
    return out;
}

bool LiveTranscript::operator==(const LiveTranscript &other) const {
    if (m_finalCount != other.m_finalCount || m_interim != other.m_interim) return false;
    // The same log with the same count views the same tokens, so the token-by-token walk is
    // skipped.
    if (m_log == other.m_log) return true;
    for (qsizetype i = 0; i < m_finalCount; ++i)
        if (!(m_log->at(i) == other.m_log->at(i))) return false;
    return true;
}

} // namespace parlonix
