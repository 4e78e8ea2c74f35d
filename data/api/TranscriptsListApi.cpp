// The library's list operations of TranscriptsApi.
#include "core/Json.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"
#include "data/api/TranscriptsApi.h"

#include <QJsonArray>

namespace parlonix {

namespace {
// Keeps the ids in the given order as JSON strings; an empty list gives an empty array.
QJsonArray idArray(const QStringList &ids) {
    QJsonArray array;
    for (const QString &id : ids)
        array.append(id);
    return array;
}
} // namespace

// Without olderThan the query holds only pageSize; with it, it also carries the olderThan value,
// so the service answers with the page that follows it.
QCoro::Task<TranscriptsPage> TranscriptsApi::loadV4(std::optional<QString> olderThan) {
    QVariantMap query;
    query.insert(QStringLiteral("pageSize"), kPageSize);
    if (olderThan) query.insert(QStringLiteral("olderThan"), *olderThan);
    // A long library is megabytes of JSON: read on a worker thread when it is large.
    co_return co_await m_api.getAnswer<TranscriptsPage>(QString::fromLatin1(endpoints::kTranscripts),
                                                        std::move(query), TranscriptsPage::fromJson);
}

// The answer is not read: the task only waits for the post to finish, and any failure reaches the
// caller from postJson.
QCoro::Task<void> TranscriptsApi::deleteTranscript(QString recordId) {
    QJsonObject body;
    // Lower-case "d" here, unlike "recordID" everywhere else: the service expects it so.
    body.insert(QStringLiteral("recordId"), recordId);
    co_await m_api.postJson(QString::fromLatin1(endpoints::kTranscriptsDelete), std::move(body));
}

// The returned ids come from the answer's "deleted" list, not from recordIds. Each one goes
// through jsonValueText, so an id the service sends as a number still comes back as text.
QCoro::Task<QStringList> TranscriptsApi::deleteBulk(QStringList recordIds) {
    QJsonObject body;
    body.insert(QStringLiteral("recordIds"), idArray(recordIds));
    const QJsonValue answer =
        co_await m_api.postJson(QString::fromLatin1(endpoints::kTranscriptsDeleteBulk), std::move(body));
    QStringList ids;
    const QJsonArray array = answerList(answerObject(answer), "deleted");
    for (const QJsonValue &v : array)
        ids.append(jsonValueText(v));
    co_return ids;
}

QCoro::Task<CombineResult> TranscriptsApi::combine(QStringList recordIds) {
    QJsonObject body;
    body.insert(QStringLiteral("recordIds"), idArray(recordIds));
    const QJsonValue answer =
        co_await m_api.postJson(QString::fromLatin1(endpoints::kTranscriptsCombine), std::move(body));
    CombineResult result;
    // An empty or null answer gives a CombineResult with its default fields, not an error.
    if (answer.isUndefined() || answer.isNull()) co_return result;
    const QJsonObject obj = answerObject(answer);
    // Both camel- and Pascal-cased keys are accepted, in that order.
    result.fileId = readString(obj, {"fileId", "FileId"});
    result.fileName = readString(obj, {"fileName", "FileName"});
    co_return result;
}

QCoro::Task<QString> TranscriptsApi::aiTitle(QString recordId) {
    QJsonObject body;
    body.insert(QStringLiteral("recordID"), recordId);
    const QJsonValue answer =
        co_await m_api.postJson(QString::fromLatin1(endpoints::kTranscriptsAiTitle), std::move(body));
    std::optional<QString> name;
    // The keys are tried in order nameResult, NameResult, name; a non-object answer leaves name
    // unset.
    if (answer.isObject()) name = readString(answer.toObject(), {"nameResult", "NameResult", "name"});
    // A missing or empty name becomes an ApiException with the translated kNoNameReturned text, so
    // callers never get an empty title.
    if (!name || name->isEmpty()) throw ApiException(qtTrId(kNoNameReturned));
    co_return *name;
}

QCoro::Task<std::optional<QString>> TranscriptsApi::audioUrl(QString recordId) {
    QVariantMap query;
    query.insert(QStringLiteral("recordID"), recordId);
    const QJsonValue answer =
        co_await m_api.getJson(QString::fromLatin1(endpoints::kTranscriptsSingle), std::move(query));
    // The location sits under "res"; anything but an object there gives nullopt, and otherwise
    // usableAudioUrl decides what is returned.
    const QJsonValue res = answerObject(answer).value(QLatin1String("res"));
    if (!res.isObject()) co_return std::nullopt;
    co_return usableAudioUrl(readString(res.toObject(), {"FileLocation", "fileLocation"}));
}

} // namespace parlonix
