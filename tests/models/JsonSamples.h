#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace parlonix::test {

// Named JSON texts that probe where a fast JSON reader could part from Qt's: duplicates, escapes,
// number forms, invalid UTF-8, depth, stray bytes.
std::vector<std::pair<const char *, QByteArray>> jsonReaderSamples();

// Where simdjson and Qt's reader part, each with what the readers answer (Qt's answer): whether
// simdjson's parse is used or the text goes to Qt's reader, and the first word of the recognition
// result's document ("" for no document).
struct JsonEdgeSample {
    const char *name;
    QByteArray json;
    bool simdjsonReads; // false: refused, read by Qt's reader
    QString firstWord;
};
std::vector<JsonEdgeSample> jsonEdgeSamples();

} // namespace parlonix::test
