#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace parlonix {

// The audio format of every recording this application writes: 16 kHz, mono, signed 16-bit
// little-endian PCM, the format of the microphone stream and of live sessions' raw audio.
namespace wav {
inline constexpr int kSampleRate = 16000;
inline constexpr int kChannels = 1;
inline constexpr int kBitsPerSample = 16;
inline constexpr int kByteRate = kSampleRate * kChannels * kBitsPerSample / 8; // 32000
inline constexpr int kHeaderSize = 44;
// The RIFF size field holds 36 + data length in 32 bits: longer audio cannot be described.
inline constexpr qint64 kMaxDataLength = 0xFFFFFFFFLL - 36;
// Conversion and recording move audio in blocks of this size, whatever the recording's length.
inline constexpr qint64 kBlockSize = 1 << 20;
} // namespace wav

// What a WAV file's header says, as far as this application needs it.
struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    qint64 byteRate = 0;
    qint64 dataOffset = 0;
    // Bytes of audio. A file whose header was never finished (the program stopped while
    // recording) says 0 or too much; then the bytes actually behind the header count.
    qint64 dataLength = 0;

    // Whole seconds of audio; 0 when the byte rate is unknown.
    qint64 durationSeconds() const { return byteRate > 0 ? dataLength / byteRate : 0; }
};

// The 44-byte header of a 16 kHz mono 16-bit PCM WAV file with `dataLength` bytes of audio.
// `dataLength` must not exceed wav::kMaxDataLength.
QByteArray wavHeader(qint64 dataLength);

// Reads the RIFF header of a PCM WAV file; absent when the file cannot be read or is no PCM WAV.
std::optional<WavInfo> readWavInfo(const QString &path);

// Makes the header of a WAV file that was never finished (the program stopped while recording:
// its RIFF and data sizes still say 0, or more than the file holds) describe the audio actually in
// the file, whole samples only, so players read its real length. A header that already agrees,
// or names less audio than follows it (chunks of other programs behind the data), stays as it
// is. Returns what the header says afterwards; absent when the file is no PCM WAV or cannot be
// written. Blocking.
std::optional<WavInfo> repairWavSizes(const QString &path);

// Wraps the raw PCM file (16 kHz mono s16le) in a WAV header and writes it to `wavPath`, creating
// its folder when missing. The data length is the PCM file's length now. The audio is streamed
// in fixed-size blocks, never held whole in memory, and the WAV file appears only once complete:
// a failure leaves no partial file and an earlier file of that name untouched. Raises
// RecordingError on any file error, and for PCM of 4 GiB or more, which the header cannot
// describe. Blocking.
void pcmFileToWav(const QString &pcmPath, const QString &wavPath);

} // namespace parlonix
