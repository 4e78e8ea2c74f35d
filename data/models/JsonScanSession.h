#pragma once

#include <QtGlobal>
#include <vector>

namespace parlonix {

// While one is alive on a thread, validating scanners note where their long strings end, and
// trusted scanners that walk the same text again jump over them instead of reading them again.
// (A detail response holds two strings of megabytes; without this every nested walk rereads
// them.) Scopes nest; each top-level read opens one.
class JsonScanSession {
public:
    JsonScanSession();
    ~JsonScanSession();
    JsonScanSession(const JsonScanSession &) = delete;
    JsonScanSession &operator=(const JsonScanSession &) = delete;

    static constexpr qsizetype kLong = 4096;
    void note(const char *begin, const char *end, bool escaped);
    // The end of the long string that begins at `begin` (just after its quote), if noted.
    const char *find(const char *begin, bool &escaped) const;
    static JsonScanSession *current();

private:
    struct Entry {
        const char *begin;
        const char *end;
        bool escaped;
    };
    std::vector<Entry> m_entries;
    JsonScanSession *m_previous;
};

} // namespace parlonix
