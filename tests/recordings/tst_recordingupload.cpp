// Uploading a local recording: the card, the request, the mark in the list and the notices,
// against an in-process service.
#include "RecordingsFixture.h"
#include "core/LocaleController.h"
#include "data/api/ApiClient.h"
#include "data/api/AudioApi.h"
#include "data/api/Endpoints.h"
#include "data/api/UsersApi.h"
#include "data/auth/AuthController.h"
#include "data/auth/TokenStore.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/LocalRecordingsModel.h"
#include "features/library/upload/UploadDialogController.h"
#include "features/recorder/RecordingUploadFlow.h"
#include "platform/MemorySecureStore.h"
#include "shared/ToastController.h"
#include "support/AdaIdentity.h"
#include "support/StubServer.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace parlonix;
using test::RecordedRequest;
using test::RecordingsFixture;
using test::StubResponse;

namespace {

// Path of the upload endpoint; the stub server answers it with the fixture's reply, and the tests
// count the requests sent to it.
const QString kUpload = QString::fromLatin1(endpoints::kTranscriptsUpload);

// Members are built in declaration order, and the references need that order: server comes before
// api, which takes server.origin(). Identity, tokens, api and users come before auth. Every
// collaborator comes before flow, which holds references to auth, card, audio, list and toasts.
struct Upload : RecordingsFixture {
    test::StubServer server;
    LocaleController locale{secure, {QStringLiteral("en")}};
    ApiClient api{server.origin()};
    UsersApi users{api};
    TokenStore tokens{secure};
    test::AdaIdentity identity;
    AuthController auth{identity, tokens, api, users};
    AudioApi audio{api};
    UploadDialogController card;
    ToastController toasts;
    LocalRecordingsController list{store};
    RecordingUploadFlow flow{auth, card, audio, list, toasts};
    // The reply for upload requests. The handler reads it each time it answers, so a test may
    // replace it after a request is held and the released request gets the new reply.
    StubResponse answer = StubResponse::json(R"({"Token":"t","RecordID":"record-7"})");
    LocalRecording recording;

    Upload() {
        // Every other path, such as the calls made while signing in, gets an empty JSON object.
        server.handler = [this](const RecordedRequest &r) {
            return r.path() == kUpload ? answer : StubResponse::json("{}");
        };
        // The spy exists before the loop, so a stateChanged that arrives between checks is not
        // lost. The loop gives auth at most 20 waits of 500 ms to leave AuthUnknown, then goes on
        // regardless.
        QSignalSpy settled(&auth, &AuthController::stateChanged);
        for (int i = 0; i < 20 && auth.kind() == AuthState::AuthUnknown; ++i)
            settled.wait(500);
        // The file on disk is rec_1.wav; the name set below is what the card and the request must
        // show instead.
        recording = RecordingsFixture::recording(QStringLiteral("rec_1"), wav(QStringLiteral("rec_1.wav"), 2),
                                                 QDateTime::currentDateTime());
        recording.name = QStringLiteral("Standup");
        recording.durationSeconds = 2;
        // An earlier record id, so the test can tell whether a reply without RecordID keeps it.
        recording.uploadedRecordId = QStringLiteral("earlier");
        // runTask waits for the add to finish, so rec_1 is listed before any test reads it.
        test::runTask(list.add(recording));
    }
    // Tests that never call this run with no current user.
    void signIn() { test::runTask(auth.login()); }
    // Reads the row back from the list rather than the fixture's copy, so marks the flow made show
    // up. It dereferences find, so rec_1 must still be listed.
    LocalRecording listed() const { return *list.find(QStringLiteral("rec_1")); }
    QList<ToastData> notices() const { return toasts.toasts(); }
};

} // namespace

