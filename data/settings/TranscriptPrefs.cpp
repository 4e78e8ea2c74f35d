/*
 * Holds the plain helpers for transcript display preferences: stepping the marker layout, building
 * a changed copy of the preferences, and filtering language hints.
 */
#include "data/settings/TranscriptPrefs.h"

namespace parlonix {

MarkerLayout nextMarkerLayout(MarkerLayout layout) {
    switch (layout) {
    case MarkerLayout::Inline:
        return MarkerLayout::Block;
    case MarkerLayout::Block:
        return MarkerLayout::Continuous;
    case MarkerLayout::Continuous:
        break;
    }
    // Continuous, and any value outside the three enumerators, wraps to Inline.
    return MarkerLayout::Inline;
}

TranscriptPrefs TranscriptPrefs::copyWith(const Changes &changes) const {
    TranscriptPrefs next = *this;
    if (changes.showSpeakers) next.showSpeakers = *changes.showSpeakers;
    if (changes.showLanguage) next.showLanguage = *changes.showLanguage;
    if (changes.markerLayout) next.markerLayout = *changes.markerLayout;
    if (changes.languageHints) next.languageHints = *changes.languageHints;
    return next;
}

QStringList keepLanguageHints(const QStringList &hints) {
    QStringList kept;
    for (const QString &hint : hints) {
        // The limit is checked before each hint, so ["en", " ", "de", "fr", "es"] yields ["en",
        // "de", "fr"] and "es" is never examined.
        if (kept.size() == TranscriptPrefs::kMaxLanguageHints) break;
        if (!hint.trimmed().isEmpty()) kept.append(hint);
    }
    return kept;
}

} // namespace parlonix
