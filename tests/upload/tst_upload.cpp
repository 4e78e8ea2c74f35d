// The media upload: the multipart request, the card's texts and the flow from the file dialog to
// the outcome notice, against an in-process service.
#include "app/AppRoot.h"
#include "app/Application.h"
#include "core/LanguageCatalog.h"
#include "core/LocaleController.h"
#include "data/api/ApiClient.h"
#include "data/api/AudioApi.h"
#include "data/api/Endpoints.h"
#include "data/api/TransferControl.h"
#include "data/auth/AuthController.h"
#include "data/auth/IdentityClient.h"
#include "features/library/upload/UploadDialogController.h"
#include "features/library/upload/UploadFlow.h"
#include "features/library/upload/UploadFormat.h"
#include "features/library/upload/UploadRateEstimate.h"
#include "platform/AvMediaProbe.h"
#include "platform/FixedMediaProbe.h"
#include "platform/MediaProbe.h"
#include "shared/ToastController.h"
#include "support/AdaIdentity.h"
#include "support/EnglishTable.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTimer>

using namespace parlonix;
using test::RecordedRequest;
using test::StubResponse;

namespace {

// The upload endpoint's path, compared against each recorded request's path to pick out uploads.
const QString kUpload = QString::fromLatin1(endpoints::kTranscriptsUpload);

// One multipart section: its Content-Disposition and Content-Type header values, each empty when
// the part lacks that header, and its raw body bytes.
struct Part {
    QByteArray disposition;
    QByteArray contentType;
    QByteArray body;
};

// The parts of a multipart/form-data body, in order.
QList<Part> multipartParts(const RecordedRequest &request) {
    const QByteArray type = request.header("Content-Type");
    // Takes the boundary with or without quotes, ending at a quote or semicolon; for
    // `multipart/form-data; boundary="abc"` the capture is abc, so the delimiter becomes "--abc".
    const QRegularExpression boundaryRe(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto match = boundaryRe.match(QString::fromLatin1(type));
    // Without a boundary the list is empty, so the tests' part-count checks fail instead of
    // indexing missing parts.
    if (!match.hasMatch()) return {};
    const QByteArray delimiter = "--" + match.captured(1).toLatin1();
    QList<Part> parts;
    qsizetype pos = request.body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        // A delimiter followed by "--" is the closing delimiter, so the walk ends there.
        if (request.body.mid(pos, 2) == "--") break;
        pos += 2; // CRLF after the delimiter
        const qsizetype headersEnd = request.body.indexOf("\r\n\r\n", pos);
        // The next part is searched as CRLF plus delimiter because that CRLF belongs to the
        // delimiter, not the body. Text in a file body that only looks like a delimiter but
        // carries another boundary does not match.
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, headersEnd);
        // A part without a blank line after its headers, or without a following delimiter, makes
        // the whole result empty rather than partial.
        if (headersEnd < 0 || next < 0) return {};
        Part part;
        // Headers are split on LF and trimmed, which drops the CR; names are compared in lower
        // case, so header case does not matter.
        for (const QByteArray &line : request.body.mid(pos, headersEnd - pos).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toLower().startsWith("content-disposition:"))
                part.disposition = trimmed.mid(int(qstrlen("content-disposition:"))).trimmed();
            else if (trimmed.toLower().startsWith("content-type:"))
                part.contentType = trimmed.mid(int(qstrlen("content-type:"))).trimmed();
        }
        // The body runs from just past the blank line to the CRLF before the next delimiter: with
        // headersEnd 100 and next 150 it is bytes 104 to 149, 46 bytes.
        part.body = request.body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        // Moves to the start of the next delimiter, so the loop's next step skips it by its
        // length.
        pos = next + 2;
    }
    return parts;
}

