/*
 * Keeps the list of local recordings in a LocalRecordingsModel and mirrors every edit to the
 * RecordingStore index. The constructor starts loadFirst, which waits for the store and one
 * event-loop turn before loadNow reads the index; until then status is Loading and the edits other
 * than add return without effect. Each edit builds a whole new list and passes it to apply, which
 * shows it before saving. Upload flags live only in the model and are never written to the index.
 */
#include "data/recordings/LocalRecordingsController.h"

#include "core/AppLocalizations.h"

#include "data/recordings/LocalRecordingsModel.h"
#include "data/recordings/RecordingError.h"
#include "data/recordings/RecordingStore.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QPointer>
#include <exception>

namespace parlonix {

LocalRecordingsController::LocalRecordingsController(RecordingStore &store, QObject *parent)
    : QObject(parent), m_store(store), m_items(new LocalRecordingsModel(this)) {
    // The task is not kept; the QPointer checks inside loadFirst end it quietly if the controller
    // is destroyed while it waits.
    loadFirst();
}

LocalRecordingsController::~LocalRecordingsController() = default;

// The count reads 0 while Loading or Failed, whatever rows the model holds.
int LocalRecordingsController::count() const { return m_status == Loaded ? m_items->count() : 0; }

const QList<LocalRecording> &LocalRecordingsController::recordings() const { return m_items->recordings(); }

std::optional<LocalRecording> LocalRecordingsController::find(const QString &id) const {
    // Returns a copy of the first entry with the id; later entries with the same id are not seen.
    for (const LocalRecording &r : recordings())
        if (r.id == id) return r;
    return std::nullopt;
}

QCoro::Task<void> LocalRecordingsController::loadFirst() {
    QPointer<LocalRecordingsController> self(this);
    // The recordings folder is known only once the settings were read; a rebuilt list looks there.
    co_await m_store.whenReady();
    if (!self) co_return;
    // The list loads in its own turn of the event loop, after whoever created it went on.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (!self) co_return;
    loadNow();
}

void LocalRecordingsController::loadNow() {
    try {
        // If load throws, the model keeps its previous rows and only status and error change.
        m_items->setRecordings(m_store.load());
        m_status = Loaded;
        m_error.clear();
    } catch (const RecordingError &e) {
        m_status = Failed;
        m_error = e.message();
    } catch (const std::exception &e) {
        m_status = Failed;
        // Any other standard exception is reported by its what() text, read as UTF-8.
        m_error = QString::fromUtf8(e.what());
    }
    Q_EMIT changed();
    // loadEnded fires after every load, including the retry made by add, and wakes any whenLoaded
    // waiter.
    Q_EMIT loadEnded();
}

QCoro::Task<void> LocalRecordingsController::whenLoaded() {
    // Only a list still Loading waits; a loaded or failed one resumes the caller at once.
    if (m_status == Loading) co_await qCoro(this, &LocalRecordingsController::loadEnded);
}

void LocalRecordingsController::apply(QList<LocalRecording> next) {
    m_items->setRecordings(next);
    Q_EMIT changed();
    m_store.saveAll(next);
}

QCoro::Task<void> LocalRecordingsController::add(LocalRecording recording) {
    QPointer<LocalRecordingsController> self(this);
    co_await whenLoaded();
    // The controller may have been destroyed while the load was awaited.
    if (!self) co_return;
    if (m_status == Failed) {
        // Writing now would replace an index that could not be read: try the load once more.
        loadNow();
        // Only a second failure throws; a successful retry goes on below with the freshly read
        // list.
        if (m_status != Loaded)
            throw RecordingError(
                AppLocalizations::substitute(qtTrId("recordingKeptListUnreadable"),
                                             {{u"{file}", recording.filePath}, {u"{error}", m_error}}));
    }
    // A file is listed once: a list rebuilt from the folder may already hold the new file.
    const QString path = recording.filePath;
    QList<LocalRecording> next;
    next.reserve(recordings().size() + 1);
    // The new entry goes first, then the old ones in order, minus any naming the same path: old [A
    // at p, B] plus new C at p gives [C, B].
    next.append(std::move(recording));
    for (const LocalRecording &r : recordings())
        if (r.filePath != path) next.append(r);
    apply(std::move(next));
}

void LocalRecordingsController::deleteRecording(const QString &id) {
    // Deletes before a successful load are ignored, so the index is never rewritten from a list
    // that was not read.
    if (m_status != Loaded) return;
    QList<LocalRecording> rest;
    bool deleted = false;
    for (const LocalRecording &r : recordings()) {
        if (r.id != id) {
            rest.append(r);
        } else if (!deleted) {
            RecordingStore::deleteFile(r);
            deleted = true;
        }
    }
    apply(std::move(rest));
}

void LocalRecordingsController::rename(const QString &id, const QString &name) {
    if (m_status != Loaded) return;
    QList<LocalRecording> next = recordings();
    for (LocalRecording &r : next)
        if (r.id == id) r.name = name;
    apply(std::move(next));
}

void LocalRecordingsController::markUploaded(const QString &id, const std::optional<QString> &recordId) {
    if (m_status != Loaded) return;
    QList<LocalRecording> next = recordings();
    for (LocalRecording &r : next) {
        if (r.id != id) continue;
        r.uploaded = true;
        // Without a record id the entry keeps whatever id an earlier upload stored.
        if (recordId) r.uploadedRecordId = recordId;
    }
    apply(std::move(next));
}

bool LocalRecordingsController::beginUpload(const QString &id) {
    // Check and insert happen in the same call, so a second beginUpload for the id returns false
    // until endUpload.
    if (m_items->isUploading(id)) return false;
    m_items->setUploading(id, true);
    return true;
}

// Ending an upload that is not running changes nothing, as setUploading returns early.
void LocalRecordingsController::endUpload(const QString &id) { m_items->setUploading(id, false); }

bool LocalRecordingsController::isUploading(const QString &id) const { return m_items->isUploading(id); }

} // namespace parlonix
