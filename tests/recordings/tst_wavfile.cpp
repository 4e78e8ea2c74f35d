// WAV files: the header's bytes, the streaming conversion of raw PCM, its refusal of audio the
// header cannot describe, failures that leave no partial file, and reading headers back.
#include "data/recordings/RecordingError.h"
#include "data/recordings/WavFile.h"
#include "data/recordings/WavFileWriter.h"
#include "support/EnglishTable.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

using namespace parlonix;

namespace {

// Writes bytes to path, failing the test if the file cannot be opened or not every byte is
// written.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Gives an empty result for a file that cannot be opened, so a missing output compares unequal to
// any non-empty content.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the little-endian 32-bit field at offset. Offset 4 holds the RIFF size and offset 40 the
// data length in the 44-byte header, as convertsPcmUnchanged checks.
quint32 u32At(const QByteArray &bytes, int offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// A sparse file of `size` bytes: no disk space, any length.
bool sparseFile(const QString &path, qint64 size) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

// Runs the conversion and returns the thrown RecordingError's message, or an empty string if the
// conversion succeeded.
QString conversionError(const QString &pcm, const QString &wav) {
    try {
        pcmFileToWav(pcm, wav);
    } catch (const RecordingError &e) {
        return e.message();
    }
    return {};
}

} // namespace

class TestWavFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Messages worded by the code under test come from the tables.
    void initTestCase() { test::useEnglishTable(); }

    void headerBytes() {
        // The 44-byte header for 1000 bytes of audio, checked byte for byte against a fixed dump.
        QCOMPARE(wavHeader(1000).toHex(' '),
                 QByteArray("52 49 46 46 0c 04 00 00 57 41 56 45 66 6d 74 20 10 00 00 00 01 00 01 00 "
                            "80 3e 00 00 00 7d 00 00 02 00 10 00 64 61 74 61 e8 03 00 00"));
        // At the largest allowed length both size fields reach their 32-bit limit: the RIFF size
        // is 0xFFFFFFFF and the data length is 36 less. Since the data field holds the length
        // itself, kMaxDataLength is 0xFFFFFFFF - 36.
        const QByteArray largest = wavHeader(wav::kMaxDataLength);
        QCOMPARE(u32At(largest, 4), 0xFFFFFFFFu);
        QCOMPARE(u32At(largest, 40), 0xFFFFFFFFu - 36);
    }

    // The sizes cover no audio, less than one block, and three whole blocks plus a tail. Together
    // they exercise both the streaming copy's block loop and its last partial read.
    void convertsPcmUnchanged_data() {
        QTest::addColumn<int>("bytes");
        QTest::newRow("empty") << 0;
        QTest::newRow("1000 bytes") << 1000;
        QTest::newRow("several blocks and a tail") << int(3 * wav::kBlockSize + 1234);
    }
    void convertsPcmUnchanged() {
        QFETCH(int, bytes);
        QTemporaryDir dir;
        const QString pcm = dir.filePath(QStringLiteral("qxlive_1.pcm"));
        const QByteArray audio = test::testPcm(bytes);
        writeFile(pcm, audio);
        // The target's parent folders do not exist yet; the conversion must create them.
        const QString wav = dir.filePath(QStringLiteral("new/folders/Live 2025-03-01 09.05.wav"));
        pcmFileToWav(pcm, wav);
        const QByteArray out = readFile(wav);
        // The output is the 44-byte header followed by the PCM bytes unchanged. For 1000 bytes
        // that is 1044 in all, with a RIFF size of 1036 and a data length of 1000.
        QCOMPARE(out.size(), 44 + bytes);
        QCOMPARE(out.left(44), wavHeader(bytes));
        QCOMPARE(u32At(out, 4), quint32(36 + bytes));
        QCOMPARE(u32At(out, 40), quint32(bytes));
        QVERIFY(out.mid(44) == audio);
        // Only the WAV sits in the new folder, so no temporary file was left beside it.
        QCOMPARE(QDir(QFileInfo(wav).absolutePath()).entryList(QDir::Files).size(), 1); // nothing else
        const auto info = readWavInfo(wav);
        QVERIFY(info);
        // readWavInfo reads back 16 kHz mono 16-bit PCM, with the audio starting right after the
        // header.
        QCOMPARE(info->sampleRate, 16000);
        QCOMPARE(info->channels, 1);
        QCOMPARE(info->bitsPerSample, 16);
        QCOMPARE(info->dataOffset, 44);
        QCOMPARE(info->dataLength, bytes);
    }

