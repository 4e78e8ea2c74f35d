#pragma once

#include "data/recordings/LocalRecording.h"

#include <QList>
#include <QString>

namespace parlonix {

// Audio of live sessions that never ended (the program was killed or crashed mid-session, or
// its WAV could not be written): their temporary "qxlive_*.pcm" files that no running process
// holds become WAV recordings named by the session's start.
class LiveRecovery {
public:
    struct Outcome {
        QList<LocalRecording> recovered;
        QStringList failures; // files that could not be turned into recordings (they stay)
    };

    // Converts every ownerless live audio file in `tempFolder` into a WAV in `audioDir` and
    // deletes it; empty files are deleted. Blocking file work.
    static Outcome recover(const QString &tempFolder, const QString &audioDir);
};

} // namespace parlonix
