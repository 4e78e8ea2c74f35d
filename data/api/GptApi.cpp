/*
 * Builds the JSON bodies for the service's AI requests and reads their answers through the shared
 * ApiClient. Each request coroutine fills a QJsonObject, awaits postJson or getJson on m_api and
 * reads the answer under either spelling of each member. A non-object answer gives an empty result
 * everywhere except the vocabulary read, which raises. The document download goes through
 * getBytes, lets ApiClient::checkDownload judge the response, and takes its name from the
 * content-disposition header through fileNameOf.
 */
#include "data/api/GptApi.h"

#include "core/ApiException.h"
#include "core/JsonFields.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace parlonix {

namespace {

// Endpoint constants are Latin-1 C strings; this turns one into the QString the ApiClient calls
// take.
QString path(const char *p) { return QString::fromLatin1(p); }

} // namespace

QCoro::Task<GptArtifact> GptApi::artifact(std::optional<QString> sonioxId,
                                          std::optional<QString> targetLanguage, std::optional<QString> text,
                                          QString toolKey, std::optional<QString> transcriptionId) {
    // Members in the service's documented order; QJsonObject sorts keys, which the service
    // does not mind.
    QJsonObject body;
    // Absent optionals are left out of the body entirely, not sent as null or empty texts.
    if (transcriptionId) body.insert(u"transcriptionId"_qs, *transcriptionId);
    if (sonioxId) body.insert(u"sonioxId"_qs, *sonioxId);
    body.insert(u"toolKey"_qs, toolKey);
    if (targetLanguage) body.insert(u"targetLanguage"_qs, *targetLanguage);
    if (text) body.insert(u"text"_qs, *text);
    const QString p = path(endpoints::kGptArtifact);
    const QJsonValue answer = co_await m_api.postJson(p, body);
    // A non-object answer is read as an empty object, so the result gets empty text and no
    // resultId instead of raising.
    const QJsonObject o = answer.isObject() ? answer.toObject() : QJsonObject();
    GptArtifact result;
    result.text = readString(o, {"text", "Text"}).value_or(QString());
    result.resultId = readString(o, {"resultId", "ResultId"});
    co_return result;
}

QCoro::Task<QString> GptApi::ask(QString question, std::optional<QString> sonioxId,
                                 std::optional<QString> text, std::optional<QString> transcriptionId) {
    QJsonObject body;
    if (transcriptionId) body.insert(u"transcriptionId"_qs, *transcriptionId);
    if (sonioxId) body.insert(u"sonioxId"_qs, *sonioxId);
    body.insert(u"question"_qs, question);
    if (text) body.insert(u"text"_qs, *text);
    const QString p = path(endpoints::kGptAsk);
    const QJsonValue answer = co_await m_api.postJson(p, body);
    // Unlike vocabularyFrom, a non-object answer here yields an empty answer text rather than an
    // exception.
    if (!answer.isObject()) co_return QString();
    co_return readString(answer.toObject(), {"answer", "Answer"}).value_or(QString());
}

QString GptApi::fileNameOf(const QByteArray &contentDisposition) {
    // Static so the pattern is compiled once. The capture runs from after "filename=" and an
    // optional opening quote to the next quote, so attachment; filename="notes.docx" gives
    // notes.docx.
    static const QRegularExpression re(QStringLiteral("filename=\"?([^\"]+)"));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(contentDisposition));
    QString name = m.hasMatch() ? m.captured(1) : QString();
    // Only a name: the save dialog must not be steered into another folder by the service.
    name = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1).trimmed();
    // An empty, "." or ".." name would not name a file, so the default name is used.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString::fromLatin1(kDefaultFileName);
    return name;
}

QCoro::Task<GptDocument> GptApi::downloadArtifact(QString resultId) {
    const QString p = path(endpoints::kGptArtifactDownload);
    QVariantMap query{{u"resultId"_qs, resultId}};
    HttpResponse response = co_await m_api.getBytes(p, query);
    // The response is judged before its header or bytes are used.
    ApiClient::checkDownload(response);
    GptDocument doc;
    doc.fileName = fileNameOf(response.header("content-disposition"));
    doc.bytes = std::move(response.body);
    co_return doc;
}

QCoro::Task<QString> GptApi::emailSubject(QString sub, QString text) {
    // The prompt member is fixed to "subject"; only the sub id and the text vary.
    QJsonObject body{{u"subID"_qs, sub}, {u"text"_qs, text}, {u"prompt"_qs, u"subject"_qs}};
    const QString p = path(endpoints::kGptSingleText);
    const QJsonValue answer = co_await m_api.postJson(p, body);
    if (!answer.isObject()) co_return QString();
    // Four spellings are accepted; the text is trimmed, so "  Weekly sync\n" comes back as "Weekly
    // sync".
    co_return readString(answer.toObject(), {"Response", "response", "nameResult", "NameResult"})
        .value_or(QString())
        .trimmed();
}

QStringList GptApi::vocabularyFrom(const QJsonValue &answer) {
    QStringList words;
    // Raised before anything is read, so an unreadable answer can never look like an empty
    // vocabulary.
    if (!answer.isObject()) throw ApiException::unreadableAnswer();
    const QJsonObject o = answer.toObject();
    // `words`, else `Words`: the first of them that holds a list.
    QJsonArray list;
    // When neither key holds an array, the list stays empty and the result is an empty vocabulary.
    for (const QString &key : {u"words"_qs, u"Words"_qs}) {
        const QJsonValue v = o.value(key);
        if (v.isArray()) {
            list = v.toArray();
            break;
        }
    }
    for (const QJsonValue &v : std::as_const(list)) {
        // Every element in its text form, as the service's other lists are read.
        const QString text = jsonValueText(v).trimmed();
        // Blank entries are dropped and the rest are kept in order: ["a", " ", "b "] gives ["a",
        // "b"].
        if (!text.isEmpty()) words.append(text);
    }
    return words;
}

QCoro::Task<QStringList> GptApi::getVocabulary() {
    const QString p = path(endpoints::kVocabulary);
    const QJsonValue answer = co_await m_api.getJson(p);
    // Any exception from vocabularyFrom reaches the caller awaiting this task.
    co_return vocabularyFrom(answer);
}

QCoro::Task<void> GptApi::setVocabulary(QStringList words) {
    QJsonObject body;
    // The whole list is sent in order; the service's answer is discarded.
    body.insert(u"words"_qs, QJsonArray::fromStringList(words));
    const QString p = path(endpoints::kVocabulary);
    co_await m_api.postJson(p, body);
}

} // namespace parlonix
