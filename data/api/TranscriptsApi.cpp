#include "data/api/TranscriptsApi.h"

#include "core/Json.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"

#include <QJsonArray>
#include <cmath>

namespace parlonix {

QCoro::Task<TranscriptDetail> TranscriptsApi::loadDetail(QString recordId) {
    // The body goes straight to the detail's fast reader: decoding it as JSON first would read
    // the megabytes of a long recording's results twice.
    QVariantMap query;
    query.insert(QStringLiteral("recordID"), recordId);
    const QByteArray body =
        co_await m_api.getJsonText(QString::fromLatin1(endpoints::kTranscriptsSingle), std::move(query));
    std::optional<TranscriptDetail> detail = TranscriptDetail::fromResponseBytes(body);
    if (!detail) throw ApiException(qtTrId(kTranscriptNotFound));
    co_return std::move(*detail);
}

QCoro::Task<void> TranscriptsApi::saveEdit(QString editJson, QString transcriptionId) {
    QJsonObject body;
    body.insert(QStringLiteral("transcriptionId"), transcriptionId);
    body.insert(QStringLiteral("editJson"), editJson);
    co_await m_api.postJson(QString::fromLatin1(endpoints::kTranscriptsSaveEdit), std::move(body));
}

QCoro::Task<std::optional<QList<double>>> TranscriptsApi::peaks(QString recordId) {
    QVariantMap query;
    query.insert(QStringLiteral("recordID"), recordId);
    query.insert(QStringLiteral("buckets"), kPeakBuckets);
    QJsonValue answer;
    try {
        answer = co_await m_api.getJson(QString::fromLatin1(endpoints::kTranscriptsPeaks), std::move(query));
    } catch (const std::exception &) {
        // ApiException and TransportError alike: the waveform is decoration, never an error.
        co_return std::nullopt;
    }
    if (!answer.isObject()) co_return std::nullopt;
    const std::optional<QJsonValue> array = firstJsonValue(answer.toObject(), {"peaks", "Peaks"});
    if (!array || !array->isArray()) co_return std::nullopt;
    QList<double> values;
    const QJsonArray elements = array->toArray();
    values.reserve(elements.size());
    for (const QJsonValue &element : elements) {
        if (element.isDouble()) {
            values.append(element.toDouble());
            continue;
        }
        bool ok = false;
        const double value = jsonValueText(element).trimmed().toDouble(&ok);
        // "nan" and "inf" parse too, but no bar can be drawn from them.
        values.append(ok && std::isfinite(value) ? value : 0.0);
    }
    co_return values;
}

} // namespace parlonix
