// Uploading a 1 GiB media file (sparse, so the disk holds nearly nothing) to a service stub on
// loopback that reads and discards the body: the client streams the file from disk, so its peak
// resident memory must not grow with the file. Prints the peak growth over the resident size
// before the upload (the goal is under 30 MiB), the throughput and how often progress came.
#include "data/api/ApiClient.h"
#include "data/api/AudioApi.h"
#include "data/api/TransferControl.h"

#include "ProcStatus.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace parlonix;

using parlonix::bench::procStatusKb;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kFileBytes = 1024 * kMiB;

// Starts the peak resident size afresh from the current one (Linux 4.0 and later).
bool resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// An HTTP/1.1 peer that takes one request per connection, counts its body without keeping it and
// answers as the upload endpoint does. It keeps nothing but the head of each request.
class DiscardingService : public QObject {
public:
    DiscardingService() {
        if (!m_server.listen(QHostAddress::LocalHost, 0)) qFatal("cannot listen on loopback");
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                take(socket);
        });
    }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    qint64 bodyBytes = 0;

private:
    void take(QTcpSocket *socket) {
        auto head = std::make_shared<QByteArray>();
        auto left = std::make_shared<qint64>(-1);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head, left] {
            if (*left < 0) {
                head->append(socket->read(64 * 1024));
                const qsizetype end = head->indexOf("\r\n\r\n");
                if (end < 0) return;
                qint64 length = -1;
                for (const QByteArray &line : head->left(end).split('\n'))
                    if (line.toLower().startsWith("content-length:"))
                        length = line.mid(int(qstrlen("content-length:"))).trimmed().toLongLong();
                if (length < 0) qFatal("the upload came without a Content-Length");
                const qint64 already = head->size() - end - 4;
                bodyBytes += already;
                *left = length - already;
                head->clear();
            }
            char sink[64 * 1024];
            while (*left > 0 && socket->bytesAvailable() > 0) {
                const qint64 n = socket->read(sink, std::min<qint64>(sizeof sink, *left));
                if (n <= 0) break;
                *left -= n;
                bodyBytes += n;
            }
            if (*left == 0) {
                *left = -2; // answered
                const QByteArray body = R"({"Token":"t","RecordID":"bench-1"})";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            }
        });
    }
    QTcpServer m_server;
};

// Runs an upload to the end and returns its record id.
QString upload(AudioApi &audio, const QString &path, TransferControl *control) {
    auto task = audio.uploadSingleFile(3600, path, control);
    QString recordId;
    bool done = false;
    auto waiter = [&]() -> QCoro::Task<void> {
        recordId = (co_await std::move(task)).recordId;
        done = true;
    };
    auto running = waiter();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return recordId;
}

} // namespace

class BenchUpload : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneGiBUploadMemory() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long meeting.mp4"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(kFileBytes)); // sparse: no blocks written
        file.close();
        const QString small = dir.filePath(QStringLiteral("warm-up.mp3"));
        QFile warm(small);
        QVERIFY(warm.open(QIODevice::WriteOnly) && warm.resize(kMiB));
        warm.close();

        DiscardingService service;
        ApiClient api(service.origin());
        api.setAccessToken(QStringLiteral("bench"));
        AudioApi audio(api);
        // A first, small upload loads what any upload needs (network, TLS-free HTTP, multipart).
        QCOMPARE(upload(audio, small, nullptr), QStringLiteral("bench-1"));

        service.bodyBytes = 0;
        const qint64 before = procStatusKb("VmRSS");
        if (!resetPeak()) QSKIP("the peak resident size cannot be reset here (/proc/self/clear_refs)");
        TransferControl control;
        int reports = 0;
        qint64 lastSent = 0;
        connect(&control, &TransferControl::progress, this, [&](qint64 sent, qint64 total) {
            if (total <= 0) return; // the closing "0 of 0" once the answer is in
            ++reports;
            lastSent = sent;
        });
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(upload(audio, path, &control), QStringLiteral("bench-1"));
        const qint64 ms = std::max<qint64>(timer.elapsed(), 1);
        const qint64 peak = procStatusKb("VmHWM");
        QVERIFY(service.bodyBytes > kFileBytes);
        QCOMPARE(lastSent, service.bodyBytes);

        const double growthMiB = double(peak - before) / 1024.0;
        qInfo("1 GiB upload to loopback: %.1f s, %.0f MiB/s, %d progress reports", ms / 1000.0,
              double(kFileBytes) / kMiB / (ms / 1000.0), reports);
        qInfo("resident before: %.1f MiB, peak during: %.1f MiB, peak growth: %.1f MiB (goal: under 30 MiB)",
              before / 1024.0, peak / 1024.0, growthMiB);
        if (growthMiB >= 30) qWarning("The upload's peak memory growth is over the goal of 30 MiB.");
    }
};

QTEST_GUILESS_MAIN(BenchUpload)
#include "bench_upload.moc"
