// The media upload: the multipart request, the card's texts and the flow from the file dialog to
// the outcome notice, against an in-process service.
#include "app/AppRoot.h"
#include "core/LocaleController.h"
#include "data/api/ApiClient.h"
#include "data/api/AudioApi.h"
#include "data/api/Endpoints.h"
#include "data/auth/AuthController.h"
#include "data/auth/IdentityClient.h"
#include "features/library/upload/UploadDialogController.h"
#include "features/library/upload/UploadFlow.h"
#include "features/library/upload/UploadFormat.h"
#include "platform/MediaProbe.h"
#include "shared/ToastController.h"
#include "support/AdaIdentity.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace parlonix;
using test::RecordedRequest;
using test::StubResponse;

namespace {

const QString kUpload = QString::fromLatin1(endpoints::kTranscriptsUpload);

struct Part {
    QByteArray disposition;
    QByteArray contentType;
    QByteArray body;
};

// The parts of a multipart/form-data body, in order.
QList<Part> multipartParts(const RecordedRequest &request) {
    const QByteArray type = request.header("Content-Type");
    const QRegularExpression boundaryRe(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto match = boundaryRe.match(QString::fromLatin1(type));
    if (!match.hasMatch()) return {};
    const QByteArray delimiter = "--" + match.captured(1).toLatin1();
    QList<Part> parts;
    qsizetype pos = request.body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (request.body.mid(pos, 2) == "--") break;
        pos += 2; // CRLF after the delimiter
        const qsizetype headersEnd = request.body.indexOf("\r\n\r\n", pos);
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, headersEnd);
        if (headersEnd < 0 || next < 0) return {};
        Part part;
        for (const QByteArray &line : request.body.mid(pos, headersEnd - pos).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toLower().startsWith("content-disposition:"))
                part.disposition = trimmed.mid(int(qstrlen("content-disposition:"))).trimmed();
            else if (trimmed.toLower().startsWith("content-type:"))
                part.contentType = trimmed.mid(int(qstrlen("content-type:"))).trimmed();
        }
        part.body = request.body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        pos = next + 2;
    }
    return parts;
}

