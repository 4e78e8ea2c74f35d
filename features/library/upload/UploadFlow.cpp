#include "features/library/upload/UploadFlow.h"

#include "core/AppLocalizations.h"
#include "data/api/ApiErrorText.h"
#include "data/api/AudioApi.h"
#include "data/api/TransferControl.h"
#include "data/auth/AuthController.h"
#include "features/library/upload/UploadDialogController.h"
#include "features/library/upload/UploadFormat.h"
#include "platform/FileDialogs.h"
#include "platform/MediaProbe.h"
#include "shared/ToastController.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>
#include <exception>

namespace parlonix {

UploadFlow::UploadFlow(AuthController &auth, FileDialogs &dialogs, MediaProbe &probe,
                       UploadDialogController &card, AudioApi &audio, ToastController &toasts,
                       QObject *parent)
    : QObject(parent), m_auth(auth), m_dialogs(dialogs), m_probe(probe), m_card(card), m_audio(audio),
      m_toasts(toasts) {
    connect(&m_auth, &AuthController::currentUserChanged, this, &UploadFlow::acceptsDropsChanged);
    connect(&m_card, &UploadDialogController::cancelRequested, this, &UploadFlow::cancel);
}

UploadFlow::~UploadFlow() {
    if (m_probing.isRunning()) m_probing.waitForFinished();
}

bool UploadFlow::acceptsDrops() const { return m_auth.currentUser().has_value(); }

void UploadFlow::pickAndUploadAudio() { [[maybe_unused]] auto task = run(); }

bool UploadFlow::isSupportedMedia(const QString &path) {
    const QFileInfo file(path);
    if (file.isDir()) return false;
    return audioVideoExtensions().contains(file.suffix().toLower());
}

QCoro::Task<qint64> UploadFlow::measureDuration(QString path) {
    // The probe opens the file: on a slow share or a large file that takes a while, so it runs
    // beside the event loop and the card paints meanwhile.
    const MediaProbe *probe = &m_probe;
    m_probing = QtConcurrent::run([probe, path] { return probe->durationSeconds(path); });
    // Awaited from a variable: GCC 12 may destroy a temporary in a co_await expression twice.
    QFuture<double> probing = m_probing;
    const double seconds = co_await probing;
    if (!std::isfinite(seconds) || !(seconds > 0)) co_return 0;
    co_return static_cast<qint64>(std::floor(seconds));
}

QCoro::Task<void> UploadFlow::run() {
    if (!m_auth.currentUser()) co_return;
    QPointer<UploadFlow> self(this);
    const QStringList paths =
        co_await m_dialogs.openFiles(qtTrId("uploadAudioOrVideoFile"), audioVideoNameFilters());
    if (!self || paths.isEmpty()) co_return;
    co_await uploadAll(paths);
}

void UploadFlow::dropFiles(const QList<QUrl> &urls) {
    QStringList paths;
    QStringList others;
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
        else
            others << url.toDisplayString();
    }
    if (!m_auth.currentUser()) return;
    if (!others.isEmpty())
        m_toasts.error(AppLocalizations::substitute(qtTrId("unsupportedMediaFiles"), u"{files}",
                                                    others.join(QStringLiteral(", "))),
                       qtTrId("uploadFailed"));
    if (!paths.isEmpty()) {
        [[maybe_unused]] auto task = uploadAll(paths);
    }
}

QCoro::Task<void> UploadFlow::uploadAll(QStringList paths) {
    if (!m_auth.currentUser()) co_return;
    QStringList supported;
    QStringList unsupported;
    for (const QString &path : std::as_const(paths)) {
        if (isSupportedMedia(path))
            supported << path;
        else
            unsupported << QFileInfo(path).fileName();
    }
    // Other files get one notice, as a file dialog that lets them through would.
    if (!unsupported.isEmpty())
        m_toasts.error(AppLocalizations::substitute(qtTrId("unsupportedMediaFiles"), u"{files}",
                                                    unsupported.join(QStringLiteral(", "))),
                       qtTrId("uploadFailed"));
    if (supported.isEmpty()) co_return;

    m_queue += supported;
    if (m_running) {
        // They join the queue that runs; this call ends with it.
        m_total += static_cast<int>(supported.size());
        m_card.setQueueLength(m_total);
        co_await qCoro(this, &UploadFlow::queueFinished);
        co_return;
    }
    co_await runQueue();
}

void UploadFlow::cancel() {
    if (!m_running) return;
    m_cancelled = true;
    m_queue.clear();
    if (m_current) m_current->abort();
}

void UploadFlow::setRunning(bool running) {
    if (running == m_running) return;
    m_running = running;
    Q_EMIT runningChanged();
}

QCoro::Task<void> UploadFlow::runQueue() {
    QPointer<UploadFlow> self(this);
    m_cancelled = false;
    m_position = 0;
    m_total = static_cast<int>(m_queue.size());
    m_accepted = 0;
    m_failures.clear();
    setRunning(true);
    while (!m_queue.isEmpty()) {
        const QString path = m_queue.takeFirst();
        ++m_position;
        co_await uploadOne(path);
        // The root (and with it the card and the notices) may have gone meanwhile.
        if (!self) co_return;
    }
    m_card.close();
    report();
    m_total = 0;
    m_position = 0;
    setRunning(false);
    Q_EMIT queueFinished();
}

QCoro::Task<void> UploadFlow::uploadOne(QString path) {
    QPointer<UploadFlow> self(this);
    const QFileInfo file(path);
    const QString name = file.fileName();
    const qint64 size = file.size();
    m_card.open(name, size, m_position, m_total);
    const qint64 duration = co_await measureDuration(path);
    if (!self || m_cancelled) co_return;

    TransferControl control;
    m_current = &control;
    // The request's body is the form fields and the file: its share sent is the file's share.
    connect(&control, &TransferControl::progress, this, [this, size](qint64 sent, qint64 total) {
        if (total <= 0) return;
        if (sent >= total) {
            m_card.processing();
            return;
        }
        m_card.setSentBytes(static_cast<qint64>(static_cast<double>(size) * static_cast<double>(sent) /
                                                static_cast<double>(total)));
    });

    bool failed = true;
    QString failure;
    QString recordId;
    try {
        const UploadResult result = co_await m_audio.uploadSingleFile(duration, path, &control);
        recordId = result.recordId;
        failed = false;
    } catch (...) {
        failure = failureText(std::current_exception());
    }
    if (!self) co_return;
    m_current = nullptr;
    // A cancelled upload is no failure: the user stopped it.
    if (control.aborted()) co_return;
    if (failed) {
        m_failures.append({name, failure});
        co_return;
    }
    ++m_accepted;
    Q_EMIT uploadAccepted(recordId);
}

void UploadFlow::report() {
    if (m_accepted > 0) m_toasts.success(qtTrId("transcriptionStarted"), qtTrId("transcribing"));
    if (m_failures.isEmpty()) return;
    // One file alone: its reason as it is. Several: the names that failed, each with its reason.
    if (m_total == 1 && m_failures.size() == 1) {
        m_toasts.error(m_failures.first().reason, qtTrId("uploadFailed"));
        return;
    }
    QStringList named;
    for (const Failure &f : std::as_const(m_failures))
        named << QStringLiteral("%1 (%2)").arg(f.fileName, f.reason);
    m_toasts.error(AppLocalizations::substitute(qtTrId("filesNotUploaded"), u"{files}",
                                                named.join(QStringLiteral(", "))),
                   qtTrId("uploadFailed"));
}

} // namespace parlonix
