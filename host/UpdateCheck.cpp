/*
 * Runs one update check at a time and turns its result into texts for the update window. check
 * validates the feed address and sends a GET with a timeout and a size guard. onFinished reads the
 * reply, parses it with AppcastFeed and compares its releases with the running version. Each check
 * ends in UpToDate, UpdateAvailable or Failed, with changed and finished emitted. The text getters
 * read only the stored state, so they are read again when changed fires, also after a language
 * change.
 */
#include "host/UpdateCheck.h"

#include "platform/UrlOpener.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace parlonix::host {

UpdateCheck::UpdateCheck(QUrl feedUrl, QString runningVersion, UrlOpener &urls, QObject *parent)
    : QObject(parent), m_feedUrl(std::move(feedUrl)), m_running(std::move(runningVersion)), m_urls(urls) {
    // The texts are made in the language of the moment: a new language says so again.
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

UpdateCheck::~UpdateCheck() {
    // A check under way ends here without telling anyone: nothing is left to show it.
    if (m_reply) {
        // Disconnected first, so the finished signal that abort emits cannot reach onFinished on
        // an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

bool UpdateCheck::eventFilter(QObject *watched, QEvent *event) {
    // The event is passed on, not consumed.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) Q_EMIT changed();
    return QObject::eventFilter(watched, event);
}

void UpdateCheck::check() {
    // A second request during a check is ignored.
    if (m_state == Checking) return;
    // Earlier results are cleared first, so a failure below cannot show an old release.
    m_found.reset();
    m_failure = Failure::None;
    m_reason.clear();
    const QString scheme = m_feedUrl.scheme().toLower();
    // An invalid or non-web address fails at once, without a request and without entering
    // Checking.
    if (!m_feedUrl.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        fail(Failure::NoFeed, m_feedUrl.toString());
        return;
    }
    m_state = Checking;
    Q_EMIT changed();
    // The manager is made on first use and kept, as a child of this check.
    if (!m_network) m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(m_feedUrl);
    request.setTransferTimeout(kTimeoutMs);
    // This redirect policy refuses a move from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_tooLarge = false;
    m_reply = m_network->get(request);
    QNetworkReply *reply = m_reply;
    // A feed is small: one larger than the limit is cut off rather than read into memory.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (received > AppcastFeed::kMaxBytes || total > AppcastFeed::kMaxBytes) {
            m_tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, &UpdateCheck::onFinished);
}

void UpdateCheck::onFinished() {
    QNetworkReply *reply = m_reply;
    if (!reply) return;
    // deleteLater, because this runs inside the reply's own finished signal.
    reply->deleteLater();
    m_reply.clear();
    if (m_tooLarge) {
        fail(Failure::Malformed,
             QStringLiteral("the feed is larger than %1 bytes").arg(AppcastFeed::kMaxBytes));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means no HTTP answer came, so the network error is reported. A reply with a status
    // falls to the check below: a 404 gives "HTTP 404".
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        fail(Failure::Unreachable, reply->errorString());
        return;
    }
    if (status < 200 || status > 299) {
        fail(Failure::Unreachable, QStringLiteral("HTTP %1").arg(status));
        return;
    }
    const AppcastFeed feed = AppcastFeed::parse(reply->readAll());
    if (!feed.ok()) {
        fail(Failure::Malformed, *feed.error());
        return;
    }
    // Read after the feed, so a bad feed is reported before an unreadable running version.
    const auto running = DottedVersion::parse(m_running);
    if (!running) {
        // A build without a readable version cannot be compared: say so rather than guess.
        fail(Failure::Malformed,
             QStringLiteral("the running version \"%1\" is not a version").arg(m_running));
        return;
    }
    // Absent when nothing is newer, or when only pre-releases lie above a stable build.
    m_found = feed.newerThan(*running);
    m_state = m_found ? UpdateAvailable : UpToDate;
    Q_EMIT changed();
    Q_EMIT finished();
}

void UpdateCheck::fail(Failure failure, QString reason) {
    m_failure = failure;
    m_reason = std::move(reason);
    m_state = Failed;
    qInfo("Update check failed: %s", qPrintable(m_reason));
    Q_EMIT changed();
    Q_EMIT finished();
}

QString UpdateCheck::headline() const {
    switch (m_state) {
    case Idle:
        return {};
    case Checking:
        return qtTrId("checkingForUpdates");
    case UpToDate:
        return qtTrId("youAreUpToDate");
    case UpdateAvailable:
        return qtTrId("newVersionAvailable");
    case Failed:
        return qtTrId("updateCheckFailed");
    }
    return {};
}

QString UpdateCheck::detail() const {
    switch (m_state) {
    case UpToDate:
        return qtTrId("upToDateDetail").arg(m_running);
    case UpdateAvailable:
        // m_found is set whenever the state is UpdateAvailable, because onFinished chooses that
        // state only when it is.
        return qtTrId("newVersionAvailableDetail").arg(m_found->version.text(), m_running);
    case Failed:
        switch (m_failure) {
        case Failure::NoFeed:
            return qtTrId("updateFeedNotSet");
        case Failure::Unreachable:
            return qtTrId("updateFeedUnreachable").arg(m_reason);
        case Failure::Malformed:
            return qtTrId("updateFeedMalformed").arg(m_reason);
        case Failure::None:
            break;
        }
        return {};
    case Idle:
    case Checking:
        break;
    }
    return {};
}

QString UpdateCheck::publishedText() const {
    if (!m_found || !m_found->published.isValid()) return {};
    // The default locale, so the date follows the current language setting; the time is made local
    // before its date is taken.
    const QLocale locale;
    return qtTrId("releasedOn")
        .arg(locale.toString(m_found->published.toLocalTime().date(), QLocale::LongFormat));
}

bool UpdateCheck::openDownload() {
    // False without calling the opener when canDownload refuses; otherwise the opener's own
    // result.
    if (!canDownload()) return false;
    return m_urls.openUrl(m_found->downloadUrl);
}

} // namespace parlonix::host
