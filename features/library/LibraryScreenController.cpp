/*
 * Drives the library screen: it debounces the search field into the family's filters, keeps a
 * tick-ordered selection, derives the content view from the library's load state and filtered
 * count, and runs the row and bulk actions as coroutines that report through notices. setFamily
 * wires everything up; it disconnects from the previous family, resets field, selection and watch,
 * and connects the new family's signals to updateContentView, emptyTextChanged and
 * watchProcessing. The ProcessingWatch is rebuilt per family, and its checked signal feeds
 * onChecked, which marks a recording finished locally once nothing is in progress. Each coroutine
 * holds the family through a QPointer and checks it again after each await, because the family or
 * screen may be destroyed while a request runs.
 */
#include "features/library/LibraryScreenController.h"

#include "core/Navigator.h"
#include "data/api/TranscriptsApi.h"
#include "data/auth/AuthController.h"
#include "data/library/FilteredLibraryModel.h"
#include "data/library/LibraryController.h"
#include "data/library/LibraryFilters.h"
#include "data/library/ProcessingWatch.h"
#include "data/library/TranscriptCache.h"
#include "data/library/TranscriptListModel.h"
#include "features/library/LibraryFamily.h"
#include "platform/UrlOpener.h"

#include <QUrl>

namespace parlonix {

// Single-shot, so only the last change within the interval reaches writeSearch; each setSearchText
// restarts the countdown.
LibraryScreenController::LibraryScreenController(QObject *parent) : QObject(parent) {
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kSearchDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &LibraryScreenController::writeSearch);
}

// Closing the screen drops a pending search (the timer goes with it).
LibraryScreenController::~LibraryScreenController() = default;

void LibraryScreenController::setFamily(LibraryFamily *family) {
    // Binding the same family again is a no-op, so it does not wipe the field or the selection.
    if (family == m_family) return;
    if (m_family) {
        // Dropping every connection from the old family's objects keeps their signals from
        // updating this screen after the switch.
        disconnect(m_family->filters(), nullptr, this, nullptr);
        disconnect(m_family->controller(), nullptr, this, nullptr);
        disconnect(m_family->filtered(), nullptr, this, nullptr);
        disconnect(m_family, nullptr, this, nullptr);
    }
    m_family = family;
    // The old watch is destroyed together with its connection, so no result from the old cache
    // reaches onChecked.
    m_watch.reset();
    // Stopping a pending debounce keeps the old text from being written into the new family's
    // filters.
    m_debounce.stop();
    m_search.clear();
    m_selection.clear();
    if (m_family) {
        // The filter is cleared to match the now-empty field, so the list is unfiltered from the
        // start.
        m_family->filters()->setSearchText(QString());
        connect(m_family->filters(), &LibraryFilters::searchTextChanged, this,
                &LibraryScreenController::emptyTextChanged);
        connect(m_family->controller(), &LibraryController::changed, this,
                &LibraryScreenController::updateContentView);
        connect(m_family->filtered(), &TranscriptListModel::countChanged, this,
                &LibraryScreenController::updateContentView);
        connect(m_family, &LibraryFamily::uiLanguageChanged, this,
                &LibraryScreenController::emptyTextChanged);
        m_watch = std::make_unique<ProcessingWatch>(m_family->transcriptCache());
        connect(m_watch.get(), &ProcessingWatch::checked, this, &LibraryScreenController::onChecked);
        // A second handler on the same signal re-syncs the watched set whenever the library's
        // items change.
        connect(m_family->controller(), &LibraryController::changed, this,
                &LibraryScreenController::watchProcessing);
        // The library may already hold processing items before any changed signal arrives, so the
        // watch is synced once here.
        watchProcessing();
    }
    // This also runs with a null family, which resets the view to Loading.
    updateContentView();
    // All four notifications fire unconditionally, since every one of these properties may differ
    // for the new family.
    Q_EMIT familyChanged();
    Q_EMIT searchTextChanged();
    Q_EMIT selectionChanged();
    Q_EMIT emptyTextChanged();
}

