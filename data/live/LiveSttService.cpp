#include "data/live/LiveSttService.h"

#include "core/AppLocalizations.h"
#include "core/Logging.h"

#include "data/live/LiveErrors.h"
#include "data/live/LiveMessage.h"
#include "data/recordings/RecordingError.h"
#include "data/recordings/WavFile.h"

#include <QCoreApplication>
#include <QCoroAbstractSocket>
#include <QCoroSignal>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <cmath>
#include <coroutine>

namespace parlonix {

namespace {

// Resumes once the socket is connected (true), or has failed, closed or gone, or `timeoutMs`
// went by (false; `timedOut` then says so).
struct SocketReady {
    QPointer<QWebSocket> socket;
    int timeoutMs = 0;
    std::shared_ptr<bool> connected = std::make_shared<bool>(false);
    std::shared_ptr<bool> timedOut = std::make_shared<bool>(false);

    bool await_ready() const noexcept {
        return !socket || socket->state() == QAbstractSocket::ConnectedState;
    }
    void await_suspend(std::coroutine_handle<> handle) {
        auto *context = new QObject;
        auto fired = std::make_shared<bool>(false);
        auto result = connected;
        const auto resume = [context, fired, handle](bool ok, std::shared_ptr<bool> into) {
            if (*fired) return;
            *fired = true;
            *into = ok;
            context->deleteLater();
            // Resumed from the event loop, not inside the socket's signal: what follows may abort
            // and drop the socket, which must not happen while it is still emitting.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
        };
        QWebSocket *ws = socket.data();
        QObject::connect(ws, &QWebSocket::connected, context, [resume, result] { resume(true, result); });
        QObject::connect(ws, &QWebSocket::disconnected, context, [resume, result] { resume(false, result); });
        QObject::connect(ws, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), context,
                         [resume, result] { resume(false, result); });
        QObject::connect(ws, &QObject::destroyed, context, [resume, result] { resume(false, result); });
        if (timeoutMs > 0) {
            auto late = timedOut;
            QTimer::singleShot(timeoutMs, context, [resume, result, late] {
                *late = true;
                resume(false, result);
            });
        }
    }
    bool await_resume() const {
        if (*connected) return true;
        return socket && socket->state() == QAbstractSocket::ConnectedState;
    }
};

qint64 wallMicrosNow() { return QDateTime::currentDateTime().toMSecsSinceEpoch() * 1000; }

qint64 monotonicMicrosNow() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.nsecsElapsed() / 1000;
}

// The socket's failure in words, without its address (the address carries the access token).
QString socketError(const QWebSocket *socket) { return socket ? socket->errorString() : QString(); }

} // namespace

LiveSttService::LiveSttService(MicrophoneCapture &capture, QString serviceOrigin, QObject *parent)
    : QObject(parent), m_capture(capture), m_origin(std::move(serviceOrigin)), m_tempFolder(QDir::tempPath()),
      m_wallClock(wallMicrosNow), m_monotonic(monotonicMicrosNow) {}

LiveSttService::~LiveSttService() { dispose(); }

LiveTranscript LiveSttService::transcript() const { return m_merge.snapshot(); }

double LiveSttService::chunkLevel(const QByteArray &pcm) {
    const qsizetype n = pcm.size() / 2;
    if (n == 0) return 0.0;
    const auto *bytes = reinterpret_cast<const uchar *>(pcm.constData());
    double sum = 0.0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto sample = qint16(quint16(bytes[2 * i]) | quint16(bytes[2 * i + 1]) << 8);
        const double v = sample / 32768.0;
        sum += v * v;
    }
    return std::clamp(std::sqrt(sum / double(n)) * 5.0, 0.0, 1.0);
}

QCoro::Task<void> LiveSttService::start(QString accessToken, LiveSttConfig config,
                                        std::optional<AudioInputDevice> device) {
    QCoro::Task<StartResult> starting =
        startSession(std::move(accessToken), std::move(config), std::move(device));
    const StartResult result = co_await std::move(starting);
    if (result.outcome == StartOutcome::MicDenied) throw LiveMicDenied();
    if (result.outcome == StartOutcome::Failed) throw LiveStartFailure(result.failure);
}

