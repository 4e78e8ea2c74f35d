#pragma once

#include <QCoroTask>
#include <QString>

namespace parlonix {

class ApiClient;
class AppUser;

// The user record at the service.
class UsersApi {
public:
    explicit UsersApi(ApiClient &api) : m_api(api) {}

    // Tells the service about the signed-in user (form-encoded). The answer is not used.
    QCoro::Task<void> upsert(AppUser user);
    // Stores the user's UI culture (such as "sl-SI") at the service.
    QCoro::Task<void> setLanguage(QString sub, QString language);

private:
    ApiClient &m_api;
};

} // namespace parlonix
