/*
 * Implements the test helpers: a wait on a flag that runTask uses, two folders read from
 * environment variables, a process-wide English translator, and synthetic audio. The audio is a
 * 44-byte WAV header plus a 440 Hz tone.
 */
#include "support/TestSupport.h"
#include "support/EnglishTable.h"

#include "core/AppLocalizations.h"

#include <QEventLoop>
#include <QTimer>
#include <QTranslator>
#include <QtEndian>
#include <cmath>

namespace parlonix::test {

// Returns at once when done is already set. Otherwise a local loop runs, polled every millisecond,
// with no timeout, so a task that never finishes hangs the test.
void runLoopUntil(const bool &done) {
    QEventLoop loop;
    QTimer poll;
    // The flag is set from a continuation on this thread; a short poll keeps the loop honest
    // without the 10 ms sleeps of QTest::qWaitFor.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done) loop.quit();
    });
    poll.start(1);
    if (!done) loop.exec();
}

QString fixturesDir() { return qEnvironmentVariable("PARLONIX_FIXTURES_DIR"); }
QString sourceDir() { return qEnvironmentVariable("PARLONIX_SOURCE_DIR"); }

void useEnglishTable() {
    // Static so the translator outlives every call, as an installed translator must, and is loaded
    // only once.
    static QTranslator english;
    if (english.isEmpty() && !english.load(AppLocalizations::resource(AppLocalizations::Table::En)))
        qFatal("the English string table is missing from the library");
    QCoreApplication::installTranslator(&english);
}

QByteArray wavFile(const QByteArray &pcm, int sampleRate) {
    QByteArray out;
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF");
    // The RIFF size counts the 36 header bytes after this field plus the samples, so 32000 PCM
    // bytes give 32036.
    u32(36 + pcm.size());
    out.append("WAVEfmt ");
    // Header fields: PCM format 1, one channel, byte rate of rate × 2 (16000 gives 32000), block
    // align 2, 16 bits.
    u32(16);
    u16(1);
    u16(1);
    u32(sampleRate);
    u32(sampleRate * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(pcm.size());
    out.append(pcm);
    return out;
}

QByteArray testPcm(int bytes) {
    // Odd lengths round down to whole 16-bit samples, so 7 bytes give 6.
    QByteArray pcm(bytes & ~1, Qt::Uninitialized);
    for (int i = 0; i < pcm.size() / 2; ++i) {
        // A 440 Hz sine of amplitude 12000 at 16 kHz, plus an i % 7 offset.
        const auto sample = static_cast<qint16>(12000 * std::sin(i * 2 * M_PI * 440 / 16000.0) + (i % 7));
        qToLittleEndian(sample, pcm.data() + 2 * i);
    }
    return pcm;
}

} // namespace parlonix::test
