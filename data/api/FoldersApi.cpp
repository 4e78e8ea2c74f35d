#include "data/api/FoldersApi.h"

#include "core/Json.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"

#include <QJsonArray>

namespace parlonix {

namespace {
constexpr auto kDefaultColor = "#2D6CF6";

template <typename T> QList<T> recordsOf(const QJsonValue &answer) {
    QList<T> out;
    if (!answer.isObject()) return out;
    const QJsonValue res = answer.toObject().value(QLatin1String("res"));
    if (!res.isArray()) return out;
    const QJsonArray array = res.toArray();
    for (const QJsonValue &v : array)
        if (v.isObject()) out.append(T::fromJson(v.toObject()));
    return out;
}

std::optional<QString> newId(const QJsonValue &answer) {
    if (!answer.isObject()) return std::nullopt;
    return readString(answer.toObject(), {"recordID", "RecordID"});
}
} // namespace

QCoro::Task<QList<Folder>> FoldersApi::load() {
    const QJsonValue answer = co_await m_api.getJson(QString::fromLatin1(endpoints::kFolders));
    co_return recordsOf<Folder>(answer);
}

QCoro::Task<std::optional<QString>> FoldersApi::create(QString name) {
    QJsonObject body;
    body.insert(QStringLiteral("name"), name);
    body.insert(QStringLiteral("color"), QString::fromLatin1(kDefaultColor));
    body.insert(QStringLiteral("masterFolderId"), QString::fromLatin1(kBlankGuid));
    body.insert(QStringLiteral("shared"), false);
    const QJsonValue answer =
        co_await m_api.postJson(QString::fromLatin1(endpoints::kFoldersCreate), std::move(body));
    co_return newId(answer);
}

QCoro::Task<void> FoldersApi::moveTranscript(std::optional<QString> folderId, QString transcriptId) {
    QJsonObject body;
    body.insert(QStringLiteral("transcriptId"), transcriptId);
    body.insert(QStringLiteral("folderId"), folderId.value_or(QString::fromLatin1(kBlankGuid)));
    co_await m_api.postJson(QString::fromLatin1(endpoints::kFoldersMoveTranscript), std::move(body));
}

QCoro::Task<QList<Tag>> TagsApi::load() {
    const QJsonValue answer = co_await m_api.getJson(QString::fromLatin1(endpoints::kTags));
    co_return recordsOf<Tag>(answer);
}

QCoro::Task<std::optional<QString>> TagsApi::create(QString name) {
    QJsonObject body;
    body.insert(QStringLiteral("name"), name);
    body.insert(QStringLiteral("color"), QString::fromLatin1(kDefaultColor));
    const QJsonValue answer =
        co_await m_api.postJson(QString::fromLatin1(endpoints::kTagsCreate), std::move(body));
    co_return newId(answer);
}

QCoro::Task<void> TagsApi::setForTranscript(QStringList tagIds, QString transcriptId) {
    QJsonArray ids;
    for (const QString &id : tagIds)
        ids.append(id);
    QJsonObject body;
    body.insert(QStringLiteral("transcriptId"), transcriptId);
    body.insert(QStringLiteral("tagIds"), ids);
    co_await m_api.postJson(QString::fromLatin1(endpoints::kTagsSetForTranscript), std::move(body));
}

} // namespace parlonix
