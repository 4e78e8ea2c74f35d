#include "data/api/AudioApi.h"

#include "core/Json.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"

#include <QJsonObject>

namespace parlonix {

UploadResult UploadResult::fromJson(const QJsonValue &answer) {
    if (!answer.isObject()) return {};
    const QJsonObject json = answer.toObject();
    // The answer also carries an upload token ("Token"/"token"); nothing on the desktop needs it.
    return {readString(json, {"RecordID", "recordID"}).value_or(QString())};
}

QCoro::Task<UploadResult> AudioApi::uploadSingleFile(qint64 durationSeconds, QString filePath,
                                                     TransferControl *control, QString fileName) {
    // The text fields go first, in this order, then the file. Uploads always keep the transcript
    // and the audio in the cloud: the storage preferences are about live sessions only.
    FormFields fields{
        {QStringLiteral("duration"), QString::number(std::max<qint64>(durationSeconds, 0))},
        {QStringLiteral("transcriptToCloud"), QStringLiteral("true")},
        {QStringLiteral("audioToCloud"), QStringLiteral("true")},
    };
    const QJsonValue answer =
        co_await m_api.postMultipart(QString::fromLatin1(endpoints::kTranscriptsUpload), std::move(fields),
                                     std::move(filePath), control, std::move(fileName));
    co_return UploadResult::fromJson(answer);
}

} // namespace parlonix
