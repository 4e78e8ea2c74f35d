// Tricky JSON for the readers (kept out of the test's own file: moc's lexer trips over raw
// string literals with backslashes).
#include "JsonSamples.h"

namespace parlonix::test {

// Builds two tables of JSON inputs for the tests of the transcript and detail readers.
// jsonReaderSamples returns named byte strings only: valid and malformed JSON, odd encodings,
// mixed key spellings and wrong value types. jsonEdgeSamples returns JsonEdgeSample entries, each
// pairing a named input with a flag and an expected text. Both functions rebuild their vectors on
// every call and keep rows in insertion order, so a data-driven test sees them exactly as written
// here.
std::vector<std::pair<const char *, QByteArray>> jsonReaderSamples() {
    std::vector<std::pair<const char *, QByteArray>> rows;
    // The lambda captures rows by reference, so each call appends one named sample in call order.
    const auto row = [&rows](const char *name, const QByteArray &json) { rows.emplace_back(name, json); };
    row("result", R"({"tokens":[{"text":" Hel","start_ms":1,"end_ms":2,"speaker":"1"},{"text":"lo"}]})");
    // Here "s" is the string "2.5" while "e" is the number 3, so a reader must handle both forms
    // of the same field.
    row("edit",
        R"({"segments":[{"id":"a","speaker":"2","start":1.5,"tokens":[{"t":"x","s":"2.5","e":3}]}]})");
    row("legacy edit", R"({"speaker":"2","tokens":[{"t":"x","S":1}]})");
    // Keys are repeated at two levels: twice inside one token, and twice as the top-level "tokens"
    // list.
    row("duplicate keys", R"({"tokens":[{"text":"a","text":"b"}],"tokens":[{"text":"c"}]})");
    row("escaped keys", R"({"tok\u0065ns":[{"t\u0065xt":"a"}],"segments":[{"tokens":[{"\u0074":"y"}]}]})");
    row("escapes in values", R"({"tokens":[{"text":"\u0041\n\"\\\/\ud83d\ude00\u00e9\u0000"}]})");
    row("lone surrogate", R"({"tokens":[{"text":"\ud800"},{"text":"\udc00x"}]})");
    row("numbers as words",
        R"({"tokens":[{"text":12,"speaker":3},{"text":-0.5,"speaker":1e2},{"text":true}]})");
    // The two adjacent raw literals join into one literal before it becomes a QByteArray.
    row("number forms", R"({"segments":[{"tokens":[{"t":"a","s":-0,"e":1E+2,"idx":12345678901234567890},)"
                        R"({"t":"b","s":0.1e-5,"e":123456789012345678,"idx":-7.9},{"t":"c","s":1e-320}]}]})");
    // Every start_ms and end_ms here is a non-integer, a padded string, an array, a boolean or an
    // integer above 2^53.
    row("ms forms", R"({"tokens":[{"text":"a","start_ms":1.9,"end_ms":" 12 "},{"text":"b","start_ms":"1.5",)"
                    R"("end_ms":[1]},{"text":"c","start_ms":true,"end_ms":9007199254740993}]})");
    row("null and types",
        R"({"tokens":null,"Tokens":[{"text":null,"Text":"a","speaker":null,"Speaker":{"x":[1]}}]})");
    // This is an ordinary literal, so \t puts a real tab byte inside the JSON string, unlike the
    // escaped forms in the raw literals.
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
    // The 40 brackets sit inside the outer object, array and token object, so the innermost array
    // is at depth 43; the 60-bracket row below reaches 63.
    row("deep 40", "{\"tokens\":[{\"text\":" + QByteArray(40, '[') + QByteArray(40, ']') + "}]}");
    row("deep 60", "{\"tokens\":[{\"text\":" + QByteArray(60, '[') + QByteArray(60, ']') + "}]}");
    // The immediately invoked lambda adds members "k0":0 through "k99":99 after "text", giving one
    // token object 101 members.
    row("many members", [] {
        QByteArray o = "{\"tokens\":[{\"text\":\"a\"";
        for (int i = 0; i < 100; ++i)
            o += ",\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i);
        return o + "}]}";
    }());
    row("bad escape", R"({"tokens":[{"text":"\x"}]})");
    row("huge exponent", R"({"tokens":[{"text":"a","confidence":1e400}]})");
    // TranscriptResult carries JSON as an escaped string. The Transcriptions list mixes a normal
    // object, a bare number 5 and an object with lower-case keys holding a number and an integer
    // flag.
    row("detail",
        R"({"res":{"RecordID":"r","Transcriptions":[{"RecordID":"t","TranscriptResult":"{\"tokens\":[]}",)"
        R"("IsTranslation":"TRUE","TranslatedWordCount":"7"},5,{"recordID":1.5,"isTranslation":1}]}})");
    row("detail with null res", R"({"res":null})");
    // "Transcriptions" is an object rather than a list, while a lower-case twin key holds a list
    // with one empty object.
    row("detail with transcriptions object", R"({"res":{"Transcriptions":{},"transcriptions":[{}]}})");
    return rows;
}

