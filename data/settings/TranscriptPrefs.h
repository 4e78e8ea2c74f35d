#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

// How speaker and language markers are laid out in a live transcript. Stored as its position in
// this order, so the order must not change.
namespace MarkerLayoutNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(MarkerLayout)
enum class MarkerLayout { Inline = 0, Block = 1, Continuous = 2 };
Q_ENUM_NS(MarkerLayout)
} // namespace MarkerLayoutNs
using MarkerLayout = MarkerLayoutNs::MarkerLayout;

// The next layout in the order inline → block → continuous → inline.
MarkerLayout nextMarkerLayout(MarkerLayout layout);

// Display preferences of live transcripts. Immutable: change it through copyWith.
struct TranscriptPrefs {
    static constexpr int kMaxLanguageHints = 3;

    bool showSpeakers = true;
    bool showLanguage = true;
    MarkerLayout markerLayout = MarkerLayout::Inline;
    QStringList languageHints; // language codes such as "en", at most three

    // Any subset of the fields; the fields left out keep their values.
    struct Changes {
        std::optional<bool> showSpeakers = std::nullopt;
        std::optional<bool> showLanguage = std::nullopt;
        std::optional<MarkerLayout> markerLayout = std::nullopt;
        std::optional<QStringList> languageHints = std::nullopt;
    };
    TranscriptPrefs copyWith(const Changes &changes) const;

    bool operator==(const TranscriptPrefs &) const = default;
};

// The hints worth keeping, in their order: those that are not blank (kept untrimmed), at most
// three.
QStringList keepLanguageHints(const QStringList &hints);

} // namespace parlonix
