#pragma once

#include "data/models/EditDoc.h"
#include "data/models/JsonDom.h"

#include <QJsonObject>
#include <memory>
#include <optional>

namespace parlonix {

class JsonDomObject;

// The document rules over a JSON object that is already read, by simdjson (JsonDom) or by Qt's
// tree (the reference); both give the same documents for the same text. Internal to the
// document library: EditDoc's readers and TranscriptFile use it.
class EditDocReader {
public:
    // A recognition result's object ({"tokens": [...]}).
    static std::optional<EditDoc> result(const JsonDomObject &root);
    static std::optional<EditDoc> result(const QJsonObject &root);
    // A saved edit document's object ({"segments": [...]}, or the older one-segment shape).
    static std::optional<EditDoc> edit(const JsonDomObject &root);
    static std::optional<EditDoc> edit(const QJsonObject &root);

    // EditDoc::fromTranscriptResultUtf8 and fromEditJsonUtf8, for a text that may have room
    // after it to be parsed where it lies. The text, and what keeps it (the parse of the response
    // it lies in), are let go as soon as it has parsed, before the document is built.
    static std::optional<EditDoc> resultText(QByteArray json, JsonDom::Room room,
                                             std::shared_ptr<const void> keeper = {});
    static std::optional<EditDoc> editText(QByteArray json, JsonDom::Room room);
};

} // namespace parlonix
