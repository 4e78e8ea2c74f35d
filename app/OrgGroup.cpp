/*
 * Forwards the organisation screen's accessors to the root and opens the organisation billing page
 * in the browser.
 */
#include "app/OrgGroup.h"

#include "app/AppRoot.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"
#include "platform/UrlOpener.h"

#include <QUrl>

namespace parlonix {

OrgStatusController *OrgGroup::status() { return m_root.orgStatus(); }
UsageController *OrgGroup::usage() { return m_root.usage(); }
ToastController *OrgGroup::toasts() { return m_root.toasts(); }
DialogService *OrgGroup::dialogs() { return m_root.dialogs(); }
LocaleController *OrgGroup::locale() { return m_root.localeController(); }
AuthController &OrgGroup::session() { return *m_root.authController(); }
OrganizationsApi &OrgGroup::organizationsApi() { return m_root.organizationsApi(); }

bool OrgGroup::openOrganizationBilling() {
    // The web app's page on the service origin; the browser signs the user in there.
    const QUrl url(m_root.apiClient()->baseUrl() + QString::fromLatin1(endpoints::kWebOrganizationBilling));
    // The URL is the client's base URL with the page path appended as text, so the page sits on
    // the origin the client talks to. The result is what the opener reports.
    return m_root.platform().urls->openUrl(url);
}

} // namespace parlonix
