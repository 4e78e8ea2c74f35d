#pragma once

#include <QByteArray>
#include <QtMath>

namespace parlonix::test {

// 100 ms of voiced 16 kHz mono s16le audio whose first sample is `index`, so the chunks a
// session sends can be told apart at the other end.
inline QByteArray liveChunk(int index, int bytes = 3200) {
    QByteArray chunk(bytes, '\0');
    auto *samples = reinterpret_cast<qint16 *>(chunk.data());
    for (int i = 0; i < bytes / 2; ++i)
        samples[i] = qint16(0.3 * 32767 * qSin(2 * M_PI * 220 * (index * bytes / 2 + i) / 16000.0));
    samples[0] = qint16(index);
    return chunk;
}

} // namespace parlonix::test
