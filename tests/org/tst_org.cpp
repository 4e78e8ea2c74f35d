// The organisation: its records as the service writes them, the organisation endpoints' requests,
// the status cell, and the organisation screen's controller (who may do what, the figures it
// shows, and each change with its notice), against an in-process service.
#include "app/AppRoot.h"
#include "core/AppLocalizations.h"
#include "data/api/ApiClient.h"
#include "data/api/Endpoints.h"
#include "data/api/OrganizationsApi.h"
#include "data/auth/AuthController.h"
#include "data/models/OrgStatus.h"
#include "data/org/OrgStatusController.h"
#include "features/org/OrgFamily.h"
#include "features/org/OrgFormat.h"
#include "features/org/OrgScreenController.h"
#include "platform/MemorySecureStore.h"
#include "platform/RecordingUrlOpener.h"
#include "shared/DialogRequest.h"
#include "support/AdaIdentity.h"
#include "support/EnglishTable.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTranslator>

using namespace parlonix;
using test::RecordedRequest;
using test::StubResponse;

// Registers OrgRole so it can be a test-data column and be read with QFETCH.
Q_DECLARE_METATYPE(parlonix::OrgRole)

namespace {

// Turns an endpoint constant into the QString key used by answers and requestsTo.
QString path(const char *p) { return QString::fromLatin1(p); }

// Returns the object when the text parses to one, otherwise the document's array. That is how the
// "an array" row reaches OrgStatus::fromJson as a non-object value.
QJsonValue json(const char *text) {
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text));
    return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
}

// A status as the service writes it, with me in `role`.
QByteArray statusAnswer(const char *role) {
    // %1 is the caller's role. Members appear in the order founder, admin, member, which the
    // permissions rows rely on. The third member has no Name, so the screen must fall back to the
    // email.
    return QStringLiteral(
               R"({"hasOrg":true,"role":"%1","org":{"OrganizationName":"Acme Team","BillingEmail":"pay@acme.test",
                   "City":"Ljubljana","TaxID":"SI1"},
                   "members":[{"UserID":"u-f","Name":"Fiona Founder","Email":"f@acme.test","role":"Founder"},
                              {"UserID":"u-a","Name":"Adam Admin","Email":"a@acme.test","role":"Admin"},
                              {"UserID":"u-m","Email":"m@acme.test","role":"Member"}],
                   "pendingInvites":[{"RecordID":"i-1","Email":"new@acme.test"}]})")
        .arg(QString::fromLatin1(role))
        .toUtf8();
}

// A signed-in application whose service answers each path from `answers` (404 otherwise) and
// whose confirmations answer `confirmAnswer`.
struct App {
    test::StubServer server;
    // Maps each path to its status code and body. The handler looks them up on each request, so a
    // test can change an answer mid-test.
    QHash<QString, std::pair<int, QByteArray>> answers;
    QTemporaryDir scratch;
    std::unique_ptr<AppRoot> root;
    // Not owned here: the opener is moved into the platform that root owns, so this pointer is
    // valid only while root lives.
    RecordingUrlOpener *urls = nullptr;
    // The answer every confirmation dialog receives, read when the dialog is requested.
    bool confirmAnswer = true;
    QStringList confirmTitles;
    // Each question as "title|body|confirm label|cancel label".
    QStringList confirmTexts;
    // The controller the tests drive. It is tied to the application's family at the end of the
    // constructor.
    OrgScreenController screen;

