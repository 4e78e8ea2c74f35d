#include "features/library/LibraryScreenController.h"

#include "core/AppRoot.h"
#include "data/api/TranscriptsApi.h"

#include <QUrl>

namespace parlonix {

LibraryScreenController::LibraryScreenController(QObject *parent) : QObject(parent) {
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kSearchDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &LibraryScreenController::writeSearch);
}

// Closing the screen drops a pending search (the timer goes with it).
LibraryScreenController::~LibraryScreenController() = default;

void LibraryScreenController::setRoot(AppRoot *root) {
    if (root == m_root) return;
    if (m_root) disconnect(m_root->libraryFilters(), nullptr, this, nullptr);
    m_root = root;
    m_debounce.stop();
    m_search.clear();
    m_selection.clear();
    if (m_root) {
        m_root->libraryFilters()->setSearchText(QString());
        connect(m_root->libraryFilters(), &LibraryFilters::searchTextChanged, this,
                &LibraryScreenController::emptyTextChanged);
    }
    Q_EMIT rootChanged();
    Q_EMIT searchTextChanged();
    Q_EMIT selectionChanged();
    Q_EMIT emptyTextChanged();
}

void LibraryScreenController::setSearchText(const QString &text) {
    if (text == m_search) return;
    m_search = text;
    m_debounce.start(); // restarts a running timer
    Q_EMIT searchTextChanged();
}

void LibraryScreenController::writeSearch() {
    if (m_root) m_root->libraryFilters()->setSearchText(m_search); // untrimmed, as typed
}

QString LibraryScreenController::selectionText() const {
    return QStringLiteral("%1 files selected").arg(m_selection.size());
}

QString LibraryScreenController::emptyText() const {
    const QString search = m_root ? m_root->libraryFilters()->searchText() : QString();
    return search.trimmed().isEmpty() ? qtTrId("noFilesYet") : qtTrId("noFilesMatchYourSearch");
}

void LibraryScreenController::setSelection(QStringList ids) {
    if (ids == m_selection) return;
    m_selection = std::move(ids);
    Q_EMIT selectionChanged();
}

void LibraryScreenController::setSelected(const QString &recordId, bool selected) {
    QStringList next = m_selection;
    if (selected && !next.contains(recordId)) next.append(recordId);
    if (!selected) next.removeAll(recordId);
    setSelection(std::move(next));
}

void LibraryScreenController::clearSelection() { setSelection({}); }

void LibraryScreenController::open(const QString &recordId) {
    if (!m_root) return;
    m_root->router()->go(QStringLiteral("/transcript/") +
                         QString::fromLatin1(QUrl::toPercentEncoding(recordId)));
}

bool LibraryScreenController::signedIn() const { return m_root && m_root->authController()->authSub(); }

QCoro::Task<void> LibraryScreenController::makeAiTitle(QString recordId) {
    if (!signedIn()) co_return;
    QPointer<AppRoot> root = m_root;
    ToastController *toasts = root->toasts();
    toasts->info(qtTrId("aiFileRenameStarted"), qtTrId("fileRename"));
    try {
        co_await root->transcriptsApi().aiTitle(recordId);
        if (root) co_await root->library()->refresh();
    } catch (...) {
        if (root) toasts->failure(std::current_exception(), qtTrId("requestFailed"));
        co_return;
    }
    if (root) toasts->success(qtTrId("fileRenameCompletedSuccessfully"), qtTrId("fileRename"));
}

QCoro::Task<void> LibraryScreenController::downloadAudio(QString recordId, QString audioUrl) {
    if (!signedIn()) co_return;
    QPointer<AppRoot> root = m_root;
    ToastController *toasts = root->toasts();
    std::optional<QString> url = usableAudioUrl(audioUrl);
    if (!url) {
        try {
            url = co_await root->transcriptsApi().audioUrl(recordId);
        } catch (...) {
            if (root) toasts->failure(std::current_exception(), qtTrId("download"));
            co_return;
        }
    }
    if (!root) co_return;
    const QUrl target = url ? QUrl(*url) : QUrl();
    // Only web addresses go to the default application: a location from the service that
    // names a local file or another scheme is no audio to download.
    const bool web = target.isValid() &&
                     (target.scheme() == QLatin1String("https") || target.scheme() == QLatin1String("http"));
    if (!web) {
        toasts->error(qtTrId("noAudioFileFound"), qtTrId("download"));
        co_return;
    }
    root->platform().urls->openUrl(target);
}

