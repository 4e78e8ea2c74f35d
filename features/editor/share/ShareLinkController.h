#pragma once

#include "data/models/ShareStatus.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class Clipboard;
class DialogService;
class ToastController;
class TranscriptsApi;
class UrlOpener;

// What the "Public link" dialog needs from the rest of the application.
struct ShareLinkDeps {
    TranscriptsApi &transcripts;
    DialogService &dialogs;
    ToastController &toasts;
    Clipboard &clipboard;
    UrlOpener &urls;
};

// The state and actions of one "Public link" dialog, for one recording and one signed-in user.
// Loading ends in an error, the link view or the create view; create and revoke switch between
// the last two without asking the service again.
class ShareLinkController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ShareLinks for each dialog")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(bool hasLink READ hasLink NOTIFY changed)
    Q_PROPERTY(QString url READ url NOTIFY changed)
    Q_PROPERTY(QString viewsText READ viewsText NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit WRITE setCanEdit NOTIFY changed)
    // What the dialog shows: loading, the error, the link with its actions, or the create view.
    Q_PROPERTY(View view READ view NOTIFY changed)
public:
    enum View { Loading, Error, Link, Create };
    Q_ENUM(View)

    ShareLinkController(ShareLinkDeps deps, QString recordId, QString sub, QObject *parent = nullptr);

    bool loading() const { return !m_error && !m_status; }
    QString error() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    bool hasLink() const { return m_status && m_status->hasLink(); }
    View view() const { return hasError() ? Error : loading() ? Loading : hasLink() ? Link : Create; }
    QString url() const { return m_status ? m_status->url.value_or(QString()) : QString(); }
    // "Viewed 3 time(s)", or "Not viewed yet" for none.
    QString viewsText() const;
    bool busy() const { return m_busy; }
    bool canEdit() const { return m_canEdit; }
    void setCanEdit(bool canEdit);
    const std::optional<ShareStatus> &status() const { return m_status; }

    // Each completes when its work has ended; the QML forms below start them.
    QCoro::Task<void> load();
    QCoro::Task<void> create();
    QCoro::Task<void> revoke();

    // Shows a status or an error as if it had just loaded; a load still under way is then
    // ignored. For offscreen previews of the dialog.
    void showLoaded(const ShareStatus &status);
    void showError(const QString &error);

    Q_INVOKABLE void startCreate();
    Q_INVOKABLE void startRevoke();
    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void emailLink();
    Q_INVOKABLE void openLink();

    // "mailto:?subject=…&body={url}", both percent-encoded.
    static QUrl mailLink(const QString &url);

Q_SIGNALS:
    void changed();

private:
    ShareLinkDeps m_deps;
    QString m_recordId;
    QString m_sub;
    std::optional<QString> m_error;
    std::optional<ShareStatus> m_status;
    bool m_busy = false;
    bool m_canEdit = false;
    int m_loads = 0; // bumped by every load and preview; an older load stores nothing
};

} // namespace parlonix
