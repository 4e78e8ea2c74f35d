/*
 * Tracks whether the spoken text and each translation language have any tokens. Final tokens are
 * read incrementally from the last count seen; interim tokens are rescanned in full on every
 * update.
 */
#include "LiveTranscriptPresence.h"

namespace parlonix {

namespace {

// A translation token without a language counts as "", as translationFor reads it.
QString languageOf(const LiveToken &token) { return token.language.value_or(QString()); }

} // namespace

void LiveTranscriptPresence::update(const LiveTranscript &transcript) {
    // A shrinking final count or an empty transcript means another or a cleared session, so the
    // final flags are rebuilt from index 0.
    if (transcript.finalCount() < m_readFinal || transcript.isEmpty()) {
        m_readFinal = 0;
        m_finalOriginal = false;
        m_finalLanguages.clear();
    }
    for (qsizetype i = m_readFinal; i < transcript.finalCount(); ++i) {
        const LiveToken &token = transcript.finalAt(i);
        if (token.isTranslation)
            m_finalLanguages.insert(languageOf(token));
        else
            m_finalOriginal = true;
    }
    m_readFinal = transcript.finalCount();
    // Interim tokens are replaced with each snapshot, so their flags are recomputed from nothing
    // each time.
    m_interimOriginal = false;
    m_interimLanguages.clear();
    for (const LiveToken &token : transcript.interimTokens()) {
        if (token.isTranslation)
            m_interimLanguages.insert(languageOf(token));
        else
            m_interimOriginal = true;
    }
}

} // namespace parlonix
