#pragma once

#include <QString>
#include <optional>

namespace parlonix {

// Where recordings go, an optional backup folder, and whether the service keeps the transcript
// and the audio of live sessions. Immutable: change it through copyWith.
struct StorageSettings {
    std::optional<QString> recordingFolderPath; // absent: the recordings store's default folder
    std::optional<QString> backupFolderPath;    // absent: no backup copies
    bool keepTranscriptCloud = true;
    bool keepAudioCloud = true;

    // Any subset of the fields. For the two paths an explicit absent value (`std::optional<QString>{}`)
    // clears the path, while leaving the field out keeps it.
    struct Changes {
        std::optional<std::optional<QString>> recordingFolderPath = std::nullopt;
        std::optional<std::optional<QString>> backupFolderPath = std::nullopt;
        std::optional<bool> keepTranscriptCloud = std::nullopt;
        std::optional<bool> keepAudioCloud = std::nullopt;
    };
    StorageSettings copyWith(const Changes &changes) const;

    bool operator==(const StorageSettings &) const = default;
};

} // namespace parlonix