// Answers the open-file dialog with a queued path (absent: cancelled) and remembers the request.
class RecordingDialogs final : public FileDialogs {
public:
    // Records the title and filters, then returns `answer`; an unset answer is how the test
    // cancels the dialog.
    QCoro::Task<std::optional<QString>> openFile(QString title, QStringList nameFilters) override {
        titles.append(title);
        filters = nameFilters;
        co_return answer;
    }
    // Saving and picking a folder always report a cancel.
    QCoro::Task<std::optional<QString>> saveFile(QString, QString, QStringList) override {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QString>> pickFolder(QString, QString) override { co_return std::nullopt; }

    // With no `answers` queued, the multi-file dialog goes through openFile, so tests that set
    // only `answer` still work when the flow asks for several files; an unset answer gives an
    // empty list.
    QCoro::Task<QStringList> openFiles(QString title, QStringList nameFilters) override {
        if (answers.isEmpty()) {
            const std::optional<QString> one = co_await openFile(std::move(title), std::move(nameFilters));
            co_return one ? QStringList{*one} : QStringList{};
        }
        // With `answers` set, the request is recorded here, and all queued paths are returned at
        // once.
        titles.append(title);
        filters = nameFilters;
        co_return answers;
    }

    std::optional<QString> answer;
    QStringList answers; // several files chosen at once
    QStringList titles;
    // Overwritten on each request, so it holds the filters of the last dialog shown.
    QStringList filters;
};

// Searches the visual tree: items of a component are not all QObject children of its root.
QQuickItem *findItem(QQuickItem *parent, const QString &objectName) {
    // Depth-first in child order, returning the first match; the parent itself is never compared,
    // and nullptr means no descendant carries that name.
    for (QQuickItem *child : parent->childItems()) {
        if (child->objectName() == objectName) return child;
        if (QQuickItem *found = findItem(child, objectName)) return found;
    }
    return nullptr;
}

// A probe on a slow path: it answers only when the test lets it (a large file on a network
// share, or a FIFO nobody writes to yet).
class WaitingProbe final : public MediaProbe {
public:
    // entered is released first, so the test can see the probe has started, and then the call
    // blocks until the test releases gate. The flow sends 42.7 as "42".
    double durationSeconds(const QString &) const override {
        entered.release();
        gate.acquire();
        return 42.7;
    }
    // Mutable because durationSeconds is const and still has to change both semaphores.
    mutable QSemaphore entered;
    mutable QSemaphore gate;
};

// A whole application root with in-memory platform seams, talking to a stub service.
struct App {
    // Declared before root, so it is built first and destroyed after root.
    test::StubServer server;
    QTemporaryDir dir;
    RecordingDialogs *dialogs = nullptr;
    // A non-owning view into the platform's probe, set only when the fixed probe is chosen.
    FixedMediaProbe *probe = nullptr; // absent with the real probe
    std::unique_ptr<AppRoot> root;
    // The default upload answer; its RecordID rec-1 is what uploadAccepted carries in the success
    // tests.
    StubResponse uploadAnswer = StubResponse::json(R"({"Token":"t","RecordID":"rec-1"})");

    // The probe is taken in this order: one handed in, then the real probe when asked for, else a
    // fixed probe whose durations the test sets.
    explicit App(bool realProbe = false, std::unique_ptr<MediaProbe> ownProbe = nullptr) {
        Platform platform = Platform::inMemory(dir.path());
        auto recording = std::make_unique<RecordingDialogs>();
        // The raw pointer is taken before ownership moves into the platform, so tests can still
        // reach the dialogs.
        dialogs = recording.get();
        platform.fileDialogs = std::move(recording);
        if (ownProbe) {
            platform.mediaProbe = std::move(ownProbe);
        } else if (realProbe) {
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
        // Sign-in is answered by the test identity with the token at-ada, which upload requests
        // then carry as "Bearer at-ada".
        root->setIdentityClient(std::make_unique<test::AdaIdentity>(QStringLiteral("at-ada")));
        root->localeController(); // installs the English string table
        // The handler captures this and reads uploadAnswer on each request, so a test may replace
        // uploadAnswer after construction; every other path gets an empty JSON object.
        server.handler = [this](const RecordedRequest &r) {
            return r.path() == kUpload ? uploadAnswer : StubResponse::json("{}");
        };
        AuthController *auth = root->authController();
        QSignalSpy settled(auth, &AuthController::stateChanged);
        // Waits at most 20 × 500 ms, 10 seconds, for the auth state to leave AuthUnknown, so each
        // test starts from a settled signed-out state.
        for (int i = 0; i < 20 && auth->kind() == AuthState::AuthUnknown; ++i)
            settled.wait(500);
    }
    // Runs login to completion through the test identity.
    void signIn() { test::runTask(root->authController()->login()); }
    // Writes the bytes into the temporary directory and aborts the test program if the file cannot
    // be written whole.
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
    // Makes every text comparison below read the English strings.
    void initTestCase() { test::useEnglishTable(); }

    // Units step by 1024 with one decimal above plain bytes: 1536 / 1024 gives "1.5 KB", 1572864 /
    // 1024² gives "1.5 MB". Gigabytes are the largest unit, so 1024⁴ bytes reads "1024.0 GB".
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

    // Milliseconds are cut down to whole seconds, minutes never roll over into hours, and negative
    // input reads as zero. For example 187000 ms is 187 s, 3 minutes and 7 seconds, so "3:07".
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
        // processing before any open changes nothing and emits nothing.
        card.processing(); // nothing shown: stays none
        QVERIFY(!card.state());
        QCOMPARE(changed.count(), 0);

        // The state holds file name, total size, bytes sent and the processing flag, in that
        // order.
        card.open(QStringLiteral("talk.mp3"), 1572864);
        QCOMPARE(card.state(), (std::optional<UploadState>{{"talk.mp3", 1572864, 0, false}}));
        QVERIFY(card.visible());
        QCOMPARE(card.sizeText(), QStringLiteral("0 B of 1.5 MB"));
        QCOMPARE(card.statusText(), QStringLiteral("0 B of 1.5 MB"));
        QCOMPARE(card.percentText(), QStringLiteral("0%"));
        QCOMPARE(card.progress(), 0.0);

        // Processing keeps the name and size, replaces the status with the preparing text and
        // drops the percentage.
        card.processing();
        QCOMPARE(card.state(), (std::optional<UploadState>{{"talk.mp3", 1572864, 0, true}}));
        QCOMPARE(card.statusText(), QStringLiteral("Extracting & preparing audio and its components"));
        QCOMPARE(card.percentText(), QString());

        // A zero-byte file shows no percentage, because there is nothing to divide by.
        card.open(QStringLiteral("empty.wav"), 0); // a second upload replaces the card
        QCOMPARE(card.sizeText(), QStringLiteral("0 B of 0 B"));
        QCOMPARE(card.percentText(), QString()); // no percentage below one byte
        QCOMPARE(card.progress(), 0.0);

        card.close();
        QVERIFY(!card.visible());
        // Four changes: open, processing, the second open and close; the first processing call is
        // not counted.
        QCOMPARE(changed.count(), 4);
    }

