// The floor for the exporter: reads a detail response, parses it and the recognition result
// inside it with simdjson and touches every token's text and times, then prints a checksum. No
// Qt and no document: what any program that reads the same file has to spend at least.
//   floor_json_walk DETAIL.json
#include <simdjson.h>

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: floor_json_walk DETAIL.json\n");
        return 2;
    }
    simdjson::padded_string bytes;
    if (simdjson::padded_string::load(argv[1]).get(bytes)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document detail;
    std::string_view result;
    if (parser.iterate(bytes).get(detail) ||
        detail["res"]["Transcriptions"].at(0)["TranscriptResult"].get_string().get(result)) {
        std::fprintf(stderr, "not a detail response\n");
        return 1;
    }
    // The result is a string inside the response: it needs its own padded copy to be parsed.
    const simdjson::padded_string inner(result);
    simdjson::ondemand::parser innerParser;
    simdjson::ondemand::document doc;
    simdjson::ondemand::array tokens;
    if (innerParser.iterate(inner).get(doc) || doc["tokens"].get_array().get(tokens)) {
        std::fprintf(stderr, "no tokens\n");
        return 1;
    }
    size_t count = 0, textBytes = 0;
    int64_t times = 0;
    for (auto token : tokens) {
        simdjson::ondemand::object o;
        if (token.get_object().get(o)) return 1;
        for (auto field : o) {
            std::string_view key;
            if (field.unescaped_key().get(key)) return 1;
            if (key == "text") {
                std::string_view text;
                if (field.value().get_string().get(text)) return 1;
                textBytes += text.size();
            } else if (key == "start_ms" || key == "end_ms") {
                int64_t ms = 0;
                if (field.value().get_int64().get(ms)) return 1;
                times += ms;
            }
        }
        ++count;
    }
    std::printf("%zu tokens, %zu bytes of text, times %lld\n", count, textBytes,
                static_cast<long long>(times));
    return 0;
}