    // The service answers the status with `status` and `statusCode`.
    explicit App(const QByteArray &status = statusAnswer("founder"), bool signedIn = true,
                 int statusCode = 200) {
        // The status answer is the one thing each test varies at construction; it decides the
        // first view of the screen.
        answers.insert(path(endpoints::kOrganizationsStatus), {statusCode, status});
        // Usage figures: 5400 s of 36000 s is 15%, and 1234 of 200000 tokens is about 0.6%, shown
        // as 1% in overviewFigures.
        answers.insert(path(endpoints::kOrganizationsUsage),
                       {200, R"({"planName":"Team","audioUsedSeconds":5400,"audioCapSeconds":36000,
                                 "gptUsedTokens":1234,"gptCapTokens":200000,"memberCount":4})"});
        // Every change endpoint accepts by default with IsError false. Tests change single entries
        // to make one refuse.
        for (const char *p : {endpoints::kOrganizationsCreate, endpoints::kOrganizationsUpdate,
                              endpoints::kOrganizationsInvite, endpoints::kOrganizationsCancelInvite,
                              endpoints::kOrganizationsResendInvite, endpoints::kOrganizationsPromote,
                              endpoints::kOrganizationsDemote, endpoints::kOrganizationsRemoveMember,
                              endpoints::kOrganizationsLeave})
            answers.insert(path(p), {200, R"({"IsError":false})"});
        // The handler captures this, so it must not outlive the App. Unknown paths get 404.
        server.handler = [this](const RecordedRequest &r) {
            const auto it = answers.constFind(r.path());
            if (it == answers.constEnd()) return StubResponse{404, {}, "text/plain", {}};
            // The table stores the code first and the body second, while StubResponse::json takes
            // the body first.
            return StubResponse::json(it->second, it->first);
        };
        Platform platform = Platform::inMemory(scratch.path());
        auto opener = std::make_unique<RecordingUrlOpener>();
        urls = opener.get();
        platform.urls = std::move(opener);
        // When signed in, the in-memory secure store starts out holding a refresh token, so the
        // auth controller begins from a stored session instead of signed out.
        if (signedIn)
            static_cast<MemorySecureStore *>(platform.secureStore.get())
                ->entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("rt"));
        AppConfig config = AppConfig::fromBuild();
        // Points the application's service at the stub server.
        config.serviceOrigin = server.origin();
        root = std::make_unique<AppRoot>(std::move(platform), config);
        root->setIdentityClient(std::make_unique<test::AdaIdentity>());
        // Every dialog is answered at once with confirmAnswer. Its title, and its four texts
        // joined by '|', are recorded for the tests to compare.
        QObject::connect(root->dialogs(), &DialogService::requested, root.get(),
                         [this](DialogRequest *request) {
                             confirmTitles << request->title();
                             confirmTexts << QStringList{request->title(), request->body(),
                                                         request->confirmText(), request->cancelText()}
                                                 .join(QLatin1Char('|'));
                             request->finish(confirmAnswer);
                         });
        AuthController *auth = root->authController();
        // Waits at most 50 × 20 ms, about one second, for authentication to leave AuthUnknown.
        for (int i = 0; i < 50 && auth->kind() == AuthState::AuthUnknown; ++i)
            QTest::qWait(20);
        // The family is set only after authentication has settled. Settling then waits for the
        // first loads, so each test starts from a loaded screen.
        screen.setFamily(root->orgFamily());
        settle();
    }

    // Waits until the status and the usage are loaded (or failed).
    void settle() {
        OrgStatusController *status = root->orgStatus();
        // Waits at most about two seconds while the status is loading or refreshing, then up to
        // the same for the usage. A failed load also ends the wait.
        for (int i = 0; i < 100 && (status->status() == OrgStatusController::Loading || status->refreshing());
             ++i)
            QTest::qWait(20);
        UsageController *usage = root->usage();
        for (int i = 0; i < 100 && usage->loading(); ++i)
            QTest::qWait(20);
    }
    // Runs the task to its end, then settles. That way any reload a change starts is finished
    // before the test checks anything.
    template <typename Task> void await(Task &&task) {
        test::runTask(std::forward<Task>(task));
        settle();
    }
    // Parses the body of the last request to the path. It gives an empty object when there was
    // none.
    QJsonObject lastBody(const char *p) const {
        const auto requests = server.requestsTo(path(p));
        return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().body).object();
    }
    // The number of requests the stub has seen for the path.
    int count(const char *p) const { return static_cast<int>(server.requestsTo(path(p)).size()); }
    // The newest notice as "type|title|message".
    QString notice() const {
        // The first toast is the newest: failedReloadKeepsTheScreen finds the earlier success
        // notice at index 1.
        const auto &t = root->toasts()->toasts();
        if (t.isEmpty()) return QString();
        return QStringLiteral("%1|%2|%3").arg(int(t.first().type)).arg(t.first().title, t.first().message);
    }
};

// Builds an expected notice in the same "type|title|message" form as App::notice.
QString notice(ToastType type, const QString &title, const QString &message) {
    return QStringLiteral("%1|%2|%3").arg(int(type)).arg(title, message);
}

} // namespace

