// Wrapping the raw audio of a one-hour live session (16 kHz mono 16-bit PCM, 115.2 MB) in a WAV
// header, against a plain copy of the same file with cp, and against cp followed by a flush of the
// copy to the disk (the WAV file is flushed before it takes its name, so a power cut right after
// the conversion cannot take the recording). Prints the ratios of the medians and the peak
// resident memory before and after the conversions: the writer streams in fixed-size blocks, so
// the peak must not grow with the recording.
#include "data/recordings/WavFile.h"

#include "ProcStatus.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <unistd.h>

using namespace parlonix;

using parlonix::bench::procStatusKb;

namespace {

constexpr qint64 kOneHour = qint64(16000) * 2 * 3600; // 115,200,000 bytes

void copyWithCp(const QString &from, const QString &to) {
    if (QProcess::execute(QStringLiteral("cp"), {from, to}) != 0) qFatal("cp failed");
}

// The copy made as lasting as the converted file, which is flushed to the disk before it takes
// its name: cp, then `sync --data` of the copy.
void copyWithCpAndSync(const QString &from, const QString &to) {
    copyWithCp(from, to);
    if (QProcess::execute(QStringLiteral("sync"), {QStringLiteral("--data"), to}) != 0) qFatal("sync failed");
}

qint64 medianOf(QList<qint64> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

class BenchWav : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir{QDir::currentPath() + QStringLiteral("/bench-wav-XXXXXX")};
    QString m_pcm;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_pcm = m_dir.filePath(QStringLiteral("qxlive_1.pcm"));
        QFile f(m_pcm);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qsizetype i = 0; i < block.size(); ++i)
            block[i] = char((i * 7919) >> 3);
        for (qint64 left = kOneHour; left > 0; left -= block.size())
            QVERIFY(f.write(block.constData(), std::min<qint64>(left, block.size())) > 0);
        f.close();
        // Warm the page cache, so both sides read from memory.
        copyWithCp(m_pcm, m_dir.filePath(QStringLiteral("warm.pcm")));
        QFile::remove(m_dir.filePath(QStringLiteral("warm.pcm")));
    }

    void pcmFileToWavOneHour() {
        const QString wav = m_dir.filePath(QStringLiteral("Live.wav"));
        QBENCHMARK { pcmFileToWav(m_pcm, wav); }
        QCOMPARE(QFileInfo(wav).size(), kOneHour + 44);
    }

    void cpOneHour() {
        const QString copy = m_dir.filePath(QStringLiteral("copy.pcm"));
        QBENCHMARK { copyWithCp(m_pcm, copy); }
        QCOMPARE(QFileInfo(copy).size(), kOneHour);
    }

    // Both alternately, seven times each, so page cache and disk state treat them alike.
    void ratioAndMemory() {
        const QString wav = m_dir.filePath(QStringLiteral("ratio.wav"));
        const QString copy = m_dir.filePath(QStringLiteral("ratio.pcm"));
        const qint64 peakBefore = procStatusKb("VmHWM:");
        QList<qint64> convert, cp, cpSynced;
        for (int round = 0; round < 7; ++round) {
            QFile::remove(wav);
            QFile::remove(copy);
            // Each side starts with no dirty pages of the other waiting to be written back.
            ::sync();
            QElapsedTimer t;
            t.start();
            pcmFileToWav(m_pcm, wav);
            convert << t.nsecsElapsed();
            ::sync();
            t.restart();
            copyWithCp(m_pcm, copy);
            cp << t.nsecsElapsed();
            QFile::remove(copy);
            ::sync();
            t.restart();
            copyWithCpAndSync(m_pcm, copy);
            cpSynced << t.nsecsElapsed();
        }
        const qint64 peakAfter = procStatusKb("VmHWM:");
        const double ratio = double(medianOf(convert)) / double(medianOf(cp));
        qInfo("one hour of PCM (%lld bytes): pcmFileToWav median %.1f ms, cp median %.1f ms, ratio %.2f "
              "(goal: at most 1.30)",
              qlonglong(kOneHour), medianOf(convert) / 1e6, medianOf(cp) / 1e6, ratio);
        qInfo("with the copy flushed to the disk as the WAV file is (cp, then sync --data): median %.1f ms, "
              "ratio %.2f",
              medianOf(cpSynced) / 1e6, double(medianOf(convert)) / double(medianOf(cpSynced)));
        qInfo("peak resident memory: %lld kB before the conversions, %lld kB after (grew %lld kB; the "
              "recording is %lld kB)",
              qlonglong(peakBefore), qlonglong(peakAfter), qlonglong(peakAfter - peakBefore),
              qlonglong(kOneHour / 1024));
    }
};

QTEST_GUILESS_MAIN(BenchWav)
#include "bench_wav.moc"
