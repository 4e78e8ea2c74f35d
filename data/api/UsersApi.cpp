#include "data/api/UsersApi.h"

#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"
#include "data/models/AppUser.h"

#include <QJsonObject>

namespace parlonix {

QCoro::Task<void> UsersApi::upsert(AppUser user) {
    FormFields fields;
    fields.append({QString::fromLatin1("auth0_sub"), user.sub});
    fields.append({QString::fromLatin1("email"), user.email.value_or(QString())});
    fields.append({QString::fromLatin1("name"), user.name.value_or(QString())});
    fields.append({QString::fromLatin1("picture"), user.picture.value_or(QString())});
    fields.append({QString::fromLatin1("provider"), QString::fromLatin1("auth0")});
    fields.append({QString::fromLatin1("app"), QString::fromLatin1("desktop")});
    // The UI language travels separately (setLanguage); the record always starts in English.
    fields.append({QString::fromLatin1("language"), QString::fromLatin1("en")});
    co_await m_api.postForm(QString::fromLatin1(endpoints::kUsers), std::move(fields));
}

QCoro::Task<void> UsersApi::setLanguage(QString sub, QString language) {
    // (Built by insert: GCC 12 cannot keep an initializer list inside a coroutine frame.)
    QJsonObject body;
    body.insert(QLatin1String("subID"), sub);
    body.insert(QLatin1String("language"), language);
    co_await m_api.postJson(QString::fromLatin1(endpoints::kUsersLanguage), std::move(body));
}

} // namespace parlonix
