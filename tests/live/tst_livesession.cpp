// The live session against the sandbox's live socket: what goes out (address, configuration,
// audio in capture order), what comes back (tokens, errors, closes, drops), the temporary audio
// and its WAV, the controller's outcomes and saves, and the recovery of a killed session's audio.
#include "../recordings/RecordingsFixture.h"
#include "LiveAudio.h"
#include "data/api/ApiClient.h"
#include "data/live/LiveAudioFile.h"
#include "data/live/LiveController.h"
#include "data/live/LiveMessage.h"
#include "data/live/LiveRecovery.h"
#include "data/live/LiveSttService.h"
#include "data/live/MicInputController.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/WavFile.h"
#include "platform/FakeMicrophone.h"
#include "support/EnglishTable.h"
#include "support/Require.h"
#include "support/SandboxProcess.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <signal.h>
#include <sys/resource.h>

using namespace parlonix;
using namespace parlonix::test;

namespace {

using Reason = std::optional<LiveStartError>;

// The largest file this process may write, for the duration of a test: writes beyond it fail
// as on a full disk (EFBIG instead of ENOSPC).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray wavData(const QString &path) {
    const std::optional<WavInfo> info = readWavInfo(path);
    if (!info) return QByteArray("<no wav>");
    return fileBytes(path).mid(info->dataOffset);
}

QStringList liveFiles(const QString &folder) {
    return QDir(folder).entryList({QStringLiteral("qxlive_*")}, QDir::Files, QDir::Name);
}

QStringList jsonTexts(const QJsonValue &value) {
    QStringList out;
    for (const QJsonValue &v : value.toArray())
        out << v.toString();
    return out;
}

} // namespace

class TestLiveSession : public QObject {
    Q_OBJECT

    SandboxProcess m_sandbox;
    QString m_token;

    // What the sandbox saw of the last session.
    QJsonObject lastSession() {
        const QJsonArray recent =
            m_sandbox.admin("GET", QStringLiteral("/__sandbox/state")).value("liveRecent").toArray();
        return recent.isEmpty() ? QJsonObject() : recent.last().toObject();
    }
    void fault(const QByteArray &rule) {
        m_sandbox.admin("DELETE", QStringLiteral("/__sandbox/faults"));
        if (!rule.isEmpty())
            QVERIFY(m_sandbox.admin("POST", QStringLiteral("/__sandbox/faults"), rule).contains("added"));
    }
    void exhausted(bool out) {
        m_sandbox.admin("POST", QStringLiteral("/__sandbox/usage"),
                        QByteArray("{\"email\":\"ada@parlonix.test\",\"usedSeconds\":") +
                            (out ? "1000000000" : "0") + '}');
    }

    struct Rig {
        QTemporaryDir temp;
        FakeMicrophone mic;
        LiveSttService service;
        QSignalSpy statuses{&service, &LiveSttService::statusChanged};
        QSignalSpy errors{&service, &LiveSttService::errorOccurred};
        QSignalSpy transcripts{&service, &LiveSttService::transcriptChanged};
        QByteArray fed; // every byte the microphone delivered while capturing

        explicit Rig(const QString &origin) : service(mic, origin) { service.setTempFolder(temp.path()); }
        LiveSttStatus lastStatus() const {
            return statuses.isEmpty() ? LiveSttStatus::Idle : statuses.last().first().value<LiveSttStatus>();
        }
        void feed(const QByteArray &chunk) {
            if (mic.isActive()) fed += chunk;
            mic.feed(chunk);
        }
        // Feeds chunks numbered from `first`, letting the socket work between them, until `done`
        // holds or `max` chunks went out.
        template <typename Done> int feedUntil(int first, int max, Done done) {
            int i = first;
            for (; i < first + max && !done(); ++i) {
                feed(liveChunk(i));
                QTest::qWait(10);
            }
            return i;
        }
    };

private Q_SLOTS:
    void initTestCase() {
        useEnglishTable();
        PARLONIX_REQUIRE(SandboxProcess::available(), "Node.js or the sandbox's packages are missing");
        QVERIFY(m_sandbox.start());
        m_token = m_sandbox.accessToken();
        QVERIFY(!m_token.isEmpty());
    }
    void init() {
        fault({});
        exhausted(false);
    }

