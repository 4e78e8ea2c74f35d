#pragma once

// The virtual microphone of tests/scripts/with-pulse.sh: speech synthesized as 16 kHz mono s16le
// PCM and a thread that feeds it into the microphone's FIFO at the pace of a real device.
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QQueue>
#include <QString>
#include <QThread>
#include <QWaitCondition>

namespace parlonix::test {

// Keeps the virtual microphone's FIFO open and writes each queued piece of PCM into it in paced
// 100 ms chunks, like a real device delivers audio.
class FifoFeeder : public QThread {
public:
    explicit FifoFeeder(QString path) : m_path(std::move(path)) {}
    ~FifoFeeder() override {
        {
            QMutexLocker lock(&m_mutex);
            m_done = true;
            m_wake.wakeAll();
        }
        wait();
    }
    void feed(const QByteArray &pcm) {
        QMutexLocker lock(&m_mutex);
        m_queue.enqueue(pcm);
        ++m_pending;
        m_wake.wakeAll();
    }
    // Everything fed has been written. Wait for it before the microphone stops: the virtual
    // source stops reading its FIFO then, and a write would block for ever.
    bool drained() {
        QMutexLocker lock(&m_mutex);
        return m_pending == 0;
    }

protected:
    void run() override {
        QFile fifo(m_path);
        if (!fifo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        for (;;) {
            QByteArray pcm;
            {
                QMutexLocker lock(&m_mutex);
                while (m_queue.isEmpty() && !m_done)
                    m_wake.wait(&m_mutex);
                if (m_queue.isEmpty()) return;
                pcm = m_queue.dequeue();
            }
            for (qsizetype off = 0; off < pcm.size(); off += 3200) {
                fifo.write(pcm.mid(off, 3200));
                QThread::msleep(20);
            }
            QMutexLocker lock(&m_mutex);
            --m_pending;
        }
    }

private:
    QString m_path;
    QMutex m_mutex;
    QWaitCondition m_wake;
    QQueue<QByteArray> m_queue;
    bool m_done = false;
    int m_pending = 0;
};

// Speech as 16 kHz mono s16le PCM, synthesized now (espeak-ng, then sox without dither).
inline QByteArray speech(const QString &dir, const QString &name, const QString &text) {
    const QString voice = dir + QLatin1Char('/') + name + QStringLiteral(".espeak.wav");
    const QString raw = dir + QLatin1Char('/') + name + QStringLiteral(".pcm");
    if (QProcess::execute(QStringLiteral("espeak-ng"),
                          {QStringLiteral("-v"), QStringLiteral("en-us+f2"), QStringLiteral("-s"),
                           QStringLiteral("140"), QStringLiteral("-w"), voice, text}) != 0)
        return {};
    if (QProcess::execute(QStringLiteral("sox"),
                          {QStringLiteral("-D"), voice, QStringLiteral("-r"), QStringLiteral("16000"),
                           QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                           QStringLiteral("16"), QStringLiteral("-e"), QStringLiteral("signed-integer"),
                           QStringLiteral("-t"), QStringLiteral("raw"), raw}) != 0)
        return {};
    QFile file(raw);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace parlonix::test
