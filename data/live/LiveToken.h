#pragma once

#include <QString>
#include <optional>

namespace parlonix {

// One recognised piece of a live session, as the service sent it. `text` keeps its leading blank:
// words are joined by concatenation.
struct LiveToken {
    QString text;
    std::optional<QString> speaker;
    std::optional<QString> language;
    bool isTranslation = false; // a token of the translation, not of the spoken words

    bool operator==(const LiveToken &) const = default;
};

} // namespace parlonix
