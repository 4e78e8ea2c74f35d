/*
 * Turns the raw PCM files left behind by live sessions into WAV recordings. recover lists the
 * matching files in name order and skips any file whose lock is still held. It deletes empty
 * files, trims a trailing half sample and converts the rest with pcmFileToWav into a free name in
 * the audio folder. Each converted file becomes a LocalRecording. A failed conversion is logged
 * and listed as a failure, and its PCM file stays.
 */
#include "data/live/LiveRecovery.h"

#include "data/live/LiveAudioFile.h"
#include "data/recordings/RecordingError.h"
#include "data/recordings/WavFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace parlonix {

LiveRecovery::Outcome LiveRecovery::recover(const QString &tempFolder, const QString &audioDir) {
    Outcome outcome;
    const QDir dir(tempFolder);
    const QStringList names =
        dir.entryList({QLatin1String(LiveAudioFile::kPrefix) + u'*' + QLatin1String(LiveAudioFile::kSuffix)},
                      QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QString pcmPath = dir.filePath(name);
        // A file whose owner still runs (another window of the application) is not ours to take;
        // a lock of a process that is gone counts as none.
        QLockFile lock(LiveAudioFile::lockPathOf(pcmPath));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) continue;
        const QFileInfo info(pcmPath);
        // Rounded down to whole 16-bit samples: 1001 bytes gives 1000, and a lone byte gives 0, so
        // it counts as empty.
        const qint64 bytes = info.size() / 2 * 2;
        if (bytes == 0) {
            QFile::remove(pcmPath);
            continue;
        }
        // When the name carries no start stamp, the file's modification time is used, converted
        // from milliseconds to microseconds.
        const qint64 startMicros =
            LiveAudioFile::startMicrosOfName(name).value_or(info.lastModified().toMSecsSinceEpoch() * 1000);
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(startMicros / 1000);
        const QString target = LiveAudioFile::freeTarget(audioDir, LiveAudioFile::wavName(start));
        try {
            // A kill mid-write can leave half a sample: the header counts whole samples only.
            if (info.size() != bytes) QFile::resize(pcmPath, bytes);
            pcmFileToWav(pcmPath, target);
        } catch (const RecordingError &e) {
            qWarning().noquote() << QStringLiteral("live audio recovery failed: %1").arg(e.message());
            outcome.failures.append(e.message());
            // The PCM file is not removed, so a later call can try it again.
            continue;
        }
        QFile::remove(pcmPath);
        LocalRecording recording;
        recording.id = QStringLiteral("live_") + QString::number(startMicros);
        recording.setCreatedAtMicros(startMicros);
        recording.filePath = target;
        QString wavName = QFileInfo(target).fileName();
        recording.name = wavName.replace(QLatin1String(".wav"), QString());
        // Integer division, so the duration is in whole seconds, rounded down.
        recording.durationSeconds = bytes / wav::kByteRate;
        recording.sizeBytes = QFileInfo(target).size();
        recording.uploaded = false;
        outcome.recovered.append(recording);
    }
    return outcome;
}

} // namespace parlonix