void LibraryScreenController::setSearchText(const QString &text) {
    if (text == m_search) return;
    m_search = text;
    // Typing "a", "ab", "abc" in quick succession writes only "abc", 300 ms after the last key.
    m_debounce.start(); // restarts a running timer
    Q_EMIT searchTextChanged();
}

void LibraryScreenController::writeSearch() {
    // Without a family the text stays only in m_search; setFamily later clears it anyway.
    if (m_family) m_family->filters()->setSearchText(m_search); // untrimmed, as typed
}

QString LibraryScreenController::selectionText() const {
    // The count picks the plural form, so 1 and 3 ticked ids get different wording.
    return qtTrId("filesSelected", int(m_selection.size()));
}

QString LibraryScreenController::emptyText() const {
    // This reads the filter's applied text, not the field, so during the debounce the message
    // follows what the list shows; spaces alone count as no search.
    const QString search = m_family ? m_family->filters()->searchText() : QString();
    return search.trimmed().isEmpty() ? qtTrId("noFilesYet") : qtTrId("noFilesMatchYourSearch");
}

LibraryScreenController::ContentView LibraryScreenController::contentView() const { return m_contentView; }

void LibraryScreenController::updateContentView() {
    // Loading is kept for no family and for a library that neither has a value nor has failed.
    // With a value, a filtered count of 0 gives Empty and 5 gives List.
    ContentView view = Loading;
    if (m_family) {
        const LibraryController *library = m_family->controller();
        if (library->hasValue())
            view = m_family->filtered()->count() == 0 ? Empty : List;
        else if (library->status() == LibraryController::Failed)
            view = Failed;
    }
    // Emitting only on a real change keeps repeated changed and countChanged signals from
    // re-triggering bindings.
    if (view == m_contentView) return;
    m_contentView = view;
    Q_EMIT contentViewChanged();
}

void LibraryScreenController::watchProcessing() {
    // Guards calls made before setFamily has built the watch.
    if (!m_family || !m_watch) return;
    const LibraryController *library = m_family->controller();
    QStringList processing;
    if (library->hasValue())
        for (const TranscriptListItem &item : library->state().items)
            if (item.processing()) processing << item.recordId;
    // Removals run first. With {a, b} watched and {b, c} processing, a is unwatched, then b and c
    // are passed to watch.
    for (const QString &id : m_watch->watched())
        if (!processing.contains(id)) m_watch->unwatch(id);
    for (const QString &id : processing)
        m_watch->watch(id);
}

void LibraryScreenController::onChecked(const QString &recordId, const TranscriptDetail &detail) {
    // Results still reporting progress are ignored; only a finished detail updates the row, along
    // with its audio length.
    if (!m_family || detail.anyInProgress()) return;
    m_family->controller()->finishedLocally(recordId, detail.audioLength);
}

void LibraryScreenController::setSelection(QStringList ids) {
    // Equal lists return early so selectionChanged fires only on real changes.
    if (ids == m_selection) return;
    m_selection = std::move(ids);
    Q_EMIT selectionChanged();
}

void LibraryScreenController::setSelected(const QString &recordId, bool selected) {
    QStringList next = m_selection;
    // Appending keeps tick order, and skipping present ids keeps the list free of duplicates.
    if (selected && !next.contains(recordId)) next.append(recordId);
    // Unticking an id that is not selected leaves the list equal, so setSelection emits nothing.
    if (!selected) next.removeAll(recordId);
    setSelection(std::move(next));
}

void LibraryScreenController::clearSelection() { setSelection({}); }

void LibraryScreenController::open(const QString &recordId) {
    if (!m_family) return;
    // Percent-encoding keeps an id containing a slash or other reserved characters from splitting
    // the route.
    m_family->navigator().go(QStringLiteral("/transcript/") +
                             QString::fromLatin1(QUrl::toPercentEncoding(recordId)));
}

// True only with a family bound and a session whose authSub tests true.
bool LibraryScreenController::signedIn() const { return m_family && m_family->session().authSub(); }

