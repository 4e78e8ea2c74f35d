#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

namespace parlonix {

class ApiClient;

// What a meeting tool generated: its text and, when the service keeps it as a document, the id
// to download it by.
struct GptArtifact {
    QString text;
    std::optional<QString> resultId;
};

// A generated document as the service sends it.
struct GptDocument {
    QByteArray bytes;
    QString fileName;
};

// The service's AI endpoints over one transcript: the meeting tools, a free question, the
// download of a generated document and the AI mail subject.
class GptApi {
public:
    explicit GptApi(ApiClient &api) : m_api(api) {}

    // Each optional text is sent only when given.
    QCoro::Task<GptArtifact> artifact(std::optional<QString> sonioxId, std::optional<QString> targetLanguage,
                                      std::optional<QString> text, QString toolKey,
                                      std::optional<QString> transcriptionId);
    QCoro::Task<QString> ask(QString question, std::optional<QString> sonioxId, std::optional<QString> text,
                             std::optional<QString> transcriptionId);
    // The bytes and the name the service proposes ("artifact.docx" when it proposes none).
    QCoro::Task<GptDocument> downloadArtifact(QString resultId);
    // A mail subject for the transcript's text, trimmed ("" when the service names none).
    QCoro::Task<QString> emailSubject(QString sub, QString text);

    // The user's vocabulary: the texts under `words` (else `Words`), each trimmed, empty ones left
    // out, in order. An object without such a list gives none; an answer that is not an object
    // raises ApiException::unreadableAnswer: the client replaces the list whole, so a list it could
    // not read must never pass for an empty one (the next word added would wipe the rest).
    QCoro::Task<QStringList> getVocabulary();
    // Replaces the whole vocabulary with `words`; the answer is not read.
    QCoro::Task<void> setVocabulary(QStringList words);
    // The reading of getVocabulary's answer.
    static QStringList vocabularyFrom(const QJsonValue &answer);

    // The name after the first "filename=" (and an optional quote) up to the next quote or the
    // end, without any folder part; "artifact.docx" when there is none.
    static QString fileNameOf(const QByteArray &contentDisposition);
    static constexpr auto kDefaultFileName = "artifact.docx";

private:
    ApiClient &m_api;
};

} // namespace parlonix
