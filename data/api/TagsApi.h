#pragma once

#include "data/models/Tag.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace parlonix {

class ApiClient;

// The tag endpoints of the service.
class TagsApi {
public:
    explicit TagsApi(ApiClient &api) : m_api(api) {}

    QCoro::Task<QList<Tag>> load();
    QCoro::Task<std::optional<QString>> create(QString name);
    // Replaces the recording's tags as a whole.
    QCoro::Task<void> setForTranscript(QStringList tagIds, QString transcriptId);

private:
    ApiClient &m_api;
};

} // namespace parlonix