class TestRecordingUpload : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the service's JSON reply and the record id the list must hold afterwards:
    // record-7 when the reply names one, otherwise the earlier id set by the fixture.
    void uploadsAndMarksTheRecording_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("recordId");
        QTest::newRow("with a record id")
            << QByteArray(R"({"Token":"t","RecordID":"record-7"})") << "record-7";
        QTest::newRow("without one: the old id stays") << QByteArray(R"({"Token":"t"})") << "earlier";
    }
    void uploadsAndMarksTheRecording() {
        QFETCH(QByteArray, answer);
        Upload u;
        // Set before anything is sent, so the single upload request gets this row's reply.
        u.answer = StubResponse::json(answer);
        u.signIn();
        QSignalSpy accepted(&u.flow, &RecordingUploadFlow::uploadAccepted);
        QSignalSpy cardChanged(&u.card, &UploadDialogController::changed);
        // The card is hidden again by the time the upload returns, so its contents are checked on
        // each change while it is visible. sawProcessing records that it showed processing at
        // least once.
        bool sawProcessing = false;
        connect(&u.card, &UploadDialogController::changed, this, [&] {
            if (u.card.visible()) {
                QCOMPARE(u.card.fileName(), QStringLiteral("Standup.wav"));
                QCOMPARE(u.card.sizeBytes(), u.recording.sizeBytes);
                sawProcessing = sawProcessing || u.card.isProcessing();
            }
        });
        test::runTask(u.flow.uploadLocalRecording(u.recording));

        QVERIFY(sawProcessing);
        QVERIFY(!u.card.visible());
        const auto requests = u.server.requestsTo(kUpload);
        QCOMPARE(requests.size(), 1);
        // Announced under its name, which the library shows as the title, not the file's own name.
        QVERIFY(requests[0].body.contains(R"(name="file"; filename="Standup.wav")"));
        // Multipart part layout: the field header, an empty line, then the value 2 taken from
        // durationSeconds.
        QVERIFY(requests[0].body.contains(R"(name="duration")"
                                          "\r\n\r\n2\r\n"));
        QVERIFY(u.listed().uploaded);
        QTEST(*u.listed().uploadedRecordId, "recordId");
        QCOMPARE(u.notices().size(), 1);
        QCOMPARE(u.notices()[0].type, ToastType::Success);
        QCOMPARE(u.notices()[0].message, QStringLiteral("Transcription started"));
        QCOMPARE(u.notices()[0].title, QStringLiteral("Uploaded"));
        // uploadAccepted fires once for the one successful upload.
        QCOMPARE(accepted.count(), 1);
    }

    // Both rows send the same body naming Storage is down. A 402 is shown with its own fixed
    // wording instead, while a 500 shows the service's error text.
    void failureLeavesTheRecordingToUploadAgain_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("out of minutes") << 402 << "Out of minutes or no active subscription.";
        QTest::newRow("service error") << 500 << "Storage is down";
    }
    void failureLeavesTheRecordingToUploadAgain() {
        QFETCH(int, status);
        Upload u;
        u.answer = StubResponse::json(R"({"error":"Storage is down"})", status);
        u.signIn();
        test::runTask(u.flow.uploadLocalRecording(u.recording));
        QVERIFY(!u.card.visible());
        // Not marked uploaded, so the row still offers an upload.
        QVERIFY(!u.listed().uploaded);
        QCOMPARE(u.notices().size(), 1);
        QCOMPARE(u.notices()[0].type, ToastType::Error);
        QCOMPARE(u.notices()[0].title, QStringLiteral("Upload failed"));
        QTEST(u.notices()[0].message, "message");
    }

    // Upload pressed again while the recording is on its way sends nothing: one upload, one charge.
    // The row says so until the upload ends; after a failure it can be sent again.
    void secondPressWhileUploadingSendsNothing() {
        Upload u;
        u.signIn();
        // Checks that the list model's signals stay consistent while the uploading mark comes and
        // goes, reporting through QtTest.
        QAbstractItemModelTester tester(u.list.items(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Upload requests are held unanswered, so the first upload stays in flight while the test
        // presses again.
        u.server.holdIf = [](const RecordedRequest &r) { return r.path() == kUpload; };
        const QString id = QStringLiteral("rec_1");
        // Row 0 is rec_1, the only recording in the list.
        const auto rowSaysUploading = [&] {
            return u.list.items()->index(0).data(LocalRecordingsModel::UploadingRole).toBool();
        };
        QVERIFY(!rowSaysUploading());
        QSignalSpy cardChanged(&u.card, &UploadDialogController::changed);
        QSignalSpy rowChanged(u.list.items(), &QAbstractItemModel::dataChanged);

        u.flow.upload(id);
        // Waits until the request has reached the server, so the flow is past its start when the
        // later presses come.
        QTRY_COMPARE(u.server.heldCount(), 1);
        QVERIFY(u.list.isUploading(id));
        QVERIFY(rowSaysUploading());
        QVERIFY(rowChanged.count() > 0);
        // Card changes stand for a started upload: the two further presses must add none.
        const qsizetype cardChanges = cardChanged.count();
        u.flow.upload(id);
        u.flow.upload(id);
        QCOMPARE(cardChanged.count(), cardChanges); // no second upload began

        // Replaced before the release, so the held request is answered with a 500.
        u.answer = StubResponse::json(R"({"error":"Storage is down"})", 500);
        u.server.releaseHeld();
        QTRY_VERIFY(!u.list.isUploading(id));
        QVERIFY(!rowSaysUploading());
        // Still one request: the extra presses sent nothing.
        QCOMPARE(u.server.requestsTo(kUpload).size(), 1);
        QCOMPARE(u.notices().size(), 1);
        QCOMPARE(u.notices()[0].title, QStringLiteral("Upload failed"));

        // Failed: the user may send it again, once.
        QSignalSpy accepted(&u.flow, &RecordingUploadFlow::uploadAccepted);
        u.answer = StubResponse::json(R"({"Token":"t","RecordID":"record-7"})");
        u.flow.upload(id);
        // The retry is held too, so the next press comes while it is in flight.
        QTRY_COMPARE(u.server.heldCount(), 1);
        u.flow.upload(id);
        u.server.releaseHeld();
        QVERIFY(accepted.wait());
        // Two in all: the failed first attempt and this retry. The press made while held added
        // none, and none is left held.
        QCOMPARE(u.server.requestsTo(kUpload).size(), 2);
        QVERIFY(!u.list.isUploading(id));
        QVERIFY(u.listed().uploaded);
        QCOMPARE(u.server.heldCount(), 0);
    }

    // A live session the service keeps is in the library already: its row offers no upload.
    void keptLiveSessionIsNotUploaded() {
        Upload u;
        u.signIn();
        LocalRecording live = RecordingsFixture::recording(
            QStringLiteral("live_1"), u.wav(QStringLiteral("Live 2026-12-17 17.20.wav"), 1),
            QDateTime::currentDateTime());
        // Marks it as a session the service keeps, which the row reports through
        // KeptByServiceRole.
        live.keptByService = true;
        test::runTask(u.list.add(live));
        // Row 0 is expected to be the recording just added.
        QVERIFY(u.list.items()->index(0).data(LocalRecordingsModel::KeptByServiceRole).toBool());
        QSignalSpy cardChanged(&u.card, &UploadDialogController::changed);
        // Refused without a trace: no card change, no uploading mark, no notice.
        u.flow.upload(QStringLiteral("live_1"));
        QCOMPARE(cardChanged.count(), 0);
        QVERIFY(!u.list.isUploading(QStringLiteral("live_1")));
        QVERIFY(u.notices().isEmpty());
        // Nothing was sent meanwhile: the next upload is the only request.
        test::runTask(u.flow.uploadLocalRecording(u.recording));
        QCOMPARE(u.server.requestsTo(kUpload).size(), 1);
    }

    void missingFileChangesNothing() {
        Upload u;
        u.signIn();
        // The list still names the file, but it is gone from the disk.
        QFile::remove(u.recording.filePath);
        // A snapshot of the saved index, to show that the failed upload rewrote nothing in it.
        const QByteArray index = RecordingsFixture::read(u.indexPath());
        test::runTask(u.flow.uploadLocalRecording(u.recording));
        QCOMPARE(u.server.requestsTo(kUpload).size(), 0);
        QVERIFY(!u.card.visible());
        QCOMPARE(u.notices().size(), 1);
        QCOMPARE(u.notices()[0].message, QStringLiteral("The audio file is missing."));
        QCOMPARE(u.notices()[0].title, QStringLiteral("Upload failed"));
        QCOMPARE(RecordingsFixture::read(u.indexPath()), index);
    }

    // No signIn: the flow neither sends, nor shows a notice, nor marks the row.
    void nothingWhileSignedOut() {
        Upload u;
        QVERIFY(!u.auth.currentUser());
        test::runTask(u.flow.uploadLocalRecording(u.recording));
        QCOMPARE(u.server.requestsTo(kUpload).size(), 0);
        QVERIFY(u.notices().isEmpty());
        QVERIFY(!u.listed().uploaded);
    }
};

QTEST_MAIN(TestRecordingUpload)
#include "tst_recordingupload.moc"