QCoro::Task<LiveSttService::StartResult>
LiveSttService::startSession(QString accessToken, LiveSttConfig config,
                             std::optional<AudioInputDevice> device) {
    // Failures come back as a result, not as exceptions: an exception caught across a suspended
    // coroutine here corrupts the next session's coroutines under GCC 12.
    if (m_running || m_disposed) co_return StartResult{};
    // The previous session is still saying its last words: the microphone is not free yet.
    if (m_draining)
        // literal-text-ok: the log's words; the user reads the reason's text
        co_return StartResult{StartOutcome::Failed, QStringLiteral("the previous session is ending")};
    QPointer<LiveSttService> self(this);
    const bool allowed = co_await m_capture.requestPermission();
    if (!self) co_return StartResult{};
    if (!allowed) co_return StartResult{StartOutcome::MicDenied, {}};
    if (m_running) co_return StartResult{}; // another start won the race while permission was asked

    const quint64 session = ++m_session;
    m_merge.reset();
    m_sessionToken.reset();
    m_transcriptToCloud = config.transcriptToCloud;
    m_firstTokensLogged = false;
    m_lastEngineError.reset();
    m_lastFailure.reset();
    m_writeFailureSaid = false;
    m_stopped = false;
    m_running = true;
    publishStatus(LiveSttStatus::Connecting);

    const QUrl url = config.endpoint(m_origin, accessToken);
    m_capture.stop();

    QCoro::Task<StartResult> opening = openSession(session, url, config, device);
    StartResult result = co_await std::move(opening);
    if (!self) co_return StartResult{};
    if (result.outcome == StartOutcome::Started) co_return result; // streaming, or stopped while it connected
    // A start that fails takes everything down and leaves no file behind.
    const bool stillOurs = session == m_session && m_running;
    m_running = false;
    tearDown();
    if (stillOurs) {
        m_audio.remove();
        publishStatus(LiveSttStatus::Error);
    }
    // Otherwise a failure of the session (the microphone) ended it while it connected: it has
    // published its error, and the audio captured so far stays for exportLocalWav.
    qCWarning(lcLive).noquote() << QStringLiteral("STT start failed: %1").arg(result.failure);
    if (!result.timedOut && !result.micFailed && stillOurs) {
        // The socket's words do not say reliably why the service refused (a lack of minutes is
        // told by the status of the refusal): ask once more over plain HTTP.
        QCoro::Task<int> asking = refusedStatus(url);
        const int status = co_await std::move(asking);
        if (!self) co_return StartResult{};
        result.httpStatus = status;
    }
    co_return result;
}

QCoro::Task<int> LiveSttService::refusedStatus(QUrl url) {
    QPointer<LiveSttService> self(this);
    // The same upgrade request the socket made, over a plain connection that reads the answer's
    // status line and goes: the service answers it as it answered the socket.
    const bool secure = url.scheme() == QLatin1String("wss");
    std::unique_ptr<QSslSocket> tls;
    std::unique_ptr<QTcpSocket> plain;
    QTcpSocket *socket = nullptr;
    if (secure) {
        tls = std::make_unique<QSslSocket>();
        tls->connectToHostEncrypted(url.host(), quint16(url.port(443)));
        socket = tls.get();
    } else {
        plain = std::make_unique<QTcpSocket>();
        plain->connectToHost(url.host(), quint16(url.port(80)));
        socket = plain.get();
    }
    QByteArray key(16, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(key.data()), 4);
    const QByteArray target = url.path(QUrl::FullyEncoded).toUtf8() +
                              (url.hasQuery() ? "?" + url.query(QUrl::FullyEncoded).toUtf8() : QByteArray());
    const QByteArray request = "GET " + target +
                               " HTTP/1.1\r\nHost: " + url.authority(QUrl::FullyEncoded).toUtf8() +
                               "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13"
                               "\r\nSec-WebSocket-Key: " +
                               key.toBase64() + "\r\n\r\n";
    QElapsedTimer clock;
    clock.start();
    constexpr int kProbeMs = 5000;
    const auto left = [&clock] {
        return std::chrono::milliseconds(std::max<qint64>(1, kProbeMs - clock.elapsed()));
    };
    auto connecting = qCoro(socket).waitForConnected(left());
    const bool connected = co_await std::move(connecting);
    if (!self || !connected) co_return 0;
    if (secure && !tls->isEncrypted()) {
        auto encrypting = qCoro(tls.get(), &QSslSocket::encrypted, left());
        const auto encrypted = co_await std::move(encrypting);
        if (!self || !encrypted) co_return 0;
    }
    socket->write(request);
    QByteArray line;
    while (!line.contains("\r\n") && line.size() < 1024 && clock.elapsed() < kProbeMs) {
        auto reading = qCoro(socket).waitForReadyRead(left());
        const bool readable = co_await std::move(reading);
        if (!self) co_return 0;
        if (!readable) break;
        line += socket->readAll();
    }
    socket->abort();
    // "HTTP/1.1 402 Payment Required"
    const QList<QByteArray> parts = line.left(line.indexOf("\r\n")).split(' ');
    if (parts.size() < 2 || !parts[0].startsWith("HTTP/")) co_return 0;
    bool ok = false;
    const int status = parts[1].toInt(&ok);
    // Accepted this time (the refusal has passed): nothing to tell.
    co_return ok &&status >= 200 && status <= 599 ? status : 0;
}

