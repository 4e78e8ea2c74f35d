#pragma once
// Memory figures of the running benchmark, read from Linux's /proc/self/status.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace parlonix::bench {

// A line of /proc/self/status in kB ("VmHWM" is the peak resident size, "VmRSS" the current);
// -1 where the file or the line is missing.
inline qint64 procStatusKb(const char *key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace parlonix::bench
