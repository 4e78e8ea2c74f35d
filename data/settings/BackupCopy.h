#pragma once

#include <QString>

namespace parlonix {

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
