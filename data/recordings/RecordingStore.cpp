#include "data/recordings/RecordingStore.h"

#include "core/AppLocalizations.h"

#include "data/recordings/RecordingError.h"
#include "data/recordings/RecordingIndex.h"
#include "data/recordings/WavFile.h"
#include "data/settings/StorageSettingsController.h"
#include "platform/StandardFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <algorithm>

namespace parlonix {

namespace {

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

bool liesIn(const QFileInfo &file, const QString &canonicalFolder) {
    return !canonicalFolder.isEmpty() &&
           QFileInfo(file.absolutePath()).canonicalFilePath() == canonicalFolder;
}

std::optional<LocalRecording> recordingFromFile(const QFileInfo &file) {
    static const QRegularExpression recorderName(QStringLiteral(R"(^rec_(\d{1,18})\.wav$)"));
    static const QRegularExpression liveName(
        QStringLiteral(R"(^Live (\d{4})-(\d{2})-(\d{2}) (\d{2})\.(\d{2})\.wav$)"));
    LocalRecording r;
    const QString fileName = file.fileName();
    if (const auto m = recorderName.match(fileName); m.hasMatch()) {
        const qint64 micros = m.captured(1).toLongLong();
        r.id = QStringLiteral("rec_") + m.captured(1);
        r.setCreatedAtMicros(micros);
        r.name = LocalRecording::recorderName(r.createdAt);
    } else if (const auto l = liveName.match(fileName); l.hasMatch()) {
        const QDate date(l.captured(1).toInt(), l.captured(2).toInt(), l.captured(3).toInt());
        const QTime time(l.captured(4).toInt(), l.captured(5).toInt());
        if (!date.isValid() || !time.isValid()) return std::nullopt;
        r.createdAt = QDateTime(date, time);
        r.id = QStringLiteral("live_%1").arg(r.createdAt.toMSecsSinceEpoch() * 1000);
        r.name = fileName;
        r.name.remove(QStringLiteral(".wav"));
    } else {
        return std::nullopt;
    }
    r.filePath = file.absoluteFilePath();
    // A recording that ended with the program still has the header written at its start, which
    // says it holds no audio: it gets the sizes of what it holds, so every player reads it whole.
    if (const auto info = repairWavSizes(r.filePath)) r.durationSeconds = info->durationSeconds();
    r.sizeBytes = QFileInfo(r.filePath).size();
    return r;
}

} // namespace

QString RecordingStore::identityOf(const QFileInfo &file) {
    return file.fileName() + QLatin1Char('\n') + QString::number(file.size());
}

RecordingStore::RecordingStore(const StandardFolders &folders, StorageSettingsController &settings)
    : m_folders(folders), m_settings(settings) {}

QCoro::Task<void> RecordingStore::whenReady() const { return m_settings.whenRestored(); }

QString RecordingStore::defaultDir() const {
    const QString dir = QDir(m_folders.documents()).filePath(QStringLiteral("Parlonix/Recordings"));
    QDir().mkpath(dir);
    return dir;
}

QString RecordingStore::audioDir() const {
    const std::optional<QString> chosen = m_settings.state().recordingFolderPath;
    if (chosen && !chosen->isEmpty()) {
        QDir().mkpath(*chosen);
        return *chosen;
    }
    return defaultDir();
}

QString RecordingStore::newFilePath(const QString &id) const {
    return audioDir() + QLatin1Char('/') + id + QStringLiteral(".wav");
}

QString RecordingStore::olderIndexPath() const {
    return QDir(m_folders.applicationSupport())
        .filePath(QStringLiteral("recordings/") + QLatin1String(kIndexFileName));
}

QString RecordingStore::indexPath() const {
    const QString dir = QDir(m_folders.documents()).filePath(QStringLiteral("Parlonix/Recordings"));
    const QString index = QDir(dir).filePath(QLatin1String(kIndexFileName));
    if (!QFileInfo::exists(index) && QFileInfo::exists(olderIndexPath())) {
        // Best effort: without the copy the recordings of older versions are simply not listed.
        QDir().mkpath(dir);
        QFile::copy(olderIndexPath(), index);
    }
    return index;
}

QString RecordingStore::backupDir() const {
    const std::optional<QString> chosen = m_settings.state().backupFolderPath;
    if (!chosen || chosen->isEmpty()) return {};
    const QString backup = QFileInfo(*chosen).canonicalFilePath();
    // Where the recordings themselves go no copies are made: the files there are recordings.
    return backup == QFileInfo(audioDir()).canonicalFilePath() ? QString() : backup;
}

QStringList RecordingStore::recordingFolders() const {
    const QString backup = backupDir();
    QStringList folders;
    for (const QString &folder : {defaultDir(), audioDir()}) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        // The backup folder holds copies of recordings, never recordings of its own: a copy
        // listed would show its recording twice and bring it back after it was deleted.
        if (canonical == backup) continue;
        if (std::none_of(folders.cbegin(), folders.cend(),
                         [&](const QString &f) { return QFileInfo(f).canonicalFilePath() == canonical; }))
            folders.append(folder);
    }
    return folders;
}

