#pragma once

#include "data/recordings/LocalRecording.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class QFileInfo;

namespace parlonix {

class StandardFolders;
class StorageSettingsController;

// Knows where recordings live and reads and writes their index. The WAV files go to the
// recordings folder (the one chosen in the settings, else "{Documents}/Parlonix/Recordings");
// the index "index.json" always lies in that default folder. Everything here is blocking file
// work on the calling thread; the index is small.
class RecordingStore {
public:
    static constexpr auto kIndexFileName = "index.json";
    static constexpr auto kUnreadableSuffix = ".unreadable-";

    // Both must outlive the store.
    RecordingStore(const StandardFolders &folders, StorageSettingsController &settings);

    // Completes once the chosen recordings folder is known (the settings were read).
    QCoro::Task<void> whenReady() const;

    // "{Documents}/Parlonix/Recordings", created with its parents when missing.
    QString defaultDir() const;
    // The chosen recordings folder when one is set, else the default one; created when missing.
    // Asked anew every time, so a changed setting applies to the next file.
    QString audioDir() const;
    QString newFilePath(const QString &id) const;
    // The index in the default folder. When it is missing and the index of older versions
    // (application support, "recordings/index.json") exists, that one is copied here first.
    QString indexPath() const;
    QString olderIndexPath() const;

    // The recordings of the index, newest first. Entries whose file is gone are dropped; WAV files
    // of this application's naming in the recordings folders that are none of the listed
    // recordings (a recording the program could not list: it ended while recording, or the index
    // could not be written) are added, their header repaired when it was never finished; either
    // way the index is rewritten. The backup folder is never looked in (it holds copies), and a
    // file with the name and length of a listed recording's file is a copy of it, wherever it
    // lies; entries that earlier versions made of such copies are dropped. An index that cannot
    // be read or decoded is not trusted to be empty: the list is rebuilt from the WAV files in the
    // recordings folders, and the next saveAll first keeps the unreadable file beside it as
    // "index.json.unreadable-{time}".
    QList<LocalRecording> load();
    // Replaces the index with the list, in list order. The new index is written beside the old
    // one, flushed to the disk and renamed over it, so the index is never half written (a full
    // disk or a kill mid-write leaves the previous one). Raises RecordingError.
    void saveAll(const QList<LocalRecording> &recordings);

    // Whether the last load found an unreadable index that saveAll has not yet set aside.
    bool holdsUnreadableIndex() const { return m_unreadablePending; }
    // Where saveAll kept the unreadable index; empty until it did.
    QString keptAsidePath() const { return m_keptAside; }

    // Deletes the recording's file when it exists; failures are ignored.
    static void deleteFile(const LocalRecording &recording);
    // The file's length in bytes, 0 when it cannot be read.
    static qint64 fileSize(const QString &path);
    // Recordings made from the WAV files this application names ("rec_{microseconds}.wav",
    // "Live {yyyy}-{MM}-{dd} {HH}.{mm}.wav") in the given folders: start time from the name,
    // duration from the header (repaired first when it was never finished), size from the file.
    // Other files are left out, and so are the files `known` names (by identityOf) and a second
    // file of the same identity.
    static QList<LocalRecording> recoverFromFolders(const QStringList &folders, QSet<QString> known = {});
    // What tells a recording's file from the others: its name and its length. A backup copy keeps
    // its recording's name and bytes; the names this application gives differ between recordings
    // (a start time to the microsecond, or to the minute for live sessions, whose names could only
    // meet across two folders, and then hardly with the same length).
    static QString identityOf(const QFileInfo &file);
    // Newest first; recordings made at the same time keep their order.
    static void sortNewestFirst(QList<LocalRecording> &recordings);

private:
    // The default folder and, when another one is chosen, that one; never the backup folder.
    QStringList recordingFolders() const;
    // The backup folder's canonical path when one is set and it is not the recordings folder
    // (there no copies are made); empty otherwise.
    QString backupDir() const;
    void setUnreadableAside(const QString &index);

    const StandardFolders &m_folders;
    StorageSettingsController &m_settings;
    bool m_unreadablePending = false;
    QString m_keptAside;
};

} // namespace parlonix
