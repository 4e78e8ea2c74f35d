/*
 * Builds, reads and repairs the headers of PCM WAV files and wraps raw PCM in a WAV header.
 * wavHeader lays out the fixed 44-byte header in the application's format. readHeader walks the
 * RIFF chunks up to "data" and serves both readWavInfo and repairWavSizes; repairWavSizes then
 * patches the two size fields in place. pcmFileToWav streams the PCM behind a fresh header through
 * a QSaveFile, so the target appears only on commit.
 */
#include "data/recordings/WavFile.h"

#include "core/AppLocalizations.h"

#include "data/recordings/RecordingError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace parlonix {

namespace {

// offset plus the field's width must lie within out; the array is sized by the caller.
void putU32(QByteArray &out, int offset, quint32 value) {
    qToLittleEndian<quint32>(value, out.data() + offset);
}
void putU16(QByteArray &out, int offset, quint16 value) {
    qToLittleEndian<quint16>(value, out.data() + offset);
}

QString describe(const QString &path) { return QDir::toNativeSeparators(path); }

} // namespace

QByteArray wavHeader(qint64 dataLength) {
    Q_ASSERT(dataLength >= 0 && dataLength <= wav::kMaxDataLength);
    QByteArray h(wav::kHeaderSize, '\0');
    std::memcpy(h.data(), "RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: 44 - 8 = 36 plus the audio. One
    // second (32000 bytes) gives 32036.
    putU32(h, 4, quint32(36 + dataLength));
    std::memcpy(h.data() + 8, "WAVEfmt ", 8);
    putU32(h, 16, 16);
    putU16(h, 20, 1);
    putU16(h, 22, wav::kChannels);
    putU32(h, 24, wav::kSampleRate);
    putU32(h, 28, wav::kByteRate);
    // Block align, bytes per frame: 1 * 16 / 8 = 2.
    putU16(h, 32, wav::kChannels * wav::kBitsPerSample / 8);
    putU16(h, 34, wav::kBitsPerSample);
    std::memcpy(h.data() + 36, "data", 4);
    putU32(h, 40, quint32(dataLength));
    return h;
}

namespace {

// What a header says, with the two sizes as written (readWavInfo corrects the data length of an
// unfinished file; a repair needs to know what is written).
struct RawHeader {
    WavInfo info;
    qint64 riffSize = 0;
    qint64 declaredData = 0;
};

// Fails on anything that is not RIFF/WAVE, on a format other than PCM, and on a data chunk met
// before "fmt ". On success the file is positioned at the first audio byte.
std::optional<RawHeader> readHeader(QFile &file) {
    const qint64 fileSize = file.size();
    if (!file.seek(0)) return std::nullopt;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") return std::nullopt;
    RawHeader header;
    // Kept as written, so repairWavSizes can tell whether its patch would change anything.
    header.riffSize = qFromLittleEndian<quint32>(riff.constData() + 4);
    WavInfo &info = header.info;
    bool haveFormat = false;
    // Walk the chunks up to "data"; a header larger than this is not one of ours or a player's.
    for (int guard = 0; guard < 64; ++guard) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8) return std::nullopt;
        const auto *bytes = reinterpret_cast<const uchar *>(chunk.constData());
        // Chunk sizes are unsigned 32-bit, widened to qint64 so that size plus the pad byte cannot
        // overflow.
        const qint64 size = qFromLittleEndian<quint32>(bytes + 4);
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            const QByteArray fmt = file.read(size);
            if (fmt.size() < 16) return std::nullopt;
            const auto *f = reinterpret_cast<const uchar *>(fmt.constData());
            if (qFromLittleEndian<quint16>(f) != 1) return std::nullopt; // PCM only
            info.channels = qFromLittleEndian<quint16>(f + 2);
            info.sampleRate = int(qFromLittleEndian<quint32>(f + 4));
            info.byteRate = qFromLittleEndian<quint32>(f + 8);
            info.bitsPerSample = qFromLittleEndian<quint16>(f + 14);
            haveFormat = true;
            // read(size) consumed the chunk; RIFF pads odd-sized chunks to even length, so the pad
            // byte is skipped too.
            if (size % 2 && !file.seek(file.pos() + 1)) return std::nullopt;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            // Just past the data chunk's 8-byte header, which is 44 for the files this application
            // writes.
            info.dataOffset = file.pos();
            header.declaredData = size;
            const qint64 available = fileSize - info.dataOffset;
            // With 1000 bytes behind the header: declared 0 gives 1000, declared 5000 gives 1000,
            // declared 600 gives 600.
            info.dataLength = (size == 0 || size > available) ? available : size;
            return header;
        } else if (!file.seek(file.pos() + size + (size % 2))) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<WavInfo> readWavInfo(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const std::optional<RawHeader> header = readHeader(file);
    if (!header) return std::nullopt;
    return header->info;
}

std::optional<WavInfo> repairWavSizes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return std::nullopt;
    std::optional<RawHeader> header = readHeader(file);
    if (!header) return std::nullopt;
    WavInfo &info = header->info;
    const qint64 available = file.size() - info.dataOffset;
    // Only a header that was never finished is touched: one that says no audio, or more than the
    // file holds. One that says less describes its audio and whatever follows is not ours.
    if (header->declaredData != 0 && header->declaredData <= available) return info;
    // At least 1, so a format naming 0 channels or bits cannot make the modulo below divide by
    // zero.
    const int blockAlign = std::max(1, info.channels * info.bitsPerSample / 8);
    qint64 data = std::min(available, wav::kMaxDataLength);
    data -= data % blockAlign; // a sample cut off by the stop stays in the file, not in the audio
    // Example: dataOffset 44 and a file of 1045 bytes give available 1001, trimmed to 1000, and
    // riff 44 - 8 + 1000 = 1036.
    const qint64 riff = info.dataOffset - 8 + data;
    // Reached, for instance, by a header that declares 0 in front of an empty data chunk; nothing
    // is written then.
    if (header->declaredData == data && header->riffSize == riff) return info;
    QByteArray field(4, Qt::Uninitialized);
    const auto put = [&](qint64 offset, qint64 value) {
        qToLittleEndian<quint32>(quint32(value), field.data());
        return file.seek(offset) && file.write(field) == 4;
    };
    // The RIFF size sits at byte 4; the data size occupies the four bytes just before dataOffset.
    if (!put(4, riff) || !put(info.dataOffset - 4, data) || !file.flush()) return std::nullopt;
    // May be one byte shorter than the length readHeader reported.
    info.dataLength = data;
    return info;
}

