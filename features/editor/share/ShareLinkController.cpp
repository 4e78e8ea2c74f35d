/*
 * Holds the state of one public-link dialog and runs its service requests. load fills either a
 * status or an error. create and revoke replace the status and report failures as notices. The
 * link actions only act once a link exists. A load counter lets showLoaded, showError or a newer
 * load make an older load's result be dropped. The QPointer checks after each await let the dialog
 * be destroyed while a request is still under way.
 */
#include "features/editor/share/ShareLinkController.h"

#include "core/ApiException.h"
#include "data/api/TranscriptsApi.h"
#include "data/api/TransportError.h"
#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <QPointer>
#include <exception>

namespace parlonix {

namespace {

// Picks the readable message by the exception's dynamic type, falling back to what() for any other
// exception.
QString failureText(const std::exception &failure) {
    if (const auto *api = dynamic_cast<const ApiException *>(&failure)) return api->toString();
    if (const auto *transport = dynamic_cast<const TransportError *>(&failure)) return transport->message();
    return QString::fromStdString(failure.what());
}

// Only web pages are handed to the browser: the URL is the service's word, and another scheme
// could start any program of the system.
bool isWebUrl(const QUrl &url) {
    // A URL with no host is refused even when its scheme is http or https.
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

} // namespace

ShareLinkController::ShareLinkController(ShareLinkDeps deps, QString recordId, QString sub, QObject *parent)
    : QObject(parent), m_deps(deps), m_recordId(std::move(recordId)), m_sub(std::move(sub)) {}

QString ShareLinkController::viewsText() const {
    if (!m_status || m_status->viewCount == 0) return qtTrId("notViewedYet");
    // The count is passed to qtTrId, so the translation can choose its plural form.
    return qtTrId("viewedTimes", m_status->viewCount);
}

// Only stored locally; the service sees the choice when create sends it.
void ShareLinkController::setCanEdit(bool canEdit) {
    if (canEdit == m_canEdit) return;
    m_canEdit = canEdit;
    Q_EMIT changed();
}

QCoro::Task<void> ShareLinkController::load() {
    QPointer<ShareLinkController> self(this);
    // For example, load 1 is still waiting when showError bumps the counter to 2. Load 1 then
    // finds 1 ≠ 2 and stores nothing.
    const int load = ++m_loads;
    m_error.reset();
    // Clearing both fields makes view() report Loading until the request ends.
    m_status.reset();
    Q_EMIT changed();
    std::optional<ShareStatus> status;
    QString failure;
    try {
        status = co_await m_deps.transcripts.shareStatus(m_recordId, m_sub);
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    if (!self || load != m_loads) co_return; // the dialog was closed meanwhile
    if (status) {
        m_status = std::move(status);
        // The service's permission replaces any local choice made before the load.
        m_canEdit = m_status->canEdit;
    } else {
        m_error = failure;
    }
    Q_EMIT changed();
}

QCoro::Task<void> ShareLinkController::create() {
    // Needs a loaded status; while it is loading or shows an error there is nothing to create
    // from.
    if (m_busy || !m_status) co_return; // one request at a time
    QPointer<ShareLinkController> self(this);
    m_busy = true;
    Q_EMIT changed();
    std::optional<ShareStatus> created;
    QString failure;
    try {
        created = co_await m_deps.transcripts.shareCreate(m_canEdit, m_recordId, m_sub);
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    if (!self) co_return; // the dialog was closed meanwhile
    // The busy flag is only cleared on a live object; a destroyed dialog has nothing to clear.
    m_busy = false;
    if (created)
        m_status = std::move(created);
    else
        m_deps.toasts.error(failure, qtTrId("share"));
    Q_EMIT changed();
}

QCoro::Task<void> ShareLinkController::revoke() {
    if (m_busy || !hasLink()) co_return;
    QPointer<ShareLinkController> self(this);
    const bool yes = co_await m_deps.dialogs.confirm(qtTrId("publicLink"),
                                                     qtTrId("revokeThisShareLinkConfirm"), qtTrId("delete"));
    // The busy flag is checked again because a create may have started while the confirmation was
    // open.
    if (!yes || !self || m_busy) co_return;
    // The notices outlive the dialog: a failed revoke is reported even after it closed.
    QPointer<ToastController> toasts(&m_deps.toasts);
    m_busy = true;
    Q_EMIT changed();
    QString failure;
    bool revoked = false;
    try {
        co_await m_deps.transcripts.shareRevoke(m_recordId, m_sub);
        revoked = true;
    } catch (const std::exception &e) {
        failure = failureText(e);
    }
    // The failure is reported before the liveness check, since the notices may outlive this
    // object.
    if (!revoked && toasts) toasts->error(failure, qtTrId("share"));
    if (!self) co_return;
    m_busy = false;
    if (revoked) m_status = ShareStatus{}; // the permission choice stays as it was
    Q_EMIT changed();
}

void ShareLinkController::showLoaded(const ShareStatus &status) {
    // The bump makes any load still under way discard its result.
    ++m_loads;
    m_error.reset();
    m_status = status;
    m_canEdit = status.canEdit;
    Q_EMIT changed();
}

void ShareLinkController::showError(const QString &error) {
    ++m_loads;
    m_status.reset();
    m_error = error;
    Q_EMIT changed();
}

// QML has no use for the task, so it is dropped here.
void ShareLinkController::startCreate() { [[maybe_unused]] auto task = create(); }

void ShareLinkController::startRevoke() { [[maybe_unused]] auto task = revoke(); }

void ShareLinkController::copyLink() {
    if (!hasLink()) return;
    m_deps.clipboard.setText(url());
    m_deps.toasts.success(qtTrId("linkCopied"), qtTrId("share"));
}

QUrl ShareLinkController::mailLink(const QString &url) {
    // Percent-encoding keeps characters such as "&" or "=" inside the URL from splitting the
    // mailto query, so the whole link stays in the body.
    const QByteArray encoded =
        "mailto:?subject=" + QUrl::toPercentEncoding(qtTrId("sharedTranscriptMailSubject")) +
        "&body=" + QUrl::toPercentEncoding(url);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

void ShareLinkController::emailLink() {
    if (!hasLink()) return;
    m_deps.urls.openUrl(mailLink(url()));
}

void ShareLinkController::openLink() {
    if (!hasLink()) return;
    // A strictly parsed malformed URL comes back invalid, which isWebUrl then rejects.
    const QUrl link(url(), QUrl::StrictMode);
    if (!isWebUrl(link)) {
        qWarning("Not opening a share link that is not a web address: %s", qPrintable(url()));
        return;
    }
    m_deps.urls.openUrl(link);
}

} // namespace parlonix
