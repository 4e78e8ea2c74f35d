/*
 * Keeps drafts as one JSON file per transcription under applicationSupport/drafts, in a folder for
 * the user and then one for the recording. Every folder and file name comes from keyOf, so each
 * path depends on the subject m_auth reports at the time of the call. write also records the
 * subject and ids inside the file, and drafts returns only files whose stored subject and
 * recording match, newest first. remove and removeAll delete one draft or a recording's whole
 * folder. While no subject is known, each method does nothing or returns empty.
 */
#include "data/library/DraftStore.h"

#include "data/auth/AuthController.h"
#include "platform/StandardFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>

namespace parlonix {

namespace {

// Names from identifiers: the service's ids and the user's subject may hold any character, so
// folders and files are named by a hash of them, never by the text itself.
QString keyOf(const QString &text) {
    // The hex form of a SHA-256 digest is 64 characters; the first 32 are kept. The result is a
    // fixed-length name made only of 0-9 and a-f.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

constexpr auto kSub = "sub";
constexpr auto kRecordId = "recordId";
constexpr auto kTranscriptionId = "transcriptionId";
constexpr auto kSavedAt = "savedAt";
constexpr auto kEditJson = "editJson";
constexpr auto kVersionKey = "version";

QString key(const char *k) { return QString::fromLatin1(k); }

} // namespace

DraftStore::DraftStore(StandardFolders &folders, AuthController &auth, QObject *parent)
    : QObject(parent), m_folders(folders), m_auth(auth) {}

QString DraftStore::userFolder() const {
    const std::optional<QString> sub = m_auth.authSub();
    // An empty subject counts as signed out, so no path is built from it.
    if (!sub || sub->isEmpty()) return {};
    return m_folders.applicationSupport() + QStringLiteral("/drafts/") + keyOf(*sub);
}

QString DraftStore::recordFolder(const QString &recordId) const {
    const QString user = userFolder();
    return user.isEmpty() ? QString() : user + QLatin1Char('/') + keyOf(recordId);
}

QString DraftStore::fileOf(const QString &recordId, const QString &transcriptionId) const {
    const QString folder = recordFolder(recordId);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + keyOf(transcriptionId) + u".json"_qs;
}

bool DraftStore::write(const TranscriptDraft &draft) {
    const std::optional<QString> sub = m_auth.authSub();
    const QString path = fileOf(draft.recordId, draft.transcriptionId);
    // sub is dereferenced below, so it is checked here even though an empty path already stands
    // for a missing subject.
    if (!sub || path.isEmpty()) return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qWarning("draft not kept: cannot create %s", qPrintable(QFileInfo(path).absolutePath()));
        return false;
    }
    const QJsonObject json{
        {key(kVersionKey), kVersion},
        {key(kSub), *sub},
        {key(kRecordId), draft.recordId},
        {key(kTranscriptionId), draft.transcriptionId},
        {key(kSavedAt), draft.savedAt.toUTC().toString(Qt::ISODateWithMs)},
        {key(kEditJson), draft.editJson},
    };
    // QSaveFile writes to a temporary file and renames it over the draft only on commit. A failed
    // write leaves the previous draft as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(json).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
        qWarning("draft not kept: %s", qPrintable(file.errorString()));
        return false;
    }
    return true;
}

QList<TranscriptDraft> DraftStore::drafts(const QString &recordId) const {
    QList<TranscriptDraft> out;
    const std::optional<QString> sub = m_auth.authSub();
    const QString folder = recordFolder(recordId);
    if (!sub || folder.isEmpty()) return out;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        // Only this user's drafts of this recording, whole.
        if (json.value(key(kSub)).toString() != *sub || json.value(key(kRecordId)).toString() != recordId)
            continue;
        TranscriptDraft draft;
        draft.recordId = recordId;
        draft.transcriptionId = json.value(key(kTranscriptionId)).toString();
        // savedAt was written in UTC with milliseconds, so drafts sort correctly. A time that
        // cannot be parsed fails isValid below, and the file is skipped.
        draft.savedAt = QDateTime::fromString(json.value(key(kSavedAt)).toString(), Qt::ISODateWithMs);
        draft.editJson = json.value(key(kEditJson)).toString();
        if (draft.transcriptionId.isEmpty() || draft.editJson.isEmpty() || !draft.savedAt.isValid()) continue;
        out.append(std::move(draft));
    }
    std::sort(out.begin(), out.end(),
              [](const TranscriptDraft &a, const TranscriptDraft &b) { return a.savedAt > b.savedAt; });
    return out;
}

void DraftStore::remove(const QString &recordId, const QString &transcriptionId) {
    const QString path = fileOf(recordId, transcriptionId);
    if (path.isEmpty() || !QFile::exists(path)) return;
    if (!QFile::remove(path)) qWarning("draft not removed: %s", qPrintable(path));
    // The recording's folder goes with its last draft.
    QDir().rmdir(QFileInfo(path).absolutePath());
}

void DraftStore::removeAll(const QString &recordId) {
    const QString folder = recordFolder(recordId);
    if (folder.isEmpty() || !QFileInfo::exists(folder)) return;
    if (!QDir(folder).removeRecursively()) qWarning("drafts not removed: %s", qPrintable(folder));
}

} // namespace parlonix