    // ---- AudioApi.uploadSingleFile ----
    void uploadSendsFieldsThenFile() {
        test::StubServer server;
        // Both casings of the record id are in the answer, and the result expects the PascalCase
        // value to win.
        server.handler = [](const RecordedRequest &) {
            return StubResponse::json(R"({"token":"t","recordID":"camel","RecordID":"Pascal"})");
        };
        ApiClient api(server.origin());
        api.setAccessToken(QStringLiteral("at"));
        // The UI language travels as the Accept-Language header.
        api.setUiLanguage(QStringLiteral("sl"));
        AudioApi audio(api);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Board meeting.m4a"));
        QByteArray bytes = test::testPcm(200000);
        // A line that looks like a multipart delimiter but carries another boundary, proving the
        // file's bytes are not split or altered.
        bytes.append("\r\n--not-a-boundary\r\n"); // the file's bytes travel untouched
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        // The first argument, 61, is the duration sent in the first form part.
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
        // Four parts in a fixed order: duration, transcriptToCloud, audioToCloud, then the file.
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts[0].disposition, QByteArray(R"(form-data; name="duration")"));
        QCOMPARE(parts[0].body, QByteArray("61"));
        QCOMPARE(parts[1].disposition, QByteArray(R"(form-data; name="transcriptToCloud")"));
        QCOMPARE(parts[1].body, QByteArray("true"));
        QCOMPARE(parts[2].disposition, QByteArray(R"(form-data; name="audioToCloud")"));
        QCOMPARE(parts[2].body, QByteArray("true"));
        // The file name keeps its space as written; the file part is sent as
        // application/octet-stream.
        QCOMPARE(parts[3].disposition, QByteArray(R"(form-data; name="file"; filename="Board meeting.m4a")"));
        QCOMPARE(parts[3].contentType, QByteArray("application/octet-stream"));
        QCOMPARE(parts[3].body, bytes);
    }

