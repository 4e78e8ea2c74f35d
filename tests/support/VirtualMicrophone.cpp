/*
 * Keeps a named pipe open on a worker thread and writes queued PCM into it at a paced rate, and
 * offers two helpers that synthesize speech with external tools and report a missing tool. feed
 * queues a piece under the mutex and wakes run, which takes one piece at a time, writes it in
 * slices and then lowers the pending count that drained reads. The destructor sets the done flag,
 * wakes the thread and joins it.
 */
#include "VirtualMicrophone.h"

#include <QFile>
#include <QMutexLocker>
#include <QProcess>
#include <QStandardPaths>

namespace parlonix::test {

FifoFeeder::FifoFeeder(QString path) : m_path(std::move(path)) {}

FifoFeeder::~FifoFeeder() {
    {
        QMutexLocker lock(&m_mutex);
        m_done = true;
        m_wake.wakeAll();
    }
    // run returns only once the queue is empty, so pieces still queued are written before this
    // join returns.
    wait();
}

void FifoFeeder::feed(const QByteArray &pcm) {
    QMutexLocker lock(&m_mutex);
    m_queue.enqueue(pcm);
    ++m_pending;
    m_wake.wakeAll();
}

bool FifoFeeder::drained() {
    QMutexLocker lock(&m_mutex);
    return m_pending == 0;
}

void FifoFeeder::run() {
    QFile fifo(m_path);
    // If the open fails, run ends at once and m_pending never falls, so drained stays false.
    if (!fifo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    for (;;) {
        QByteArray pcm;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.isEmpty() && !m_done)
                m_wake.wait(&m_mutex);
            // Reached with an empty queue only when m_done is set, so the thread ends only after
            // all fed pieces are written.
            if (m_queue.isEmpty()) return;
            pcm = m_queue.dequeue();
        }
        // 3200 bytes is 1600 samples, 100 ms of 16 kHz 16-bit mono audio, and each slice is
        // followed by a 20 ms sleep.
        for (qsizetype off = 0; off < pcm.size(); off += 3200) {
            const qint64 n = fifo.write(pcm.mid(off, 3200));
            if (n > 0) m_written += n;
            QThread::msleep(20);
        }
        QMutexLocker lock(&m_mutex);
        // Lowered only after the last slice of the piece, so drained turns true only once the
        // whole piece has gone out.
        --m_pending;
    }
}

// Leaves two files named after `name` in dir. A nonzero exit of either tool, or an unreadable raw
// file, gives an empty array.
QByteArray speech(const QString &dir, const QString &name, const QString &text) {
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

QString missingSpeechTool() {
    // Checked in this order, so only the first missing tool is named.
    for (const char *tool : {"espeak-ng", "sox", "ffprobe"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QString::fromLatin1(tool);
    return {};
}

} // namespace parlonix::test
