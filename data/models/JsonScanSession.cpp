/*
 * Keeps a per-thread stack of sessions through t_session and m_previous, each holding long string
 * extents keyed by their start pointer. Construction pushes and destruction pops, so sessions must
 * end in reverse order.
 */
#include "data/models/JsonScanSession.h"

namespace parlonix {

namespace {
thread_local JsonScanSession *t_session = nullptr;
} // namespace

JsonScanSession::JsonScanSession() : m_previous(t_session) { t_session = this; }
JsonScanSession::~JsonScanSession() { t_session = m_previous; }
JsonScanSession *JsonScanSession::current() { return t_session; }

void JsonScanSession::note(const char *begin, const char *end, bool escaped) {
    // Past 256 entries, strings go unrecorded and are simply scanned again.
    if (m_entries.size() < 256) m_entries.push_back({begin, end, escaped});
}

const char *JsonScanSession::find(const char *begin, bool &escaped) const {
    for (const Entry &e : m_entries)
        if (e.begin == begin) {
            escaped = e.escaped;
            return e.end;
        }
    return nullptr;
}

} // namespace parlonix