    // The address and the first message per kind of session, as the sandbox received them.
    void configurationPerCase_data() {
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QStringList>("hints");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QStringList>("queryKeys");
        QTest::addColumn<QStringList>("configKeys");
        const QStringList base{"model",
                               "audio_format",
                               "num_channels",
                               "sample_rate",
                               "enable_language_identification",
                               "enable_speaker_diarization"};
        const QStringList query{"token", "transcriptToCloud", "audioToCloud"};
        QTest::newRow("transcription")
            << QStringList{} << QStringList{} << QStringList{} << "/api/desktop/stt/stream" << query << base;
        QTest::newRow("hints and vocabulary")
            << QStringList{} << QStringList{"en"} << QStringList{"Parlonix"} << "/api/desktop/stt/stream"
            << query << base + QStringList{"language_hints", "context"};
        QTest::newRow("one target") << QStringList{"de"} << QStringList{} << QStringList{}
                                    << "/api/desktop/stt/stream" << query
                                    << base + QStringList{"translation"};
        QTest::newRow("two targets") << QStringList{"de", "fr"} << QStringList{"en"} << QStringList{}
                                     << "/api/desktop/stt/streammulti" << query + QStringList{"targets"}
                                     << base + QStringList{"language_hints"};
    }
    void configurationPerCase() {
        QFETCH(QStringList, targets);
        QFETCH(QStringList, hints);
        QFETCH(QStringList, terms);
        QFETCH(QString, endpoint);
        QFETCH(QStringList, queryKeys);
        QFETCH(QStringList, configKeys);
        Rig rig(m_sandbox.service);
        LiveSttConfig config;
        config.targets = targets;
        config.languageHints = hints;
        config.contextTerms = terms;
        config.transcriptToCloud = false;
        config.audioToCloud = true;
        runTask(rig.service.start(m_token, config, std::nullopt));
        QCOMPARE(rig.lastStatus(), LiveSttStatus::Streaming);
        QTRY_VERIFY_WITH_TIMEOUT(rig.service.sessionToken().has_value(), 10000);
        runTask(rig.service.stop());
        QTRY_VERIFY_WITH_TIMEOUT(!lastSession().value("closedBy").isNull(), 10000);
        const QJsonObject seen = lastSession();
        QCOMPARE(seen.value("endpoint").toString(), endpoint);
        QCOMPARE(jsonTexts(seen.value("queryKeys")), queryKeys);
        QCOMPARE(seen.value("query").toObject().value("transcriptToCloud").toString(),
                 QStringLiteral("false"));
        QCOMPARE(seen.value("query").toObject().value("audioToCloud").toString(), QStringLiteral("true"));
        if (targets.size() > 1)
            QCOMPARE(seen.value("query").toObject().value("targets").toString(), targets.join(u','));
        QCOMPARE(jsonTexts(seen.value("configKeys")), configKeys);
        QCOMPARE(seen.value("config").toString().toUtf8(), config.configurationMessage());
        QVERIFY(seen.value("endOfAudio").toBool());
        // No audio, no recording, no temporary file.
        QCOMPARE(rig.service.exportLocalWav(rig.temp.filePath("out")), std::nullopt);
        QCOMPARE(liveFiles(rig.temp.path()), QStringList());
        QCOMPARE(rig.errors.count(), 0);
    }

    // Chunks captured while the socket connects wait in a buffer of the newest 32, and go out
    // first, in order, once the configuration is sent; the file keeps every chunk.
    void preConnectBuffer() {
        Rig rig(m_sandbox.service);
        QCoro::Task<void> starting = rig.service.start(m_token, LiveSttConfig{}, std::nullopt);
        QVERIFY(rig.mic.isActive()); // capturing before the socket is ready
        for (int i = 0; i < 40; ++i)
            rig.feed(liveChunk(i));
        runTask(std::move(starting));
        QCOMPARE(rig.lastStatus(), LiveSttStatus::Streaming);
        rig.feed(liveChunk(40));
        rig.feed(liveChunk(41));
        runTask(rig.service.stop());
        QTRY_VERIFY_WITH_TIMEOUT(lastSession().value("endOfAudio").toBool(), 10000);
        QList<int> heads;
        for (const QJsonValue &frame : lastSession().value("frames").toArray())
            heads << frame.toObject().value("head").toInt();
        QList<int> expected;
        for (int i = 8; i < 42; ++i)
            expected << i;
        QCOMPARE(heads, expected);

        const std::optional<QString> wav = rig.service.exportLocalWav(rig.temp.filePath("out"));
        QVERIFY(wav);
        QCOMPARE(wavData(*wav), rig.fed);
        QCOMPARE(rig.fed.size(), 42 * 3200);
        QCOMPARE(liveFiles(rig.temp.path()), QStringList());
    }

