/*
 * Collects change notices per transcription into a pending set and writes them together when a
 * single-shot timer fires, after a quiet period or when flush is called directly. Each write asks
 * the Unsaved callback for the transcription's document: a value is stored as a draft, and no
 * value removes the stored draft. setStore supplies the store and the record id that every write
 * and removal uses; changed does nothing until a store is set. offer shows a modal about a list of
 * drafts and, from the answer, returns them to restore, removes them, or leaves them stored.
 */
#include "features/editor/EditorDrafts.h"

#include "core/AppLocalizations.h"
#include "shared/DialogService.h"

#include <QUrl>
#include <algorithm>

namespace parlonix {

namespace {
constexpr auto kOfferUrl = "qrc:/Parlonix/Editor/DraftOffer.qml";
constexpr int kOfferWidth = 460;

// The offer's properties, made outside the coroutine: GCC cannot keep a UTF-16 literal's array
// in a coroutine's frame.
QVariantMap offerProperties(const QString &when) {
    return {{QStringLiteral("restoreLabel"),
             AppLocalizations::substitute(qtTrId("restoreUnsavedEditsFrom"), u"{time}", when)}};
}
} // namespace

EditorDrafts::EditorDrafts(Unsaved unsaved, QObject *parent)
    : QObject(parent), m_unsaved(std::move(unsaved)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kQuietMs);
    connect(&m_timer, &QTimer::timeout, this, &EditorDrafts::flush);
}

void EditorDrafts::setStore(DraftStore *store, const QString &recordId) {
    m_store = store;
    m_recordId = recordId;
}

void EditorDrafts::changed(const QString &transcriptionId) {
    if (!m_store || transcriptionId.isEmpty()) return;
    m_pending.insert(transcriptionId);
    // Each change restarts the single-shot timer, so a burst of edits across several
    // transcriptions ends in one flush, kQuietMs after the last change.
    m_timer.start();
}

void EditorDrafts::flush() {
    m_timer.stop();
    // The set is taken and emptied before the store check, so without a store the pending ids are
    // dropped. Repeated changes of one id are written once.
    const QSet<QString> pending = std::exchange(m_pending, {});
    if (!m_store) return;
    for (const QString &id : pending) {
        const std::optional<QString> json = m_unsaved(id);
        if (!json) {
            m_store->remove(m_recordId, id);
            continue;
        }
        // written is emitted only when the store reports success.
        if (m_store->write({m_recordId, id, QDateTime::currentDateTimeUtc(), *json})) Q_EMIT written(id);
    }
}

void EditorDrafts::discardAll() {
    m_timer.stop();
    m_pending.clear();
    if (m_store) m_store->removeAll(m_recordId);
}

QList<TranscriptDraft> EditorDrafts::stored(const QStringList &transcriptionIds) const {
    QList<TranscriptDraft> drafts = m_store ? m_store->drafts(m_recordId) : QList<TranscriptDraft>();
    // Drafts of other transcriptions stay in the store; they are only left out of the result,
    // which keeps the store's order.
    drafts.removeIf([&](const TranscriptDraft &d) { return !transcriptionIds.contains(d.transcriptionId); });
    return drafts;
}

QCoro::Task<QList<TranscriptDraft>> EditorDrafts::offer(DialogService &dialogs,
                                                        QList<TranscriptDraft> drafts) {
    if (drafts.isEmpty()) co_return {};
    // The modal is awaited, so this object may be destroyed before it returns; the guard then
    // makes the coroutine return nothing without touching members.
    QPointer<EditorDrafts> self(this);
    // The newest of them names the time (they are newest first).
    const QString when = timeText(drafts.first().savedAt, QDateTime::currentDateTime());
    const QString title = qtTrId("unsavedEditsFound");
    const QVariant answer = co_await dialogs.showModal(title, QUrl(QString::fromLatin1(kOfferUrl)),
                                                       kOfferWidth, {}, offerProperties(when));
    if (!self) co_return {};
    const QString choice = answer.toString();
    if (choice == QLatin1String("restore")) co_return drafts;
    // Any other answer, such as a closed dialog, leaves the drafts stored. Each draft is removed
    // under its own record id.
    if (choice == QLatin1String("discard") && m_store)
        for (const TranscriptDraft &d : drafts)
            m_store->remove(d.recordId, d.transcriptionId);
    co_return {};
}

QString EditorDrafts::timeText(const QDateTime &savedAt, const QDateTime &now) {
    const QDateTime local = savedAt.toLocalTime();
    // A draft saved at 09:05 local time today gives "09:05"; one from an earlier day also gets its
    // date.
    if (local.date() == now.toLocalTime().date()) return local.toString(QStringLiteral("HH:mm"));
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace parlonix
