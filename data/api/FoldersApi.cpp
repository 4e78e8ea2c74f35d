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
    const QJsonArray array = answerList(answerObject(answer), "res");
    for (const QJsonValue &v : array)
        if (v.isObject()) out.append(T::fromJson(v.toObject()));
    return out;
}

// An empty answer names no id; any other answer must be an object.
std::optional<QString> newId(const QJsonValue &answer) {
    if (answer.isUndefined() || answer.isNull()) return std::nullopt;
    return readString(answerObject(answer), {"recordID", "RecordID"});
}
} // namespace

QCoro::Task<QList<Folder>> FoldersApi::load() {
    co_return co_await m_api.getAnswer<QList<Folder>>(QString::fromLatin1(endpoints::kFolders), {},
                                                      recordsOf<Folder>);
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
    co_return co_await m_api.getAnswer<QList<Tag>>(QString::fromLatin1(endpoints::kTags), {}, recordsOf<Tag>);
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
