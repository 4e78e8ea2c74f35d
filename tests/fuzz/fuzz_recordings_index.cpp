// libFuzzer target for the recordings index reader. Whatever the bytes, reading must not crash,
// hang or leak; an index that reads must write back as one that reads to the same entries, and
// writing those again must give the same bytes.
#include "data/recordings/RecordingIndex.h"

#include <cstdio>
#include <cstdlib>

using namespace parlonix;

namespace {
[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto entries = RecordingIndex::parse(input);
    if (!entries) return 0;
    const QByteArray written = RecordingIndex::serialize(*entries);
    const auto again = RecordingIndex::parse(written);
    if (!again) fail("a written index does not read back");
    if (*again != *entries) fail("entries changed in a round trip");
    if (RecordingIndex::serialize(*again) != written) fail("writing is not stable");
    return 0;
}