QCoro::Task<void> LibraryScreenController::makeAiTitle(QString recordId) {
    // Without a sign-in the flow returns silently, with no notice.
    if (!signedIn()) co_return;
    // The QPointer turns null if the family is destroyed during an await, which each later step
    // checks.
    QPointer<LibraryFamily> family = m_family;
    ToastController *toasts = family->toasts();
    toasts->info(qtTrId("aiFileRenameStarted"), qtTrId("fileRename"));
    try {
        co_await family->transcriptsApi().aiTitle(recordId);
        // The editor must not show the old title from its kept detail.
        if (family) family->transcriptCache().invalidateTranscriptDetail(recordId);
        // The list is refreshed after the cache is invalidated, so the row picks up the new title.
        if (family) co_await family->controller()->refresh();
    } catch (...) {
        if (family) toasts->failure(std::current_exception(), qtTrId("requestFailed"));
        // Returning here keeps the success notice from following a failure notice.
        co_return;
    }
    if (family) toasts->success(qtTrId("fileRenameCompletedSuccessfully"), qtTrId("fileRename"));
}

QCoro::Task<void> LibraryScreenController::downloadAudio(QString recordId, QString audioUrl) {
    if (!signedIn()) co_return;
    QPointer<LibraryFamily> family = m_family;
    ToastController *toasts = family->toasts();
    // If usableAudioUrl rejects the row's address, the service is asked for one.
    std::optional<QString> url = usableAudioUrl(audioUrl);
    if (!url) {
        try {
            url = co_await family->transcriptsApi().audioUrl(recordId);
        } catch (...) {
            if (family) toasts->failure(std::current_exception(), qtTrId("download"));
            co_return;
        }
    }
    if (!family) co_return;
    // A still-absent address becomes an empty QUrl, which is invalid and so leads to the no-audio
    // notice.
    const QUrl target = url ? QUrl(*url) : QUrl();
    // Only web addresses go to the default application: a location from the service that
    // names a local file or another scheme is no audio to download.
    const bool web = target.isValid() &&
                     (target.scheme() == QLatin1String("https") || target.scheme() == QLatin1String("http"));
    if (!web) {
        toasts->error(qtTrId("noAudioFileFound"), qtTrId("download"));
        co_return;
    }
    // The download itself is left to what the platform opener does with a web address.
    family->urls().openUrl(target);
}

QCoro::Task<void> LibraryScreenController::deleteOne(QString recordId) {
    if (!m_family) co_return;
    QPointer<LibraryFamily> family = m_family;
    // self guards the selection update, since the screen may close while the dialog or request is
    // pending.
    QPointer<LibraryScreenController> self(this);
    const bool yes = co_await family->dialogs()->confirm(
        qtTrId("deleteAudioFile"), qtTrId("thisActionIsPermanentAreYouSure"), qtTrId("delete"));
    // Sign-in is checked after the dialog, since the session may end while it is open.
    if (!yes || !family || !family->session().authSub()) co_return;
    ToastController *toasts = family->toasts();
    try {
        co_await family->transcriptsApi().deleteTranscript(recordId);
    } catch (...) {
        if (family) toasts->failure(std::current_exception(), qtTrId("requestFailed"));
        co_return;
    }
    if (!family) co_return;
    // The row is removed locally rather than by reloading the list.
    family->controller()->removeLocally(recordId);
    // Unticking keeps a deleted id from lingering in the selection and in later bulk actions.
    if (self) self->setSelected(recordId, false);
    toasts->success(qtTrId("audioFileDeleted"), qtTrId("deleted2"));
}

