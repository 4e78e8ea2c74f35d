#pragma once

#include "host/AppcastFeed.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace parlonix {
class UrlOpener;
}

namespace parlonix::host {

// The Linux updater: reads the update feed, compares its releases with the running version and
// says what it found: up to date, a newer version (with its notes and its download, opened in the
// browser), or why the feed could not be read. Texts follow the UI language.
class UpdateCheck : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY changed)
    Q_PROPERTY(QString releaseNotes READ releaseNotes NOTIFY changed)
    Q_PROPERTY(QString publishedText READ publishedText NOTIFY changed)
    Q_PROPERTY(bool canDownload READ canDownload NOTIFY changed)
public:
    enum State { Idle, Checking, UpToDate, UpdateAvailable, Failed };
    Q_ENUM(State)
    // Why a check failed; the message is made from it in the language of the moment.
    enum class Failure { None, NoFeed, Unreachable, Malformed };

    // `urls` must outlive the check. `runningVersion` is this build's version.
    UpdateCheck(QUrl feedUrl, QString runningVersion, UrlOpener &urls, QObject *parent = nullptr);
    ~UpdateCheck() override;

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }
    QString headline() const;
    QString detail() const;
    QString latestVersion() const { return m_found ? m_found->version.text() : QString(); }
    QString releaseNotes() const { return m_found ? m_found->releaseNotes : QString(); }
    QString publishedText() const;
    bool canDownload() const { return m_found && !m_found->downloadUrl.isEmpty(); }
    const std::optional<AppcastItem> &found() const { return m_found; }

    // Reads the feed again; a check already under way goes on and this call changes nothing.
    Q_INVOKABLE void check();
    // Opens the newer version's download in the default browser.
    Q_INVOKABLE bool openDownload();

    // How long the feed may take to arrive.
    static constexpr int kTimeoutMs = 30000;

Q_SIGNALS:
    void changed();
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fail(Failure failure, QString reason);
    void onFinished();

    QUrl m_feedUrl;
    QString m_running;
    UrlOpener &m_urls;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    bool m_tooLarge = false;
    State m_state = Idle;
    Failure m_failure = Failure::None;
    QString m_reason; // the technical cause, shown after the message
    std::optional<AppcastItem> m_found;
};

} // namespace parlonix::host
