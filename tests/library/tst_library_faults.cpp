// The library's lists against the sandbox's fault injection: every kind of broken or slow answer
// shows its state (an error the screen offers Retry for, still loading, or the content), and a
// broken answer never shows as an empty library.
#include "data/api/Endpoints.h"
#include "data/api/FoldersApi.h"
#include "data/api/OrganizationsApi.h"
#include "data/api/TagsApi.h"
#include "data/api/TranscriptsApi.h"
#include "data/library/FoldersModel.h"
#include "data/library/LibraryController.h"
#include "data/library/LibraryState.h"
#include "data/library/TagsModel.h"
#include "data/usage/UsageController.h"
#include "support/Require.h"
#include "support/SandboxSession.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <functional>

using namespace parlonix;

namespace {

// 50 × 1024 × 1024 = 52,428,800 bytes. It is sent as padBytes for usage and as resBytes for the
// other lists, and each list must still end up showing its content.
constexpr qsizetype kFiftyMegabytes = 50 * 1024 * 1024;

// One list as the screens see it: which state it shows, and its failure text where it has one.
struct Watched {
    std::function<QString()> state; // "loading", "error", "content" or "empty"
    // Only the recordings list sets this. For folders, tags and usage it stays empty, so faults
    // skips the text check for them.
    std::function<QString()> errorText;
};

// Takes the fault by value, adds the endpoint under "path" and returns compact JSON for
// SandboxSession::fault. For example, {"status":402} becomes the same object with "path" added.
QByteArray rule(const QString &path, QJsonObject fault) {
    fault.insert(QStringLiteral("path"), path);
    return QJsonDocument(fault).toJson(QJsonDocument::Compact);
}

// Gives each generated item a fileName 900 characters longer, so far fewer items are needed to
// reach the requested size.
QString padding(int n) { return QString(n, QLatin1Char('x')); }

} // namespace

// One sandbox session serves every data row, and cleanup clears the installed faults so no rule
// carries over into the next row.
class TestLibraryFaults : public QObject {
    Q_OBJECT
    std::unique_ptr<test::SandboxSession> m_session;

private Q_SLOTS:
    void initTestCase() {
        PARLONIX_REQUIRE(test::SandboxProcess::available(),
                         "Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
        // Created only after the availability check, so cleanup has to cope with a null session.
        m_session = std::make_unique<test::SandboxSession>();
        QVERIFY(m_session->start());
    }
    void cleanup() {
        if (m_session) m_session->clearFaults();
    }

    // 4 lists × 11 cases gives 44 rows, each named "list: case", such as "tags: 402".
    void faults_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("errorText"); // checked for the recordings list

        // Every body that cannot be read as the expected shape must show this one translated
        // message.
        const QString unreadable = qtTrId("serviceAnswerUnreadable");
        for (const char *list : {"recordings", "folders", "tags", "usage"}) {
            // The usage answer is an object rather than a "res" list, so the truncated and
            // wrong-shape bodies differ for it.
            const bool usage = QLatin1String(list) == QLatin1String("usage");
            // The text argument defaults to empty and is only compared when the expected state is
            // "error".
            const auto row = [&](const char *name, QJsonObject fault, const char *expected,
                                 QString text = {}) {
                QTest::addRow("%s: %s", list, name)
                    << QString::fromLatin1(list) << fault << QString::fromLatin1(expected) << text;
            };
            // The message from the JSON "Error" field is what the screen must show.
            row("500 with a JSON error", {{"status", 500}, {"body", R"({"Error":"Database is down"})"}},
                "error", QStringLiteral("Database is down"));
            // With no readable error body, the status line "HTTP 500" is shown instead.
            row("500 with HTML",
                {{"status", 500},
                 {"body", "<html><body>Internal Server Error</body></html>"},
                 {"contentType", "text/html"}},
                "error", QStringLiteral("HTTP 500"));
            row("200 not JSON", {{"body", "Service temporarily unavailable"}, {"contentType", "text/plain"}},
                "error", unreadable);
            row("200 truncated",
                {{"body", usage ? "{\"planName\":\"Te" : "{\"res\":[{\"recordID\":\"a\",\"fileName\":\"Cut"}},
                "error", unreadable);
            row("200 wrong shape", {{"body", usage ? "42" : R"({"res":42})"}}, "error", unreadable);
            // One top-level array serves all four lists, each of which expects an object.
            row("200 a list for an object", {{"body", R"([{"recordID":"a","planName":"Team"}])"}}, "error",
                unreadable);
            // This fault has no count, unlike the next row. The list must still show content, and
            // the session must stay authenticated, which the end of faults checks.
            row("401 once (renewed)",
                {{"status", 401}, {"body", R"({"Error":"The bearer token has expired."})"}}, "content");
            // With count -1 the 401 covers the request made after renewal as well, and the
            // expected message is accountNotSetUp, not the server's body.
            row("401 again after renewal", {{"status", 401}, {"body", "{}"}, {"count", -1}}, "error",
                qtTrId("accountNotSetUp"));
            row("402", {{"status", 402}, {"body", R"({"Error":"No minutes"})"}}, "error",
                qtTrId("outOfMinutes"));
            // The 120000 ms delay is far beyond the 1500 ms that faults waits for rows expecting
            // "loading".
            row("a delay longer than the test waits", {{"delayMs", 120000}}, "loading");
            if (usage) {
                row("a 50 MB answer",
                    {{"body", R"({"planName":"Team","MaxAllowedSeconds":3600})"},
                     {"padBytes", kFiftyMegabytes}},
                    "content");
            } else {
                // The {i} markers are left in place inside the resItem rule sent to the sandbox.
                // Only %1 is filled here.
                const QString item =
                    QStringLiteral(R"({"recordID":"big-{i}","RecordID":"big-{i}","fileName":"Big {i} %1",)"
                                   R"("name":"Big {i}","position":{i}})")
                        .arg(padding(900));
                row("a 50 MB answer", {{"resItem", item}, {"resBytes", kFiftyMegabytes}}, "content");
            }
        }
    }

