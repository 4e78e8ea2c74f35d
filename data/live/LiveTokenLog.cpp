/*
 * Builds a live session's text as final tokens arrive: append renders each token onto one growing
 * string, starting from the header state left by the previous token, and records the string's
 * length after it. textViewOf and stateAfter answer for any prefix of tokens by cutting at that
 * recorded length.
 */
#include "data/live/LiveTokenLog.h"

namespace parlonix {

void LiveTokenLog::append(const LiveToken &token) {
    TextState state = stateAfter(size());
    render(m_text, state, token);
    m_tokens.push_back(token);
    m_textEnd.push_back(m_text.size());
}

QString LiveTokenLog::textOf(qsizetype count) const { return textViewOf(count).toString(); }

QStringView LiveTokenLog::textViewOf(qsizetype count) const {
    if (count <= 0) return {};
    // The view points into m_text, so a later append may leave it dangling.
    return QStringView(m_text).left(m_textEnd[size_t(count - 1)]);
}

LiveTokenLog::TextState LiveTokenLog::stateAfter(qsizetype count) const {
    if (count <= 0) return {};
    const LiveToken &last = m_tokens[size_t(count - 1)];
    return {last.speaker, last.language, m_textEnd[size_t(count - 1)] > 0};
}

void LiveTokenLog::render(QString &out, TextState &state, const LiveToken &token) {
    const bool labelled = token.speaker.has_value() || token.language.has_value();
    // For example, speaker "1" and language "en" before any text give "S1 [EN]  " ahead of the
    // token's text.
    const bool changed = !state.written || token.speaker != state.speaker ||
                         (token.speaker == state.speaker && token.language != state.language);
    if (labelled && changed) {
        if (!out.isEmpty()) out += u"\n\n";
        if (token.speaker && !token.speaker->isEmpty()) {
            out += u'S';
            out += *token.speaker;
        }
        if (token.language && !token.language->isEmpty()) {
            out += u" [";
            out += token.language->toUpper();
            out += u"]  ";
        } else
            out += u"  ";
    }
    out += token.text;
    state.speaker = token.speaker;
    state.language = token.language;
    // Stays false while only empty token texts have been written, so the next labelled token still
    // gets a header.
    state.written = !out.isEmpty();
}

} // namespace parlonix