    // Final tokens accumulate, interim ones are replaced by each message, the engine's markers
    // never show, and after stop the words pending at the service arrive final before Closed.
    void tokensMergeAndStop() {
        Rig rig(m_sandbox.service);
        LiveSttConfig config;
        config.enableSpeakerDiarization = true;
        runTask(rig.service.start(m_token, config, std::nullopt));
        // Speech, a pause (the engine ends the utterance with a marker token), speech again until
        // words are pending.
        int next = rig.feedUntil(0, 50, [] { return false; });
        for (int i = 0; i < 8; ++i) {
            rig.feed(QByteArray(3200, '\0'));
            QTest::qWait(10);
        }
        QTRY_VERIFY_WITH_TIMEOUT(rig.service.transcript().finalCount() > 0, 10000);
        rig.feedUntil(next, 100, [&] { return !rig.service.transcript().interimTokens().isEmpty(); });
        QVERIFY(!rig.service.transcript().interimTokens().isEmpty());
        const LiveTranscript before = rig.service.transcript();
        for (qsizetype i = 0; i < before.finalCount(); ++i)
            QVERIFY(!LiveMessage::isMarker(before.finalAt(i).text));
        QVERIFY2(QRegularExpression(QStringLiteral("^S\\d  ")).match(before.text()).hasMatch(),
                 qPrintable(before.text()));

        const qsizetype publishedBefore = rig.transcripts.count();
        runTask(rig.service.stop());
        const LiveTranscript after = rig.service.transcript();
        QVERIFY(after.interimTokens().isEmpty());
        QVERIFY(rig.transcripts.count() > publishedBefore); // the service's last words
        QCOMPARE(after.finalTokens().mid(0, before.finalCount()), before.finalTokens());
        // The pending words, now final (a word still being heard may have grown meanwhile).
        QVERIFY2(after.text().size() >= before.text().size(), qPrintable(after.text()));
        QCOMPARE(before.finalCount(), before.finalTokens().size()); // the earlier snapshot did not grow
        QCOMPARE(rig.lastStatus(), LiveSttStatus::Closed);
        QCOMPARE(rig.errors.count(), 0);
    }

    // Each way a running session ends from the other side publishes one error text; the audio
    // captured so far stays for the WAV.
    void sessionEndsFromTheService_data() {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("prefixOnly");
        QTest::newRow("engine error, then the close")
            << QByteArray("{\"path\":\"/api/desktop/stt/"
                          "stream\",\"ws\":\"engine-error\",\"status\":503,\"body\":\"Engine "
                          "overloaded\",\"afterBytes\":9000}")
            << "Engine overloaded" << false;
        QTest::newRow("close with a reason")
            << QByteArray("{\"path\":\"/api/desktop/stt/"
                          "stream\",\"ws\":\"close\",\"status\":4000,\"body\":\"Session limit "
                          "reached\",\"afterBytes\":9000}")
            << "Session limit reached" << false;
        QTest::newRow("close without a reason")
            << QByteArray("{\"path\":\"/api/desktop/stt/stream\",\"ws\":\"close\",\"afterBytes\":9000}")
            << "Live transcription disconnected." << false;
        QTest::newRow("dropped connection")
            << QByteArray("{\"path\":\"/api/desktop/stt/stream\",\"ws\":\"drop\",\"afterBytes\":9000}")
            << "Live transcription connection lost." << true;
    }
    void sessionEndsFromTheService() {
        QFETCH(QByteArray, rule);
        QFETCH(QString, error);
        QFETCH(bool, prefixOnly);
        fault(rule);
        Rig rig(m_sandbox.service);
        runTask(rig.service.start(m_token, LiveSttConfig{}, std::nullopt));
        rig.feedUntil(0, 300, [&] { return rig.lastStatus() == LiveSttStatus::Error; });
        QCOMPARE(rig.lastStatus(), LiveSttStatus::Error);
        QVERIFY(!rig.service.isRunning());
        QCOMPARE(rig.errors.count(), 1);
        const QString published = rig.errors.first().first().toString();
        if (prefixOnly)
            QVERIFY2(published.startsWith(error), qPrintable(published));
        else
            QCOMPARE(published, error);
        // What follows on the socket (the close after an engine error) says nothing more.
        QTest::qWait(300);
        QCOMPARE(rig.errors.count(), 1);
        QVERIFY(!rig.mic.isActive());
        const std::optional<QString> wav = rig.service.exportLocalWav(rig.temp.filePath("out"));
        QVERIFY(wav);
        QCOMPARE(wavData(*wav), rig.fed);
        QVERIFY(rig.fed.size() >= 9000);
    }

