// Tricky JSON for the readers (kept out of the test's own file: moc's lexer trips over raw
// string literals with backslashes).
#include "JsonSamples.h"

namespace parlonix::test {

std::vector<std::pair<const char *, QByteArray>> jsonReaderSamples() {
    std::vector<std::pair<const char *, QByteArray>> rows;
    const auto row = [&rows](const char *name, const QByteArray &json) { rows.emplace_back(name, json); };
    row("result", R"({"tokens":[{"text":" Hel","start_ms":1,"end_ms":2,"speaker":"1"},{"text":"lo"}]})");
    row("edit",
        R"({"segments":[{"id":"a","speaker":"2","start":1.5,"tokens":[{"t":"x","s":"2.5","e":3}]}]})");
    row("legacy edit", R"({"speaker":"2","tokens":[{"t":"x","S":1}]})");
    row("duplicate keys", R"({"tokens":[{"text":"a","text":"b"}],"tokens":[{"text":"c"}]})");
    row("escaped keys", R"({"tok\u0065ns":[{"t\u0065xt":"a"}],"segments":[{"tokens":[{"\u0074":"y"}]}]})");
    row("escapes in values", R"({"tokens":[{"text":"\u0041\n\"\\\/\ud83d\ude00\u00e9\u0000"}]})");
    row("lone surrogate", R"({"tokens":[{"text":"\ud800"},{"text":"\udc00x"}]})");
    row("numbers as words",
        R"({"tokens":[{"text":12,"speaker":3},{"text":-0.5,"speaker":1e2},{"text":true}]})");
    row("number forms", R"({"segments":[{"tokens":[{"t":"a","s":-0,"e":1E+2,"idx":12345678901234567890},)"
                        R"({"t":"b","s":0.1e-5,"e":123456789012345678,"idx":-7.9},{"t":"c","s":1e-320}]}]})");
    row("ms forms", R"({"tokens":[{"text":"a","start_ms":1.9,"end_ms":" 12 "},{"text":"b","start_ms":"1.5",)"
                    R"("end_ms":[1]},{"text":"c","start_ms":true,"end_ms":9007199254740993}]})");
    row("null and types",
        R"({"tokens":null,"Tokens":[{"text":null,"Text":"a","speaker":null,"Speaker":{"x":[1]}}]})");
    row("raw control character", QByteArray("{\"tokens\":[{\"text\":\"a\tb\"}]}"));
    row("raw DEL and C1", QByteArray("{\"tokens\":[{\"text\":\"a\x7f\xc2\x85\"}]}"));
    row("noncharacter", QByteArray("{\"tokens\":[{\"text\":\"\xef\xbf\xbe\"}]}"));
    row("overlong UTF-8", QByteArray("{\"tokens\":[{\"text\":\"\xc0\xaf\"}]}"));
    row("encoded surrogate", QByteArray("{\"tokens\":[{\"text\":\"\xed\xa0\x80\"}]}"));
    row("four-byte UTF-8", QByteArray("{\"tokens\":[{\"text\":\"\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf\"}]}"));
    row("BOM", QByteArray("\xef\xbb\xbf{\"tokens\":[{\"text\":\"a\"}]}"));
    row("trailing garbage", R"({"tokens":[{"text":"a"}]} x)");
    row("trailing comma", R"({"tokens":[{"text":"a"},]})");
    row("whitespace", "\r\n\t {\"tokens\" :\n[ {\"text\" : \"a\" } ] }\n");
    row("form feed", "{\"tokens\":[{\"text\":\"a\"}]}\f");
    row("leading zero", R"({"tokens":[{"text":"a","start_ms":01}]})");
    row("bare words", R"({"tokens":[{"text":"a","start_ms":NaN}]})");
    row("single quotes", R"({'tokens':[]})");
    row("deep 40", "{\"tokens\":[{\"text\":" + QByteArray(40, '[') + QByteArray(40, ']') + "}]}");
    row("deep 60", "{\"tokens\":[{\"text\":" + QByteArray(60, '[') + QByteArray(60, ']') + "}]}");
    row("many members", [] {
        QByteArray o = "{\"tokens\":[{\"text\":\"a\"";
        for (int i = 0; i < 100; ++i)
            o += ",\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i);
        return o + "}]}";
    }());
    row("bad escape", R"({"tokens":[{"text":"\x"}]})");
    row("huge exponent", R"({"tokens":[{"text":"a","confidence":1e400}]})");
    row("detail",
        R"({"res":{"RecordID":"r","Transcriptions":[{"RecordID":"t","TranscriptResult":"{\"tokens\":[]}",)"
        R"("IsTranslation":"TRUE","TranslatedWordCount":"7"},5,{"recordID":1.5,"isTranslation":1}]}})");
    row("detail with null res", R"({"res":null})");
    row("detail with transcriptions object", R"({"res":{"Transcriptions":{},"transcriptions":[{}]}})");
    return rows;
}

} // namespace parlonix::test
