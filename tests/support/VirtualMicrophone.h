#pragma once

#include <QByteArray>
#include <QMutex>
#include <QQueue>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <atomic>

namespace parlonix::test {

// Keeps the virtual microphone's FIFO (tests/scripts/with-pulse.sh) open and writes each queued
// piece of 16 kHz mono PCM into it in paced 100 ms chunks, like a real device delivers audio.
class FifoFeeder : public QThread {
public:
    explicit FifoFeeder(QString path);
    ~FifoFeeder() override;
    void feed(const QByteArray &pcm);
    // Bytes written into the FIFO so far.
    qint64 written() const { return m_written; }
    // Everything fed has been written. Wait for it before the microphone stops: the virtual
    // source stops reading its FIFO then, and a write would block for ever.
    bool drained();

protected:
    void run() override;

private:
    QString m_path;
    QMutex m_mutex;
    QWaitCondition m_wake;
    QQueue<QByteArray> m_queue;
    bool m_done = false;
    int m_pending = 0; // pieces fed and not yet written whole
    std::atomic<qint64> m_written = 0;
};

// Speech as 16 kHz mono s16le PCM, synthesized now (espeak-ng, then sox without dither) in `dir`;
// empty when either tool fails.
QByteArray speech(const QString &dir, const QString &name, const QString &text);

// The tools the virtual-microphone tests need that are missing ("" when none is).
QString missingSpeechTool();

} // namespace parlonix::test
