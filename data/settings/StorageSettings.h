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

// The outcome of one backup copy. Callers may ignore it; it is there so a failure can be shown
// or logged instead of passing silently.
struct BackupCopy {
    enum class Outcome {
        Skipped, // no backup folder set, or the file already is the backup copy
        Copied,
        Failed,
    };
    Outcome outcome = Outcome::Skipped;
    QString destination; // the backup file when copied
    QString error;       // a readable reason when failed
};

// Copies `sourcePath` into `folder` under its own file name, creating the folder and its parents
// when missing and replacing an older copy of that name. The copy is written beside its final
// name and renamed into place only once complete, so a failure (unreadable source, unwritable
// folder, full disk) never leaves a partial file and never touches an existing copy. A source that
// already lies in the backup folder is left alone. Blocking; callers run it off the UI thread.
BackupCopy copyFileIntoFolder(const QString &sourcePath, const QString &folder);

} // namespace parlonix
