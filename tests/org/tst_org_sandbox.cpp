// The organisation screen against the sandbox, as people work it: a member leaves the demo team
// and founds an organisation of their own, invites, resends and cancels an invitation, and once a
// colleague has joined promotes, demotes and removes them.
#include "app/AppRoot.h"
#include "data/auth/AuthController.h"
#include "data/org/OrgStatusController.h"
#include "data/usage/UsageController.h"
#include "features/org/OrgScreenController.h"
#include "platform/MemorySecureStore.h"
#include "shared/DialogRequest.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"
#include "support/EnglishTable.h"
#include "support/Require.h"
#include "support/SandboxProcess.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QSignalSpy>

using namespace parlonix;

namespace {

// The application of one person, signed in on the sandbox through its identity provider with a
// refresh token minted for them, with the organisation screen open. Every confirmation is
// answered yes.
struct Person {
    // The in-memory platform is rooted in this directory, and as the first member it is destroyed
    // last, after the application that uses it.
    QTemporaryDir scratch;
    // Held by pointer because the application can only be built inside the constructor, once the
    // token has been minted and stored.
    std::unique_ptr<AppRoot> root;
    // Declared after root, so it is destroyed before the application whose organisation family it
    // was given.
    OrgScreenController screen;

    Person(test::SandboxProcess &sandbox, const QString &email) {
        // The sandbox mints a token for this email; only its refresh_token field is used below.
        const QJsonObject minted = sandbox.admin("POST", QStringLiteral("/__sandbox/token"),
                                                 QStringLiteral("{\"email\":\"%1\"}").arg(email).toUtf8());
        // The cast relies on Platform::inMemory supplying a MemorySecureStore; the token is stored
        // before the platform is moved into AppRoot.
        Platform platform = Platform::inMemory(scratch.path());
        static_cast<MemorySecureStore *>(platform.secureStore.get())
            ->entries.insert(QStringLiteral("qx_refresh_token"),
                             minted.value(QStringLiteral("refresh_token")).toString());
        // Build settings are kept except the origins, client and audience, which point the
        // application at this sandbox.
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = sandbox.service;
        config.identityOrigin = sandbox.identity;
        config.clientId = QStringLiteral("parlonix-desktop");
        config.audience = QStringLiteral("https://api.parlonix.test");
        root = std::make_unique<AppRoot>(std::move(platform), config);
        // The connection is tied to root, so it is dropped when the application is destroyed.
        QObject::connect(root->dialogs(), &DialogService::requested, root.get(),
                         [](DialogRequest *request) { request->finish(true); });
        AuthController *auth = root->authController();
        // Waits up to 20 rounds of one second while the state is still unknown; each wait ends
        // early on a state change, and the loop checks the state again each round.
        QSignalSpy spy(auth, &AuthController::stateChanged);
        for (int i = 0; i < 20 && auth->kind() == AuthState::AuthUnknown; ++i)
            spy.wait(1000);
        // The screen gets its family only after authentication has settled, and then waits for the
        // first organisation and usage loads.
        screen.setFamily(root->orgFamily());
        settle();
    }
    bool signedIn() const { return root->authController()->kind() == AuthState::AuthAuthenticated; }
    // Waits up to 50 rounds of 200 ms, first for the organisation status to stop loading or
    // refreshing, then for usage. A timeout fails nothing here; the caller's comparisons show it.
    void settle() {
        OrgStatusController *status = root->orgStatus();
        QSignalSpy spy(status, &OrgStatusController::changed);
        for (int i = 0; i < 50 && (status->status() == OrgStatusController::Loading || status->refreshing());
             ++i)
            spy.wait(200);
        UsageController *usage = root->usage();
        QSignalSpy usageSpy(usage, &UsageController::changed);
        for (int i = 0; i < 50 && usage->loading(); ++i)
            usageSpy.wait(200);
    }
    // Runs the screen's task to completion and then lets the refreshes it starts finish, so the
    // assertions that follow see the reloaded state.
    template <typename Task> void await(Task &&task) {
        test::runTask(std::forward<Task>(task));
        settle();
    }
    // Returns the first toast as "title|message", for example "Success|Invites sent", or an empty
    // string when there is no toast.
    QString lastNotice() const {
        const auto &t = root->toasts()->toasts();
        return t.isEmpty() ? QString() : t.first().title + QLatin1Char('|') + t.first().message;
    }
    // The member rows as "name:role label".
    QStringList members() const {
        QStringList out;
        for (const QVariant &row : screen.members())
            out << row.toMap().value("name").toString() + QLatin1Char(':') +
                       row.toMap().value("roleLabel").toString();
        return out;
    }
    // Invitation emails in the order the screen lists them.
    QStringList inviteEmails() const {
        QStringList out;
        for (const QVariant &row : screen.invites())
            out << row.toMap().value("email").toString();
        return out;
    }
    // Returns an empty string when no invitation has this email.
    QString inviteId(const QString &email) const {
        for (const QVariant &row : screen.invites())
            if (row.toMap().value("email").toString() == email) return row.toMap().value("id").toString();
        return {};
    }
    // Returns an empty string when no member row has this exact name.
    QString userId(const QString &name) const {
        for (const QVariant &row : screen.members())
            if (row.toMap().value("name").toString() == name) return row.toMap().value("userId").toString();
        return {};
    }
};

} // namespace