QList<LocalRecording> RecordingStore::load() {
    const QString index = indexPath();
    std::optional<QList<LocalRecording>> stored;
    if (!QFileInfo::exists(index)) {
        stored.emplace();
    } else {
        QFile file(index);
        if (file.open(QIODevice::ReadOnly)) stored = RecordingIndex::parse(file.readAll());
    }

    if (!stored) {
        // Rather than start from nothing (and overwrite every earlier entry at the next change),
        // list what is on the disk; the unreadable file is kept for whoever wants to look at it.
        m_unreadablePending = true;
        QList<LocalRecording> recovered = recoverFromFolders(recordingFolders());
        qWarning("The recordings index %s cannot be read; listed %lld recordings from the WAV files instead",
                 qPrintable(native(index)), qlonglong(recovered.size()));
        sortNewestFirst(recovered);
        return recovered;
    }

    // Entries whose file is gone are dropped. So are entries that earlier versions made of backup
    // copies while another entry lists the recording itself.
    const QString backup = backupDir();
    QSet<QString> elsewhere;
    for (const LocalRecording &r : *stored) {
        const QFileInfo file(r.filePath);
        if (!r.filePath.isEmpty() && file.isFile() && !liesIn(file, backup))
            elsewhere.insert(identityOf(file));
    }
    QList<LocalRecording> kept;
    QSet<QString> listed;
    kept.reserve(stored->size());
    for (const LocalRecording &r : *stored) {
        const QFileInfo file(r.filePath);
        if (r.filePath.isEmpty() || !file.isFile()) continue;
        if (liesIn(file, backup) && elsewhere.contains(identityOf(file))) continue;
        kept.append(r);
        listed.insert(identityOf(file));
    }
    bool changed = kept.size() != stored->size();
    // A recording whose entry never reached the index (the program ended while recording, or the
    // index could not be written) is listed again from its file; a file that is one of the listed
    // recordings (a copy of it in another folder) is not a recording of its own.
    for (LocalRecording &r : recoverFromFolders(recordingFolders(), listed)) {
        qInfo("Listing the recording %s, which the index did not name", qPrintable(native(r.filePath)));
        kept.append(std::move(r));
        changed = true;
    }
    if (changed) {
        try {
            saveAll(kept);
        } catch (const RecordingError &e) {
            // The list is right in memory; the next change writes the index again.
            qWarning("%s", qPrintable(e.message()));
        }
    }
    sortNewestFirst(kept);
    return kept;
}

void RecordingStore::setUnreadableAside(const QString &index) {
    if (!QFileInfo::exists(index)) {
        m_unreadablePending = false;
        return;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = index + QLatin1String(kUnreadableSuffix) + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = index + QLatin1String(kUnreadableSuffix) + stamp + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(index, aside) && !QFile::copy(index, aside))
        throw RecordingError(
            AppLocalizations::substitute(qtTrId("recordingsIndexNotKeptAside"),
                                         {{u"{file}", native(index)}, {u"{aside}", native(aside)}}));
    m_unreadablePending = false;
    m_keptAside = aside;
}

void RecordingStore::saveAll(const QList<LocalRecording> &recordings) {
    const QString dir = defaultDir();
    if (!QFileInfo(dir).isDir())
        throw RecordingError(
            AppLocalizations::substitute(qtTrId("cannotCreateFolder"), u"{folder}", native(dir)));
    const QString index = QDir(dir).filePath(QLatin1String(kIndexFileName));
    if (m_unreadablePending) setUnreadableAside(index);

    QSaveFile out(index);
    const QByteArray bytes = RecordingIndex::serialize(recordings);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        const QString why = out.errorString();
        out.cancelWriting();
        throw RecordingError(AppLocalizations::substitute(qtTrId("cannotWriteRecordingsIndex"),
                                                          {{u"{file}", native(index)}, {u"{error}", why}}));
    }
}

void RecordingStore::deleteFile(const LocalRecording &recording) {
    if (!recording.filePath.isEmpty() && QFileInfo::exists(recording.filePath))
        QFile::remove(recording.filePath);
}

qint64 RecordingStore::fileSize(const QString &path) {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

QList<LocalRecording> RecordingStore::recoverFromFolders(const QStringList &folders, QSet<QString> known) {
    QList<LocalRecording> out;
    for (const QString &folder : folders) {
        const QFileInfoList files =
            QDir(folder).entryInfoList({QStringLiteral("*.wav")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo &file : files) {
            // Known by what it is, wherever it was found: the same file seen twice, or a copy.
            if (known.contains(identityOf(file))) continue;
            if (auto r = recordingFromFile(file)) {
                known.insert(identityOf(file));
                out.append(std::move(*r));
            }
        }
    }
    return out;
}

void RecordingStore::sortNewestFirst(QList<LocalRecording> &recordings) {
    std::stable_sort(recordings.begin(), recordings.end(),
                     [](const LocalRecording &a, const LocalRecording &b) {
                         if (a.createdAt != b.createdAt) return a.createdAt > b.createdAt;
                         return a.createdAtMicros > b.createdAtMicros;
                     });
}

} // namespace parlonix