    void faults() {
        QFETCH(QString, list);
        QFETCH(QJsonObject, fault);
        QFETCH(QString, expected);
        QFETCH(QString, errorText);
        test::SandboxSession &s = *m_session;
        // Every row starts from a signed-in session and checks at the end that the fault did not
        // change it.
        QCOMPARE(s.auth->kind(), AuthState::AuthAuthenticated);

        TranscriptsApi transcripts(*s.api);
        FoldersApi foldersApi(*s.api);
        TagsApi tagsApi(*s.api);
        OrganizationsApi organizations(*s.api);
        // Owns whichever controller or model is built and deletes it when the row ends. The
        // watched lambdas hold raw pointers to it, so they must not run after that.
        std::unique_ptr<QObject> owner;
        Watched watched;
        QString path;
        if (list == QLatin1String("recordings")) {
            path = QString::fromLatin1(endpoints::kTranscripts);
            auto *library = new LibraryController(transcripts);
            owner.reset(library);
            watched.state = [library] {
                switch (library->status()) {
                case LibraryController::Loading:
                    return QStringLiteral("loading");
                case LibraryController::Failed:
                    return QStringLiteral("error");
                default:
                    return library->state().items.isEmpty() ? QStringLiteral("empty")
                                                            : QStringLiteral("content");
                }
            };
            watched.errorText = [library] { return library->errorText(); };
        } else if (list == QLatin1String("folders") || list == QLatin1String("tags")) {
            const bool folders = list == QLatin1String("folders");
            path = QString::fromLatin1(folders ? endpoints::kFolders : endpoints::kTags);
            // The static_cast gives the conditional operator's two branches one common type.
            QAbstractListModel *model = folders
                                            ? static_cast<QAbstractListModel *>(new FoldersModel(foldersApi))
                                            : new TagsModel(tagsApi);
            owner.reset(model);
            watched.state = [model] {
                // Both model types are held as QAbstractListModel, so their state is read through
                // the "loading" and "failed" properties.
                if (model->property("loading").toBool()) return QStringLiteral("loading");
                if (model->property("failed").toBool()) return QStringLiteral("error");
                return model->rowCount() ? QStringLiteral("content") : QStringLiteral("empty");
            };
        } else {
            path = QString::fromLatin1(endpoints::kOrganizationsUsage);
            auto *usage = new UsageController(organizations);
            owner.reset(usage);
            // Usage has no empty state, so any status other than Loading or Failed counts as
            // content.
            watched.state = [usage] {
                switch (usage->status()) {
                case UsageController::Loading:
                    return QStringLiteral("loading");
                case UsageController::Failed:
                    return QStringLiteral("error");
                default:
                    return QStringLiteral("content");
                }
            };
        }
        // The fault is installed before any setSubject call, so the first request already meets
        // it.
        QVERIFY(s.fault(rule(path, fault)));
        // Only one of these four casts matches the owner. Setting the subject must start loading,
        // as the next check requires.
        if (auto *library = qobject_cast<LibraryController *>(owner.get()))
            library->setSubject(s.auth->authSub());
        if (auto *folders = qobject_cast<FoldersModel *>(owner.get())) folders->setSubject(s.auth->authSub());
        if (auto *tags = qobject_cast<TagsModel *>(owner.get())) tags->setSubject(s.auth->authSub());
        if (auto *usage = qobject_cast<UsageController *>(owner.get())) usage->setSubject(s.auth->authSub());

        // Checked at once, before the event loop has delivered any answer.
        QCOMPARE(watched.state(), QStringLiteral("loading"));
        if (expected == QLatin1String("loading")) {
            // Waits only 1.5 s, then checks that the list is still loading rather than failed or
            // empty.
            QTest::qWait(1500);
            QCOMPARE(watched.state(), QStringLiteral("loading"));
            return;
        }
        // The long timeout leaves room for the 50 MB answers to arrive and be parsed.
        QTRY_VERIFY_WITH_TIMEOUT(watched.state() != QLatin1String("loading"), 120000);
        QCOMPARE(watched.state(), expected);
        // Only the recordings list defines errorText, so the other lists are compared by state
        // alone.
        if (watched.errorText && expected == QLatin1String("error")) QCOMPARE(watched.errorText(), errorText);
        QCOMPARE(s.auth->kind(), AuthState::AuthAuthenticated);
    }
};

// Runs without a GUI application, since no screen is created.
QTEST_GUILESS_MAIN(TestLibraryFaults)
#include "tst_library_faults.moc"