class TestOrgSandbox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The English table makes the notice texts below compare as English strings.
    void initTestCase() {
        test::useEnglishTable();
        PARLONIX_REQUIRE(test::SandboxProcess::available(),
                         "Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
        // One sandbox is started for the whole class and shared by every test in it.
        QVERIFY(m_sandbox.start());
    }

    // The steps depend on each other and run in this order against one sandbox: each one starts
    // from the state the one before it left.
    void foundInviteAndManage() {
        // Alan, a member of the demo team, sees its home with what a member may do.
        Person alan(m_sandbox, QStringLiteral("alan@parlonix.test"));
        QVERIFY(alan.signedIn());
        QCOMPARE(alan.screen.view(), OrgScreenController::Home);
        QCOMPARE(alan.screen.orgName(), QStringLiteral("Parlonix Demo Team"));
        QCOMPARE(alan.screen.roleLabel(), QStringLiteral("Member"));
        QCOMPARE(alan.screen.ownerValue(), QStringLiteral("Ada Lovelace"));
        QVERIFY(!alan.screen.canManageMembers());
        QVERIFY(alan.screen.canLeave());

        // He leaves it (after confirming) and is offered to create one.
        alan.await(alan.screen.leave());
        QCOMPARE(alan.lastNotice(), QStringLiteral("Success|You left the organization"));
        QCOMPARE(alan.screen.view(), OrgScreenController::Create);

        // A nameless organisation is refused before any request; a named one is created.
        alan.await(alan.screen.create(QStringLiteral("  "), QString()));
        QCOMPARE(alan.lastNotice(), QStringLiteral("Validation Error|Organization name is required"));
        // The spaces around the name are trimmed, so "Turing Lab" is stored and its two words give
        // the initials "TL"; the billing email is checked again in the settings below.
        alan.await(alan.screen.create(QStringLiteral(" Turing Lab "), QStringLiteral("lab@parlonix.test")));
        QCOMPARE(alan.lastNotice(), QStringLiteral("Success|Organization created"));
        QCOMPARE(alan.screen.view(), OrgScreenController::Home);
        QCOMPARE(alan.screen.orgName(), QStringLiteral("Turing Lab"));
        QCOMPARE(alan.screen.orgInitials(), QStringLiteral("TL"));
        QCOMPARE(alan.screen.roleLabel(), QStringLiteral("Owner"));
        QCOMPARE(alan.screen.ownerValue(), QStringLiteral("You"));
        QCOMPARE(alan.members(), QStringList{"Alan Turing:Owner"});
        QVERIFY(alan.screen.canManageMembers());
        QVERIFY(!alan.screen.canLeave());

        // Invitations: sent, resent, one cancelled.
        alan.screen.selectTab(OrgScreenController::Members);
        // Two addresses separated by a comma, with spaces around them, become two invitations in
        // that order.
        alan.screen.setInviteText(QStringLiteral(" grace@parlonix.test, edsger@parlonix.test "));
        alan.await(alan.screen.sendInvites());
        QCOMPARE(alan.lastNotice(), QStringLiteral("Success|Invites sent"));
        QCOMPARE(alan.inviteEmails(), (QStringList{"grace@parlonix.test", "edsger@parlonix.test"}));
        // run takes the action, the ids it applies to and the success text that appears as the
        // notice message.
        alan.await(alan.screen.run(OrgScreenController::Action::Resend,
                                   {alan.inviteId("edsger@parlonix.test")}, qtTrId("inviteResent")));
        QCOMPARE(alan.lastNotice(), QStringLiteral("Success|Invite resent"));
        alan.await(alan.screen.run(OrgScreenController::Action::Cancel,
                                   {alan.inviteId("edsger@parlonix.test")}, qtTrId("inviteCancelled")));
        QCOMPARE(alan.lastNotice(), QStringLiteral("Success|Invite cancelled"));
        QCOMPARE(alan.inviteEmails(), QStringList{"grace@parlonix.test"});
        // Running actions leaves the selected tab unchanged.
        QCOMPARE(alan.screen.tab(), int(OrgScreenController::Members));

        // Grace, an admin of the demo team, leaves it and accepts Alan's invitation by mail.
        {
            Person grace(m_sandbox, QStringLiteral("grace@parlonix.test"));
            QCOMPARE(grace.screen.roleLabel(), QStringLiteral("Admin"));
            QVERIFY(grace.screen.canManageMembers());
            QVERIFY(grace.screen.canLeave());
            grace.await(grace.screen.leave());
            QCOMPARE(grace.screen.view(), OrgScreenController::Create);
        }
        // The sandbox's admin endpoint accepts the pending invitation for this email; the reply is
        // only checked for the word "organization".
        QVERIFY(m_sandbox
                    .admin("POST", QStringLiteral("/__sandbox/invites/accept"),
                           QByteArray(R"({"email":"grace@parlonix.test"})"))
                    .contains(QStringLiteral("organization")));
        // Alan's application is not told of the acceptance, so its status is invalidated and
        // reloaded before his member list is read.
        alan.root->orgStatus()->invalidate();
        alan.settle();
        QCOMPARE(alan.members(), (QStringList{"Alan Turing:Owner", "Grace Hopper:Member"}));
        QVERIFY(alan.inviteEmails().isEmpty());

        // Promote, demote, remove.
        const QString graceId = alan.userId(QStringLiteral("Grace Hopper"));
        // An empty id would mean Grace is not a member row, and the member actions below would
        // have no target.
        QVERIFY(!graceId.isEmpty());
        alan.await(
            alan.screen.run(OrgScreenController::Action::Promote, {graceId}, qtTrId("promotedToAdmin")));
        QCOMPARE(alan.lastNotice(), QStringLiteral("Success|Promoted to Admin"));
        QCOMPARE(alan.members(), (QStringList{"Alan Turing:Owner", "Grace Hopper:Admin"}));
        // Promoting an admin again is refused by the service and changes nothing.
        alan.await(
            alan.screen.run(OrgScreenController::Action::Promote, {graceId}, qtTrId("promotedToAdmin")));
        // The error notice starts with the title "Error."; the full notice is printed if the check
        // fails.
        QVERIFY2(alan.lastNotice().startsWith(QStringLiteral("Error.|")), qPrintable(alan.lastNotice()));
        QCOMPARE(alan.members(), (QStringList{"Alan Turing:Owner", "Grace Hopper:Admin"}));
        alan.await(
            alan.screen.run(OrgScreenController::Action::Demote, {graceId}, qtTrId("demotedToMember")));
        QCOMPARE(alan.lastNotice(), QStringLiteral("Success|Demoted to Member"));
        QCOMPARE(alan.members(), (QStringList{"Alan Turing:Owner", "Grace Hopper:Member"}));
        alan.await(alan.screen.run(OrgScreenController::Action::Remove, {graceId}, qtTrId("memberRemoved")));
        QCOMPARE(alan.lastNotice(), QStringLiteral("Success|Member removed"));
        QCOMPARE(alan.members(), QStringList{"Alan Turing:Owner"});

        // The owner's settings go to the service and come back on the next load.
        alan.screen.selectTab(OrgScreenController::Settings);
        QCOMPARE(alan.screen.property("settingsBillingEmail").toString(),
                 QStringLiteral("lab@parlonix.test"));
        // Set with spaces; the value read back after saving is "Manchester", without them.
        alan.screen.setProperty("settingsCity", QStringLiteral(" Manchester "));
        alan.await(alan.screen.saveSettings());
        QCOMPARE(alan.lastNotice(), QStringLiteral("Success|Settings saved"));
        // Leaving the settings tab and returning to it is how this test reads the settings again.
        alan.screen.selectTab(OrgScreenController::Overview);
        alan.screen.selectTab(OrgScreenController::Settings);
        QCOMPARE(alan.screen.property("settingsCity").toString(), QStringLiteral("Manchester"));
    }

private:
    // Shared by every test in the class and started once, in initTestCase.
    test::SandboxProcess m_sandbox;
};

QTEST_MAIN(TestOrgSandbox)
#include "tst_org_sandbox.moc"
