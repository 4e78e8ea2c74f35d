// Public links: the status record, the three endpoints and the dialog's state, against an
// in-process service with scripted dialogs.
#include "app/AppRoot.h"
#include "core/AppConfig.h"
#include "core/LocaleController.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"
#include "data/api/TranscriptsApi.h"
#include "data/auth/AuthController.h"
#include "data/auth/IdentityClient.h"
#include "features/editor/share/ShareLinks.h"
#include "platform/MemoryClipboard.h"
#include "platform/MemorySecureStore.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/SecureStore.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"
#include "support/AdaIdentity.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace parlonix;
using test::RecordedRequest;
using test::StubResponse;

namespace {

// The endpoint paths as QString, so they compare directly with RecordedRequest::path() in the
// handler and in requestsTo().
const QString kStatus = QString::fromLatin1(endpoints::kShareStatus);
const QString kCreate = QString::fromLatin1(endpoints::kShareCreate);
const QString kRevoke = QString::fromLatin1(endpoints::kShareRevoke);
// viewCount is given as the text "3" and canEdit as a real boolean; the tests below expect this to
// parse as three views and editable.
const QByteArray kLink =
    "{\"token\":\"tok\",\"url\":\"https://parlonix.test/s/tok\",\"viewCount\":\"3\",\"canEdit\":true}";
// A status with null token and null url, which parses as no link.
const QByteArray kNoLink = R"({"token":null,"url":null,"viewCount":0,"canEdit":false})";

// Parses a recorded request body as JSON; a body that is not a JSON object yields an empty object.
QJsonObject bodyOf(const RecordedRequest &r) { return QJsonDocument::fromJson(r.body).object(); }

// One dialog's controller with its service and scripted confirmation.
struct Harness {
    test::StubServer server;
    // Built from the server's origin, so the server must be declared first; the same ordering
    // holds for transcripts and for the controller made in the constructor.
    ApiClient api{server.origin()};
    TranscriptsApi transcripts{api};
    DialogService dialogs;
    ToastController toasts;
    MemoryClipboard clipboard;
    RecordingUrlOpener urls;
    // The answers are plain members read by the handler on each request, so a test can change them
    // after construction but before load().
    QByteArray statusAnswer = kLink;
    StubResponse createAnswer = StubResponse::json(kLink);
    StubResponse revokeAnswer = StubResponse::json("{}");
    bool confirmRevoke = true;
    int confirmations = 0;
    std::unique_ptr<ShareLinkController> controller;

    Harness() {
        // Requests are routed by path; any other path gets a 404 with an empty body.
        server.handler = [this](const RecordedRequest &r) {
            if (r.path() == kStatus) return StubResponse::json(statusAnswer);
            if (r.path() == kCreate) return createAnswer;
            if (r.path() == kRevoke) return revokeAnswer;
            return StubResponse{404, {}, "text/plain", {}};
        };
        // Every requested dialog is treated as the revoke confirmation: it is counted, its title,
        // body and confirm label are checked, and it is finished with confirmRevoke. Any other
        // dialog would fail these comparisons.
        QObject::connect(&dialogs, &DialogService::requested, &dialogs, [this](DialogRequest *request) {
            ++confirmations;
            QCOMPARE(request->title(), qtTrId("publicLink"));
            QCOMPARE(request->body(),
                     QStringLiteral("Revoke this share link? Anyone who has it will lose access."));
            QCOMPARE(request->confirmText(), qtTrId("delete"));
            request->finish(confirmRevoke);
        });
        // The controller is created here, for record "rec-1", so tests can see its state before
        // load() runs.
        controller = std::make_unique<ShareLinkController>(
            ShareLinkDeps{transcripts, dialogs, toasts, clipboard, urls}, "rec-1", "auth0|ada");
    }
    void load() { test::runTask(controller->load()); }
};

} // namespace

