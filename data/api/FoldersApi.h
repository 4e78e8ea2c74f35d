#pragma once

#include "data/models/Folder.h"

#include <QCoroTask>
#include <QList>
#include <QString>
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

} // namespace parlonix