std::vector<JsonEdgeSample> jsonEdgeSamples() {
    // "0." followed by 400 zeros and then "1" is 1e-401, far below the smallest subnormal of about
    // 4.9e-324, so it rounds to zero. The 250-zero row gives 1e-251, which stays representable.
    const QByteArray zeros(400, '0');
    // 1000 nested arrays placed under "x" lie three levels deep in the outer object, array and
    // token, for 1003 levels in all. That is under the 1024 the file's comment gives for Qt and
    // over 512.
    const QByteArray deepValue = QByteArray(1000, '[') + QByteArray(1000, ']');
    QByteArray deepObjects;
    // Each pass opens one object with key "a", and the single 1 and 1000 closing braces complete
    // 1000 nested objects.
    for (int i = 0; i < 1000; ++i)
        deepObjects += "{\"a\":";
    deepObjects += "1" + QByteArray(1000, '}');
    return {
        // Duplicated keys: the last one counts, also when it is null (then the twin key is read).
        {"duplicate key, last wins", R"({"tokens":[{"text":"a","text":"b"}]})", true, "b"},
        {"duplicate key, last is null", R"({"tokens":[{"Text":"c","text":"a","text":null}]})", true, "c"},
        {"duplicate token lists", R"({"tokens":[{"text":"a"}],"tokens":[{"text":"z"}]})", true, "z"},
        {"escaped key spells a key", R"({"tok\u0065ns":[{"te\u0078t":"k"}]})", true, "k"},
        // Numbers at the edges of a double. Qt refuses what rounds to zero although a digit is not
        // 0, and what overflows; it takes subnormal values and integers beyond 64 bits.
        {"too small for a double", R"({"tokens":[{"text":"a","start_ms":1e-400}]})", false, ""},
        {"rounds to zero", R"({"tokens":[{"text":"a","start_ms":2e-324}]})", false, ""},
        {"zeros after the point", "{\"tokens\":[{\"text\":\"a\",\"start_ms\":0." + zeros + "1}]}", false, ""},
        {"small but not zero", "{\"tokens\":[{\"text\":\"a\",\"c\":0." + QByteArray(250, '0') + "1}]}", true,
         "a"},
        {"beside a zero, a small number the scan cannot tell from tiny",
         "{\"tokens\":[{\"text\":\"a\",\"s\":0.0,\"c\":0." + QByteArray(250, '0') + "1}]}", false, "a"},
        {"subnormal", R"({"tokens":[{"text":"a","c":4.9e-324}]})", true, "a"},
        {"small exponent", R"({"tokens":[{"text":"a","c":1e-99}]})", true, "a"},
        {"zero with exponent", R"({"tokens":[{"text":"a","c":0e-999}]})", false, "a"},
        {"too large for a double", R"({"tokens":[{"text":"a","start_ms":1e999}]})", false, ""},
        {"largest double", R"({"tokens":[{"text":1.7976931348623157e308}]})", true,
         "1.7976931348623157e+308"},
        {"beyond the largest double", R"({"tokens":[{"text":"a","c":1.7976931348623159e308}]})", false, ""},
        {"integer beyond 64 bits", R"({"tokens":[{"text":123456789012345678901234567890}]})", false,
         "1.2345678901234568e+29"},
        {"integer below the 64-bit minimum", R"({"tokens":[{"text":-9223372036854775809}]})", false,
         "-9.2233720368547758e+18"},
        {"unsigned 64-bit integer", R"({"tokens":[{"text":12345678901234567890}]})", true,
         "1.2345678901234567e+19"},
        {"integer above 2^53", R"({"tokens":[{"text":123456789012345678}]})", true, "1.2345678901234568e+17"},
        {"integer below 2^53", R"({"tokens":[{"text":-9007199254740991}]})", true, "-9007199254740991"},
        {"number forms Qt also takes", R"({"tokens":[{"text":"a","start_ms":1.,"end_ms":.5}]})", false, "a"},
        // Text: invalid UTF-8 is refused by both; Qt takes lone surrogates, raw control characters,
        // unknown escapes and a byte-order mark, which simdjson refuses.
        {"invalid UTF-8", "{\"tokens\":[{\"text\":\"a\xff\"}]}", false, ""},
        {"overlong UTF-8", "{\"tokens\":[{\"text\":\"\xc0\xaf\"}]}", false, ""},
        {"noncharacter", "{\"tokens\":[{\"text\":\"\xef\xbf\xbe\"}]}", true, QString(QChar(0xFFFE))},
        {"lone high surrogate", R"({"tokens":[{"text":"\ud800"}]})", false, QString(QChar(0xD800))},
        {"lone low surrogate", R"({"tokens":[{"text":"x\udc00"}]})", false, "x" + QString(QChar(0xDC00))},
        {"surrogate pair", R"({"tokens":[{"text":"\ud83d\ude00"}]})", true,
         QString::fromUtf16(u"\U0001F600")},
        {"raw tab in a string", "{\"tokens\":[{\"text\":\"a\tb\"}]}", false, "a\tb"},
        {"unknown escape", R"({"tokens":[{"text":"\a"}]})", false, "a"},
        {"byte-order mark", "\xef\xbb\xbf{\"tokens\":[{\"text\":\"a\"}]}", false, "a"},
        {"NUL escape", R"({"tokens":[{"text":"a\u0000"}]})", true, QString::fromUtf16(u"a\0", 2)},
        // Lists and objects where a text is expected: their compact JSON as Qt writes it.
        {"list as a word", R"({"tokens":[{"text":[1,{"a":1,"a":2},123456789012345678,1.0,-0.0,"\u00e9"]}]})",
         true, QString::fromUtf8("[1,{\"a\":2},123456789012345678,1,0,\"\xc3\xa9\"]")},
        // Depth: Qt reads 1024 levels; deeper than 512 goes to it.
        {"deep value", "{\"tokens\":[{\"text\":\"a\",\"x\":" + deepValue + "}]}", false, "a"},
        {"deep objects", "{\"tokens\":[{\"text\":\"a\",\"x\":" + deepObjects + "}]}", false, "a"},
        {"too deep",
         "{\"tokens\":[{\"text\":\"a\",\"x\":" + QByteArray(1100, '[') + QByteArray(1100, ']') + "}]}", false,
         ""},
        // Not JSON for either.
        {"trailing comma", R"({"tokens":[{"text":"a"},]})", false, ""},
        {"trailing garbage", R"({"tokens":[{"text":"a"}]}x)", false, ""},
        {"leading zero", R"({"tokens":[{"text":"a","start_ms":01}]})", false, ""},
    };
}

} // namespace parlonix::test
