#pragma once

#include "data/api/ApiClient.h"
#include "data/auth/AuthController.h"
#include "data/usage/UsageController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class AppRoot;

// The session family of the root (`AppRoot.session`): who is signed in, the service client that
// carries the session's token, and the signed-in user's usage this month.
class SessionGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the application root.")
    Q_PROPERTY(parlonix::AuthController *auth READ auth CONSTANT)
    Q_PROPERTY(parlonix::ApiClient *apiClient READ apiClient CONSTANT)
    Q_PROPERTY(parlonix::UsageController *usage READ usage CONSTANT)
public:
    explicit SessionGroup(AppRoot &root) : m_root(root) {}

    AuthController *auth();
    ApiClient *apiClient();
    UsageController *usage();

private:
    AppRoot &m_root;
};

} // namespace parlonix