QCoro::Task<void> LibraryScreenController::deleteOne(QString recordId) {
    if (!m_root) co_return;
    QPointer<AppRoot> root = m_root;
    QPointer<LibraryScreenController> self(this);
    const bool yes = co_await root->dialogs()->confirm(
        qtTrId("deleteAudioFile"), qtTrId("thisActionIsPermanentAreYouSure"), qtTrId("delete"));
    if (!yes || !root || !root->authController()->authSub()) co_return;
    ToastController *toasts = root->toasts();
    try {
        co_await root->transcriptsApi().deleteTranscript(recordId);
    } catch (...) {
        if (root) toasts->failure(std::current_exception(), qtTrId("requestFailed"));
        co_return;
    }
    if (!root) co_return;
    root->library()->removeLocally(recordId);
    if (self) self->setSelected(recordId, false);
    toasts->success(qtTrId("audioFileDeleted"), qtTrId("deleted2"));
}

QCoro::Task<void> LibraryScreenController::deleteSelected() {
    if (!m_root || m_selection.isEmpty()) co_return;
    QPointer<AppRoot> root = m_root;
    QPointer<LibraryScreenController> self(this);
    const QStringList ids = m_selection;
    const auto count = ids.size();
    const bool yes = co_await root->dialogs()->confirm(
        QStringLiteral("Delete %1 files?").arg(count),
        QStringLiteral(
            "This will permanently delete %1 audio file(s) and their transcriptions. This cannot be "
            "undone.")
            .arg(count),
        qtTrId("delete"));
    if (!yes || !root || !root->authController()->authSub()) co_return;
    ToastController *toasts = root->toasts();
    QStringList deleted;
    try {
        deleted = co_await root->transcriptsApi().deleteBulk(ids);
    } catch (...) {
        if (root) toasts->failure(std::current_exception(), qtTrId("error"));
        co_return;
    }
    if (!root) co_return;
    for (const QString &id : std::as_const(deleted))
        root->library()->removeLocally(id);
    if (self) self->clearSelection();
    if (deleted.size() == count) {
        toasts->success(QStringLiteral("%1 files deleted").arg(count), qtTrId("deleted2"));
    } else {
        // The service's list may name ids it was not asked about; never report a negative count.
        const auto failed = std::max<qsizetype>(0, count - deleted.size());
        toasts->error(QStringLiteral("%1 file(s) could not be deleted").arg(failed), qtTrId("error"));
    }
}

QCoro::Task<void> LibraryScreenController::combineSelected() {
    if (!m_root) co_return;
    QPointer<AppRoot> root = m_root;
    QPointer<LibraryScreenController> self(this);
    ToastController *toasts = root->toasts();
    if (m_selection.size() < 2) {
        toasts->error(qtTrId("selectAtLeast2FilesToCombine"), qtTrId("validationError"));
        co_return;
    }
    if (!signedIn()) co_return;
    CombineResult result;
    try {
        result = co_await root->transcriptsApi().combine(m_selection);
    } catch (...) {
        if (root) toasts->failure(std::current_exception(), qtTrId("error"));
        co_return;
    }
    if (!root) co_return;
    if (self) self->clearSelection();
    co_await root->library()->refresh();
    if (!root) co_return;
    QString message = QStringLiteral("Transcripts combined successfully");
    if (result.fileName) message += QStringLiteral(": ") + *result.fileName;
    toasts->success(message, qtTrId("success"));
}

QCoro::Task<void> LibraryScreenController::loadMore() {
    if (!m_root) co_return;
    QPointer<AppRoot> root = m_root;
    ToastController *toasts = root->toasts();
    try {
        co_await root->library()->loadMore();
    } catch (...) {
        // The list and its button stay as they were; the user learns why nothing came.
        if (root) toasts->failure(std::current_exception(), qtTrId("error"));
    }
}

void LibraryScreenController::startAiTitle(const QString &recordId) {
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
