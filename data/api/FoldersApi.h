#pragma once

#include "data/models/Folder.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace parlonix {

class ApiClient;

// The folder endpoints of the service.
class FoldersApi {
public:
    explicit FoldersApi(ApiClient &api) : m_api(api) {}

    // Every folder, in the service's order. An answer that is not an object, or whose "res" is
    // not an array, raises ApiException::unreadableAnswer; a missing "res" means no folders.
    QCoro::Task<QList<Folder>> load();
    // A new top-level, unshared folder in the default colour; returns its id when the service
    // names it (an empty answer names none; an answer that is not an object is unreadable).
    QCoro::Task<std::optional<QString>> create(QString name);
    // Files a recording in a folder, or at the root when `folderId` is none.
    QCoro::Task<void> moveTranscript(std::optional<QString> folderId, QString transcriptId);

private:
    ApiClient &m_api;
};

// The tag endpoints of the service.
class TagsApi {
public:
    explicit TagsApi(ApiClient &api) : m_api(api) {}

    // Every tag, in the service's order; the same reading rule as the folders.
    QCoro::Task<QList<Tag>> load();
    QCoro::Task<std::optional<QString>> create(QString name);
    // Replaces the recording's tags as a whole.
    QCoro::Task<void> setForTranscript(QStringList tagIds, QString transcriptId);

private:
    ApiClient &m_api;
};

} // namespace parlonix