    void convertsAcrossFileSystems() {
        // The kernel does not copy between some file systems; the conversion reads and writes then.
        QTemporaryDir memory(QStringLiteral("/dev/shm/parlonix-XXXXXX"));
        if (!memory.isValid()) QSKIP("no /dev/shm here");
        const QString pcm = memory.filePath(QStringLiteral("qxlive_2.pcm"));
        // Two whole blocks and 10 bytes, so the read-and-write path runs more than one full block
        // and then a tail.
        const QByteArray audio = test::testPcm(int(2 * wav::kBlockSize + 10));
        writeFile(pcm, audio);
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("out.wav"));
        pcmFileToWav(pcm, wav);
        QVERIFY(readFile(wav) == wavHeader(audio.size()) + audio);
    }

    void refusesAudioTheHeaderCannotDescribe_data() {
        // Each size is beyond kMaxDataLength, the most the header's 32-bit fields can describe
        // once the 36 header bytes join the RIFF size. kMaxDataLength + 1 is the first refused
        // size.
        QTest::addColumn<qint64>("size");
        QTest::newRow("4 GiB") << (qint64(1) << 32);
        QTest::newRow("one byte past the limit") << wav::kMaxDataLength + 1;
        QTest::newRow("5 GiB") << 5 * (qint64(1) << 30);
    }
    void refusesAudioTheHeaderCannotDescribe() {
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString pcm = dir.filePath(QStringLiteral("huge.pcm"));
        // The input is sparse, so the test needs no real disk space; it is skipped where sparse
        // files are not supported.
        if (!sparseFile(pcm, size)) QSKIP("this file system has no sparse files");
        const QString wav = dir.filePath(QStringLiteral("huge.wav"));
        const QString error = conversionError(pcm, wav);
        QVERIFY2(error.contains(QStringLiteral("too large for a WAV file")), qPrintable(error));
        QVERIFY(error.contains(QStringLiteral("4 GiB")));
        // The refusal comes before any output exists.
        QVERIFY(!QFileInfo::exists(wav));
    }

    void failuresLeaveNoPartialFile() {
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("out.wav"));
        // A missing input is reported by its file name and creates no output.
        QVERIFY(conversionError(dir.filePath(QStringLiteral("missing.pcm")), wav).contains("missing.pcm"));
        QVERIFY(!QFileInfo::exists(wav));

        // A full disk half-way (a file size limit acts the same, even for root): the earlier file
        // of that name stays as it was, and no temporary file is left.
        writeFile(wav, "earlier");
        const QString pcm = dir.filePath(QStringLiteral("a.pcm"));
        writeFile(pcm, test::testPcm(200000));
        // The old limit is saved so it can be put back. SIGXFSZ is ignored so that writing past
        // the limit makes the write fail instead of ending the process.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_IGN);
        // 100000 bytes is half of the 200000-byte input, so the conversion fails part-way. The
        // hard limit is kept so that the old soft limit can be restored.
        rlimit small{100000, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        const QString error = conversionError(pcm, wav);
        // The limit and signal go back before any check, since a failing check returns from the
        // function at once and would leave them set for later tests.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_DFL);
        QVERIFY2(error.startsWith(QStringLiteral("Cannot write the WAV file")), qPrintable(error));
        QCOMPARE(readFile(wav), QByteArray("earlier"));
        // Just out.wav and a.pcm remain: no temporary file is left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }

    void readWavInfoRejectsOtherFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not RIFF") << QByteArray(64, 'x');
        // The header cut to its first 36 bytes, ending before the data chunk.
        QTest::newRow("no data chunk") << wavHeader(0).left(36);
        QByteArray floatFormat = wavHeader(8) + QByteArray(8, '\0');
        // Byte 20 is the WAV format field; changing it makes the header describe something other
        // than plain PCM, which readWavInfo refuses.
        floatFormat[20] = 3;
        QTest::newRow("not PCM") << floatFormat;
    }
    void readWavInfoRejectsOtherFiles() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.wav"));
        writeFile(path, bytes);
        QVERIFY(!readWavInfo(path));
    }

    // A header never finished (the program stopped while recording) gets the sizes of the audio in
    // the file; one that is right, or names less audio than follows it, is left as it is.
    void repairWavSizes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("header"); // what the first 44 bytes hold afterwards
        // Worked rows with 6400 bytes of audio. A header saying 0 becomes 6400, and so does one
        // saying 25600. With a trailing odd byte it still becomes 6400, counting whole samples
        // only. A header saying 1000 with 6400 bytes behind it stays 1000.
        const QByteArray audio = test::testPcm(6400);
        QTest::newRow("says no audio") << wavHeader(0) + audio << wavHeader(audio.size());
        QByteArray riffOnly = wavHeader(audio.size());
        // Sets the RIFF size to 36, as for a header with no audio; the copy below also zeroes the
        // data length.
        qToLittleEndian<quint32>(36, riffOnly.data() + 4);
        QByteArray noData = riffOnly;
        qToLittleEndian<quint32>(0, noData.data() + 40);
        QTest::newRow("says no audio, half a sample at the end")
            << noData + audio + 'x' << wavHeader(audio.size());
        QTest::newRow("says more than the file holds")
            << wavHeader(audio.size() * 4) + audio << wavHeader(audio.size());
        QTest::newRow("right already") << wavHeader(audio.size()) + audio << wavHeader(audio.size());
        QTest::newRow("other chunks after the audio") << wavHeader(1000) + audio << wavHeader(1000);
        QTest::newRow("nothing recorded") << wavHeader(0) << wavHeader(0);
    }
    void repairWavSizes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, header);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rec_1.wav"));
        writeFile(path, bytes);
        const std::optional<WavInfo> info = parlonix::repairWavSizes(path);
        QVERIFY(info);
        const QByteArray out = readFile(path);
        // Repair rewrites only the header: the file keeps its length and every byte after the
        // first 44.
        QCOMPARE(out.size(), bytes.size());
        QCOMPARE(out.left(44).toHex(' '), header.toHex(' '));
        QVERIFY(out.mid(44) == bytes.mid(44));
        // The returned info names the length now in the header, and a fresh read agrees with it.
        QCOMPARE(info->dataLength, qint64(u32At(header, 40)));
        QCOMPARE(readWavInfo(path)->dataLength, info->dataLength);
    }
    // A file that is not a WAV and a missing file both get no info, and the first is left byte for
    // byte as it was.
    void repairWavSizesLeavesOtherFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.wav"));
        writeFile(path, QByteArray(64, 'x'));
        QVERIFY(!parlonix::repairWavSizes(path));
        QCOMPARE(readFile(path), QByteArray(64, 'x'));
        QVERIFY(!parlonix::repairWavSizes(dir.filePath(QStringLiteral("missing.wav"))));
    }

    void writerFillsInTheSizes() {
        QTemporaryDir dir;
        // The writer creates the sub folder, which does not exist yet.
        const QString path = dir.filePath(QStringLiteral("sub/rec.wav"));
        WavFileWriter writer;
        writer.open(path);
        // 5000 bytes plus 3001, the last byte being half a sample.
        const QByteArray a = test::testPcm(5000), b = test::testPcm(3000) + 'x'; // an odd byte at the end
        QVERIFY(writer.append(a));
        QVERIFY(writer.append(b));
        // Until finished the header says no audio; readers count the bytes on the disk.
        QCOMPARE(readWavInfo(path)->dataLength, a.size() + b.size());
        QVERIFY(writer.finish());
        const QByteArray out = readFile(path);
        // finish writes 8000 into the header, counting whole 16-bit samples only, while the odd
        // byte stays in the file after the audio.
        QCOMPARE(out.left(44), wavHeader(a.size() + b.size() - 1));
        QVERIFY(out.mid(44) == a + b);

        WavFileWriter discarded;
        discarded.open(dir.filePath(QStringLiteral("gone.wav")));
        discarded.append(a);
        // discard removes the file written so far.
        discarded.discard();
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone.wav"))));
        // Opening under a folder that cannot be created throws RecordingError.
        QVERIFY_THROWS_EXCEPTION(RecordingError, discarded.open(QStringLiteral("/proc/none/x.wav")));
    }
};

QTEST_GUILESS_MAIN(TestWavFile)
#include "tst_wavfile.moc"
