/*
 * Gives recording tests a throwaway home folder with a real on-disk recordings layout. The members
 * build on each other in declaration order: the temporary directory, fixed folders over it, an
 * in-memory secure store, the storage settings over those, and the recording store over folders
 * and settings. The constructor waits for the settings to be restored before any test uses them.
 * Static helpers write and read files, while wav() and recording() make audio files and matching
 * entries.
 */
#pragma once

#include "data/recordings/LocalRecording.h"
#include "data/recordings/RecordingStore.h"
#include "data/settings/StorageSettingsController.h"
#include "platform/FixedFolders.h"
#include "platform/MemorySecureStore.h"
#include "platform/SecureStore.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace parlonix::test {

// A scratch home with its Documents and application support folders, the storage settings and
// the recordings store over them.
struct RecordingsFixture {
    QTemporaryDir dir;
    FixedFolders folders{dir.path()};
    MemorySecureStore secure;
    StorageSettingsController settings{secure, folders};
    RecordingStore store{folders, settings};

    RecordingsFixture() { runTask(settings.whenRestored()); }

    QString defaultDir() const { return dir.path() + QStringLiteral("/Documents/Parlonix/Recordings"); }
    QString indexPath() const { return defaultDir() + QStringLiteral("/index.json"); }

    static void write(const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        // The run aborts on a failed open or a short write, so later checks never compare against
        // a half-written file.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    static QByteArray read(const QString &path) {
        QFile f(path);
        // A missing file reads as a fixed marker rather than empty bytes, so a comparison with
        // expected content fails visibly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // A WAV file of `seconds` of audio in `folder` (default: the default recordings folder).
    QString wav(const QString &name, int seconds = 1, QString folder = {}) const {
        if (folder.isEmpty()) folder = defaultDir();
        const QString path = folder + QLatin1Char('/') + name;
        // 32000 bytes make one second of test audio here.
        write(path, wavFile(testPcm(32000 * seconds)));
        return path;
    }

    static LocalRecording recording(const QString &id, const QString &path, const QDateTime &createdAt) {
        LocalRecording r;
        r.id = id;
        r.name = QStringLiteral("Recording ") + id;
        r.filePath = path;
        // The duration is fixed at 1 whatever the file holds, while sizeBytes comes from the file
        // on disk.
        r.durationSeconds = 1;
        r.sizeBytes = QFileInfo(path).size();
        r.createdAt = createdAt;
        return r;
    }
};

} // namespace parlonix::test