QCoro::Task<void> LibraryScreenController::deleteSelected() {
    if (!m_family || m_selection.isEmpty()) co_return;
    QPointer<LibraryFamily> family = m_family;
    QPointer<LibraryScreenController> self(this);
    // A copy is taken before the dialog, so the confirmed count and the request use the same ids
    // even if ticks change meanwhile.
    const QStringList ids = m_selection;
    const auto count = ids.size();
    const bool yes = co_await family->dialogs()->confirm(
        qtTrId("deleteFiles", int(count)), qtTrId("deleteFilesPermanently", int(count)), qtTrId("delete"));
    if (!yes || !family || !family->session().authSub()) co_return;
    ToastController *toasts = family->toasts();
    QStringList deleted;
    try {
        // deleteBulk yields the ids the service reports as deleted, and only those leave the list.
        deleted = co_await family->transcriptsApi().deleteBulk(ids);
    } catch (...) {
        if (family) toasts->failure(std::current_exception(), qtTrId("error"));
        co_return;
    }
    if (!family) co_return;
    for (const QString &id : std::as_const(deleted))
        family->controller()->removeLocally(id);
    // The whole selection is cleared, including ids the service did not delete.
    if (self) self->clearSelection();
    // With 5 asked and 5 returned the success notice shows; with 5 asked and 3 returned, 2 are
    // reported as not deleted.
    if (deleted.size() == count) {
        toasts->success(qtTrId("filesDeleted", int(count)), qtTrId("deleted2"));
    } else {
        // The service's list may name ids it was not asked about; never report a negative count.
        const auto failed = std::max<qsizetype>(0, count - deleted.size());
        toasts->error(qtTrId("filesNotDeleted", int(failed)), qtTrId("error"));
    }
}

QCoro::Task<void> LibraryScreenController::combineSelected() {
    if (!m_family) co_return;
    QPointer<LibraryFamily> family = m_family;
    QPointer<LibraryScreenController> self(this);
    ToastController *toasts = family->toasts();
    // Fewer than two ticks gives a validation notice even when signed out, because sign-in is
    // checked afterwards.
    if (m_selection.size() < 2) {
        toasts->error(qtTrId("selectAtLeast2FilesToCombine"), qtTrId("validationError"));
        co_return;
    }
    if (!signedIn()) co_return;
    CombineResult result;
    try {
        // The selection is sent in the order the boxes were ticked.
        result = co_await family->transcriptsApi().combine(m_selection);
    } catch (...) {
        if (family) toasts->failure(std::current_exception(), qtTrId("error"));
        co_return;
    }
    if (!family) co_return;
    if (self) self->clearSelection();
    // The refresh is awaited before the notice so the combined file is in the list when the
    // success shows; the family is then checked again.
    co_await family->controller()->refresh();
    if (!family) co_return;
    QString message = qtTrId("transcriptsCombined");
    // The new file is named only when the service returned a file name.
    if (result.fileName) message += QStringLiteral(": ") + *result.fileName;
    toasts->success(message, qtTrId("success"));
}

QCoro::Task<void> LibraryScreenController::loadMore() {
    if (!m_family) co_return;
    QPointer<LibraryFamily> family = m_family;
    ToastController *toasts = family->toasts();
    try {
        // A failure leaves the list untouched and becomes a notice rather than propagating.
        co_await family->controller()->loadMore();
    } catch (...) {
        // The list and its button stay as they were; the user learns why nothing came.
        if (family) toasts->failure(std::current_exception(), qtTrId("error"));
    }
}

void LibraryScreenController::startAiTitle(const QString &recordId) {
    // The task is not awaited; the flow reports its outcome only through its notices.
    [[maybe_unused]] auto task = makeAiTitle(recordId);
}
void LibraryScreenController::startDownloadAudio(const QString &recordId, const QString &audioUrl) {
    [[maybe_unused]] auto task = downloadAudio(recordId, audioUrl);
}
void LibraryScreenController::startDelete(const QString &recordId) {
    [[maybe_unused]] auto task = deleteOne(recordId);
}
void LibraryScreenController::startDeleteSelected() { [[maybe_unused]] auto task = deleteSelected(); }
void LibraryScreenController::startCombine() { [[maybe_unused]] auto task = combineSelected(); }
void LibraryScreenController::startLoadMore() { [[maybe_unused]] auto task = loadMore(); }

} // namespace parlonix
