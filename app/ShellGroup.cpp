/*
 * Forwards the shared objects and the sign-out, language and mobile page actions to the
 * application root. The only state kept here is the sidebar flag.
 */
#include "app/ShellGroup.h"

#include "app/AppRoot.h"
#include "core/AppConfig.h"

namespace parlonix {

QString ShellGroup::productName() const { return QString::fromLatin1(AppConfig::kProductName); }
Router *ShellGroup::router() { return m_root.router(); }
LocaleController *ShellGroup::locale() { return m_root.localeController(); }
ToastController *ShellGroup::toasts() { return m_root.toasts(); }
DialogService *ShellGroup::dialogs() { return m_root.dialogs(); }
ActivityGuard *ShellGroup::activities() { return m_root.activityGuard(); }

// Returns early on an unchanged value, so the signal fires only on a real change.
void ShellGroup::setSidebarCollapsed(bool collapsed) {
    if (collapsed == m_sidebarCollapsed) return;
    m_sidebarCollapsed = collapsed;
    Q_EMIT sidebarCollapsedChanged();
}

bool ShellGroup::openMobileAppPage() { return m_root.openMobileAppPage(); }
void ShellGroup::chooseUiLanguage(const QString &code) { m_root.chooseUiLanguage(code); }
// The task the root returns is dropped at once and not awaited here.
void ShellGroup::askSignOut() { [[maybe_unused]] auto task = m_root.askSignOut(); }

} // namespace parlonix
