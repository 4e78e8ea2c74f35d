#pragma once

#include "app/ActivityGuard.h"
#include "app/Router.h"
#include "core/LocaleController.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class AppRoot;

// The window's own family (`AppRoot.shell`): the router, the UI language, the notices and
// dialogs every screen shows, and whether the sidebar is collapsed.
class ShellGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the application root.")
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(parlonix::Router *router READ router CONSTANT)
    Q_PROPERTY(parlonix::LocaleController *locale READ locale CONSTANT)
    Q_PROPERTY(parlonix::ToastController *toasts READ toasts CONSTANT)
    Q_PROPERTY(parlonix::DialogService *dialogs READ dialogs CONSTANT)
    // What asks before the window closes while a recording or a live session runs.
    Q_PROPERTY(parlonix::ActivityGuard *activities READ activities CONSTANT)
    // Whether the shell hides its sidebar. Not stored: every start shows the sidebar.
    Q_PROPERTY(
        bool sidebarCollapsed READ sidebarCollapsed WRITE setSidebarCollapsed NOTIFY sidebarCollapsedChanged)
public:
    explicit ShellGroup(AppRoot &root) : m_root(root) {}

    QString productName() const;
    Router *router();
    LocaleController *locale();
    ToastController *toasts();
    DialogService *dialogs();
    ActivityGuard *activities();

    bool sidebarCollapsed() const { return m_sidebarCollapsed; }
    void setSidebarCollapsed(bool collapsed);

    // Opens the mobile app page in the default browser.
    Q_INVOKABLE bool openMobileAppPage();
    // Shows and stores the UI culture `code` and, while someone is signed in, tells the service.
    Q_INVOKABLE void chooseUiLanguage(const QString &code);
    // Asks before signing out; confirming says so and signs out.
    Q_INVOKABLE void askSignOut();

Q_SIGNALS:
    void sidebarCollapsedChanged();

private:
    AppRoot &m_root;
    bool m_sidebarCollapsed = false;
};

} // namespace parlonix
