#pragma once

#include "host/UpdateCheck.h"
#include "platform/HostChannel.h"

#include <QPointer>
#include <QQuickWindow>
#include <memory>

namespace parlonix::host {

// The host's update channel ("<application id>/updater"). "checkForUpdates" starts a check of the
// update feed and shows the update window, which tells what the check found; any other method
// answers "not implemented".
class UpdateChannel final : public HostChannel {
public:
    // `urls` opens the download; it must outlive the channel.
    UpdateChannel(QUrl feedUrl, QString runningVersion, UrlOpener &urls);
    ~UpdateChannel() override;

    QString name() const override;
    Reply invoke(const QString &method, const QVariant &arguments = {}) override;
    // The engine the update window is made in (the application's).
    void attach(QQmlEngine &engine);

    UpdateCheck &check() { return m_check; }
    // The update window, once a check was asked for with an engine attached.
    QQuickWindow *window() const { return m_window; }

private:
    void showWindow();

    UpdateCheck m_check;
    QPointer<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
};

} // namespace parlonix::host
