/*
 * Checks the Qt-backed microphone and player against a real audio server. A helper thread pushes
 * known PCM into a virtual microphone's FIFO, and the capture must hand back exactly the same
 * bytes. A generated WAV must play to its end, and with no server the capture must fail without
 * crashing. Each device test reads an environment variable to learn whether this run has an audio
 * server, and skips itself in the other mode. The data-driven peak test checks the static level
 * measure alone, with no device.
 */
#include "platform/AudioPlayer.h"
#include "platform/MicrophoneCapture.h"
#include "platform/QtAudioPlayer.h"
#include "platform/QtMicrophoneCapture.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using namespace parlonix;

namespace {

// Writes PCM into the virtual microphone's FIFO from another thread, in paced chunks, so the
// capture sees a stream like a real device's.
class FifoFeeder : public QThread {
public:
    FifoFeeder(QString path, QByteArray pcm) : m_path(std::move(path)), m_pcm(std::move(pcm)) {}
    void run() override {
        QFile fifo(m_path);
        // Opening a FIFO for writing waits until a reader has it open, here the virtual
        // microphone. On failure the thread just ends, and the capture test then times out.
        // Unbuffered mode sends each chunk out as soon as it is written.
        if (!fifo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const int chunk = 3200; // 100 ms
        for (int off = 0; off < m_pcm.size(); off += chunk) {
            fifo.write(m_pcm.mid(off, chunk));
            // Chunks of 100 ms every 20 ms feed faster than real time. The two seconds of the
            // test, 64000 bytes, go in 20 chunks over about 400 ms of sleeps. A final chunk from
            // mid() may be shorter than 3200 bytes.
            QThread::msleep(20);
        }
    }

private:
    QString m_path;
    QByteArray m_pcm;
};

} // namespace

class TestAudio : public QObject {
    Q_OBJECT
    bool expectNoAudio() const { return qEnvironmentVariableIsSet("PARLONIX_EXPECT_NO_AUDIO"); }

private Q_SLOTS:
    void capturesExactlyWhatTheMicrophoneHears() {
        if (expectNoAudio()) QSKIP("no audio server in this run");
        const QString fifo = qEnvironmentVariable("PARLONIX_VMIC_FIFO");
        QVERIFY2(!fifo.isEmpty(), "run under tests/scripts/with-pulse.sh");

        QtMicrophoneCapture mic;
        const auto devices = mic.devices();
        const auto vmic = std::find_if(devices.begin(), devices.end(), [](const AudioInputDevice &d) {
            return d.id == QLatin1String("vmic");
        });
        QVERIFY2(vmic != devices.end(), "the virtual microphone is listed");

        QByteArray captured;
        double loudest = 0;
        // Chunks are appended in arrival order, so the final byte comparison also shows that
        // nothing was reordered, dropped or duplicated. The level handler keeps only the highest
        // reading seen.
        connect(&mic, &MicrophoneCapture::pcm, this, [&](const QByteArray &c) { captured += c; });
        connect(&mic, &MicrophoneCapture::level, this, [&](double l) { loudest = std::max(loudest, l); });
        QVERIFY2(mic.start(vmic->id), qPrintable(mic.errorString()));
        QVERIFY(mic.isActive());
        QTest::qWait(300); // let the stream connect before the first byte is fed

        // 32000 bytes make one second here, the same rate behind the 3200-byte, 100 ms chunks of
        // the feeder.
        const QByteArray fed = test::testPcm(32000 * 2); // two seconds
        FifoFeeder feeder(fifo, fed);
        feeder.start();
        QTRY_VERIFY_WITH_TIMEOUT(captured.size() >= fed.size(), 20000);
        // The feeder thread is joined before stop(), so the writer has finished before the capture
        // closes and before the QThread object goes out of scope.
        feeder.wait();
        mic.stop();
        QVERIFY(!mic.isActive());
        QCOMPARE(captured.size(), fed.size());
        QVERIFY(captured == fed);
        QVERIFY(loudest > 0.3 && loudest <= 1.0);
    }

    void playsAWavFileToTheEnd() {
        if (expectNoAudio()) QSKIP("no audio server in this run");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tone.wav"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(test::wavFile(test::testPcm(16000))); // half a second
        f.close();

        QtAudioPlayer player;
        QSignalSpy finished(&player, &AudioPlayer::finished);
        QSignalSpy failed(&player, &AudioPlayer::failed);
        player.setSource(QUrl::fromLocalFile(path));
        player.play();
        QVERIFY(finished.wait(15000));
        QCOMPARE(failed.count(), 0);
        // duration() is compared in milliseconds: 16000 bytes at 32000 bytes a second is 500 ms,
        // and 50 ms of slack is allowed.
        QVERIFY(std::abs(player.duration() - 500) < 50);
    }

    void noAudioServerIsAnErrorNotACrash() {
        if (!expectNoAudio()) QSKIP("an audio server is running in this run");
        QtMicrophoneCapture mic;
        QVERIFY(mic.devices().isEmpty());
        QVERIFY(!mic.start(QString()));
        QVERIFY(!mic.isActive());
        QVERIFY(!mic.errorString().isEmpty());
        mic.stop(); // harmless when nothing runs
    }

    void peakLevel_data() {
        QTest::addColumn<QByteArray>("pcm");
        QTest::addColumn<double>("expected");
        QTest::newRow("silence") << QByteArray(64, '\0') << 0.0;
        QTest::newRow("full scale positive") << QByteArray::fromHex("ff7f0000") << 1.0;
        // The most negative 16-bit sample, -32768, divided by 32767 would exceed 1, so the
        // expected 1.0 shows the level is capped.
        QTest::newRow("most negative clamps") << QByteArray::fromHex("00800000") << 1.0;
        // 16384 / 32767 is about 0.50002, because the divisor is positive full scale, 32767, not
        // 32768.
        QTest::newRow("half") << QByteArray::fromHex("0040") << 16384 / 32767.0;
        // A lone third byte cannot form a whole sample, so the expected value equals that of the
        // half row.
        QTest::newRow("odd trailing byte ignored") << QByteArray::fromHex("004000") << 16384 / 32767.0;
        QTest::newRow("empty") << QByteArray() << 0.0;
    }
    void peakLevel() {
        QFETCH(QByteArray, pcm);
        QFETCH(double, expected);
        QCOMPARE(MicrophoneCapture::peakLevel(pcm), expected);
    }
};

QTEST_GUILESS_MAIN(TestAudio)
#include "tst_audio.moc"
