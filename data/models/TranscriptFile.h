#pragma once

#include "data/models/EditDoc.h"
#include "data/models/TranscriptDetail.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace parlonix {

// A transcript as a JSON file holds it: a recognition result, a saved edit document or a
// recording's detail response. The kind is told from the object's keys, and the file is parsed
// once: the document is read from the same parse.
struct TranscriptFile {
    enum class Kind {
        Result, // {"tokens": [{"text", "start_ms", ...}]}
        Edit,   // {"segments": [...]}, or the older {"tokens": [{"t", "s", "e", ...}]}
        Detail, // {"res": {...}}
    };
    enum class Failure {
        None,
        NotJson,   // parseError and parseOffset say why (Qt's reader's words)
        NotObject, // JSON, but not an object
        Unknown,   // an object of none of the kinds
    };

    Failure failure = Failure::None;
    QString parseError;
    qsizetype parseOffset = 0;

    Kind kind = Kind::Result;
    // Result and Edit: the document the file holds (empty when it holds no usable document),
    // as chooseEditDoc would choose it for a transcription that has only this JSON.
    EditDoc document;
    // Detail: the recording's records, without its transcriptions' JSON texts, and the index of
    // the transcription chosen for the id asked for (TranscriptDetail::pickTranscription; -1 when
    // there is none). `document` is the chosen transcription's document (chooseEditDoc): only
    // its texts are read, and after the response's parse is gone.
    std::optional<TranscriptDetail> detail;
    qsizetype picked = -1;

    // Takes the bytes by value: a caller that moves them in lets them go before the document is
    // read, so a long recording's response and its document are not in memory at once. With
    // Room::Kept the caller keeps JsonDom::kReadAhead bytes after them readable (a mapped file):
    // they are parsed where they lie.
    static TranscriptFile read(QByteArray json, const QString &transcriptionId = {},
                               JsonDom::Room room = JsonDom::Room::Unknown);
    // The same through Qt's JSON tree only: the reference, for tests and the fuzz targets.
    static TranscriptFile readViaTree(const QByteArray &json, const QString &transcriptionId = {});

    bool operator==(const TranscriptFile &) const = default;
};

} // namespace parlonix
