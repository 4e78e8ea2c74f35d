// libFuzzer target for the live socket's messages: the input is a run of messages, one per line,
// read as the live session reads them and merged into one transcript. Besides crashes and hangs
// it stops on a transcript whose incrementally built text differs from the text built afresh
// from the same tokens, on a published snapshot that changes when later messages are merged, and
// on top-level keys that are not the keys of the message.
#include "data/live/LiveMessage.h"
#include "data/live/LiveTokenMerge.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cstdlib>
#include <cstring>

using namespace parlonix;

namespace {
void check(bool ok, const char *what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_live_messages: %s\n", what);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    LiveTokenMerge merge;
    QList<std::pair<LiveTranscript, QString>> published;
    for (const QByteArray &line : input.split('\n')) {
        if (!LiveMessage::validUtf8(line)) continue;
        LiveMessage message;
        try {
            message = LiveMessage::parse(line);
        } catch (const LiveParseError &) {
            continue;
        }
        if (message.kind != LiveMessage::Kind::Tokens) continue;
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        const QStringList keys = message.keys;
        const QStringList objectKeys = object.keys();
        check(QSet<QString>(keys.begin(), keys.end()) == QSet<QString>(objectKeys.begin(), objectKeys.end()),
              "top-level keys differ from the message's");
        for (const LiveMessage::Token &t : message.tokens)
            check(!LiveMessage::isMarker(t.token.text), "a marker kept");
        merge.merge(message);
        const LiveTranscript snapshot = merge.snapshot();
        const LiveTranscript afresh(snapshot.finalTokens(), snapshot.interimTokens());
        check(snapshot.text() == afresh.text(), "incremental text differs from the text built afresh");
        if (published.size() < 8) published.append({snapshot, snapshot.text()});
    }
    merge.promoteInterim();
    for (const auto &[snapshot, text] : published)
        check(snapshot.text() == text, "a published snapshot changed");
    return 0;
}
