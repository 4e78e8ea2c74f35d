/*
 * Keeps the signed-in user's recordings as pages and mirrors them into the item model that screens
 * bind to. setSubject and refresh raise the generation and start loadFirstPage, while loadMore
 * appends the next page using a cursor built from the last item's creation time. Each page request
 * is wrapped in beginRequest and endRequest, so removals made while it ran are filtered out of its
 * answer. An answer is dropped if the controller is gone or the generation moved on. setReady
 * publishes the state to the model and emits changed once.
 */
#include "data/library/LibraryController.h"

#include "data/api/ApiErrorText.h"
#include "data/api/TranscriptsApi.h"
#include "data/library/TranscriptListModel.h"

#include <QPointer>
#include <exception>

namespace parlonix {

LibraryController::LibraryController(TranscriptsApi &api, QObject *parent)
    : QObject(parent), m_api(api), m_items(new TranscriptListModel(this)) {}

LibraryController::~LibraryController() = default;

void LibraryController::setSubject(const std::optional<QString> &sub) {
    // m_started makes the very first call run even with no subject, so a first nullopt still emits
    // a ready, empty library. After that, repeating the same subject does nothing.
    if (m_started && sub == m_sub) return;
    m_started = true;
    m_sub = sub;
    // A loadFirstPage or loadMore still awaiting sees the new generation and discards its page.
    ++m_generation;
    m_hasPrevious = false;
    m_error = nullptr;
    if (!m_sub) {
        setReady(LibraryState{});
        return;
    }
    // The previous user's rows are cleared before the request, so they never show under the new
    // user.
    m_state = LibraryState{};
    m_items->setItems({});
    m_status = Loading;
    Q_EMIT changed();
    // The task runs without being awaited. Its outcome reaches screens only through m_status,
    // m_state and changed.
    [[maybe_unused]] auto task = loadFirstPage();
}

QCoro::Task<void> LibraryController::refresh() {
    if (!m_sub) co_return;
    ++m_generation;
    // m_state is left as it is, so a ready list keeps showing its rows while the new first page
    // loads.
    m_hasPrevious = hasValue();
    // A pending loadMore belongs to the old generation and will be dropped, so its loading flag is
    // cleared here.
    m_state.loadingMore = false;
    m_status = Loading;
    m_error = nullptr;
    Q_EMIT changed();
    co_await loadFirstPage();
}

// The text is built on each read from the stored exception, so retranslate only needs to emit.
QString LibraryController::errorText() const { return m_error ? failureText(m_error) : QString(); }

void LibraryController::retranslate() {
    if (m_error) Q_EMIT changed();
}

void LibraryController::requestRefresh() { [[maybe_unused]] auto task = refresh(); }

QCoro::Task<void> LibraryController::loadFirstPage() {
    QPointer<LibraryController> self(this);
    const quint64 generation = m_generation;
    // Captured before the await, so only removals numbered after this point are filtered from the
    // page.
    const quint64 removalsBefore = beginRequest();
    std::exception_ptr failure;
    TranscriptsPage page;
    try {
        page = co_await m_api.loadV4();
    } catch (...) {
        failure = std::current_exception();
    }
    // After destruction, no member may be touched, so the coroutine returns at once.
    if (!self) co_return;
    // Filtered before the request counts as ended: ending the last one forgets the removals.
    QList<TranscriptListItem> landed = withoutRemoved(std::move(page.items), removalsBefore);
    endRequest();
    // A stale answer is discarded only after endRequest, which keeps m_requestsRunning balanced.
    if (generation != m_generation) co_return;
    // A failure also drops the earlier pages. With m_hasPrevious false, hasValue turns false.
    if (failure) {
        m_status = Failed;
        m_hasPrevious = false;
        m_error = failure;
        m_state = LibraryState{};
        m_items->setItems({});
        Q_EMIT changed();
        co_return;
    }
    LibraryState state;
    state.items = std::move(landed);
    state.hasMore = page.hasMore;
    setReady(std::move(state));
}

quint64 LibraryController::beginRequest() {
    ++m_requestsRunning;
    return m_removals;
}

void LibraryController::endRequest() {
    // With no page on its way, no answer can predate a removal: the record can go.
    if (--m_requestsRunning == 0) m_removedAt.clear();
}

QList<TranscriptListItem> LibraryController::withoutRemoved(QList<TranscriptListItem> items,
                                                            quint64 since) const {
    // With no removal recorded, the page passes through unchanged.
    if (m_removedAt.isEmpty()) return items;
    items.removeIf([&](const TranscriptListItem &i) {
        const auto it = m_removedAt.constFind(i.recordId);
        // For example, with since = 2, an id stored with number 3 was removed after the request
        // began and is dropped. An id stored with number 2 stays.
        return it != m_removedAt.constEnd() && *it > since;
    });
    return items;
}

void LibraryController::setReady(LibraryState state) {
    m_status = Ready;
    m_hasPrevious = false;
    m_error = nullptr;
    m_state = std::move(state);
    m_items->setItems(m_state.items);
    Q_EMIT changed();
}

QCoro::Task<void> LibraryController::loadMore() {
    if (m_status != Ready || !m_sub || !m_state.hasMore || m_state.loadingMore) co_return;
    QPointer<LibraryController> self(this);
    const quint64 generation = m_generation;
    // copyWith keeps items and hasMore and only sets loadingMore, so the screen can show progress
    // before the request starts.
    m_state = m_state.copyWith(std::nullopt, true);
    Q_EMIT changed();

    std::optional<QString> cursor;
    // With no items, or a last item without createdAt, the page is requested without a cursor.
    if (!m_state.items.isEmpty() && m_state.items.last().createdAt)
        cursor = libraryCursorText(*m_state.items.last().createdAt, m_state.items.last().createdAtMicros);

    const quint64 removalsBefore = beginRequest();
    TranscriptsPage page;
    try {
        page = co_await m_api.loadV4(cursor);
    } catch (...) {
        if (self) endRequest();
        // A refresh or another user meanwhile has replaced the state this page belonged to.
        if (self && generation == m_generation) {
            m_state = m_state.copyWith(std::nullopt, false);
            Q_EMIT changed();
        }
        // The caller receives the original failure. The list keeps the pages it had.
        throw;
    }
    if (!self) co_return;
    QList<TranscriptListItem> landed = withoutRemoved(std::move(page.items), removalsBefore);
    endRequest();
    if (generation != m_generation) co_return;
    LibraryState next;
    // The page is appended to the current items, which removeLocally may have trimmed while the
    // request ran.
    next.items = m_state.items + landed;
    next.hasMore = page.hasMore;
    next.loadingMore = false;
    setReady(std::move(next));
}

void LibraryController::removeLocally(const QString &recordId) {
    // A page on its way may have been answered before the deletion.
    if (m_requestsRunning > 0) m_removedAt.insert(recordId, ++m_removals);
    // During a refresh the pages loaded before are still shown; the row leaves them too.
    if (!hasValue()) return;
    // The edit is made on a copy so that the model is reset only once, through setItems.
    QList<TranscriptListItem> kept = m_state.items;
    const auto removed = kept.removeIf([&](const TranscriptListItem &i) { return i.recordId == recordId; });
    // When no row had the id, no signal is emitted.
    if (removed == 0) return;
    m_state = m_state.copyWith(std::move(kept));
    m_items->setItems(m_state.items);
    Q_EMIT changed();
}

void LibraryController::finishedLocally(const QString &recordId, qint64 audioLength) {
    if (!hasValue()) return;
    QList<TranscriptListItem> items = m_state.items;
    bool any = false;
    for (TranscriptListItem &item : items) {
        // Only rows still processing are changed. Every row with the id is updated, not just the
        // first.
        if (item.recordId != recordId || !item.processing()) continue;
        item.status = QStringLiteral("completed");
        // A length of zero or less leaves the listed length as it was.
        if (audioLength > 0) item.audioLength = audioLength;
        any = true;
    }
    if (!any) return;
    m_state = m_state.copyWith(std::move(items));
    m_items->setItems(m_state.items);
    Q_EMIT changed();
}

} // namespace parlonix
