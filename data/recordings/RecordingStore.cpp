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
    r.sizeBytes = file.size();
    if (const auto info = readWavInfo(r.filePath)) r.durationSeconds = info->durationSeconds();
    return r;
}

} // namespace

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

QStringList RecordingStore::recordingFolders() const {
    QStringList folders{defaultDir()};
    const QString audio = audioDir();
    if (QFileInfo(audio).canonicalFilePath() != QFileInfo(folders.first()).canonicalFilePath())
        folders.append(audio);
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

    QList<LocalRecording> kept;
    QSet<QString> listed;
    kept.reserve(stored->size());
    for (const LocalRecording &r : *stored) {
        const QFileInfo file(r.filePath);
        if (r.filePath.isEmpty() || !file.isFile()) continue;
        kept.append(r);
        listed.insert(file.canonicalFilePath());
    }
    bool changed = kept.size() != stored->size();
    // A recording whose entry never reached the index (the program ended while recording, or the
    // index could not be written) is listed again from its file.
    for (LocalRecording &r : recoverFromFolders(recordingFolders())) {
        if (listed.contains(QFileInfo(r.filePath).canonicalFilePath())) continue;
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

QList<LocalRecording> RecordingStore::recoverFromFolders(const QStringList &folders) {
    QList<LocalRecording> out;
    QSet<QString> seen;
    for (const QString &folder : folders) {
        const QFileInfoList files =
            QDir(folder).entryInfoList({QStringLiteral("*.wav")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo &file : files) {
            const QString canonical = file.canonicalFilePath();
            if (seen.contains(canonical)) continue;
            if (auto r = recordingFromFile(file)) {
                seen.insert(canonical);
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