class TestShareLinks : public QObject {
    Q_OBJECT
    MemorySecureStore m_store;
    std::unique_ptr<LocaleController> m_locale;

private Q_SLOTS:
    // The locale is kept as a member so it lives for every test; with en-US, qtTrId and formatted
    // texts come out in English.
    void initTestCase() { m_locale = std::make_unique<LocaleController>(m_store, QStringList{"en-US"}); }

    void statusFromJson_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("hasLink");
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<qint64>("views");
        QTest::addColumn<bool>("dated");
        QTest::newRow("link") << kLink << true << true << qint64(3) << false;
        // The keys are capitalised, a fractional count truncates to 7, and a date given as text
        // fills lastViewedAt.
        QTest::newRow("pascal case") << QByteArray(R"({"Token":"t","Url":"u","ViewCount":7.9,"CanEdit":true,)"
                                                   R"("LastViewedAt":"2024-05-01T10:00:00Z"})")
                                     << true << true << qint64(7) << true;
        // A token with an empty url is not a link.
        QTest::newRow("token, empty url")
            << QByteArray(R"({"token":"t","url":""})") << false << false << qint64(0) << false;
        // canEdit given as text is not taken as true, and a count that is not a number falls back
        // to 0.
        QTest::newRow("canEdit as text")
            << QByteArray(R"({"canEdit":"true","viewCount":"x"})") << false << false << qint64(0) << false;
        // A date given as a number is ignored.
        QTest::newRow("date not text")
            << QByteArray(R"({"lastViewedAt":1714557600})") << false << false << qint64(0) << false;
        // A top-level array gives all defaults.
        QTest::newRow("not an object") << QByteArray(R"(["token"])") << false << false << qint64(0) << false;
    }
    void statusFromJson() {
        QFETCH(QByteArray, json);
        QFETCH(bool, hasLink);
        QFETCH(bool, canEdit);
        QFETCH(qint64, views);
        QFETCH(bool, dated);
        const QJsonDocument doc = QJsonDocument::fromJson(json);
        // fromJson takes a QJsonValue; array rows pass the array itself, so the non-object case
        // reaches the parser.
        const ShareStatus s =
            ShareStatus::fromJson(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
        QCOMPARE(s.hasLink(), hasLink);
        QCOMPARE(s.canEdit, canEdit);
        QCOMPARE(s.viewCount, views);
        QCOMPARE(s.lastViewedAt.has_value(), dated);
    }

    // What the three endpoints send.
    void endpointRequests() {
        Harness h;
        // The record id contains a space, so the query checks below show that the value survives
        // encoding.
        test::runTask(h.transcripts.shareStatus("rec 1", "auth0|ada"));
        test::runTask(h.transcripts.shareCreate(true, "rec 1", "auth0|ada"));
        test::runTask(h.transcripts.shareRevoke("rec 1", "auth0|ada"));
        // value(0) gives a default request when none was recorded, so a missing call fails the
        // comparisons instead of crashing.
        const RecordedRequest status = h.server.requestsTo(kStatus).value(0);
        QCOMPARE(status.method, QByteArray("GET"));
        QCOMPARE(status.query().queryItemValue("authID", QUrl::FullyDecoded), QStringLiteral("auth0|ada"));
        QCOMPARE(status.query().queryItemValue("recordID", QUrl::FullyDecoded), QStringLiteral("rec 1"));
        // create posts a JSON body with sub, recordID and canEdit; revoke posts the same body
        // without canEdit.
        QCOMPARE(bodyOf(h.server.requestsTo(kCreate).value(0)),
                 (QJsonObject{{"sub", "auth0|ada"}, {"recordID", "rec 1"}, {"canEdit", true}}));
        QCOMPARE(bodyOf(h.server.requestsTo(kRevoke).value(0)),
                 (QJsonObject{{"sub", "auth0|ada"}, {"recordID", "rec 1"}}));
        // A create answer that is a JSON string rather than an object yields a status with no link
        // instead of an error.
        h.createAnswer = StubResponse::json(R"("created")");
        QVERIFY(!test::runTask(h.transcripts.shareCreate(false, "r", "s")).hasLink());
        h.revokeAnswer = {500, R"({"error":"gone"})", "application/json", {}};
        // value_or(0) makes a failure without a status code compare as 0 instead of throwing.
        QCOMPARE(test::taskError<ApiException>(h.transcripts.shareRevoke("r", "s"))->statusCode().value_or(0),
                 500);
    }

    // The views the loaded status leads to.
    void loadedViews_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("hasLink");
        QTest::addColumn<QString>("views");
        QTest::addColumn<bool>("canEdit");
        // The text count "3" in kLink drives the views text.
        QTest::newRow("link, views as text") << kLink << true << "Viewed 3 times" << true;
        // Without a url there is no link and the view is Create, but the count still drives the
        // views text.
        QTest::newRow("token without url")
            << QByteArray(R"({"token":"t","url":"","viewCount":5})") << false << "Viewed 5 times" << false;
        // A count of 0 and a missing count both read "Not viewed yet".
        QTest::newRow("never viewed")
            << QByteArray("{\"token\":\"t\",\"url\":\"https://x.test/t\",\"viewCount\":0}") << true
            << "Not viewed yet" << false;
        QTest::newRow("no count")
            << QByteArray("{\"token\":\"t\",\"url\":\"https://x.test/t\",\"canEdit\":\"true\"}") << true
            << "Not viewed yet" << false;
        QTest::newRow("not an object") << QByteArray("[]") << false << "Not viewed yet" << false;
    }
    void loadedViews() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, hasLink);
        QFETCH(QString, views);
        QFETCH(bool, canEdit);
        Harness h;
        h.statusAnswer = answer;
        // Right after construction, before load(), the controller reports loading and the Loading
        // view.
        QVERIFY(h.controller->loading());
        QCOMPARE(h.controller->view(), ShareLinkController::Loading);
        h.load();
        QVERIFY(!h.controller->loading() && !h.controller->hasError());
        QCOMPARE(h.controller->hasLink(), hasLink);
        // Once loaded without error, the view is chosen only by hasLink: Link or Create.
        QCOMPARE(h.controller->view(), hasLink ? ShareLinkController::Link : ShareLinkController::Create);
        QCOMPARE(h.controller->viewsText(), views);
        QCOMPARE(h.controller->canEdit(), canEdit);
    }

    void loadFailureShowsOnlyTheError() {
        Harness h;
        // Every path fails with 500, so the status load fails.
        h.server.handler = [](const RecordedRequest &) {
            return StubResponse{500, R"({"error":"Share service down"})", "application/json", {}};
        };
        h.load();
        QVERIFY(h.controller->hasError());
        // The error reads "ApiException(<status>): <body's error field>".
        QCOMPARE(h.controller->error(), QStringLiteral("ApiException(500): Share service down"));
        QVERIFY(!h.controller->loading() && !h.controller->hasLink());
        // On failure loading is off and there is no link, so only the Error view shows.
        QCOMPARE(h.controller->view(), ShareLinkController::Error);
    }

    void createOnceWithThePermissionChoice() {
        Harness h;
        h.statusAnswer = kNoLink;
        h.load();
        QVERIFY(!h.controller->hasLink());
        h.controller->setCanEdit(true);
        // startCreate sets busy at once, so the second press below is ignored and only one create
        // request goes out.
        h.controller->startCreate();
        QVERIFY(h.controller->busy());
        h.controller->startCreate(); // a second press while the first is under way
        QTRY_VERIFY(!h.controller->busy());
        QCOMPARE(h.server.requestsTo(kCreate).size(), 1);
        // The body carries the permission chosen with setCanEdit.
        QCOMPARE(bodyOf(h.server.requestsTo(kCreate)[0]).value("canEdit"), QJsonValue(true));
        QVERIFY(h.controller->hasLink());
        // The link comes from the create answer itself, without a second status request.
        QCOMPARE(h.controller->url(), QStringLiteral("https://parlonix.test/s/tok"));
        QCOMPARE(h.server.requestsTo(kStatus).size(), 1); // not reloaded
    }

    void createFailureKeepsTheView() {
        Harness h;
        h.statusAnswer = kNoLink;
        // A 402 with an empty body: the toast below carries the out-of-minutes text for that
        // status instead of a server message.
        h.createAnswer = {402, "", "text/plain", {}};
        h.load();
        // create() is awaited directly, so the test resumes after the failure has been handled.
        test::runTask(h.controller->create());
        QVERIFY(!h.controller->busy() && !h.controller->hasLink());
        QCOMPARE(h.toasts.toasts().size(), 1);
        QCOMPARE(h.toasts.toasts()[0].type, ToastType::Error);
        QCOMPARE(h.toasts.toasts()[0].title, qtTrId("share"));
        QCOMPARE(h.toasts.toasts()[0].message,
                 QStringLiteral("ApiException(402): Out of minutes or no active subscription."));
    }

    void revoke_data() {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("linkAfter");
        // The rows: a cancelled dialog sends nothing and keeps the link; a confirmed 200 removes
        // it; a confirmed 500 keeps it and shows an error toast.
        QTest::newRow("cancelled") << false << 200 << true;
        QTest::newRow("confirmed") << true << 200 << false;
        QTest::newRow("refused") << true << 500 << true;
    }
    void revoke() {
        QFETCH(bool, confirmed);
        QFETCH(int, status);
        QFETCH(bool, linkAfter);
        Harness h;
        h.confirmRevoke = confirmed;
        h.revokeAnswer = {status, R"({"error":"nope"})", "application/json", {}};
        h.load();
        // kLink has canEdit true, so the load sets the permission that must survive revoke.
        QVERIFY(h.controller->canEdit());
        test::runTask(h.controller->revoke());
        // The confirmation is asked once in every row, including the cancelled one.
        QCOMPARE(h.confirmations, 1);
        QCOMPARE(h.server.requestsTo(kRevoke).size(), confirmed ? 1 : 0);
        QCOMPARE(h.controller->hasLink(), linkAfter);
        QVERIFY(!h.controller->busy());
        QVERIFY(h.controller->canEdit()); // the permission choice stays
        QCOMPARE(h.toasts.toasts().size(), status == 200 ? 0 : 1);
        // The toast message uses the error field from the 500 body.
        if (status != 200) QCOMPARE(h.toasts.toasts()[0].message, QStringLiteral("ApiException(500): nope"));
    }

    void linkActions() {
        Harness h;
        h.load();
        // Copying puts the url on the clipboard and shows one success toast titled with the share
        // text.
        h.controller->copyLink();
        QCOMPARE(h.clipboard.text(), QStringLiteral("https://parlonix.test/s/tok"));
        QCOMPARE(h.toasts.toasts().size(), 1);
        QCOMPARE(h.toasts.toasts()[0].message, QStringLiteral("Link copied"));
        QCOMPARE(h.toasts.toasts()[0].title, qtTrId("share"));
        QCOMPARE(h.toasts.toasts()[0].type, ToastType::Success);

        h.controller->emailLink();
        h.controller->openLink();
        // Both actions go through the url opener, recorded in call order: the mail link first,
        // then the page.
        QCOMPARE(h.urls.opened.size(), 2);
        // The link is percent-encoded whole into the body parameter of a mailto URL with a fixed
        // subject.
        QCOMPARE(h.urls.opened[0].toEncoded(),
                 QByteArray("mailto:?subject=Parlonix%20-%20shared%20transcript&body=https%3A%2F%2Fparlonix."
                            "test%2Fs%2Ftok"));
        QCOMPARE(h.urls.opened[1], QUrl("https://parlonix.test/s/tok"));
        // A body with & and # stays one body.
        QCOMPARE(ShareLinkController::mailLink("https://x.test/?a=1&b=2#c").toEncoded(),
                 QByteArray("mailto:?subject=Parlonix%20-%20shared%20transcript&body=https%3A%2F%2Fx.test%2F%"
                            "3Fa%3D1%26b%3D2%23c"));
    }

    // Only web pages go to the browser.
    void openOnlyWebLinks() {
        Harness h;
        // A file URL still counts as a link, but openLink refuses it.
        h.statusAnswer = "{\"token\":\"t\",\"url\":\"file:///etc/passwd\"}";
        h.load();
        QVERIFY(h.controller->hasLink());
        // ignoreMessage makes the test fail unless this warning is emitted, and keeps it out of
        // the output.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a web address"));
        h.controller->openLink();
        QVERIFY(h.urls.opened.isEmpty());
    }

    // Answers that arrive after the dialog closed store nothing.
    void closedMeanwhile() {
        Harness h;
        // The load task is started, then the controller is destroyed before the task is run to
        // completion.
        auto load = h.controller->load();
        h.controller.reset();
        test::runTask(std::move(load));
        // The request still goes out once; the test passes if completing the task touches nothing
        // of the destroyed controller.
        QCOMPARE(h.server.requestsTo(kStatus).size(), 1);
    }

    // The opener: nothing while signed out; signed in, the modal with its controller.
    void openShareModal() {
        test::StubServer server;
        server.handler = [](const RecordedRequest &r) {
            return r.path() == kStatus ? StubResponse::json(kLink) : StubResponse{404, {}, "text/plain", {}};
        };
        QTemporaryDir scratch;
        // The build config is used with its service origin pointed at the stub server.
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = server.origin();
        AppRoot root(Platform::inMemory(scratch.path()), config);
        // The test identity client replaces the real sign-in, so login() below can succeed without
        // a real identity service.
        root.setIdentityClient(std::make_unique<test::AdaIdentity>());
        QList<DialogRequest *> shown;
        // Every dialog request is recorded and left open.
        QObject::connect(root.dialogs(), &DialogService::requested, &root,
                         [&](DialogRequest *request) { shown.append(request); });

        AuthController *auth = root.authController();
        // Polls until startup auth settles as signed out.
        QTRY_COMPARE(auth->kind(), AuthState::AuthUnauthenticated);
        QVERIFY(!auth->authSub());
        // While signed out, opening the modal shows no dialog and sends no request.
        test::runTask(root.shareLinks()->openShareModal("rec-1"));
        QVERIFY(shown.isEmpty());
        QVERIFY(server.requests.isEmpty());

        test::runTask(auth->login());
        QVERIFY(auth->authSub());
        // The task is kept because it stays pending until the dialog finishes.
        auto open = root.shareLinks()->openShareModal("rec-1");
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown[0]->title(), qtTrId("publicLink"));
        QCOMPARE(shown[0]->child().toUrl(), QUrl(ShareLinks::kBodyUrl));
        // The controller reaches the dialog through its "controller" property and must be the one
        // ShareLinks reports as current.
        auto *controller = shown[0]->properties().value("controller").value<ShareLinkController *>();
        QVERIFY(controller && controller == root.shareLinks()->current());
        QTRY_VERIFY(controller->hasLink());
        // The status request carries the signed-in subject as authID.
        QCOMPARE(server.requestsTo(kStatus)[0].query().queryItemValue("authID", QUrl::FullyDecoded),
                 QStringLiteral("auth0|ada"));
        // A QPointer turns null once the controller is deleted, which the test awaits after the
        // dialog finishes.
        QPointer<ShareLinkController> gone(controller);
        shown[0]->finish();
        test::runTask(std::move(open));
        QTRY_VERIFY(gone.isNull());
    }
};

// The GUI-less main creates only a core application and runs each private slot as a test.
QTEST_GUILESS_MAIN(TestShareLinks)
#include "tst_sharelinks.moc"
