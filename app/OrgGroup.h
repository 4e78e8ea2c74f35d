#pragma once

#include "features/org/OrgFamily.h"

namespace parlonix {

class AppRoot;

// The organisation family of the root (`AppRoot.org`): each object comes from the root, which
// makes it on first use.
class OrgGroup final : public OrgFamily {
    Q_OBJECT
public:
    explicit OrgGroup(AppRoot &root) : m_root(root) {}

    OrgStatusController *status() override;
    UsageController *usage() override;
    ToastController *toasts() override;
    DialogService *dialogs() override;
    LocaleController *locale() override;

    AuthController &session() override;
    OrganizationsApi &organizationsApi() override;
    bool openOrganizationBilling() override;

private:
    AppRoot &m_root;
};

} // namespace parlonix
