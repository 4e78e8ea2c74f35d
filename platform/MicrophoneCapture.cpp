/*
 * Computes the level-meter value that every capture implementation emits, working from raw PCM
 * bytes.
 */
#include "platform/MicrophoneCapture.h"

#include <QtEndian>
#include <algorithm>
#include <cstdlib>

namespace parlonix {

double MicrophoneCapture::peakLevel(const QByteArray &pcm) {
    int peak = 0;
    const auto *bytes = reinterpret_cast<const uchar *>(pcm.constData());
    // Only whole two-byte samples are read, so a trailing odd byte is ignored; the cap at 1 covers
    // -32768, which gives 32768/32767.
    for (qsizetype i = 0; i + 1 < pcm.size(); i += 2) {
        const int sample = qFromLittleEndian<qint16>(bytes + i);
        peak = std::max(peak, std::abs(sample));
    }
    return std::min(1.0, peak / 32767.0);
}

} // namespace parlonix