QCoro::Task<LiveSttService::StartResult> LiveSttService::openSession(quint64 session, QUrl url,
                                                                     LiveSttConfig config,
                                                                     std::optional<AudioInputDevice> device) {
    QPointer<LiveSttService> self(this);
    const auto failed = [](QString text) { return StartResult{StartOutcome::Failed, std::move(text)}; };
    // The temporary file of an earlier session that nobody exported goes now.
    m_audio.remove();
    const qint64 startMicros = m_wallClock();
    if (!m_audio.open(m_tempFolder, startMicros))
        co_return failed(AppLocalizations::substitute(
            qtTrId("cannotWriteRecording"),
            {{u"{file}", QDir::toNativeSeparators(m_tempFolder)}, {u"{error}", m_audio.error()}}));
    m_startMicros = startMicros;

    m_preConnect.clear();
    m_configSent = false;
    m_lastLevelAt.reset();
    m_pcmConnection = connect(&m_capture, &MicrophoneCapture::pcm, this, &LiveSttService::onChunk);
    m_captureFailConnection = connect(&m_capture, &MicrophoneCapture::failed, this,
                                      [this] { fail(qtTrId("microphoneStreamFailed")); });
    if (!m_capture.start(device ? device->id : QString())) {
        StartResult result = failed(m_capture.errorString());
        result.micFailed = true;
        co_return result;
    }

    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket = socket;
    socket->open(url);
    // The awaiter is a named local: GCC 12 mishandles temporaries with destructors in co_await.
    SocketReady readiness{socket, m_connectTimeoutMs};
    const bool ready = co_await readiness;
    if (!self) co_return StartResult{};
    if (session != m_session || !m_running) {
        // stop() or a failure ended the session while it connected.
        if (m_stopped) co_return StartResult{};
        co_return failed(m_lastFailure.value_or(qtTrId("liveDisconnected")));
    }
    if (!ready) {
        StartResult result =
            // literal-text-ok: the log's words; the user reads the time-out's own text
            failed(*readiness.timedOut ? QStringLiteral("no answer within %1 ms").arg(m_connectTimeoutMs)
                                       : socketError(socket));
        result.timedOut = *readiness.timedOut;
        co_return result;
    }

    m_socketConnections = {
        connect(socket, &QWebSocket::textMessageReceived, this, &LiveSttService::onTextMessage),
        connect(socket, &QWebSocket::binaryMessageReceived, this, &LiveSttService::onBinaryMessage),
        connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                [this, socket] {
                    if (m_draining) {
                        endDrain();
                        return;
                    }
                    fail(AppLocalizations::substitute(qtTrId("liveConnectionLostBecause"), u"{error}",
                                                      socketError(socket)));
                }),
        connect(socket, &QWebSocket::disconnected, this, &LiveSttService::onSocketClosed),
    };

    // The configuration, the flag and the flush happen in one go: no chunk can come between them
    // on this thread, so none is lost, doubled or sent out of order.
    const QByteArray configuration = config.configurationMessage();
    qCInfo(lcLive).noquote() << QStringLiteral("STT config model=%1 format=%2")
                                    .arg(QLatin1String(LiveSttConfig::kModel),
                                         QLatin1String(LiveSttConfig::kAudioFormat));
    const auto lost = [socket, failed] {
        return failed(AppLocalizations::substitute(qtTrId("liveConnectionLostBecause"), u"{error}",
                                                   socketError(socket)));
    };
    if (socket->sendTextMessage(QString::fromUtf8(configuration)) <= 0) co_return lost();
    m_configSent = true;
    while (!m_preConnect.empty()) {
        const QByteArray chunk = std::move(m_preConnect.front());
        m_preConnect.pop_front();
        if (!sendChunk(chunk)) co_return lost();
    }
    publishStatus(LiveSttStatus::Streaming);
    co_return StartResult{};
}