    // A write error on the temporary file is said once; the transcription goes on and every
    // chunk still goes to the service.
    void tempFileWriteError() {
        Rig rig(m_sandbox.service);
        QSignalSpy writeFailures(&rig.service, &LiveSttService::audioWriteFailed);
        runTask(rig.service.start(m_token, LiveSttConfig{}, std::nullopt));
        {
            FileSizeLimit limit(3 * 3200 + 100);
            for (int i = 0; i < 10; ++i)
                rig.feed(liveChunk(i));
        }
        QCOMPARE(writeFailures.count(), 1);
        QCOMPARE(rig.lastStatus(), LiveSttStatus::Streaming);
        runTask(rig.service.stop());
        QTRY_VERIFY_WITH_TIMEOUT(lastSession().value("endOfAudio").toBool(), 10000);
        QCOMPARE(lastSession().value("audioBytes").toInt(), 10 * 3200);
        // The file holds the whole chunks written before the failure, nothing torn.
        const std::optional<QString> wav = rig.service.exportLocalWav(rig.temp.filePath("out"));
        QVERIFY(wav);
        QCOMPARE(wavData(*wav), rig.fed.left(3 * 3200));
    }

    // Export names the file by the session's start, never replaces a file, and yields the path
    // once; a failed conversion keeps the temporary audio, which a later recovery turns into the
    // recording.
    void exportLocalWav() {
        Rig rig(m_sandbox.service);
        rig.service.setClock(
            [] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)).toMSecsSinceEpoch() * 1000; });
        const QString out = rig.temp.filePath("out");
        RecordingsFixture::write(out + "/Live 2026-03-04 05.06.wav", "older");
        runTask(rig.service.start(m_token, LiveSttConfig{}, std::nullopt));
        for (int i = 0; i < 5; ++i)
            rig.feed(liveChunk(i));
        runTask(rig.service.stop());
        const std::optional<QString> wav = rig.service.exportLocalWav(out);
        QCOMPARE(wav, out + "/Live 2026-03-04 05.06 (2).wav");
        QCOMPARE(fileBytes(out + "/Live 2026-03-04 05.06.wav"), QByteArray("older"));
        QCOMPARE(wavData(*wav), rig.fed);
        QCOMPARE(rig.service.exportLocalWav(out), std::nullopt);
        QCOMPARE(liveFiles(rig.temp.path()), QStringList());
    }
    void failedConversionKeepsTheAudio() {
        Rig rig(m_sandbox.service);
        QSignalSpy kept(&rig.service, &LiveSttService::audioKept);
        runTask(rig.service.start(m_token, LiveSttConfig{}, std::nullopt));
        for (int i = 0; i < 20; ++i)
            rig.feed(liveChunk(i));
        runTask(rig.service.stop());
        const QString out = rig.temp.filePath("out");
        QDir().mkpath(out);
        std::optional<QString> wav;
        {
            FileSizeLimit limit(10000); // the disk fills up during the conversion
            wav = rig.service.exportLocalWav(out);
        }
        QCOMPARE(wav, std::nullopt);
        QCOMPARE(kept.count(), 1);
        const QString pcm = kept.first().first().toString();
        QCOMPARE(fileBytes(pcm), rig.fed);
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList());
        QCOMPARE(rig.service.exportLocalWav(out), std::nullopt); // asked again: nothing new

        const LiveRecovery::Outcome recovered = LiveRecovery::recover(rig.temp.path(), out);
        QCOMPARE(recovered.recovered.size(), 1);
        QCOMPARE(wavData(recovered.recovered.first().filePath), rig.fed);
        QVERIFY(!QFile::exists(pcm));
    }

    // Words the service finalises after the end of the audio still arrive and stay; a service
    // that takes longer than the stop waits gets the pending words promoted instead.
    void lastWordsAfterStop_data() {
        QTest::addColumn<int>("serviceDelayMs");
        QTest::addColumn<int>("graceMs");
        QTest::addColumn<bool>("lateWordKept");
        QTest::newRow("the service answers in time") << 400 << LiveSttService::kCloseGraceMs << true;
        QTest::newRow("the service is too slow") << 3000 << 300 << false;
    }
    void lastWordsAfterStop() {
        QFETCH(int, serviceDelayMs);
        QFETCH(int, graceMs);
        QFETCH(bool, lateWordKept);
        fault(
            QStringLiteral(
                R"({"path":"/api/desktop/stt/stream","ws":"late-final","body":" Goodbye.","holdOpenMs":%1})")
                .arg(serviceDelayMs)
                .toUtf8());
        Rig rig(m_sandbox.service);
        runTask(rig.service.start(m_token, LiveSttConfig{}, std::nullopt));
        rig.feedUntil(0, 100, [&] { return !rig.service.transcript().interimTokens().isEmpty(); });
        const LiveTranscript before = rig.service.transcript();
        QCoro::Task<void> stopping = rig.service.stop(graceMs);
        QVERIFY(!rig.mic.isActive()); // the microphone stops at once
        QVERIFY(rig.service.isDraining());
        runTask(std::move(stopping));
        const LiveTranscript after = rig.service.transcript();
        QCOMPARE(rig.lastStatus(), LiveSttStatus::Closed);
        QVERIFY(after.interimTokens().isEmpty());
        QCOMPARE(after.text().endsWith(QStringLiteral(" Goodbye.")), lateWordKept);
        QCOMPARE(after.finalTokens().mid(0, before.finalCount()), before.finalTokens());
        QCOMPARE(rig.errors.count(), 0);
        // The client closed the socket itself once done with it.
        QTRY_VERIFY_WITH_TIMEOUT(!lastSession().value("closedBy").isNull(), 10000);
        QCOMPARE(wavData(*rig.service.exportLocalWav(rig.temp.filePath("out"))), rig.fed);
    }

    // After an engine error the client closes the socket at once (a normal close), rather than
    // waiting for the service to hang up.
    void closeFollowsAnEngineError() {
        fault(
            R"({"path":"/api/desktop/stt/stream","ws":"engine-error","status":503,"body":"Engine overloaded","afterBytes":6400,"holdOpenMs":5000})");
        Rig rig(m_sandbox.service);
        runTask(rig.service.start(m_token, LiveSttConfig{}, std::nullopt));
        rig.feedUntil(0, 100, [&] { return rig.lastStatus() == LiveSttStatus::Error; });
        QCOMPARE(rig.errors.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!lastSession().value("closedBy").isNull(), 4000);
        const QJsonObject closed = lastSession().value("closedBy").toObject();
        QCOMPARE(closed.value("by").toString(), QStringLiteral("client"));
        QCOMPARE(closed.value("code").toInt(), 1000);
        QVERIFY2(closed.value("msAfterError").toInt() < 5000,
                 qPrintable(QString::number(closed.value("msAfterError").toInt())));
    }

    // STOP while the socket still connects gives up the attempt and keeps the audio captured so
    // far; a service that does not answer at all ends the start after the connect time-out.
    void stopWhileConnecting() {
        fault(R"({"path":"/api/desktop/stt/stream","delayMs":3000})");
        RecordingsFixture files;
        LocalRecordingsController recordings(files.store);
        runTask(recordings.whenLoaded());
        Rig rig(m_sandbox.service);
        ApiClient api(m_sandbox.service);
        api.setAccessToken(m_token);
        MicInputController mic(rig.mic);
        LiveController live(rig.service, api, files.settings, files.store, recordings, mic);
        bool started = false;
        Reason outcome;
        auto starting = [](LiveController &live, bool &started, Reason &outcome) -> QCoro::Task<void> {
            outcome = co_await live.start(LiveSttConfig{});
            started = true;
        }(live, started, outcome);
        QTRY_COMPARE(live.status(), LiveSttStatus::Connecting);
        QTRY_VERIFY(rig.mic.isActive());
        for (int i = 0; i < 5; ++i)
            rig.feed(liveChunk(i));
        runTask(live.stop());
        QCOMPARE(live.status(), LiveSttStatus::Closed);
        QTRY_VERIFY(started);
        QCOMPARE(outcome, Reason());
        QCOMPARE(recordings.recordings().size(), 1);
        QCOMPARE(wavData(recordings.recordings().first().filePath), rig.fed);
        QCOMPARE(recordings.recordings().first().durationSeconds, 0); // half a second of audio
    }
    void connectTimeOut() {
        fault(R"({"path":"/api/desktop/stt/stream","delayMs":4000})");
        RecordingsFixture files;
        LocalRecordingsController recordings(files.store);
        Rig rig(m_sandbox.service);
        rig.service.setConnectTimeout(500);
        ApiClient api(m_sandbox.service);
        api.setAccessToken(m_token);
        MicInputController mic(rig.mic);
        LiveController live(rig.service, api, files.settings, files.store, recordings, mic);
        const Reason got = runTask(live.start(LiveSttConfig{}));
        QCOMPARE(got, Reason(LiveStartError::ConnectTimedOut));
        QCOMPARE(live.errorText(), liveStartErrorText(LiveStartError::ConnectTimedOut));
        QVERIFY(!rig.mic.isActive());
    }

    // ---- The controller ----

    void controllerOutcomes() {
        RecordingsFixture files;
        LocalRecordingsController recordings(files.store);
        Rig rig(m_sandbox.service);
        ApiClient api(m_sandbox.service);
        MicInputController mic(rig.mic);
        LiveController live(rig.service, api, files.settings, files.store, recordings, mic);

        // Not signed in: nothing happens.
        QCOMPARE(runTask(live.start(LiveSttConfig{})), Reason(LiveStartError::NotSignedIn));
        QCOMPARE(live.status(), LiveSttStatus::Idle);
        QCOMPARE(rig.statuses.count(), 0);

        api.setAccessToken(m_token);
        rig.mic.permission = false;
        QCOMPARE(runTask(live.start(LiveSttConfig{})), Reason(LiveStartError::MicDenied));
        QCOMPARE(live.status(), LiveSttStatus::Error);
    }

    // Streaming with the storage settings' cloud switches; clear only when no session runs.
    void controllerSession() {
        RecordingsFixture files;
        LocalRecordingsController recordings(files.store);
        Rig rig(m_sandbox.service);
        ApiClient api(m_sandbox.service);
        api.setAccessToken(m_token);
        MicInputController mic(rig.mic);
        LiveController live(rig.service, api, files.settings, files.store, recordings, mic);
        // The cloud switches come from the storage settings, whatever the caller asked.
        runTask(files.settings.setKeepTranscriptCloud(false));
        LiveSttConfig asked;
        asked.transcriptToCloud = true;
        QCOMPARE(runTask(live.start(asked)), Reason());
        QCOMPARE(live.status(), LiveSttStatus::Streaming);
        QCOMPARE(live.errorText(), QString());
        live.clear();
        QCOMPARE(live.status(), LiveSttStatus::Streaming); // clear does nothing while streaming
        runTask(live.stop());
        QCOMPARE(lastSession().value("query").toObject().value("transcriptToCloud").toString(),
                 QStringLiteral("false"));
        QCOMPARE(live.status(), LiveSttStatus::Closed);
        QCOMPARE(recordings.count(), 0); // no audio, no recording
        live.clear();
        QCOMPARE(live.status(), LiveSttStatus::Idle);
    }

    // A refused connection is told by the status of the refusal (the socket's own words are
    // English and the library's): no minutes left (402) is its own reason, any other refusal a
    // failed connection. The state's error is the reason in the UI language, and no temporary
    // file is left.
    void controllerRefusals_data() {
        QTest::addColumn<bool>("outOfMinutes");
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<int>("status");
        QTest::newRow("no minutes left") << true << QByteArray() << 402;
        QTest::newRow("refused by the service")
            << false << QByteArray("{\"path\":\"/api/desktop/stt/stream\",\"status\":500,\"body\":\"{}\"}")
            << 0;
        // Both the socket and the second look at the refusal meet it.
        QTest::newRow("payment refused on the way")
            << true
            << QByteArray(R"({"path":"/api/desktop/stt/stream","status":402,"body":"nope","count":2})")
            << 402;
    }
    void controllerRefusals() {
        QFETCH(bool, outOfMinutes);
        QFETCH(QByteArray, rule);
        QFETCH(int, status);
        RecordingsFixture files;
        LocalRecordingsController recordings(files.store);
        Rig rig(m_sandbox.service);
        ApiClient api(m_sandbox.service);
        api.setAccessToken(m_token);
        MicInputController mic(rig.mic);
        LiveController live(rig.service, api, files.settings, files.store, recordings, mic);
        if (outOfMinutes && rule.isEmpty()) exhausted(true);
        if (!rule.isEmpty()) fault(rule);
        const LiveSttService::StartResult result =
            runTask(rig.service.startSession(m_token, LiveSttConfig{}, std::nullopt));
        QCOMPARE(result.outcome, LiveSttService::StartOutcome::Failed);
        QCOMPARE(result.httpStatus, status);
        if (!rule.isEmpty()) fault(rule);
        const Reason reason = runTask(live.start(LiveSttConfig{}));
        exhausted(false);
        QCOMPARE(reason, Reason(outOfMinutes ? LiveStartError::OutOfMinutes : LiveStartError::ConnectFailed));
        QCOMPARE(live.status(), LiveSttStatus::Error);
        QCOMPARE(live.errorText(), liveStartErrorText(*reason));
        QCOMPARE(live.failureText(*reason), live.errorText());
        QVERIFY(!live.errorText().contains(QLatin1String("QWebSocket")));
        QCOMPARE(liveFiles(rig.temp.path()), QStringList());
        QCOMPARE(liveStartErrorText(LiveStartError::OutOfMinutes),
                 QStringLiteral("Out of minutes or no active subscription."));
    }

    // One controller serves every session of a run: a refusal, another refusal and a session that
    // streams, one after another, each give their own outcome.
    void controllerStartsAgain() {
        RecordingsFixture files;
        LocalRecordingsController recordings(files.store);
        Rig rig(m_sandbox.service);
        ApiClient api(m_sandbox.service);
        api.setAccessToken(m_token);
        MicInputController mic(rig.mic);
        LiveController live(rig.service, api, files.settings, files.store, recordings, mic);

        fault({});
        exhausted(true);
        QCOMPARE(runTask(live.start(LiveSttConfig{})), Reason(LiveStartError::OutOfMinutes));
        exhausted(false);
        fault("{\"path\":\"/api/desktop/stt/stream\",\"status\":500,\"body\":\"{}\"}");
        QCOMPARE(runTask(live.start(LiveSttConfig{})), Reason(LiveStartError::ConnectFailed));
        QCOMPARE(live.errorText(), liveStartErrorText(LiveStartError::ConnectFailed));
        fault({});
        QCOMPARE(runTask(live.start(LiveSttConfig{})), Reason());
        QCOMPARE(live.status(), LiveSttStatus::Streaming);
        runTask(live.stop());
        QCOMPARE(live.status(), LiveSttStatus::Closed);
        QCOMPARE(runTask(live.start(LiveSttConfig{})), Reason());
        QCOMPARE(live.status(), LiveSttStatus::Streaming);
        runTask(live.stop());
    }

    // A session that fails mid-way is saved once, with every captured byte, and copied to the
    // backup folder; stop afterwards adds nothing.
    void controllerSavesAFailedSessionOnce() {
        RecordingsFixture files;
        runTask(files.settings.setBackupFolder(files.dir.filePath("Backup")));
        LocalRecordingsController recordings(files.store);
        runTask(recordings.whenLoaded());
        Rig rig(m_sandbox.service);
        ApiClient api(m_sandbox.service);
        api.setAccessToken(m_token);
        MicInputController mic(rig.mic);
        LiveController live(rig.service, api, files.settings, files.store, recordings, mic);
        QSignalSpy saves(&live, &LiveController::saveEnded);

        fault("{\"path\":\"/api/desktop/stt/stream\",\"ws\":\"drop\",\"afterBytes\":12000}");
        QCOMPARE(runTask(live.start(LiveSttConfig{})), Reason());
        rig.feedUntil(0, 300, [&] { return live.status() == LiveSttStatus::Error; });
        QCOMPARE(live.status(), LiveSttStatus::Error);
        QVERIFY(live.errorText().startsWith(QLatin1String("Live transcription connection lost.")));
        QTRY_COMPARE_WITH_TIMEOUT(saves.count(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(recordings.count(), 1, 10000);
        runTask(live.stop());
        QCOMPARE(recordings.count(), 1);

        const LocalRecording saved = recordings.recordings().first();
        QVERIFY(saved.id.startsWith(QLatin1String("live_")));
        QVERIFY(saved.name.startsWith(QLatin1String("Live ")));
        QVERIFY(!saved.name.contains(QLatin1String(".wav")));
        QCOMPARE(QFileInfo(saved.filePath).absolutePath(), QFileInfo(files.defaultDir()).absoluteFilePath());
        QCOMPARE(wavData(saved.filePath), rig.fed);
        QCOMPARE(saved.sizeBytes, QFileInfo(saved.filePath).size());
        QCOMPARE(fileBytes(files.dir.filePath("Backup/" + QFileInfo(saved.filePath).fileName())),
                 fileBytes(saved.filePath));
        QCOMPARE(liveFiles(rig.temp.path()), QStringList());
    }

    // A session that reached the service with the transcript kept in the cloud is in the library
    // already: its recording on the device says so, and offers no upload. Without the switch the
    // service keeps nothing, and the recording is one to upload.
    void controllerMarksSessionsTheServiceKeeps_data() {
        QTest::addColumn<bool>("keepTranscript");
        QTest::newRow("kept in the cloud") << true;
        QTest::newRow("not kept") << false;
    }
    void controllerMarksSessionsTheServiceKeeps() {
        QFETCH(bool, keepTranscript);
        RecordingsFixture files;
        runTask(files.settings.setKeepTranscriptCloud(keepTranscript));
        LocalRecordingsController recordings(files.store);
        runTask(recordings.whenLoaded());
        Rig rig(m_sandbox.service);
        ApiClient api(m_sandbox.service);
        api.setAccessToken(m_token);
        MicInputController mic(rig.mic);
        LiveController live(rig.service, api, files.settings, files.store, recordings, mic);
        QCOMPARE(runTask(live.start(LiveSttConfig{})), Reason());
        rig.feedUntil(0, 200, [&] { return live.sessionToken().has_value(); });
        QVERIFY(live.sessionToken());
        rig.feedUntil(100, 10, [] { return false; });
        runTask(live.stop());
        QCOMPARE(recordings.count(), 1);
        QCOMPARE(recordings.recordings().first().keptByService, keepTranscript);
        QVERIFY(!recordings.recordings().first().uploaded);
        // And so it stays in the index, for the next start.
        QCOMPARE(files.store.load().first().keptByService, keepTranscript);
    }

    void microphoneChoice() {
        FakeMicrophone fake;
        fake.deviceList = {{"a", "Desk", true}, {"b", "Headset", false}};
        MicInputController mic(fake);
        mic.acquireWarmUp();
        QTRY_VERIFY(mic.loaded());
        QCOMPARE(mic.state().devices.size(), 2);
        mic.select("b");
        QCOMPARE(mic.selectedDevice()->name, QStringLiteral("Headset"));
        mic.acquireWarmUp(); // a second screen: no refresh
        fake.deviceList = {{"a", "Desk", true}};
        mic.releaseWarmUp();
        mic.releaseWarmUp();
        QCOMPARE(mic.state().devices.size(), 2);
        mic.acquireWarmUp(); // the next screen refreshes; the headset is gone
        QTRY_COMPARE(mic.state().devices.size(), 1);
        QCOMPARE(mic.selectedDevice(), std::nullopt);
        QCOMPARE(mic.selectedIdText(), QString());
        mic.select("a");
        mic.select("");
        QCOMPARE(mic.selectedDevice(), std::nullopt);
        fake.permission = false;
        runTask(mic.refresh());
        QVERIFY(mic.denied());
        QCOMPARE(mic.state().devices.size(), 0);
    }

    // A session killed mid-way leaves its audio in the temporary folder; the next start makes a
    // recording of it named by the session's start and says so. A file a running session holds
    // is left alone.
    void recoveryAfterAKill() {
        const QString child = qEnvironmentVariable("PARLONIX_LIVE_CHILD");
        QVERIFY(QFileInfo::exists(child));
        QTemporaryDir temp;
        QProcess process;
        process.start(child, {m_sandbox.service, m_token, temp.path(), QStringLiteral("25")});
        QVERIFY(process.waitForStarted());
        QByteArray out;
        while (!out.contains('\n') && process.waitForReadyRead(15000))
            out += process.readAllStandardOutput();
        QVERIFY2(out.startsWith("fed "), out.constData());
        QCOMPARE(out.trimmed(), QByteArray("fed ") + QByteArray::number(25 * 3200));
        ::kill(pid_t(process.processId()), SIGKILL);
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        const QStringList left = liveFiles(temp.path());
        QCOMPARE(left.size(), 2); // the audio and its lock
        QByteArray expected;
        for (int i = 0; i < 25; ++i)
            expected += liveChunk(i);

        // A session of this process (alive) in the same folder.
        LiveAudioFile ours;
        QVERIFY(ours.open(temp.path(), 1));
        QVERIFY(ours.append(liveChunk(0)));

        RecordingsFixture files;
        LocalRecordingsController recordings(files.store);
        FakeMicrophone fake;
        LiveSttService service(fake, m_sandbox.service);
        service.setTempFolder(temp.path());
        ApiClient api(m_sandbox.service);
        MicInputController mic(fake);
        LiveController live(service, api, files.settings, files.store, recordings, mic);
        QSignalSpy notices(&live, &LiveController::audioRecovered);
        runTask(live.recoverUnfinished());
        QCOMPARE(notices.count(), 1);
        QCOMPARE(recordings.count(), 1);
        const LocalRecording saved = recordings.recordings().first();
        const qint64 micros = LiveAudioFile::startMicrosOfName(left.first()).value();
        QCOMPARE(saved.id, QStringLiteral("live_%1").arg(micros));
        QCOMPARE(saved.name,
                 LiveAudioFile::wavName(QDateTime::fromMSecsSinceEpoch(micros / 1000)).chopped(4));
        QCOMPARE(notices.first().first().toString(), saved.name);
        QCOMPARE(wavData(saved.filePath), expected);
        QCOMPARE(readWavInfo(saved.filePath)->dataLength, expected.size());
        QCOMPARE(liveFiles(temp.path()),
                 QStringList({QStringLiteral("qxlive_1.pcm"), QStringLiteral("qxlive_1.pcm.lock")}));
        ours.remove();
    }
};

QTEST_GUILESS_MAIN(TestLiveSession)
#include "tst_livesession.moc"
