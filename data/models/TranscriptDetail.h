#pragma once

#include "core/TableText.h"
#include "data/models/EditDoc.h"
#include "data/models/JsonDom.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace parlonix {

class JsonDomObject;

// One transcription of a recording: the transcription of its audio or a translation of it.
struct TranscriptionItem {
    QString recordId; // the transcription's own id (the transcriptionId of saving and AI tools)
    bool isTranslation = false;
    std::optional<QString> targetLanguage;
    qint64 wordCount = 0;
    std::optional<QString> transcriptResult; // recognition result JSON text
    std::optional<QString> editJson;         // saved edit document JSON text
    // The service's word on the transcription ("processing", "completed", ...); absent from
    // services that do not send it.
    std::optional<QString> status;

    // Still being made on the service: its status says it is not finished (neither completed
    // nor failed) and it has nothing to show yet. Without a status nothing counts as in progress.
    bool inProgress() const;

    // Reads a transcription object of the service (PascalCase keys first). A translation takes
    // its word count and result from the translated fields when it has them.
    static TranscriptionItem fromJson(const QJsonObject &json);
    static TranscriptionItem fromJson(const JsonDomObject &json);

    bool operator==(const TranscriptionItem &) const = default;
};

// One recording with all its transcriptions.
struct TranscriptDetail {
    QString recordId;
    // literal-text-ok: the English table text, for the exporter (tableText)
    QString fileName = tableText("untitled", "Untitled");
    qint64 audioLength = 0; // whole seconds
    bool isLive = false;
    std::optional<QString> fileLocation;
    QList<TranscriptionItem> transcriptions;

    // False for no location and for the service's placeholder locations ending in "/$root".
    bool hasAudio() const;
    // The recording's transcription (the one an export picks) is still being made.
    bool inProgress() const;
    // Any of its transcriptions (a translation too) is still being made.
    bool anyInProgress() const;

    // Reads the recording object (the "res" member of the detail response).
    static TranscriptDetail fromJson(const QJsonObject &recording);
    static TranscriptDetail fromJson(const JsonDomObject &recording);
    // The records without the transcriptions' JSON texts (transcriptResult and editJson stay
    // absent): for a reader that reads only the chosen transcription's texts, from the raw bytes.
    static TranscriptDetail recordsFromJson(const QJsonObject &recording);
    static TranscriptDetail recordsFromJson(const JsonDomObject &recording);
    // Reads a whole detail response; no detail when it is not an object with a "res" object.
    static std::optional<TranscriptDetail> fromResponse(const QJsonValue &response);
    // The same from the response's bytes, the way the app reads it: through simdjson, without a
    // Qt JSON tree of the megabytes of a long recording (only text that simdjson could read
    // otherwise than Qt goes through Qt's reader; see JsonDom). Same result as fromResponse.
    static std::optional<TranscriptDetail> fromResponseBytes(const QByteArray &json);

    // The transcription an export falls back to: the one with the given id when it is there,
    // else the first that is not a translation, else the first; none without transcriptions.
    const TranscriptionItem *pickTranscription(const QString &transcriptionId = {}) const;

    bool operator==(const TranscriptDetail &) const = default;
};

// The document for a transcription: its saved edit unless that is missing or glued, then its
// recognition result, then the glued edit, then an empty document.
EditDoc chooseEditDoc(const TranscriptionItem &item);
// The same over the UTF-8 of the two texts.
EditDoc chooseEditDocUtf8(std::optional<QByteArray> editJson, std::optional<QByteArray> transcriptResult,
                          JsonDom::Room room = JsonDom::Room::Unknown,
                          std::shared_ptr<const void> keeper = {});

} // namespace parlonix
