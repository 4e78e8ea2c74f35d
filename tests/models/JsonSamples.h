#pragma once

#include <QByteArray>
#include <utility>
#include <vector>

namespace parlonix::test {

// Named JSON texts that probe where a fast JSON reader could part from Qt's: duplicates, escapes,
// number forms, invalid UTF-8, depth, stray bytes.
std::vector<std::pair<const char *, QByteArray>> jsonReaderSamples();

} // namespace parlonix::test
