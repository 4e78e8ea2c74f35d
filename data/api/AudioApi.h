#pragma once

#include <QCoroTask>
#include <QJsonValue>
#include <QString>

namespace parlonix {

class ApiClient;
class TransferControl;

// The answer of a media upload: the new recording's id, "" when the service names none.
struct UploadResult {
    QString recordId;

    // A non-object answer gives the empty result.
    static UploadResult fromJson(const QJsonValue &answer);
    bool operator==(const UploadResult &) const = default;
};

// The media upload endpoint of the service.
class AudioApi {
public:
    explicit AudioApi(ApiClient &api) : m_api(api) {}

    // Posts the file, streamed from disk, as multipart form data with its duration in whole
    // seconds (0 when none was measured). The service extracts the audio and starts a
    // transcription; the answer carries the new recording's id. Service failures raise
    // ApiException; a file that cannot be read or a dead connection raises TransportError.
    // `control`, when given, hears the bytes sent and can abort the upload. The service titles
    // the new recording after the file's name (without its extension): `fileName`, when given,
    // is announced instead of the name the file has on the disk.
    QCoro::Task<UploadResult> uploadSingleFile(qint64 durationSeconds, QString filePath,
                                               TransferControl *control = nullptr, QString fileName = {});

private:
    ApiClient &m_api;
};

} // namespace parlonix
