// libFuzzer target for the transcript readers. Whatever the bytes, the readers must not crash,
// hang or leak, and the readers (through simdjson) must give exactly the answer of the reader over
// Qt's JSON tree. Documents that come out must write back as JSON that reads again, and render in
// every export format. Built four times, once per reader (FUZZ_READER): recognition result, edit
// document, detail response, and the exporter's file of any of the three.
#include "data/export/LocalExport.h"
#include "data/models/EditDoc.h"
#include "data/models/JsonDom.h"
#include "data/models/TranscriptDetail.h"
#include "data/models/TranscriptFile.h"

#include <QJsonDocument>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace parlonix;

namespace {

[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

void checkDocument(const EditDoc &doc) {
    const QByteArray json = doc.toJson();
    QJsonParseError error{};
    QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) fail("written edit JSON is not JSON");
    const auto back = EditDoc::fromEditJsonUtf8(json);
    if (!back && !doc.segments.empty()) fail("written edit JSON does not read back");
    if (back && back->segments.size() != doc.segments.size()) fail("segments lost in a round trip");
    size_t tokens = 0;
    for (const EditSegment &seg : doc.segments)
        tokens += seg.tokens.size();
    if (tokens > 5000) return; // rendering is linear; keep the fuzzer fast
    for (const char *format : {"txt", "html", "csv", "json", "srt", "vtt", "docx"})
        (void)renderLocalExport(doc, QStringLiteral("t"), QString::fromLatin1(format));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
#if FUZZ_READER == 1
    const auto fast = EditDoc::fromTranscriptResultUtf8(input);
    if (fast != detail::transcriptResultViaTree(input)) fail("simdjson and tree readers of a result differ");
    if (fast) {
        if (fast->isEmpty()) fail("a result document without words");
        checkDocument(*fast);
    }
#elif FUZZ_READER == 2
    const auto fast = EditDoc::fromEditJsonUtf8(input);
    if (fast != detail::editJsonViaTree(input)) fail("simdjson and tree readers of an edit differ");
    if (fast) checkDocument(*fast);
#elif FUZZ_READER == 4
    const TranscriptFile fast = TranscriptFile::read(input);
    const TranscriptFile tree = TranscriptFile::readViaTree(input);
    if (!(fast == tree)) fail("simdjson and tree readers of a file differ");
    if (fast.failure == TranscriptFile::Failure::None) checkDocument(fast.document);
    // As the exporter reads a mapped file: the bytes parsed where they lie, the read-ahead room
    // after them (and nothing more) readable.
    QByteArray room(qsizetype(size) + JsonDom::kReadAhead, ' ');
    std::memcpy(room.data(), data, size);
    if (!(TranscriptFile::read(QByteArray::fromRawData(room.constData(), qsizetype(size)), {},
                               JsonDom::Room::Kept) == tree))
        fail("a file parsed where it lies reads otherwise");
#else
    const auto fast = TranscriptDetail::fromResponseBytes(input);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(input, &error);
    const auto tree = error.error == QJsonParseError::NoError ? TranscriptDetail::fromResponse(doc.object())
                                                              : std::optional<TranscriptDetail>();
    if (fast != tree) fail("simdjson and tree readers of a detail differ");
    if (fast)
        for (const TranscriptionItem &item : fast->transcriptions)
            checkDocument(chooseEditDoc(item));
#endif
    return 0;
}