void pcmFileToWav(const QString &pcmPath, const QString &wavPath) {
    QFile in(pcmPath);
    if (!in.open(QIODevice::ReadOnly))
        throw RecordingError(AppLocalizations::substitute(
            qtTrId("cannotReadAudioFile"), {{u"{file}", describe(pcmPath)}, {u"{error}", in.errorString()}}));
    // The length is taken once; bytes added to the PCM file afterwards are neither declared nor
    // copied.
    const qint64 length = in.size();
    if (length > wav::kMaxDataLength)
        throw RecordingError(AppLocalizations::substitute(
            qtTrId("audioFileTooLargeForWav"),
            {{u"{file}", describe(pcmPath)}, {u"{size}", QLocale().toString(length)}}));

    const QString folder = QFileInfo(wavPath).absolutePath();
    if (!QDir().mkpath(folder))
        throw RecordingError(
            AppLocalizations::substitute(qtTrId("cannotCreateFolder"), u"{folder}", describe(folder)));

    // QSaveFile writes to a temporary file and renames it over wavPath on commit; cancelWriting
    // drops it.
    QSaveFile out(wavPath);
    const auto fail = [&](const QString &why) {
        out.cancelWriting();
        throw RecordingError(AppLocalizations::substitute(
            qtTrId("cannotWriteWavFile"), {{u"{file}", describe(wavPath)}, {u"{error}", why}}));
    };
    // Unbuffered, so each write goes straight to the descriptor that copy_file_range also writes
    // through.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fail(out.errorString());
    if (out.write(wavHeader(length)) != wav::kHeaderSize) fail(out.errorString());

    qint64 left = length;
#ifdef Q_OS_LINUX
    // The kernel copies the blocks itself, as cp does, without passing them through this process.
    // Where it cannot (older kernels, some file systems) the loop below does the rest.
    loff_t inOffset = 0;
    loff_t outOffset = wav::kHeaderSize;
    while (left > 0) {
        const ssize_t copied = ::copy_file_range(in.handle(), &inOffset, out.handle(), &outOffset,
                                                 size_t(std::min(left, wav::kBlockSize)), 0);
        // A return of 0 (nothing more copied) or -1 (not supported here) hands the rest to the
        // read/write loop.
        if (copied <= 0) break;
        left -= copied;
    }
    // Example: with 3 MiB of PCM and 1 MiB already copied by the kernel, the input seeks to 1 MiB
    // and the output to 44 bytes plus 1 MiB.
    if (left > 0 && (!in.seek(length - left) || !out.seek(wav::kHeaderSize + length - left)))
        fail(out.errorString());
#endif
    // Sized to what is left, capped at one block. When the kernel copied everything it is empty
    // and the loop does not run.
    QByteArray block(qsizetype(std::min(left, wav::kBlockSize)), Qt::Uninitialized);
    while (left > 0) {
        const qint64 want = std::min<qint64>(left, block.size());
        const qint64 got = in.read(block.data(), want);
        if (got <= 0) {
            out.cancelWriting();
            // A read of 0 before the expected length means the PCM file shrank after its size was
            // taken.
            const QString why = got < 0 ? in.errorString() : qtTrId("audioFileEndedEarly");
            throw RecordingError(AppLocalizations::substitute(
                qtTrId("cannotReadAudioFile"), {{u"{file}", describe(pcmPath)}, {u"{error}", why}}));
        }
        if (out.write(block.constData(), got) != got) fail(out.errorString());
        left -= got;
    }
    if (!out.commit()) fail(out.errorString());
}

} // namespace parlonix