// Answers the open-file dialog with a queued path (absent: cancelled) and remembers the request.
class RecordingDialogs final : public FileDialogs {
public:
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) override {
        titles.append(title);
        filters = nameFilters;
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> saveFile(QString, QString, QStringList) override {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QString>> pickFolder(QString, QString) override { co_return std::nullopt; }

    std::optional<QString> answer;
    QStringList titles;
    QStringList filters;
};

// A whole application root with in-memory platform seams, talking to a stub service.
struct App {
    test::StubServer server;
    QTemporaryDir dir;
    RecordingDialogs *dialogs = nullptr;
    FixedMediaProbe *probe = nullptr; // absent with the real probe
    std::unique_ptr<AppRoot> root;
    StubResponse uploadAnswer = StubResponse::json(R"({"Token":"t","RecordID":"rec-1"})");

    explicit App(bool realProbe = false) {
        Platform platform = Platform::inMemory(dir.path());
        auto recording = std::make_unique<RecordingDialogs>();
        dialogs = recording.get();
        platform.fileDialogs = std::move(recording);
        if (realProbe) {
            platform.mediaProbe = std::make_unique<AvMediaProbe>();
        } else {
            auto fixed = std::make_unique<FixedMediaProbe>();
            probe = fixed.get();
            platform.mediaProbe = std::move(fixed);
        }
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = server.origin();
        config.identityOrigin = QStringLiteral("http://127.0.0.1:9");
        config.loopbackPort = 0;
        root = std::make_unique<AppRoot>(std::move(platform), config);
        root->setIdentityClient(std::make_unique<test::AdaIdentity>(QStringLiteral("at-ada")));
        root->localeController(); // installs the English string table
        server.handler = [this](const RecordedRequest &r) {
            return r.path() == kUpload ? uploadAnswer : StubResponse::json("{}");
        };
        AuthController *auth = root->authController();
        QSignalSpy settled(auth, &AuthController::stateChanged);
        for (int i = 0; i < 20 && auth->kind() == AuthState::AuthUnknown; ++i)
            settled.wait(500);
    }
    void signIn() { test::runTask(root->authController()->login()); }
    QString file(const QString &name, const QByteArray &bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    UploadFlow &flow() { return *root->uploadFlow(); }
    UploadDialogController &card() { return *root->uploadDialog(); }
    const QList<ToastData> &toasts() { return root->toasts()->toasts(); }
};

} // namespace

class TestUpload : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formatSize_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0 B";
        QTest::newRow("below a KB") << qint64(1023) << "1023 B";
        QTest::newRow("one KB") << qint64(1024) << "1.0 KB";
        QTest::newRow("1.5 KB") << qint64(1536) << "1.5 KB";
        QTest::newRow("1.5 MB") << qint64(1572864) << "1.5 MB";
        QTest::newRow("GB") << qint64(3) * 1024 * 1024 * 1024 << "3.0 GB";
        QTest::newRow("stays in GB") << qint64(1024) * 1024 * 1024 * 1024 << "1024.0 GB";
    }
    void formatSize() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(parlonix::formatSize(bytes), text);
    }

    void formatPlayTime_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0:00";
        QTest::newRow("fraction dropped") << qint64(59999) << "0:59";
        QTest::newRow("3:07") << qint64(187000) << "3:07";
        QTest::newRow("62 minutes") << qint64(62 * 60000) << "62:00";
        QTest::newRow("no hour part") << qint64(75 * 60000) << "75:00";
        QTest::newRow("negative") << qint64(-1500) << "0:00";
    }
    void formatPlayTime() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(parlonix::formatPlayTime(ms), text);
    }

    // ---- The card's state and texts ----
    void cardPhases() {
        UploadDialogController card;
        QSignalSpy changed(&card, &UploadDialogController::changed);
        card.processing(); // nothing shown: stays none
        QVERIFY(!card.state());
        QCOMPARE(changed.count(), 0);

        card.open(QStringLiteral("talk.mp3"), 1572864);
        QCOMPARE(card.state(), (std::optional<UploadState>{{"talk.mp3", 1572864, 0, false}}));
        QVERIFY(card.visible());
        QCOMPARE(card.sizeText(), QStringLiteral("0 B of 1.5 MB"));
        QCOMPARE(card.statusText(), QStringLiteral("0 B of 1.5 MB"));
        QCOMPARE(card.percentText(), QStringLiteral("0%"));
        QCOMPARE(card.progress(), 0.0);

        card.processing();
        QCOMPARE(card.state(), (std::optional<UploadState>{{"talk.mp3", 1572864, 0, true}}));
        QCOMPARE(card.statusText(), QStringLiteral("Extracting & preparing audio and its components"));
        QCOMPARE(card.percentText(), QString());

        card.open(QStringLiteral("empty.wav"), 0); // a second upload replaces the card
        QCOMPARE(card.sizeText(), QStringLiteral("0 B of 0 B"));
        QCOMPARE(card.percentText(), QString()); // no percentage below one byte
        QCOMPARE(card.progress(), 0.0);

        card.close();
        QVERIFY(!card.visible());
        QCOMPARE(changed.count(), 4);
    }

    // ---- AudioApi.uploadSingleFile ----
    void uploadSendsFieldsThenFile() {
        test::StubServer server;
        server.handler = [](const RecordedRequest &) {
            return StubResponse::json(R"({"token":"t","recordID":"camel","RecordID":"Pascal"})");
        };
        ApiClient api(server.origin());
        api.setAccessToken(QStringLiteral("at"));
        api.setUiLanguage(QStringLiteral("sl"));
        AudioApi audio(api);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Board meeting.m4a"));
        QByteArray bytes = test::testPcm(200000);
        bytes.append("\r\n--not-a-boundary\r\n"); // the file's bytes travel untouched
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const UploadResult result = test::runTask(audio.uploadSingleFile(61, path));
        QCOMPARE(result.recordId, QStringLiteral("Pascal"));

        QCOMPARE(server.requests.size(), 1);
        const RecordedRequest &r = server.requests[0];
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path(), kUpload);
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer at"));
        QCOMPARE(r.header("Accept-Language"), QByteArray("sl"));
        QVERIFY(r.header("Content-Type").startsWith("multipart/form-data"));
        const QList<Part> parts = multipartParts(r);
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts[0].disposition, QByteArray(R"(form-data; name="duration")"));
        QCOMPARE(parts[0].body, QByteArray("61"));
        QCOMPARE(parts[1].disposition, QByteArray(R"(form-data; name="transcriptToCloud")"));
        QCOMPARE(parts[1].body, QByteArray("true"));
        QCOMPARE(parts[2].disposition, QByteArray(R"(form-data; name="audioToCloud")"));
        QCOMPARE(parts[2].body, QByteArray("true"));
        QCOMPARE(parts[3].disposition, QByteArray(R"(form-data; name="file"; filename="Board meeting.m4a")"));
        QCOMPARE(parts[3].contentType, QByteArray("application/octet-stream"));
        QCOMPARE(parts[3].body, bytes);
    }

    void uploadResultReading_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("recordId");
        QTest::newRow("camelCase") << QByteArray(R"({"recordID":"r1"})") << "r1";
        QTest::newRow("number as text") << QByteArray(R"({"RecordID":42})") << "42";
        QTest::newRow("none named") << QByteArray(R"({"Token":"t"})") << "";
        QTest::newRow("array") << QByteArray("[]") << "";
        QTest::newRow("empty body") << QByteArray() << "";
    }
    void uploadResultReading() {
        QFETCH(QByteArray, body);
        QFETCH(QString, recordId);
        test::StubServer server;
        server.handler = [&](const RecordedRequest &) { return StubResponse::json(body); };
        ApiClient api(server.origin());
        AudioApi audio(api);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.wav"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(test::runTask(audio.uploadSingleFile(0, path)).recordId, recordId);
    }

    // ---- The flow ----
    void flowAsksForAudioAndVideo() {
        App app;
        app.signIn();
        test::runTask(app.flow().run()); // cancelled
        QCOMPARE(app.dialogs->titles, QStringList{QStringLiteral("Upload audio or video file")});
        QCOMPARE(
            app.dialogs->filters,
            QStringList{QStringLiteral("Audio & video (*.mp3 *.wav *.m4a *.aac *.ogg *.oga *.opus *.flac "
                                       "*.wma *.aiff *.mp4 *.mov *.m4v *.webm *.mkv *.avi *.wmv *.3gp)")});
        QVERIFY(!app.card().visible());
        QVERIFY(app.server.requestsTo(kUpload).isEmpty());
        QVERIFY(app.toasts().isEmpty());
    }

    void flowDoesNothingSignedOut() {
        App app;
        app.dialogs->answer = app.file(QStringLiteral("a.mp3"), "x");
        test::runTask(app.flow().run());
        QVERIFY(app.dialogs->titles.isEmpty());
        QVERIFY(app.server.requestsTo(kUpload).isEmpty());
    }

    // The card shows the file while preparing, then processing; the notice and the library's
    // reload follow the service's answer.
    void flowUploadsWithDuration_data() {
        QTest::addColumn<bool>("realProbe");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("probed"); // seconds the fixed probe reports
        QTest::addColumn<QByteArray>("duration");
        QTest::newRow("fractions dropped") << false << QByteArray(1536, 'a') << 61.9 << QByteArray("61");
        QTest::newRow("not measured") << false << QByteArray(1536, 'a') << 0.0 << QByteArray("0");
        QTest::newRow("nonsense duration") << false << QByteArray(1536, 'a') << qQNaN() << QByteArray("0");
        QTest::newRow("real probe, real WAV")
            << true << test::wavFile(test::testPcm(16000 * 2 * 3)) << 0.0 << QByteArray("3");
        QTest::newRow("real probe, unreadable file")
            << true << QByteArray("this is no media file at all") << 0.0 << QByteArray("0");
    }
    void flowUploadsWithDuration() {
        QFETCH(bool, realProbe);
        QFETCH(QByteArray, bytes);
        QFETCH(double, probed);
        QFETCH(QByteArray, duration);
        App app(realProbe);
        app.signIn();
        const QString path = app.file(QStringLiteral("Standup.mp3"), bytes);
        if (app.probe) app.probe->durations.insert(path, probed);
        app.dialogs->answer = path;

        QList<std::optional<UploadState>> phases;
        connect(&app.card(), &UploadDialogController::changed, this,
                [&] { phases.append(app.card().state()); });
        QSignalSpy accepted(&app.flow(), &UploadFlow::uploadAccepted);
        test::runTask(app.flow().run());

        const qint64 size = bytes.size();
        QCOMPARE(phases, (QList<std::optional<UploadState>>{UploadState{"Standup.mp3", size, 0, false},
                                                            UploadState{"Standup.mp3", size, 0, true},
                                                            std::nullopt}));
        const auto uploads = app.server.requestsTo(kUpload);
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads[0].header("Authorization"), QByteArray("Bearer at-ada"));
        const QList<Part> parts = multipartParts(uploads[0]);
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts[0].body, duration);
        QCOMPARE(parts[3].body, bytes);

        QCOMPARE(app.toasts().size(), 1);
        QCOMPARE(app.toasts()[0].type, ToastType::Success);
        QCOMPARE(app.toasts()[0].message, QStringLiteral("Transcription started"));
        QCOMPARE(app.toasts()[0].title, QStringLiteral("Transcribing"));
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(accepted[0][0].toString(), QStringLiteral("rec-1"));
    }

    void flowFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        const QByteArray json = "application/json";
        QTest::newRow("402") << 402 << json << QByteArray(R"({"Error":"Payment required"})")
                             << "Out of minutes or no active subscription.";
        QTest::newRow("401 with a service text")
            << 401 << json << QByteArray(R"({"error":"Token expired"})")
            << "Your account isn't set up yet. Sign in on the web once to finish setup.";
        QTest::newRow("500 with a service text")
            << 500 << json << QByteArray(R"({"Error":"Disk full"})") << "Disk full";
        QTest::newRow("500 HTML") << 500 << QByteArray("text/html") << QByteArray("<h1>down</h1>")
                                  << "HTTP 500";
        QTest::newRow("200 IsError") << 200 << json
                                     << QByteArray(R"({"IsError":true,"Error":"Unsupported media"})")
                                     << "Unsupported media";
    }
    void flowFailures() {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        App app;
        app.signIn();
        app.uploadAnswer = {status, body, contentType, {}};
        app.dialogs->answer = app.file(QStringLiteral("a.mp3"), "abc");
        QSignalSpy accepted(&app.flow(), &UploadFlow::uploadAccepted);
        test::runTask(app.flow().run());
        QVERIFY(!app.card().visible());
        QCOMPARE(app.toasts().size(), 1);
        QCOMPARE(app.toasts()[0].type, ToastType::Error);
        QCOMPARE(app.toasts()[0].title, QStringLiteral("Upload failed"));
        QCOMPARE(app.toasts()[0].message, message);
        QCOMPARE(accepted.count(), 0);
    }

    // A file gone between the dialog and the upload: nothing reaches the service, the card goes
    // and the notice names the problem.
    void flowFileGone() {
        App app;
        app.signIn();
        app.dialogs->answer = app.dir.filePath(QStringLiteral("gone.mp3"));
        test::runTask(app.flow().run());
        QVERIFY(app.server.requestsTo(kUpload).isEmpty());
        QVERIFY(!app.card().visible());
        QCOMPARE(app.toasts().size(), 1);
        QCOMPARE(app.toasts()[0].title, QStringLiteral("Upload failed"));
        QVERIFY2(app.toasts()[0].message.contains(QStringLiteral("gone.mp3")),
                 qPrintable(app.toasts()[0].message));
    }

    // Cancel only hides the card: the upload goes on and its success is still told.
    void cancelHidesTheCardOnly() {
        App app;
        app.signIn();
        app.dialogs->answer = app.file(QStringLiteral("a.mp3"), QByteArray(4096, 'z'));
        QSignalSpy accepted(&app.flow(), &UploadFlow::uploadAccepted);
        QCoro::Task<void> running = app.flow().run(); // suspends while the request is under way
        QVERIFY(app.card().visible());
        QVERIFY(app.card().isProcessing());
        app.card().close();
        QVERIFY(!app.card().visible());
        test::runTask(std::move(running));
        QCOMPARE(app.server.requestsTo(kUpload).size(), 1);
        QVERIFY(!app.card().visible());
        QCOMPARE(app.toasts().size(), 1);
        QCOMPARE(app.toasts()[0].message, QStringLiteral("Transcription started"));
        QCOMPARE(accepted.count(), 1);
    }
};

QTEST_MAIN(TestUpload)
#include "tst_upload.moc"
