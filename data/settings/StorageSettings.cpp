/*
 * Builds a changed copy of the storage settings: each field given in Changes overwrites the copy's
 * value, a given but empty inner path clears that folder, and the other fields stay as they were.
 */
#include "data/settings/StorageSettings.h"

namespace parlonix {

StorageSettings StorageSettings::copyWith(const Changes &changes) const {
    StorageSettings next = *this;
    if (changes.recordingFolderPath) next.recordingFolderPath = *changes.recordingFolderPath;
    if (changes.backupFolderPath) next.backupFolderPath = *changes.backupFolderPath;
    if (changes.keepTranscriptCloud) next.keepTranscriptCloud = *changes.keepTranscriptCloud;
    if (changes.keepAudioCloud) next.keepAudioCloud = *changes.keepAudioCloud;
    return next;
}

} // namespace parlonix