    void uploadResultReading_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("recordId");
        // A number is read as its text, and a missing id, an array or an empty body give an empty
        // id rather than a failure.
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
        // An empty file uploaded with duration 0, so only the answer's reading is under test.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(test::runTask(audio.uploadSingleFile(0, path)).recordId, recordId);
    }

    // ---- The flow ----
    void flowAsksForAudioAndVideo() {
        App app;
        app.signIn();
        // No dialog answer is set, so the dialog reports a cancel.
        test::runTask(app.flow().run()); // cancelled
        QCOMPARE(app.dialogs->titles, QStringList{QStringLiteral("Upload audio or video file")});
        QCOMPARE(
            app.dialogs->filters,
            QStringList{QStringLiteral("Audio & video (*.mp3 *.wav *.m4a *.aac *.ogg *.oga *.opus *.flac "
                                       "*.wma *.aiff *.mp4 *.mov *.m4v *.webm *.mkv *.avi *.wmv *.3gp)")});
        // A cancel shows no card, sends no request and raises no notice.
        QVERIFY(!app.card().visible());
        QVERIFY(app.server.requestsTo(kUpload).isEmpty());
        QVERIFY(app.toasts().isEmpty());
    }

    void flowDoesNothingSignedOut() {
        App app;
        app.dialogs->answer = app.file(QStringLiteral("a.mp3"), "x");
        test::runTask(app.flow().run());
        // Signed out, the flow never opens the dialog.
        QVERIFY(app.dialogs->titles.isEmpty());
        QVERIFY(app.server.requestsTo(kUpload).isEmpty());
    }

    // The card shows the file while preparing, then processing; the notice and the library's
    // reload follow the service's answer.
    void flowUploadsWithDuration_data() {
        QTest::addColumn<bool>("realProbe");
        QTest::addColumn<QByteArray>("bytes");
        // The fixed probe's seconds are cut to a whole number: 61.9 is sent as "61", while 0 and
        // NaN both become "0".
        QTest::addColumn<double>("probed"); // seconds the fixed probe reports
        QTest::addColumn<QByteArray>("duration");
        QTest::newRow("fractions dropped") << false << QByteArray(1536, 'a') << 61.9 << QByteArray("61");
        QTest::newRow("not measured") << false << QByteArray(1536, 'a') << 0.0 << QByteArray("0");
        QTest::newRow("nonsense duration") << false << QByteArray(1536, 'a') << qQNaN() << QByteArray("0");
        // The real probe reads a WAV of 16000 × 2 × 3 bytes, expected as 3 seconds; an unreadable
        // file gives "0" instead of a failure.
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
        // The fixed probe answers by path; with the real probe app.probe is null and the file
        // itself is measured.
        if (app.probe) app.probe->durations.insert(path, probed);
        app.dialogs->answer = path;

        QList<std::optional<UploadState>> phases;
        // Records the card's state on every change, so the whole sequence of phases can be checked
        // afterwards.
        connect(&app.card(), &UploadDialogController::changed, this,
                [&] { phases.append(app.card().state()); });
        QSignalSpy accepted(&app.flow(), &UploadFlow::uploadAccepted);
        test::runTask(app.flow().run());

        // Preparing (the bytes sent growing, as the upload reports them), processing, gone.
        const qint64 size = bytes.size();
        // At least three phases: the first shows nothing sent, the second to last is processing,
        // the last is the closed card.
        QVERIFY(phases.size() >= 3);
        QCOMPARE(phases.first(), (std::optional<UploadState>{UploadState{"Standup.mp3", size, 0, false}}));
        QCOMPARE(phases[phases.size() - 2],
                 (std::optional<UploadState>{UploadState{"Standup.mp3", size, 0, true}}));
        QCOMPARE(phases.last(), std::nullopt);
        qint64 sent = 0;
        // Every phase before processing is a preparing phase whose sent bytes never go down and
        // never pass the file size.
        for (qsizetype i = 0; i + 2 < phases.size(); ++i) {
            QVERIFY(phases[i] && !phases[i]->processing);
            QVERIFY(phases[i]->sentBytes >= sent && phases[i]->sentBytes <= size);
            sent = phases[i]->sentBytes;
        }
        const auto uploads = app.server.requestsTo(kUpload);
        QCOMPARE(uploads.size(), 1);
        // The bearer token comes from the test identity used at sign-in.
        QCOMPARE(uploads[0].header("Authorization"), QByteArray("Bearer at-ada"));
        const QList<Part> parts = multipartParts(uploads[0]);
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts[0].body, duration);
        // The file travels byte for byte in the fourth part.
        QCOMPARE(parts[3].body, bytes);

        QCOMPARE(app.toasts().size(), 1);
        QCOMPARE(app.toasts()[0].type, ToastType::Success);
        QCOMPARE(app.toasts()[0].message, QStringLiteral("Transcription started"));
        QCOMPARE(app.toasts()[0].title, QStringLiteral("Transcribing"));
        QCOMPARE(accepted.count(), 1);
        // uploadAccepted carries the RecordID from the default upload answer.
        QCOMPARE(accepted[0][0].toString(), QStringLiteral("rec-1"));
    }

    void flowFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        const QByteArray json = "application/json";
        // 402 and 401 get fixed texts whatever the body says; other statuses show the service's
        // error text. An HTML answer falls back to "HTTP 500", and a 200 flagged IsError still
        // counts as a failure.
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
        // The answer is replaced before the flow runs, which the handler picks up because it reads
        // uploadAnswer per request.
        app.uploadAnswer = {status, body, contentType, {}};
        app.dialogs->answer = app.file(QStringLiteral("a.mp3"), "abc");
        QSignalSpy accepted(&app.flow(), &UploadFlow::uploadAccepted);
        test::runTask(app.flow().run());
        // Every failure hides the card, leaves exactly one error notice titled "Upload failed" and
        // emits no uploadAccepted.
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
        // The path is never created, so the file is missing when the flow goes to read it.
        app.dialogs->answer = app.dir.filePath(QStringLiteral("gone.mp3"));
        test::runTask(app.flow().run());
        QVERIFY(app.server.requestsTo(kUpload).isEmpty());
        QVERIFY(!app.card().visible());
        QCOMPARE(app.toasts().size(), 1);
        QCOMPARE(app.toasts()[0].title, QStringLiteral("Upload failed"));
        // The message must name the file; QVERIFY2 prints the actual message when it does not.
        QVERIFY2(app.toasts()[0].message.contains(QStringLiteral("gone.mp3")),
                 qPrintable(app.toasts()[0].message));
    }

    // Cancel only hides the card: the upload goes on and its success is still told.
    void cancelHidesTheCardOnly() {
        App app;
        app.signIn();
        app.dialogs->answer = app.file(QStringLiteral("a.mp3"), QByteArray(4096, 'z'));
        QSignalSpy accepted(&app.flow(), &UploadFlow::uploadAccepted);
        // Holds each upload request unanswered, so the flow stays suspended while waiting for the
        // answer.
        app.server.holdIf = [](const RecordedRequest &r) { return r.path() == kUpload; };
        QCoro::Task<void> running = app.flow().run(); // suspends while the request is under way
        QVERIFY(app.card().visible());
        // Waits until the server holds the request, proving the body has been sent.
        QTRY_COMPARE(app.server.heldCount(), 1);
        // The card switches to processing once the whole body is out, even though no answer has
        // come yet.
        QTRY_VERIFY(app.card().isProcessing()); // all sent, the service works on it
        // Closing only hides the card; no cancel is sent to the flow.
        app.card().close();
        QVERIFY(!app.card().visible());
        // The answer now arrives, and the flow still reports success and emits uploadAccepted with
        // the card hidden.
        app.server.releaseHeld();
        test::runTask(std::move(running));
        QCOMPARE(app.server.requestsTo(kUpload).size(), 1);
        QVERIFY(!app.card().visible());
        QCOMPARE(app.toasts().size(), 1);
        QCOMPARE(app.toasts()[0].message, QStringLiteral("Transcription started"));
        QCOMPARE(accepted.count(), 1);
    }

    // ---- Progress, the time left and the queue on the card ----

    // The time left appears once the rate has settled and follows it; an erratic or stalled
    // transfer shows none.
    void remainingTime_data() {
        QTest::addColumn<qint64>("total");
        // `left` has one more entry than `perSecond`: the first is the estimate before any sample.
        QTest::addColumn<QList<qint64>>("perSecond"); // bytes sent in each second, from 0 on
        QTest::addColumn<QList<qint64>>("left");      // the estimate after each second, -1: none
        const qint64 mb = 1024 * 1024;
        // At 1 MB each second, the estimate first appears after the fourth sample: 7 MB remain at
        // 1 MB/s, so 7, then 6 and 5.
        QTest::newRow("steady") << 11 * mb << QList<qint64>{mb, mb, mb, mb, mb, mb}
                                << QList<qint64>{-1, -1, -1, -1, 7, 6, 5};
        QTest::newRow("rate keeps changing")
            << 200 * mb << QList<qint64>{4 * mb, 4 * mb, 4 * mb, mb / 4, mb / 4, mb / 4}
            << QList<qint64>{-1, -1, -1, -1, -1, -1, -1};
        // Once nothing has moved for the whole window, there is no end to tell.
        QTest::newRow("stalls after settling") << 11 * mb << QList<qint64>{mb, mb, mb, mb, 0, 0, 0, 0, 0, 0}
                                               << QList<qint64>{-1, -1, -1, -1, 7, 9, 12, 18, 35, -1, -1};
    }
    void remainingTime() {
        QFETCH(qint64, total);
        QFETCH(QList<qint64>, perSecond);
        QFETCH(QList<qint64>, left);
        qint64 now = 0;
        // The estimate reads time only through this clock, so the test moves time in whole
        // milliseconds.
        UploadRateEstimate estimate([&now] { return now; });
        estimate.restart(total);
        // -1 stands for "no estimate", so the lists compare directly.
        QList<qint64> seen{estimate.secondsLeft().value_or(-1)};
        qint64 sent = 0;
        for (const qint64 bytes : perSecond) {
            now += 1000;
            sent += bytes;
            // sample takes the running total sent, not the bytes of that second.
            estimate.sample(sent);
            seen << estimate.secondsLeft().value_or(-1);
        }
        QCOMPARE(seen, left);
    }

    // The card follows the bytes sent, tells the time left once settled, counts the queue and
    // says it all again in a new language.
    void cardProgressAndQueue() {
        App app;
        UploadDialogController &card = app.card();
        qint64 now = 0;
        // The card's time comes from this clock, so the rate can settle without real waiting.
        card.setClock([&now] { return now; });
        // Opened as file 2 of a queue of 5; the time left stays empty until the rate has settled.
        card.open(QStringLiteral("b.mp3"), 10 * 1024 * 1024, 2, 5);
        QCOMPARE(card.titleText(), QStringLiteral("Uploading…"));
        QCOMPARE(card.queueText(), QStringLiteral("2 of 5"));
        QCOMPARE(card.remainingText(), QString());
        // 1 MB each second for five seconds: half of 10 MB is sent, and 5 MB left at 1 MB/s reads
        // "0:05 left".
        for (int second = 1; second <= 5; ++second) {
            now = second * 1000;
            card.setSentBytes(second * 1024 * 1024);
        }
        QCOMPARE(card.sentBytes(), 5 * 1024 * 1024);
        QCOMPARE(card.progress(), 0.5);
        QCOMPARE(card.sizeText(), QStringLiteral("5.0 MB of 10.0 MB"));
        QCOMPARE(card.percentText(), QStringLiteral("50%"));
        QCOMPARE(card.remainingText(), QStringLiteral("0:05 left"));
        // Bytes past the file's size clamp progress to 1.0.
        card.setSentBytes(50 * 1024 * 1024); // never past the file's size
        QCOMPARE(card.progress(), 1.0);
        // A queue that grows while running updates only the count, not the position.
        card.setQueueLength(7);
        QCOMPARE(card.queueText(), QStringLiteral("2 of 7"));

        QSignalSpy changed(&card, &UploadDialogController::changed);
        // A locale change alone must emit changed so the card retranslates; the sent bytes still
        // read as the clamped 10 MB, now with a decimal comma.
        test::runTask(app.root->localeController()->set(*findUiCulture(QStringLiteral("it-IT"))));
        QVERIFY(changed.count() >= 1);
        QCOMPARE(card.titleText(), QStringLiteral("Caricamento…"));
        QCOMPARE(card.queueText(), QStringLiteral("2 di 7"));
        QCOMPARE(card.sizeText(), QStringLiteral("10,0 MB di 10,0 MB")); // Italian decimals and words
        card.processing();
        // Processing switches the title and clears the time left.
        QCOMPARE(card.titleText(), qtTrId("processingOnServer"));
        QCOMPARE(card.remainingText(), QString());
        test::runTask(app.root->localeController()->set(*findUiCulture(QStringLiteral("en-US"))));

        QSignalSpy cancel(&card, &UploadDialogController::cancelRequested);
        // cancel both emits cancelRequested once and hides the card.
        card.cancel();
        QCOMPARE(cancel.count(), 1);
        QVERIFY(!card.visible());
    }

    // The request tells how much of its body went out, up to all of it.
    void uploadReportsProgress() {
        test::StubServer server;
        server.handler = [](const RecordedRequest &) { return StubResponse::json(R"({"RecordID":"r"})"); };
        ApiClient api(server.origin());
        AudioApi audio(api);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.wav"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Resizing an empty file fills it with 3 MB of zero bytes without writing them one by one.
        QVERIFY(f.resize(3 * 1024 * 1024));
        f.close();
        TransferControl control;
        QList<std::pair<qint64, qint64>> reports;
        connect(&control, &TransferControl::progress, this, [&](qint64 sent, qint64 total) {
            reports.append({sent, total});
        });
        QCOMPARE(test::runTask(audio.uploadSingleFile(1, path, &control)).recordId, QStringLiteral("r"));
        // Reports of the body's bytes (a last one of 0 of 0 may follow once the answer is in).
        reports.removeIf([](const auto &r) { return r.second <= 0; });
        QVERIFY(!reports.isEmpty());
        const qint64 total = reports.last().second;
        // The total is the file plus the form's fields and boundaries, which stay under 4096 extra
        // bytes.
        QVERIFY(total > 3 * 1024 * 1024 && total < 3 * 1024 * 1024 + 4096); // the file and the form
        // The last report covers the whole body, which is exactly what the server received.
        QCOMPARE(reports.last().first, total);
        QCOMPARE(server.requests[0].body.size(), total);
    }

    // ---- The flow's queue ----

    // The duration is measured beside the event loop: while the probe waits on a slow file the
    // card already shows the file, timers fire, and the upload starts once the probe answers.
    void probeLeavesTheWindowResponsive() {
        auto owned = std::make_unique<WaitingProbe>();
        // The pointer is kept before ownership moves into the App, so the test can still drive the
        // probe's semaphores.
        WaitingProbe *probe = owned.get();
        App app(false, std::move(owned));
        app.signIn();
        const QString path = app.file(QStringLiteral("Slow share.mp4"), QByteArray(2048, 'v'));
        // Uploads one path directly, without the file dialog.
        QCoro::Task<void> running = app.flow().upload(path);
        // The card shows the file before the probe has answered.
        QVERIFY(app.card().visible());
        QCOMPARE(app.card().fileName(), QStringLiteral("Slow share.mp4"));
        QVERIFY(!app.card().isProcessing());
        // However the test ends, the probe answers, so the flow never waits for it forever.
        const auto answer = qScopeGuard([probe] { probe->gate.release(); });
        // Waits until the probe has been called, so the rest runs while it really blocks.
        QTRY_VERIFY(probe->entered.available() > 0);

        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        // Ticks every 10 ms; five ticks prove the event loop keeps turning while the probe blocks.
        timer.start(10);
        QTRY_VERIFY(ticks >= 5); // the loop turns while the probe still waits
        // Nothing is uploaded before the duration is known.
        QVERIFY(app.server.requestsTo(kUpload).isEmpty());
        probe->gate.release();
        test::runTask(std::move(running));
        const auto uploads = app.server.requestsTo(kUpload);
        QCOMPARE(uploads.size(), 1);
        // The probe's 42.7 seconds is sent cut down to "42".
        QCOMPARE(multipartParts(uploads[0])[0].body, QByteArray("42"));
    }

    // Several files upload one after another; one that fails does not stop the rest and is
    // named once at the end, beside one notice for those that started.
    void queueUploadsInTurn() {
        App app;
        app.signIn();
        app.dialogs->answers = {app.file(QStringLiteral("a.mp3"), "aaa"),
                                app.file(QStringLiteral("b.wav"), "bbb"),
                                app.file(QStringLiteral("c.m4a"), "ccc")};
        // Only the request whose body holds b.wav's bytes "bbb" fails, with a 500 and the text
        // Disk full.
        app.server.handler = [&app](const RecordedRequest &r) {
            if (r.path() != kUpload) return StubResponse::json("{}");
            if (r.body.contains("bbb")) return StubResponse::json(R"({"Error":"Disk full"})", 500);
            return app.uploadAnswer;
        };
        QStringList shown;
        // Records each new visible file name and queue position, skipping repeats of the same
        // line.
        connect(&app.card(), &UploadDialogController::changed, this, [&] {
            const QString line = app.card().fileName() + QLatin1Char(' ') + app.card().queueText();
            if (app.card().visible() && (shown.isEmpty() || shown.last() != line)) shown << line;
        });
        QSignalSpy accepted(&app.flow(), &UploadFlow::uploadAccepted);
        test::runTask(app.flow().run());

        // Each file is shown in turn with its place in the queue.
        QCOMPARE(shown, (QStringList{"a.mp3 1 of 3", "b.wav 2 of 3", "c.m4a 3 of 3"}));
        const auto uploads = app.server.requestsTo(kUpload);
        QCOMPARE(uploads.size(), 3);
        // The third file was still sent after the second failed.
        QCOMPARE(multipartParts(uploads[2])[3].body, QByteArray("ccc"));
        // Two accepted: the first and third files.
        QCOMPARE(accepted.count(), 2);
        QVERIFY(!app.card().visible());
        QVERIFY(!app.flow().running());
        // Notices are listed newest first: the failure follows the start.
        QCOMPARE(app.toasts().size(), 2);
        QCOMPARE(app.toasts()[1].type, ToastType::Success);
        QCOMPARE(app.toasts()[1].message, QStringLiteral("Transcription started"));
        QCOMPARE(app.toasts()[0].type, ToastType::Error);
        QCOMPARE(app.toasts()[0].title, QStringLiteral("Upload failed"));
        // The failure notice names the file and gives the service's text in brackets.
        QCOMPARE(app.toasts()[0].message, QStringLiteral("Not uploaded: b.wav (Disk full)"));
    }

    // Files that are no audio or video get one notice, whether picked or dropped; the others
    // upload. Dropped web addresses count as files that are not there.
    void unsupportedFiles() {
        App app;
        app.signIn();
        // notes.txt is rejected while Talk.MP3 uploads, so the extension check ignores case.
        app.dialogs->answers = {app.file(QStringLiteral("notes.txt"), "n"),
                                app.file(QStringLiteral("Talk.MP3"), "t")};
        test::runTask(app.flow().run());
        QCOMPARE(app.server.requestsTo(kUpload).size(), 1);
        QCOMPARE(app.toasts().size(), 2); // newest first
        QCOMPARE(app.toasts()[1].type, ToastType::Error);
        QCOMPARE(app.toasts()[1].title, QStringLiteral("Upload failed"));
        QCOMPARE(app.toasts()[1].message,
                 QStringLiteral("Only audio and video files can be transcribed: notes.txt"));
        QCOMPARE(app.toasts()[0].type, ToastType::Success);

        // Dismisses every notice so the counts below start from zero.
        while (!app.toasts().isEmpty())
            app.root->toasts()->dismiss(app.toasts().first().id);
        // A directory with a media-like name, which must still be turned away.
        QDir(app.dir.path()).mkdir(QStringLiteral("folder.mp3"));
        QSignalSpy finished(&app.flow(), &UploadFlow::queueFinished);
        // dropFiles is not awaited, so the test waits for queueFinished below.
        app.flow().dropFiles({QUrl::fromLocalFile(app.dir.filePath(QStringLiteral("folder.mp3"))),
                              QUrl(QStringLiteral("https://example.com/x.mp3")),
                              QUrl::fromLocalFile(app.file(QStringLiteral("clip.webm"), "w"))});
        QVERIFY(finished.wait());
        // Only clip.webm reaches the service, the second upload in this test.
        QCOMPARE(app.server.requestsTo(kUpload).size(), 2);
        // The web address and the folder each get their own notice, oldest first in the list's
        // last place, followed by the success for clip.webm.
        QCOMPARE(app.toasts().size(), 3); // newest first
        QCOMPARE(app.toasts()[2].message,
                 QStringLiteral("Only audio and video files can be transcribed: https://example.com/x.mp3"));
        QCOMPARE(app.toasts()[1].message,
                 QStringLiteral("Only audio and video files can be transcribed: folder.mp3"));
        QCOMPARE(app.toasts()[0].message, QStringLiteral("Transcription started"));
    }

    // Nothing is taken while nobody is signed in, dropped or not.
    void dropsNeedASignedInUser() {
        App app;
        // Signed out, the flow does not accept drops.
        QVERIFY(!app.flow().acceptsDrops());
        QSignalSpy accepts(&app.flow(), &UploadFlow::acceptsDropsChanged);
        // A drop while signed out starts nothing.
        app.flow().dropFiles({QUrl::fromLocalFile(app.file(QStringLiteral("a.mp3"), "a"))});
        QVERIFY(!app.flow().running());
        app.signIn();
        QVERIFY(app.flow().acceptsDrops());
        // Signing in switches acceptance on and says so, while the earlier drop stays discarded.
        QVERIFY(accepts.count() >= 1);
        QVERIFY(app.server.requestsTo(kUpload).isEmpty());
        QVERIFY(app.toasts().isEmpty());
    }

    // Cancel on the card stops the upload under way and drops the files still waiting: no
    // failure is told, and nothing more reaches the service.
    void cancelStopsTheQueue() {
        App app;
        app.signIn();
        app.dialogs->answers = {app.file(QStringLiteral("a.mp3"), "aaa"),
                                app.file(QStringLiteral("b.mp3"), "bbb"),
                                app.file(QStringLiteral("c.mp3"), "ccc")};
        // Holds every upload, so the first file stays in flight while the test cancels.
        app.server.holdIf = [](const RecordedRequest &r) { return r.path() == kUpload; };
        QCoro::Task<void> running = app.flow().run();
        QTRY_COMPARE(app.server.heldCount(), 1);
        QVERIFY(app.flow().running());
        // The card counts the queue from the first of three files.
        QCOMPARE(app.card().queueText(), QStringLiteral("1 of 3"));
        // Cancel ends the running flow, which the awaited task then shows.
        app.card().cancel();
        test::runTask(std::move(running));
        QVERIFY(!app.card().visible());
        QVERIFY(!app.flow().running());
        // A cancelled queue raises no notice at all.
        QVERIFY(app.toasts().isEmpty());
        // Releasing the held request and waiting 50 ms shows that no request for the second or
        // third file follows.
        app.server.releaseHeld();
        QTest::qWait(50);
        QCOMPARE(app.server.requestsTo(kUpload).size(), 1);

        // The next upload starts a queue of its own.
        app.server.holdIf = nullptr;
        // After the cancel, a fresh upload forms its own queue and reports its own success.
        test::runTask(app.flow().upload(app.file(QStringLiteral("d.mp3"), "ddd")));
        QCOMPARE(app.server.requestsTo(kUpload).size(), 2);
        QCOMPARE(app.toasts().size(), 1);
        QCOMPARE(app.toasts()[0].message, QStringLiteral("Transcription started"));
    }

    // Files dropped while a queue runs join it: the card counts them and they upload after.
    void laterFilesJoinTheQueue() {
        App app;
        app.signIn();
        app.server.holdIf = [](const RecordedRequest &r) { return r.path() == kUpload; };
        QCoro::Task<void> first = app.flow().upload(app.file(QStringLiteral("a.mp3"), "aaa"));
        QTRY_COMPARE(app.server.heldCount(), 1);
        // A single file shows no queue count.
        QCOMPARE(app.card().queueText(), QString());
        // A file dropped while the queue runs joins it at once, so the card counts 1 of 2.
        app.flow().dropFiles({QUrl::fromLocalFile(app.file(QStringLiteral("b.mp3"), "bbb"))});
        QCOMPARE(app.card().queueText(), QStringLiteral("1 of 2"));
        // Holding stops before the release, so the joined file's request is answered directly.
        app.server.holdIf = nullptr;
        app.server.releaseHeld();
        // Awaiting the first upload also covers the joined file: both requests are in once it
        // ends.
        test::runTask(std::move(first));
        QCOMPARE(app.server.requestsTo(kUpload).size(), 2);
        // Both files started, and a single success notice reports them.
        QCOMPARE(app.toasts().size(), 1);
        QCOMPARE(app.toasts()[0].message, QStringLiteral("Transcription started"));
    }

    // Files dragged over the signed-in window veil it; dropped, they upload as if picked, and
    // those that are no media get the same notice. Signed out, the window takes no drop.
    void dropOnTheWindow() {
        App app;
        QQmlEngine engine;
        setUpQmlEngine(engine);
        // Makes the root reachable from the QML below as AppRoot.
        app.root->attachTo(&engine);
        QQmlComponent component(&engine);
        // A window filled by the upload overlay, bound to the card controller and the upload flow.
        component.setData(R"(
import QtQuick
import Parlonix.Core
import Parlonix.Library
Window {
    width: 800; height: 600; visible: true
    UploadOverlay {
        objectName: "overlay"
        anchors.fill: parent
        controller: AppRoot.library.uploadDialog
        flow: AppRoot.library.uploadFlow
    }
}
)",
                          QUrl());
        // create returns the window as a plain object; the cast is null when the QML failed, and
        // the error text is then printed.
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        // Waits until the window is shown, so drag events reach its items.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QQuickItem *overlay = findItem(window->contentItem(), QStringLiteral("overlay"));
        // The veil is looked up inside the overlay by its object name dropHighlight.
        QQuickItem *veil = overlay ? findItem(overlay, QStringLiteral("dropHighlight")) : nullptr;
        QVERIFY(overlay && veil);

        QMimeData mime;
        // One media file and one PDF, dropped together.
        mime.setUrls({QUrl::fromLocalFile(app.file(QStringLiteral("Interview.mp3"), "mp3")),
                      QUrl::fromLocalFile(app.file(QStringLiteral("agenda.pdf"), "pdf"))});
        const QPoint middle(400, 300);
        {
            QDragEnterEvent enter(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &enter);
            // Signed out, the drag is refused and the veil stays hidden.
            QVERIFY(!enter.isAccepted()); // nobody signed in
            QVERIFY(!veil->isVisible());
            // A leave event closes the refused drag before the next one starts.
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(window.get(), &leave);
        }
        app.signIn();
        QDragEnterEvent enter(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        // Signed in, the same drag is accepted, the overlay reports dropping and the veil shows.
        QVERIFY(enter.isAccepted());
        QVERIFY(overlay->property("dropping").toBool());
        QVERIFY(veil->isVisible());
        QSignalSpy finished(&app.flow(), &UploadFlow::queueFinished);
        QDropEvent drop(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The drop hides the veil and starts the queue, whose end the spy waits for.
        QCoreApplication::sendEvent(window.get(), &drop);
        QVERIFY(!veil->isVisible());
        QVERIFY(finished.wait());
        const auto uploads = app.server.requestsTo(kUpload);
        QCOMPARE(uploads.size(), 1);
        // Only the MP3 is uploaded, under its own file name.
        QCOMPARE(multipartParts(uploads[0])[3].disposition,
                 QByteArray(R"(form-data; name="file"; filename="Interview.mp3")"));
        QCOMPARE(app.toasts().size(), 2); // newest first
        // The PDF gets the unsupported-file notice, listed after the newer success notice.
        QCOMPARE(app.toasts()[1].message,
                 QStringLiteral("Only audio and video files can be transcribed: agenda.pdf"));
        QCOMPARE(app.toasts()[0].message, QStringLiteral("Transcription started"));
    }
};

// Generates the program's main, which runs every private slot of TestUpload as a test.
QTEST_MAIN(TestUpload)
#include "tst_upload.moc"