class TestOrg : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every text compared in these tests is English, from the English table installed once here.
    void initTestCase() { test::useEnglishTable(); }

    // ---- Records ----

    void roleFrom_data() {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<OrgRole>("role");
        QTest::addColumn<QString>("label");
        // Role text is matched regardless of case. The founder's label reads "Owner".
        QTest::newRow("founder, capitalised")
            << QVariant(QStringLiteral("Founder")) << OrgRole::Founder << "Owner";
        QTest::newRow("ADMIN") << QVariant(QStringLiteral("ADMIN")) << OrgRole::Admin << "Admin";
        QTest::newRow("member") << QVariant(QStringLiteral("member")) << OrgRole::Member << "Member";
        // "owner" is not a role the reader knows. It gives None, whose label is empty.
        QTest::newRow("owner is not a role") << QVariant(QStringLiteral("owner")) << OrgRole::None << "";
        QTest::newRow("absent") << QVariant() << OrgRole::None << "";
    }
    void roleFrom() {
        QFETCH(QVariant, text);
        QFETCH(OrgRole, role);
        QFETCH(QString, label);
        // An invalid variant stands for an absent role and becomes nullopt.
        const std::optional<QString> given = text.isValid() ? std::optional(text.toString()) : std::nullopt;
        QCOMPARE(orgRoleFrom(given), role);
        QCOMPARE(orgRoleLabel(role), label);
    }

    // The status as the service writes it, in either casing, and broken answers.
    void statusReader_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("hasOrg");
        QTest::addColumn<QString>("name");
        QTest::addColumn<OrgRole>("role");
        QTest::addColumn<QStringList>("members"); // "userId:role:initials"
        QTest::addColumn<QStringList>("invites"); // "id:email"
        // hasOrg given as the text "True" counts as true.
        QTest::newRow("hasOrg as the text True")
            << R"({"hasOrg":"True","role":"admin","org":{"OrganizationName":"A"}})" << true << "A"
            << OrgRole::Admin << QStringList() << QStringList();
        // Without hasOrg, everything else is ignored, and the status must equal the default
        // (checked at the end of statusReader).
        QTest::newRow("hasOrg absent ignores the rest")
            << R"({"role":"founder","org":{"OrganizationName":"A"},"members":[{"UserID":"x"}]})" << false
            << "" << OrgRole::None << QStringList() << QStringList();
        QTest::newRow("hasOrg false") << R"({"HasOrg":false,"role":"founder"})" << false << ""
                                      << OrgRole::None << QStringList() << QStringList();
        // The number 1 does not count as true.
        QTest::newRow("hasOrg as the number 1") << R"({"hasOrg":1,"role":"founder"})" << false << ""
                                                << OrgRole::None << QStringList() << QStringList();
        // A null "org" falls back to "Org", whose lowercase organizationName is still read. "Role"
        // in Pascal case is read too.
        QTest::newRow("null org falls back to Org")
            << R"({"HasOrg":true,"Role":"Member","org":null,"Org":{"organizationName":"Lower"}})" << true
            << "Lower" << OrgRole::Member << QStringList() << QStringList();
        // The member strings are userId:role number:initials. Both "owner" and a missing role give
        // 3, the same number as None. Initials come from the first two name words ("AK"), else
        // from the email ("B"), else "?". The entries 7, null and "junk" are dropped.
        QTest::newRow("PascalCase lists, members without a name or anything")
            << R"({"hasOrg":true,"Members":[{"userID":"1","Name":"Ada  King Lovelace","Role":"founder"},
                   {"UserID":"2","email":"bob@x.test","role":"owner"},{"UserID":"3"},7,null],
                   "PendingInvites":[{"recordID":"i","email":"c@x.test"},"junk"]})"
            << true << "" << OrgRole::None << QStringList{"1:0:AK", "2:3:B", "3:3:?"}
            << QStringList{"i:c@x.test"};
        // A members value that is not an array, and invites given as a string, both give empty
        // lists.
        QTest::newRow("lists of the wrong kind")
            << R"({"hasOrg":true,"members":{},"pendingInvites":"x"})" << true << "" << OrgRole::None
            << QStringList() << QStringList();
        QTest::newRow("an array") << "[1,2]" << false << "" << OrgRole::None << QStringList()
                                  << QStringList();
    }
    void statusReader() {
        QFETCH(QString, answer);
        QFETCH(bool, hasOrg);
        QFETCH(QString, name);
        QFETCH(OrgRole, role);
        QFETCH(QStringList, members);
        QFETCH(QStringList, invites);
        const OrgStatus s = OrgStatus::fromJson(json(answer.toUtf8().constData()));
        QCOMPARE(s.hasOrg, hasOrg);
        // With no org record, the name is compared as empty.
        QCOMPARE(s.org ? s.org->name : QString(), name);
        QCOMPARE(s.role, role);
        QStringList gotMembers;
        for (const OrgMember &m : s.members)
            gotMembers << QStringLiteral("%1:%2:%3").arg(m.userId).arg(int(m.role)).arg(m.initials());
        QCOMPARE(gotMembers, members);
        QStringList gotInvites;
        for (const OrgInvite &i : s.pendingInvites)
            gotInvites << i.id + QLatin1Char(':') + i.email;
        QCOMPARE(gotInvites, invites);
        // No organisation means the whole status equals the default, whatever else the answer
        // held.
        if (!hasOrg) QCOMPARE(s, OrgStatus{});
    }

    // The expected values show which spelling wins when both appear. Pascal "OrganizationName"
    // beats the camel one, and "taxID" beats "TaxId". A numeric PostalCode becomes the text
    // "1000", a null Address falls back to "address", and a missing billing email stays empty.
    void organizationReader() {
        const Organization o = Organization::fromJson(
            json(R"({"OrganizationName":"Pascal","organizationName":"camel","taxID":"T1","TaxId":"wrong",
                     "identificationNumber":"42","PostalCode":1000,"Address":null,"address":"Main 1"})")
                .toObject());
        QCOMPARE(o.name, QStringLiteral("Pascal"));
        QCOMPARE(o.taxId, std::optional<QString>(QStringLiteral("T1")));
        QCOMPARE(o.identificationNumber, std::optional<QString>(QStringLiteral("42")));
        QCOMPARE(o.postalCode, std::optional<QString>(QStringLiteral("1000")));
        QCOMPARE(o.address, std::optional<QString>(QStringLiteral("Main 1")));
        QVERIFY(!o.billingEmail);
    }

    // ---- The screen's helpers ----

    void initials_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        // The rows show the rule: one word of four letters gives its first two, "AC", but a
        // two-letter word gives only "A". Several words give the first letters of the first two
        // words. Empty or blank text gives "O", and a tab separates words.
        QTest::newRow("one word of four letters") << "acme"
                                                  << "AC";
        QTest::newRow("one word of two letters") << "ab"
                                                 << "A";
        QTest::newRow("three words") << "  parlonix  demo team "
                                     << "PD";
        QTest::newRow("empty") << ""
                               << "O";
        QTest::newRow("only spaces") << "   "
                                     << "O";
        QTest::newRow("tabs between words") << "x\tyz"
                                            << "XY";
    }
    void initials() {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(OrgFormat::initials(name), initials);
    }

    void avatarColor_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("color");
        // The colour index is the 31-bit hash of the name, modulo 6, into the six colours listed
        // in expectedColor. The empty name hashes to 0 and gets the first colour.
        QTest::newRow("empty: the first colour") << ""
                                                 << "#7c3aed";
        QTest::newRow("A = 65, 65 mod 6 = 5") << "A"
                                              << "#0891b2";
        // "AB" is 65 × 31 + 66 = 2081, and 2081 = 6 × 346 + 5, so it gets the sixth colour, the
        // same as "A".
        QTest::newRow("AB = 65*31+66 = 2081, mod 6 = 5") << "AB"
                                                         << "#0891b2";
        QTest::newRow("B = 66, mod 6 = 0") << "B"
                                           << "#7c3aed";
        QTest::newRow("C = 67, mod 6 = 1") << "C"
                                           << "#2563eb";
        // The hash keeps 31 bits: a long name wraps as the rule says, not as a 64-bit sum would.
        QTest::newRow("Parlonix Demo Team") << "Parlonix Demo Team" << expectedColor(u"Parlonix Demo Team");
    }
    void avatarColor() {
        QFETCH(QString, name);
        QFETCH(QString, color);
        QCOMPARE(OrgFormat::avatarColor(name).name(), color);
    }

    // Hours and minutes in the units of the UI language.
    void hm_data() {
        QTest::addColumn<AppLocalizations::Table>("table");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        using T = AppLocalizations::Table;
        // Hours and minutes are whole parts of the seconds: 5400 s is 90 minutes, shown as 1h 30m.
        QTest::newRow("an hour and a half") << T::En << qint64(5400) << "1h 30m";
        QTest::newRow("under a minute") << T::En << qint64(59) << "0h 0m";
        // Hours are not wrapped at a day: 360000 s is 100h.
        QTest::newRow("100 hours") << T::En << qint64(360000) << "100h 0m";
        // Minutes are cut off, not rounded: 7199 s is 119.98 minutes, shown as 1h 59m.
        QTest::newRow("a second short of two hours") << T::En << qint64(7199) << "1h 59m";
        // Negative seconds show as zero, as under a minute does.
        QTest::newRow("negative") << T::En << qint64(-5) << "0h 0m";
        // 7800 s is 2 h 10 min. The other languages differ only in their units and spacing.
        QTest::newRow("Italian") << T::It << qint64(7800) << "2 h 10 min";
        QTest::newRow("Slovenian") << T::Sl << qint64(7800) << "2 h 10 min";
        QTest::newRow("Serbian Latin") << T::SrLatn << qint64(7800) << "2 č 10 min";
        QTest::newRow("Serbian Cyrillic") << T::SrCyrl << qint64(7800) << "2 ч 10 мин";
    }
    void hm() {
        QFETCH(AppLocalizations::Table, table);
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        // The window's table is the last one installed, as the locale controller does it.
        QTranslator translator;
        // The translation resource for the row's table must load, or the row fails before anything
        // is installed.
        QVERIFY(translator.load(AppLocalizations::resource(table)));
        QCoreApplication::installTranslator(&translator);
        const QString shown = OrgFormat::hm(seconds);
        // Removed before the comparison, so a failing row never leaves a translator installed
        // after the local object is destroyed.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, text);
    }

    // ---- Requests ----

    void requests() {
        test::StubServer server;
        // Every request gets an empty object, so only the bodies sent are under test.
        server.handler = [](const RecordedRequest &) { return StubResponse::json("{}"); };
        ApiClient api(server.origin());
        OrganizationsApi orgs(api);
        // Without a billing email the key is left out entirely, which the byte-exact comparison
        // below checks.
        test::runTask(orgs.create(std::nullopt, QStringLiteral("Acme")));
        test::runTask(orgs.create(QStringLiteral("pay@acme.test"), QStringLiteral("Acme")));
        // The arguments follow the keys' alphabetical order: address, billing email, city,
        // identification number, name, postal code, tax id. The empty billing email is still sent,
        // as "".
        test::runTask(orgs.update(QStringLiteral("Main 1"), QString(), QStringLiteral("Town"),
                                  QStringLiteral("ID"), QStringLiteral("Acme"), QStringLiteral("1000"),
                                  QStringLiteral("TAX")));
        // Only the ends are trimmed. The emails go out as one string with their separators kept.
        test::runTask(orgs.invite(QStringLiteral("  a@x.test, b@x.test c@x.test ")));
        test::runTask(orgs.promote(QStringLiteral("u1")));
        test::runTask(orgs.leave());
        const auto create = server.requestsTo(path(endpoints::kOrganizationsCreate));
        QCOMPARE(create.size(), 2);
        QCOMPARE(create[0].body, QByteArray(R"({"organizationName":"Acme"})"));
        // Compared as objects, so the order of the two keys does not matter.
        QCOMPARE(QJsonDocument::fromJson(create[1].body).object(),
                 json(R"({"organizationName":"Acme","billingEmail":"pay@acme.test"})").toObject());
        QCOMPARE(
            QJsonDocument::fromJson(server.requestsTo(path(endpoints::kOrganizationsUpdate)).first().body)
                .object(),
            json(R"({"organizationName":"Acme","billingEmail":"","address":"Main 1","city":"Town",
                          "postalCode":"1000","taxId":"TAX","identificationNumber":"ID"})")
                .toObject());
        QCOMPARE(server.requestsTo(path(endpoints::kOrganizationsInvite)).first().body,
                 QByteArray(R"({"emails":"a@x.test, b@x.test c@x.test"})"));
        QCOMPARE(server.requestsTo(path(endpoints::kOrganizationsPromote)).first().body,
                 QByteArray(R"({"memberId":"u1"})"));
        // Leaving sends an empty object.
        QCOMPARE(server.requestsTo(path(endpoints::kOrganizationsLeave)).first().body, QByteArray("{}"));
    }

    // A status answer that is not an object is no organisation; a failure reaches the caller.
    void statusRequest() {
        test::StubServer server;
        int status = 200;
        // A JSON string is a valid answer but not an object, so the status is the default one, not
        // an error.
        QByteArray body = "\"not an object\"";
        server.handler = [&](const RecordedRequest &) { return StubResponse::json(body, status); };
        ApiClient api(server.origin());
        OrganizationsApi orgs(api);
        QCOMPARE(test::runTask(orgs.status()), OrgStatus{});
        status = 500;
        body = R"({"Error":"down"})";
        // A 500 answer makes the status task fail with an ApiException.
        QVERIFY(test::taskError<ApiException>(orgs.status()).has_value());
    }

    // ---- The status cell ----

    void statusCellFollowsTheUser() {
        App app;
        OrgStatusController *status = app.root->orgStatus();
        QCOMPARE(status->status(), OrgStatusController::Ready);
        QVERIFY(status->value()->hasOrg);
        // The first load asked the service once.
        QCOMPARE(app.count(endpoints::kOrganizationsStatus), 1);

        // A reload keeps the shown value until the answer arrives.
        status->invalidate();
        // The shown value is kept while refreshing, and the screen stays on Home instead of
        // falling back to Loading.
        QVERIFY(status->refreshing());
        QVERIFY(status->value().has_value());
        QCOMPARE(app.screen.view(), OrgScreenController::Home);
        app.settle();
        // The reload made a second request.
        QCOMPARE(app.count(endpoints::kOrganizationsStatus), 2);

        // Signed out: no organisation and no request.
        test::runTask(app.root->authController()->logout());
        // After signing out, the cell is Ready with the default status without asking the service,
        // so the count stays at 2.
        QCOMPARE(status->status(), OrgStatusController::Ready);
        QCOMPARE(*status->value(), OrgStatus{});
        QCOMPARE(app.count(endpoints::kOrganizationsStatus), 2);
    }

    // A failed load shows why in the user's words, and Retry loads again; the screen opened
    // again after a failure asks again by itself.
    void failedStatusOffersRetry() {
        // The status answers 503 with an Error text. The screen must show that text as its error.
        App app(QByteArray(R"({"Error":"The organisation service is down."})"), true, 503);
        QCOMPARE(app.screen.view(), OrgScreenController::Failed);
        QCOMPARE(app.screen.errorText(), QStringLiteral("The organisation service is down."));
        const int asked = app.count(endpoints::kOrganizationsStatus);
        // A second controller attached to the same family after a failure asks again by itself.
        // The answer still fails, so it shows Failed too.
        OrgScreenController reopened;
        reopened.setFamily(app.root->orgFamily());
        app.settle();
        QCOMPARE(app.count(endpoints::kOrganizationsStatus), asked + 1);
        QCOMPARE(reopened.view(), OrgScreenController::Failed);

        // With a working answer in place, retry goes to Loading at once, then to Home with the
        // error text cleared.
        app.answers[path(endpoints::kOrganizationsStatus)] = {200, statusAnswer("admin")};
        app.screen.retry();
        QCOMPARE(app.screen.view(), OrgScreenController::Loading);
        app.settle();
        QCOMPARE(app.count(endpoints::kOrganizationsStatus), asked + 2);
        QCOMPARE(app.screen.view(), OrgScreenController::Home);
        QVERIFY(app.screen.errorText().isEmpty());
    }

    // A change the service accepted whose reload fails: the screen stays as it was, on its tab,
    // and a notice says it could not be refreshed, and why. The next change's reload catches up.
    void failedReloadKeepsTheScreen() {
        App app;
        app.screen.selectTab(OrgScreenController::Members);
        // The first load succeeded. From now on every status reload fails with 503.
        app.answers[path(endpoints::kOrganizationsStatus)] = {
            503, R"({"Error":"The organisation service is down."})"};
        // run takes the action, the ids it acts on, and the success message for its notice.
        app.await(app.screen.run(OrgScreenController::Action::Promote, {QStringLiteral("u-m")},
                                 QStringLiteral("Promoted to Admin")));
        QCOMPARE(app.count(endpoints::kOrganizationsPromote), 1);
        // One promotion, and one reload after it, on top of the first load.
        QCOMPARE(app.count(endpoints::kOrganizationsStatus), 2);
        QCOMPARE(app.screen.view(), OrgScreenController::Home);
        // The earlier load's three members, name and tab stay on screen.
        QCOMPARE(app.screen.members().size(), 3);
        QCOMPARE(app.screen.orgName(), QStringLiteral("Acme Team"));
        QCOMPARE(app.screen.tab(), int(OrgScreenController::Members));
        QCOMPARE(app.notice(), notice(ToastType::Error, "Couldn't refresh the organization",
                                      "The organisation service is down."));
        // The success notice came first and now sits behind the refresh error.
        QCOMPARE(app.root->toasts()->toasts().at(1).message, QStringLiteral("Promoted to Admin"));

        // With the status working again, the next change's reload brings the cell back to Ready,
        // and its success is the newest notice.
        app.answers[path(endpoints::kOrganizationsStatus)] = {200, statusAnswer("founder")};
        app.await(app.screen.run(OrgScreenController::Action::Demote, {QStringLiteral("u-a")},
                                 QStringLiteral("Demoted to Member")));
        QCOMPARE(app.root->orgStatus()->status(), OrgStatusController::Ready);
        QCOMPARE(app.notice(), notice(ToastType::Success, "Success", "Demoted to Member"));
    }

    // ---- Who may do what ----

    void permissions_data() {
        // The rows follow statusAnswer's member order: founder, admin, member.
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<bool>("manage");
        QTest::addColumn<bool>("editSettings");
        QTest::addColumn<bool>("leave");
        // Per member row (founder, admin, member): "menu promote demote" as 0/1.
        QTest::addColumn<QStringList>("rows");
        // The founder cannot leave. It may promote the member and demote the admin, and has no
        // menu on its own row.
        QTest::newRow("founder") << QByteArray("founder") << true << true << false
                                 << QStringList{"000", "101", "110"};
        // An admin manages members and gets a menu on the admin and member rows, but may neither
        // promote nor demote and may not edit settings.
        QTest::newRow("admin") << QByteArray("admin") << true << false << true
                               << QStringList{"000", "100", "100"};
        QTest::newRow("member") << QByteArray("member") << false << false << true
                                << QStringList{"000", "000", "000"};
    }
    void permissions() {
        QFETCH(QByteArray, role);
        QFETCH(bool, manage);
        QFETCH(bool, editSettings);
        QFETCH(bool, leave);
        QFETCH(QStringList, rows);
        App app(statusAnswer(role.constData()));
        QCOMPARE(app.screen.view(), OrgScreenController::Home);
        QCOMPARE(app.screen.canManageMembers(), manage);
        QCOMPARE(app.screen.canEditSettings(), editSettings);
        QCOMPARE(app.screen.canLeave(), leave);
        QStringList got;
        for (const QVariant &row : app.screen.members()) {
            const QVariantMap m = row.toMap();
            got << QStringLiteral("%1%2%3")
                       .arg(int(m.value("showMenu").toBool()))
                       .arg(int(m.value("canPromote").toBool()))
                       .arg(int(m.value("canDemote").toBool()));
        }
        QCOMPARE(got, rows);

        // What the service is not asked for when the role does not allow it.
        app.screen.selectTab(OrgScreenController::Settings);
        // The settings field is set through the property system, as a UI binding would set it.
        app.screen.setProperty("settingsName", QStringLiteral("Renamed"));
        app.await(app.screen.saveSettings());
        // The update goes out only when the role may edit settings.
        QCOMPARE(app.count(endpoints::kOrganizationsUpdate), editSettings ? 1 : 0);
        app.await(app.screen.leave());
        // Confirmations answer yes by default, so the leave request is held back only by the role.
        QCOMPARE(app.count(endpoints::kOrganizationsLeave), leave ? 1 : 0);
    }

    // ---- What the home shows ----

    void overviewFigures() {
        App app(statusAnswer("admin"));
        QCOMPARE(app.screen.orgName(), QStringLiteral("Acme Team"));
        // "Acme Team" gives the initials "AT".
        QCOMPARE(app.screen.orgInitials(), QStringLiteral("AT"));
        QCOMPARE(app.screen.roleLabel(), QStringLiteral("Admin"));
        QCOMPARE(app.screen.planValue(), QStringLiteral("Team"));
        QCOMPARE(app.screen.memberCount(), 3);
        // The list has three members, so the usage's memberCount of 4 is not used.
        QCOMPARE(app.screen.memberCountText(), QStringLiteral("3 members"));
        // The viewer is an admin, so the owner is shown by the founder's name.
        QCOMPARE(app.screen.ownerValue(), QStringLiteral("Fiona Founder"));
        // 5400 s and 36000 s read as 1h 30m and 10h 0m. 5400 / 36000 is 15%.
        QCOMPARE(app.screen.audioValue(), QStringLiteral("1h 30m / 10h 0m"));
        QCOMPARE(app.screen.audioFootnote(), QStringLiteral("15% used"));
        QCOMPARE(app.screen.gptValue(), QStringLiteral("1,234 / 200,000"));
        // 1234 / 200000 is about 0.62%, shown as 1%.
        QCOMPARE(app.screen.gptFootnote(), QStringLiteral("1% used"));
        const QVariantMap third = app.screen.members().at(2).toMap();
        QCOMPARE(third.value("name").toString(), QString(QChar(0x2014)));
        QCOMPARE(third.value("initials").toString(), QStringLiteral("M"));
        QCOMPARE(app.screen.invites().size(), 1);
    }

    // With an empty member list the usage's count stands in; a cap of 0 is no usage figure; the
    // founder reads "You"; without usage every figure is a dash.
    void overviewEdgeCases() {
        App app(R"({"hasOrg":true,"role":"founder","org":{"OrganizationName":"Solo"},"members":[]})");
        // This usage answer has no plan name and an audio cap of 0.
        app.answers[path(endpoints::kOrganizationsUsage)] = {200, R"({"audioCapSeconds":0,"memberCount":4})"};
        // Signing out and in again makes both the status and the usage load again with the new
        // answers.
        test::runTask(app.root->authController()->logout());
        test::runTask(app.root->authController()->login());
        app.settle();
        // The member list is empty, so the usage's count of 4 stands in.
        QCOMPARE(app.screen.memberCount(), 4);
        QCOMPARE(app.screen.memberCountText(), QStringLiteral("4 members"));
        // The viewer is the founder, so the owner reads "You".
        QCOMPARE(app.screen.ownerValue(), QStringLiteral("You"));
        QCOMPARE(app.screen.planValue(), QString(QChar(0x2014)));
        QCOMPARE(app.screen.audioFraction(), 0.0);
        // A cap of 0 gives no usage figure. The token cap is missing as well, so both footnotes
        // say the usage is unavailable.
        QCOMPARE(app.screen.audioFootnote(), QStringLiteral("Usage unavailable"));
        QCOMPARE(app.screen.gptFootnote(), QStringLiteral("Usage unavailable"));

        // With the usage failing and the member list empty, both values are dashes and the count
        // falls to 0.
        app.answers[path(endpoints::kOrganizationsUsage)] = {500, "{}"};
        test::runTask(app.root->authController()->logout());
        test::runTask(app.root->authController()->login());
        app.settle();
        QCOMPARE(app.screen.audioValue(), QString(QChar(0x2014)));
        QCOMPARE(app.screen.gptValue(), QString(QChar(0x2014)));
        QCOMPARE(app.screen.memberCount(), 0);
    }

    // ---- Changes ----

    void createForm() {
        App app(R"({"hasOrg":false})");
        // The status says there is no organisation, so the screen offers the creation form.
        QCOMPARE(app.screen.view(), OrgScreenController::Create);
        // A blank name is refused on the client with a validation notice, and nothing is sent.
        app.await(app.screen.create(QStringLiteral("   "), QStringLiteral("pay@x.test")));
        QCOMPARE(app.notice(), notice(ToastType::Error, "Validation Error", "Organization name is required"));
        QCOMPARE(app.count(endpoints::kOrganizationsCreate), 0);

        // The status now reports an organisation, so the reload after creating moves the screen to
        // Home.
        app.answers[path(endpoints::kOrganizationsStatus)] = {200, statusAnswer("founder")};
        // The name is trimmed, and the blank email is left out of the body.
        app.await(app.screen.create(QStringLiteral(" Acme Team "), QStringLiteral("  ")));
        QCOMPARE(app.lastBody(endpoints::kOrganizationsCreate),
                 json(R"({"organizationName":"Acme Team"})").toObject());
        QCOMPARE(app.notice(), notice(ToastType::Success, "Success", "Organization created"));
        QCOMPARE(app.screen.view(), OrgScreenController::Home);
        QVERIFY(!app.screen.busy());

        // A refused creation says why and leaves the form as it was.
        App refused(R"({"hasOrg":false})");
        // A second application whose creation answers 409 with a reason.
        refused.answers[path(endpoints::kOrganizationsCreate)] = {
            409, R"({"Error":"You already belong to one."})"};
        refused.await(refused.screen.create(QStringLiteral("Acme"), QStringLiteral("pay@x.test")));
        QCOMPARE(refused.lastBody(endpoints::kOrganizationsCreate),
                 json(R"({"organizationName":"Acme","billingEmail":"pay@x.test"})").toObject());
        // The refusal's notice is titled "Error." and carries the service's text. The form stays,
        // and the screen is no longer busy.
        QCOMPARE(refused.notice(), notice(ToastType::Error, "Error.", "You already belong to one."));
        QCOMPARE(refused.screen.view(), OrgScreenController::Create);
        QVERIFY(!refused.screen.busy());
    }

    void actions_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("success");
        // The ids come from statusAnswer: u-m is the member, u-a the admin, and i-1 the pending
        // invite.
        QTest::newRow("promote") << int(OrgScreenController::Action::Promote)
                                 << endpoints::kOrganizationsPromote << R"({"memberId":"u-m"})"
                                 << "Promoted to Admin";
        QTest::newRow("demote") << int(OrgScreenController::Action::Demote) << endpoints::kOrganizationsDemote
                                << R"({"memberId":"u-a"})"
                                << "Demoted to Member";
        QTest::newRow("remove") << int(OrgScreenController::Action::Remove)
                                << endpoints::kOrganizationsRemoveMember << R"({"memberId":"u-m"})"
                                << "Member removed";
        QTest::newRow("resend") << int(OrgScreenController::Action::Resend)
                                << endpoints::kOrganizationsResendInvite << R"({"inviteId":"i-1"})"
                                << "Invite resent";
        QTest::newRow("cancel") << int(OrgScreenController::Action::Cancel)
                                << endpoints::kOrganizationsCancelInvite << R"({"inviteId":"i-1"})"
                                << "Invite cancelled";
    }
    // Each change goes out, reloads the status keeping the tab, and says so; a refused one says
    // why and reloads nothing.
    void actions() {
        QFETCH(int, action);
        QFETCH(QString, endpoint);
        QFETCH(QString, body);
        QFETCH(QString, success);
        App app;
        app.screen.selectTab(OrgScreenController::Members);
        // The id is the only value in the row's one-member body.
        const QString id = json(body.toUtf8().constData()).toObject().begin().value().toString();
        app.await(app.screen.run(OrgScreenController::Action(action), {id}, success));
        QCOMPARE(app.server.requestsTo(endpoint).size(), 1);
        QCOMPARE(QJsonDocument::fromJson(app.server.requestsTo(endpoint).first().body).object(),
                 json(body.toUtf8().constData()).toObject());
        QCOMPARE(app.notice(), notice(ToastType::Success, "Success", success));
        // One reload after the change, on top of the first load.
        QCOMPARE(app.count(endpoints::kOrganizationsStatus), 2);
        QCOMPARE(app.screen.tab(), int(OrgScreenController::Members));

        // The endpoint now refuses with 403. The notice carries the reason, and no reload follows,
        // so the count stays at 2.
        app.answers[endpoint] = {403, R"({"Error":"Your role may not do that."})"};
        app.await(app.screen.run(OrgScreenController::Action(action), {id}, success));
        QCOMPARE(app.notice(), notice(ToastType::Error, "Error.", "Your role may not do that."));
        QCOMPARE(app.count(endpoints::kOrganizationsStatus), 2);
    }

    // Removing a member and cancelling an invitation ask first, naming whom; nothing is sent
    // unless the user confirms.
    void destructiveActionsAsk_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("success");
        // A member without a name is named by the email, and an admin by the name.
        QTest::newRow("remove a member without a name")
            << "pressRemove"
            << "u-m" << endpoints::kOrganizationsRemoveMember
            << "Remove from organization|m@acme.test will lose access to the organization's shared folders "
               "and pooled minutes.|Remove member|Cancel"
            << "Member removed";
        QTest::newRow("remove an admin")
            << "pressRemove"
            << "u-a" << endpoints::kOrganizationsRemoveMember
            << "Remove from organization|Adam Admin will lose access to the "
               "organization's shared folders and pooled minutes.|Remove member|Cancel"
            << "Member removed";
        QTest::newRow("cancel an invitation")
            << "pressCancel"
            << "i-1" << endpoints::kOrganizationsCancelInvite
            << "Cancel invitation|The invitation sent to new@acme.test will no longer let them join.|Cancel "
               "invitation|Keep invitation"
            << "Invite cancelled";
    }
    void destructiveActionsAsk() {
        QFETCH(QString, press);
        QFETCH(QString, id);
        QFETCH(QString, endpoint);
        QFETCH(QString, question);
        QFETCH(QString, success);
        App app;
        app.confirmAnswer = false;
        // The slot is called by name with the id, as the UI would call it.
        QVERIFY(QMetaObject::invokeMethod(&app.screen, press.toLatin1().constData(), Q_ARG(QString, id)));
        // QTRY waits for the question to be asked, which may happen after an event-loop turn.
        QTRY_COMPARE(app.confirmTexts, QStringList{question});
        app.settle();
        // After the user declines, no request went out.
        QCOMPARE(app.server.requestsTo(endpoint).size(), 0);

        app.confirmAnswer = true;
        QVERIFY(QMetaObject::invokeMethod(&app.screen, press.toLatin1().constData(), Q_ARG(QString, id)));
        // After the user confirms, exactly one request goes out, whose body holds only the id.
        QTRY_COMPARE(app.server.requestsTo(endpoint).size(), 1);
        const QJsonObject sent =
            QJsonDocument::fromJson(app.server.requestsTo(endpoint).first().body).object();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.constBegin().value().toString(), id);
        QTRY_COMPARE(app.notice(), notice(ToastType::Success, "Success", success));
    }

    void invites() {
        App app;
        app.screen.setInviteText(QStringLiteral("   "));
        // Blank invite text sends nothing.
        app.await(app.screen.sendInvites());
        QCOMPARE(app.count(endpoints::kOrganizationsInvite), 0);

        app.screen.setInviteText(QStringLiteral(" a@x.test b@x.test "));
        auto sending = app.screen.sendInvites();
        // The field is cleared as soon as sendInvites is called, before the service answers.
        QCOMPARE(app.screen.inviteText(), QString()); // at once, before the answer
        app.await(std::move(sending));
        // The text is trimmed at its ends, and the inner space between the emails is kept.
        QCOMPARE(app.lastBody(endpoints::kOrganizationsInvite),
                 json(R"({"emails":"a@x.test b@x.test"})").toObject());
        QCOMPARE(app.notice(), notice(ToastType::Success, "Success", "Invites sent"));
    }

    void leaveAsks() {
        App app(statusAnswer("member"));
        // A member may leave, but declining the question records its title and sends nothing.
        app.confirmAnswer = false;
        app.await(app.screen.leave());
        QCOMPARE(app.confirmTitles, QStringList{"Leave organization"});
        QCOMPARE(app.count(endpoints::kOrganizationsLeave), 0);

        app.confirmAnswer = true;
        // After leaving, the status reports no organisation, so the reload brings the creation
        // form back.
        app.answers[path(endpoints::kOrganizationsStatus)] = {200, R"({"hasOrg":false})"};
        app.await(app.screen.leave());
        QCOMPARE(app.count(endpoints::kOrganizationsLeave), 1);
        QCOMPARE(app.notice(), notice(ToastType::Success, "Success", "You left the organization"));
        QCOMPARE(app.screen.view(), OrgScreenController::Create);
    }

    // The settings fields are filled when the tab is shown, sent trimmed, and not refreshed by the
    // reload that follows.
    void settings() {
        App app;
        // The fields stay empty until the Settings tab is selected.
        QCOMPARE(app.screen.property("settingsName").toString(), QString());
        app.screen.selectTab(OrgScreenController::Settings);
        QCOMPARE(app.screen.property("settingsName").toString(), QStringLiteral("Acme Team"));
        QCOMPARE(app.screen.property("settingsTaxId").toString(), QStringLiteral("SI1"));
        // The status has no address, so the field stays empty.
        QCOMPARE(app.screen.property("settingsAddress").toString(), QString());
        app.screen.setProperty("settingsName", QStringLiteral("  Acme Ltd "));
        app.screen.setProperty("settingsAddress", QStringLiteral(" Main 1 "));
        app.await(app.screen.saveSettings());
        // All seven keys are sent. Edited values are trimmed, untouched ones carry the loaded
        // values, and missing ones are sent as "".
        QCOMPARE(app.lastBody(endpoints::kOrganizationsUpdate),
                 json(R"({"organizationName":"Acme Ltd","billingEmail":"pay@acme.test","address":"Main 1",
                          "city":"Ljubljana","postalCode":"","taxId":"SI1","identificationNumber":""})")
                     .toObject());
        QCOMPARE(app.notice(), notice(ToastType::Success, "Success", "Settings saved"));
        // The reload after saving does not overwrite the field, which keeps the text as typed,
        // untrimmed.
        QCOMPARE(app.screen.property("settingsName").toString(), QStringLiteral("  Acme Ltd "));
    }

    void billingPage() {
        App app;
        app.screen.openBilling();
        QCOMPARE(app.urls->opened.size(), 1);
        // Exactly one URL is opened: the service origin followed by the billing path.
        QCOMPARE(app.urls->opened.first().toString(), app.server.origin() + "/app/organization/billing");
    }

private:
    static QString expectedColor(QStringView name) {
        // The six colours of the avatar rule, in index order.
        static const char *colors[] = {"#7c3aed", "#2563eb", "#059669", "#dc2626", "#d97706", "#0891b2"};
        qint64 h = 0;
        for (const QChar c : name)
            h = (h * 31 + c.unicode()) & 0x7FFFFFFF;
        return QString::fromLatin1(colors[h % 6]);
    }
};

// Unlike the other two test files, this one runs with a full application object.
QTEST_MAIN(TestOrg)
#include "tst_org.moc"
