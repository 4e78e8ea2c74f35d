#pragma once

#include "data/live/LiveTranscript.h"

#include <QSet>
#include <QString>

namespace parlonix {

// Which parts of a growing live transcript hold any text: the spoken words, and the translation
// into each language. It follows one session snapshot by snapshot and reads only the final tokens
// added since the last snapshot (and the few interim ones), so a snapshot costs what its new
// tokens cost, hours into a session as in its first minute; filtering the whole transcript to
// see whether a pane is empty would cost the whole session on every token message.
class LiveTranscriptPresence {
public:
    // Takes the newest snapshot. One with fewer final tokens than already read belongs to another
    // (or a cleared) session: it is read afresh.
    void update(const LiveTranscript &transcript);

    // Whether the `original` of the last snapshot is not empty.
    bool hasOriginal() const { return m_finalOriginal || m_interimOriginal; }
    // Whether `translationFor(language)` of the last snapshot is not empty.
    bool hasTranslation(const QString &language) const {
        return m_finalLanguages.contains(language) || m_interimLanguages.contains(language);
    }

private:
    qsizetype m_readFinal = 0;
    bool m_finalOriginal = false;
    QSet<QString> m_finalLanguages;
    bool m_interimOriginal = false;
    QSet<QString> m_interimLanguages;
};

} // namespace parlonix
