/*
 * Loads, creates and assigns tags through the shared ApiClient. List answers are read with
 * recordsOf<Tag> and create answers with newRecordId.
 */
#include "data/api/TagsApi.h"

#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"
#include "data/api/ListAnswer.h"

#include <QJsonArray>

namespace parlonix {

QCoro::Task<QList<Tag>> TagsApi::load() {
    // Only the object elements of the answer's "res" array become tags.
    co_return co_await m_api.getAnswer<QList<Tag>>(QString::fromLatin1(endpoints::kTags), {}, recordsOf<Tag>);
}

QCoro::Task<std::optional<QString>> TagsApi::create(QString name) {
    QJsonObject body;
    body.insert(QStringLiteral("name"), name);
    // Every tag made here gets kDefaultRecordColor.
    body.insert(QStringLiteral("color"), QString::fromLatin1(kDefaultRecordColor));
    const QJsonValue answer =
        co_await m_api.postJson(QString::fromLatin1(endpoints::kTagsCreate), std::move(body));
    // Absent when the service's answer is empty.
    co_return newRecordId(answer);
}

QCoro::Task<void> TagsApi::setForTranscript(QStringList tagIds, QString transcriptId) {
    QJsonArray ids;
    // Copied in order; an empty list is sent as an empty array.
    for (const QString &id : tagIds)
        ids.append(id);
    QJsonObject body;
    body.insert(QStringLiteral("transcriptId"), transcriptId);
    body.insert(QStringLiteral("tagIds"), ids);
    co_await m_api.postJson(QString::fromLatin1(endpoints::kTagsSetForTranscript), std::move(body));
}

} // namespace parlonix
