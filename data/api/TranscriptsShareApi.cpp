// The public-link endpoints of the transcript endpoints.
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"
#include "data/api/TranscriptsApi.h"

namespace parlonix {

// The user goes in the query as authID, while shareCreate and shareRevoke send the same value as
// "sub" in a JSON body.
QCoro::Task<ShareStatus> TranscriptsApi::shareStatus(QString recordId, QString sub) {
    QVariantMap query;
    query.insert(QStringLiteral("authID"), sub);
    query.insert(QStringLiteral("recordID"), recordId);
    const QJsonValue answer =
        co_await m_api.getJson(QString::fromLatin1(endpoints::kShareStatus), std::move(query));
    co_return ShareStatus::fromJson(answer);
}

// The answer is parsed by ShareStatus::fromJson, as in shareStatus, so the caller gets the link
// state straight from the reply.
QCoro::Task<ShareStatus> TranscriptsApi::shareCreate(bool canEdit, QString recordId, QString sub) {
    QJsonObject body;
    body.insert(QStringLiteral("sub"), sub);
    body.insert(QStringLiteral("recordID"), recordId);
    body.insert(QStringLiteral("canEdit"), canEdit);
    const QJsonValue answer =
        co_await m_api.postJson(QString::fromLatin1(endpoints::kShareCreate), std::move(body));
    co_return ShareStatus::fromJson(answer);
}

// Nothing is read from the answer; the task ends once the post does.
QCoro::Task<void> TranscriptsApi::shareRevoke(QString recordId, QString sub) {
    QJsonObject body;
    body.insert(QStringLiteral("sub"), sub);
    body.insert(QStringLiteral("recordID"), recordId);
    co_await m_api.postJson(QString::fromLatin1(endpoints::kShareRevoke), std::move(body));
}

} // namespace parlonix
