#pragma once

#include "core/LocaleController.h"
#include "data/org/OrgStatusController.h"
#include "data/usage/UsageController.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class AuthController;
class OrganizationsApi;

// Everything the organisation screen reaches: the signed-in user's organisation status and this
// month's pooled usage, the organisation endpoints, the window's notices and dialogs, the UI
// language and the browser. The application root implements it and hands it to the screen, so
// the screen and its controller never see the rest of the application.
class OrgFamily : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root supplies the organisation family.")
    Q_PROPERTY(parlonix::OrgStatusController *status READ status CONSTANT)
    Q_PROPERTY(parlonix::UsageController *usage READ usage CONSTANT)
    Q_PROPERTY(parlonix::ToastController *toasts READ toasts CONSTANT)
    Q_PROPERTY(parlonix::DialogService *dialogs READ dialogs CONSTANT)
    Q_PROPERTY(parlonix::LocaleController *locale READ locale CONSTANT)
public:
    using QObject::QObject;

    virtual OrgStatusController *status() = 0;
    virtual UsageController *usage() = 0;
    virtual ToastController *toasts() = 0;
    virtual DialogService *dialogs() = 0;
    virtual LocaleController *locale() = 0;

    // For the controller in C++: the session (nothing is sent while nobody is signed in), the
    // organisation endpoints, and the organisation's billing page in the default browser.
    virtual AuthController &session() = 0;
    virtual OrganizationsApi &organizationsApi() = 0;
    virtual bool openOrganizationBilling() = 0;
};

} // namespace parlonix
