#pragma once

#include "data/models/EditDoc.h"

#include <QJsonObject>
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
};

} // namespace parlonix
