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
    // Detail: the recording; its transcriptions' documents are read when one is chosen.
    std::optional<TranscriptDetail> detail;

    static TranscriptFile read(const QByteArray &json);
    // The same through Qt's JSON tree only: the reference, for tests and the fuzz targets.
    static TranscriptFile readViaTree(const QByteArray &json);

    bool operator==(const TranscriptFile &) const = default;
};

} // namespace parlonix
