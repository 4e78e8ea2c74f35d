/*
 * Calls the folder endpoints through ApiClient. load reads the list of records with
 * recordsOf<Folder>, while create and moveTranscript post JSON bodies built here.
 */
#include "data/api/FoldersApi.h"

#include "core/Json.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"
#include "data/api/ListAnswer.h"

namespace parlonix {

QCoro::Task<QList<Folder>> FoldersApi::load() {
    co_return co_await m_api.getAnswer<QList<Folder>>(QString::fromLatin1(endpoints::kFolders), {},
                                                      recordsOf<Folder>);
}

QCoro::Task<std::optional<QString>> FoldersApi::create(QString name) {
    QJsonObject body;
    body.insert(QStringLiteral("name"), name);
    body.insert(QStringLiteral("color"), QString::fromLatin1(kDefaultRecordColor));
    // The blank GUID as master folder makes the new folder top-level.
    body.insert(QStringLiteral("masterFolderId"), QString::fromLatin1(kBlankGuid));
    body.insert(QStringLiteral("shared"), false);
    const QJsonValue answer =
        co_await m_api.postJson(QString::fromLatin1(endpoints::kFoldersCreate), std::move(body));
    // newRecordId reads the id out of the answer; an answer that names none gives no id.
    co_return newRecordId(answer);
}

QCoro::Task<void> FoldersApi::moveTranscript(std::optional<QString> folderId, QString transcriptId) {
    QJsonObject body;
    body.insert(QStringLiteral("transcriptId"), transcriptId);
    // With no folder id the blank GUID is sent, which files the recording at the root.
    body.insert(QStringLiteral("folderId"), folderId.value_or(QString::fromLatin1(kBlankGuid)));
    co_await m_api.postJson(QString::fromLatin1(endpoints::kFoldersMoveTranscript), std::move(body));
}

} // namespace parlonix