bool LiveSttService::sendChunk(const QByteArray &chunk) {
    if (!m_socket) return true;
    if (m_socket->state() != QAbstractSocket::ConnectedState) return false;
    return m_socket->sendBinaryMessage(chunk) == chunk.size();
}

void LiveSttService::onChunk(const QByteArray &chunk) {
    // An empty frame would tell the service the audio has ended.
    if (chunk.isEmpty()) return;
    const qint64 now = m_monotonic();
    if (!m_lastLevelAt || now - *m_lastLevelAt >= kLevelIntervalMicros) {
        m_lastLevelAt = now;
        publishLevel(chunkLevel(chunk));
    }
    const QByteArray copy(chunk.constData(), chunk.size());
    if (m_audio.isOpen() && !m_audio.append(copy) && !m_writeFailureSaid) {
        m_writeFailureSaid = true;
        qCWarning(lcLive).noquote() << QStringLiteral("live audio write failed: %1").arg(m_audio.error());
        // The file keeps what was written and takes nothing more: audio after a gap would no
        // longer line up with the time it was spoken, so the recording ends where the disk did.
        m_audio.closeSink();
        Q_EMIT audioWriteFailed(m_audio.error(), m_audio.diskFull(), m_audio.bytes());
    }
    if (m_configSent) {
        if (!sendChunk(copy)) fail(qtTrId("liveConnectionLost"));
    } else {
        m_preConnect.push_back(copy);
        while (m_preConnect.size() > size_t(kPreConnectChunks))
            m_preConnect.pop_front();
    }
}

void LiveSttService::onTextMessage(const QString &text) { handleMessage(text.toUtf8()); }

void LiveSttService::onBinaryMessage(const QByteArray &bytes) {
    if (!LiveMessage::validUtf8(bytes)) return;
    handleMessage(bytes);
}

void LiveSttService::handleMessage(const QByteArray &utf8) {
    if (!m_running && !m_draining) return;
    LiveMessage message;
    try {
        message = LiveMessage::parse(utf8);
    } catch (const LiveParseError &e) {
        qCWarning(lcLive).noquote() << QStringLiteral("STT parse error: %1\n  in a message of %2 bytes")
                                           .arg(QString::fromUtf8(e.what()))
                                           .arg(utf8.size());
        return;
    }
    switch (message.kind) {
    case LiveMessage::Kind::Session:
        m_sessionToken = message.sessionToken;
        qCInfo(lcLive).noquote()
            // literal-text-ok: a log line
            << QStringLiteral("STT session %1").arg(message.sessionToken.value_or(QString()));
        break;
    case LiveMessage::Kind::EngineError:
        qCWarning(lcLive).noquote() << QStringLiteral("STT engine error: %1").arg(message.errorDetail);
        m_lastEngineError = message.errorText;
        // After a stop the session has ended already: the service owes nothing more.
        if (m_draining)
            endDrain();
        else
            fail(message.errorText);
        break;
    case LiveMessage::Kind::Finished:
        publishTranscript();
        if (m_draining) endDrain();
        break;
    case LiveMessage::Kind::Tokens:
        mergeTokens(message);
        break;
    }
}

void LiveSttService::mergeTokens(const LiveMessage &message) {
    if (!m_firstTokensLogged) {
        m_firstTokensLogged = true;
        qCInfo(lcLive).noquote() << QStringLiteral("STT first frame keys=[%1] tokens=%2")
                                        .arg(message.keys.join(QStringLiteral(", ")))
                                        .arg(message.tokenCount);
    }
    m_merge.merge(message);
    publishTranscript();
}

void LiveSttService::onSocketClosed() {
    if (m_draining) {
        endDrain();
        return;
    }
    if (!m_running) return;
    const int code = m_socket ? int(m_socket->closeCode()) : 0;
    const QString reason = m_socket ? m_socket->closeReason() : QString();
    qCInfo(lcLive).noquote() << QStringLiteral("STT WS closed code=%1 reason=%2").arg(code).arg(reason);
    if (m_lastEngineError)
        fail(*m_lastEngineError);
    else if (!reason.isEmpty())
        fail(reason);
    else
        fail(qtTrId("liveDisconnected"));
}

void LiveSttService::fail(const QString &text) {
    if (!m_running) return;
    m_running = false;
    m_lastFailure = text;
    if (!m_disposed) Q_EMIT errorOccurred(text);
    publishStatus(LiveSttStatus::Error);
    // The temporary file stays for exportLocalWav.
    tearDown();
}

