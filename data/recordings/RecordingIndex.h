#pragma once

#include "data/recordings/LocalRecording.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace parlonix {

// The bytes of the recordings index ("index.json"): a JSON array of LocalRecording objects.
class RecordingIndex {
public:
    // The entries of an index, in stored order; elements that are not objects are skipped. Absent
    // when the bytes are not a JSON array (empty, cut short, garbage, another JSON value): such
    // an index cannot be trusted to be complete, so nobody may overwrite it with what it gave.
    static std::optional<QList<LocalRecording>> parse(const QByteArray &bytes);
    // The list as a JSON array, one entry per line, in list order.
    static QByteArray serialize(const QList<LocalRecording> &recordings);
};

} // namespace parlonix