void LiveSttService::stopCapture() {
    // Audio still buffered in the device arrives during stop() and is kept.
    m_capture.stop();
    disconnect(m_pcmConnection);
    disconnect(m_captureFailConnection);
    m_configSent = false;
    m_preConnect.clear();
    publishLevel(0.0);
}

void LiveSttService::tearDown() {
    stopCapture();
    forgetSocket();
}

void LiveSttService::forgetSocket() {
    for (const QMetaObject::Connection &c : std::as_const(m_socketConnections))
        disconnect(c);
    m_socketConnections.clear();
    QWebSocket *socket = m_socket.data();
    m_socket.clear();
    if (!socket) return;
    if (socket->state() != QAbstractSocket::ConnectedState) {
        // Not (or no longer) connected: nothing of the session can be lost by ending it now.
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Nothing more is awaited here (a stop has had the service's last words, a failure ends the
    // session): the socket closes at once with a normal close, so the service does not hold a
    // session open for a client that has left. A service that never answers the close is cut off
    // a little later.
    connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    socket->close(QWebSocketProtocol::CloseCodeNormal);
    QTimer::singleShot(2000, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

QCoro::Task<void> LiveSttService::stop(int graceMs) {
    if (!m_running) co_return;
    QPointer<LiveSttService> self(this);
    const quint64 session = m_session;
    m_running = false;
    m_stopped = true;
    // The microphone stops now: the recording ends where the user pressed stop.
    stopCapture();
    m_audio.closeSink();
    const bool connected = m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
    if (connected) {
        m_socket->sendBinaryMessage(QByteArray()); // the end of the audio
        // The service still finalises the last words it heard: they arrive until its finished
        // message or its close, for a bounded time.
        m_draining = true;
        QTimer::singleShot(std::max(0, graceMs), this, [this, session] {
            if (m_draining && session == m_session) endDrain();
        });
        auto drained = qCoro(this, &LiveSttService::drainEnded);
        co_await std::move(drained);
        if (!self) co_return;
    }
    m_draining = false;
    if (m_merge.promoteInterim()) publishTranscript();
    forgetSocket();
    publishStatus(LiveSttStatus::Closed);
}

void LiveSttService::endDrain() {
    if (!m_draining) return;
    m_draining = false;
    Q_EMIT drainEnded();
}

std::optional<QString> LiveSttService::exportLocalWav(const QString &directory) {
    m_audio.closeSink();
    const QString pcmPath = m_audio.path();
    const qint64 bytes = m_audio.bytes();
    const qint64 startMicros = m_audio.startMicros().value_or(m_wallClock());
    if (pcmPath.isEmpty()) return std::nullopt;
    if (bytes == 0) {
        m_audio.remove();
        return std::nullopt;
    }
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(startMicros / 1000);
    const QString target = LiveAudioFile::freeTarget(directory, LiveAudioFile::wavName(start));
    try {
        pcmFileToWav(pcmPath, target);
    } catch (const RecordingError &e) {
        qCWarning(lcLive).noquote() << QStringLiteral("exportLocalWav failed: %1").arg(e.message());
        // The file is the only copy of the session's audio: it stays, unlocked, so the next start
        // of the application makes a recording of it.
        m_audio.release();
        Q_EMIT audioKept(QDir::toNativeSeparators(pcmPath), e.message());
        return std::nullopt;
    }
    m_audio.remove();
    return target;
}

void LiveSttService::dispose() {
    if (m_disposed) return;
    if (m_running || m_draining) {
        m_running = false;
        endDrain();
        tearDown();
    }
    // Audio that was not made a recording is the only copy of what was said: it stays where it
    // is (unlocked), and the next start of the application lists it. Only an empty file goes.
    if (m_audio.bytes() > 0)
        m_audio.release();
    else
        m_audio.remove();
    m_disposed = true;
    disconnect(m_pcmConnection);
    disconnect(m_captureFailConnection);
}

void LiveSttService::publishStatus(LiveSttStatus status) {
    if (!m_disposed) Q_EMIT statusChanged(status);
}

void LiveSttService::publishTranscript() {
    if (!m_disposed) Q_EMIT transcriptChanged(transcript());
}

void LiveSttService::publishLevel(double level) {
    if (!m_disposed) Q_EMIT amplitudeChanged(level);
}

} // namespace parlonix
