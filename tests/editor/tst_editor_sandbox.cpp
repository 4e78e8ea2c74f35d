// The editor end to end against the sandbox service, as a user works: open a demo recording, play
// and click a word, edit words and a speaker, find and replace, undo a step, save, go back,
// reopen and see the edit, save a second edit over it; open an upload at once and see its
// transcript arrive; unsaved edits that outlive a killed program; export from the editor; create
// and revoke a public link; run the meeting tools.
//
// Run with --draft-child, the program is instead the app killed with unsaved edits (see
// runDraftChild below).
#include "app/AppRoot.h"
#include "app/EditorGroup.h"
#include "core/AppConfig.h"
#include "data/api/AudioApi.h"
#include "data/api/TranscriptsApi.h"
#include "data/auth/AuthController.h"
#include "data/library/DraftStore.h"
#include "features/ai/MeetingTools.h"
#include "features/editor/EditorController.h"
#include "features/editor/share/ShareLinkController.h"
#include "features/editor/share/ShareLinks.h"
#include "features/library/export/ExportFlow.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/MemorySecureStore.h"
#include "platform/ScriptedFileDialogs.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"
#include "support/EnglishTable.h"
#include "support/Require.h"
#include "support/SandboxProcess.h"
#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <cstdio>

using namespace parlonix;

namespace {

constexpr auto kDraftChild = "--draft-child";

// An application signed in with a refresh token the sandbox minted, on the given device folder.
std::unique_ptr<AppRoot> startApp(const QString &service, const QString &identity, const QString &refresh,
                                  const QString &deviceFolder) {
    Platform platform = Platform::inMemory(deviceFolder);
    static_cast<MemorySecureStore *>(platform.secureStore.get())
        ->entries.insert(QStringLiteral("qx_refresh_token"), refresh);
    AppConfig config = AppConfig::fromBuild();
    config.serviceOrigin = service;
    config.identityOrigin = identity;
    return std::make_unique<AppRoot>(std::move(platform), config);
}

bool signedIn(AppRoot &root) {
    AuthController *auth = root.authController();
    QSignalSpy changed(auth, &AuthController::stateChanged);
    for (int i = 0; i < 20 && auth->kind() != AuthState::AuthAuthenticated; ++i)
        changed.wait(500);
    return auth->kind() == AuthState::AuthAuthenticated;
}

// The app that dies with unsaved edits: it opens the recording, types `word` over its first
// word, says "ready" once the draft is on the device, and waits to be killed.
// Arguments: SERVICE IDENTITY REFRESH_TOKEN DEVICE_FOLDER RECORD_ID WORD.
int runDraftChild(const QStringList &args) {
    if (args.size() != 8) {
        std::fprintf(stderr, "usage: %s --draft-child SERVICE IDENTITY TOKEN FOLDER RECORD WORD\n",
                     qPrintable(args.value(0)));
        return 2;
    }
    std::unique_ptr<AppRoot> root = startApp(args[2], args[3], args[4], args[5]);
    if (!signedIn(*root)) return 3;
    EditorController editor(root->editorGroup(), args[6]);
    test::runTask(editor.load());
    if (editor.view() != EditorController::Loaded || editor.documentEmpty()) return 4;
    QSignalSpy written(&editor.drafts(), &EditorDrafts::written);
    editor.toggleEditMode();
    editor.body()->setWordText(0, 0, args[7]);
    if (!written.wait(10000)) return 5;
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

} // namespace

class TestEditorSandbox : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SandboxProcess> m_sandbox;
    QTemporaryDir m_scratch;
    std::unique_ptr<AppRoot> m_root;
    ScriptedFileDialogs *m_files = nullptr;
    // Dialog answers by title; a dialog without one stays open.
    QHash<QString, QVariant> m_answers;
    QList<QPointer<DialogRequest>> m_dialogs;
    QStringList m_titles; // of every dialog asked for
    QString m_recordId;

    std::unique_ptr<EditorController> openEditor() { return openEditor(*m_root, m_recordId); }
    static std::unique_ptr<EditorController> openEditor(AppRoot &root, const QString &recordId) {
        auto editor = std::make_unique<EditorController>(root.editorGroup(), recordId);
        test::runTask(editor->load());
        return editor;
    }
    // Dialogs of a root are answered from m_answers by title, and counted.
    void answerDialogs(AppRoot &root) {
        connect(root.dialogs(), &DialogService::requested, this, [this](DialogRequest *request) {
            m_dialogs << request;
            m_titles << request->title();
            const auto it = m_answers.constFind(request->title());
            if (it != m_answers.constEnd()) request->finish(*it);
        });
    }
    int dialogsTitled(const QString &title) const { return int(m_titles.count(title)); }
    // Another start of the program on a device folder, signed in as that person.
    std::unique_ptr<AppRoot> start(const QString &email, const QString &deviceFolder) {
        const QJsonObject minted = m_sandbox->admin("POST", QStringLiteral("/__sandbox/token"),
                                                    QStringLiteral("{\"email\":\"%1\"}").arg(email).toUtf8());
        auto root = startApp(m_sandbox->service, m_sandbox->identity,
                             minted.value(QStringLiteral("refresh_token")).toString(), deviceFolder);
        answerDialogs(*root);
        if (!signedIn(*root)) return nullptr;
        return root;
    }
    // The program with the recording open and `word` typed over its first word, killed (SIGKILL)
    // once its draft is on the device.
    bool killedWithUnsavedEdit(const QString &deviceFolder, const QString &recordId, const QString &word) {
        const QJsonObject minted =
            m_sandbox->admin("POST", QStringLiteral("/__sandbox/token"), "{\"email\":\"ada@parlonix.test\"}");
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kDraftChild), m_sandbox->service, m_sandbox->identity,
                     minted.value(QStringLiteral("refresh_token")).toString(), deviceFolder, recordId, word});
        QByteArray out;
        while (!out.contains("ready\n")) {
            if (!child.waitForReadyRead(30000)) {
                qWarning("draft child ended without its draft: %d", child.exitCode());
                return false;
            }
            out += child.readAllStandardOutput();
        }
        child.kill();
        child.waitForFinished(10000);
        return child.exitStatus() == QProcess::CrashExit;
    }

private Q_SLOTS:
    void initTestCase() {
        PARLONIX_REQUIRE(test::SandboxProcess::available(),
                         "Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
        // Notices are compared as the user reads them.
        test::useEnglishTable();
        m_sandbox = std::make_unique<test::SandboxProcess>();
        QVERIFY(m_sandbox->start());
        const QJsonObject minted =
            m_sandbox->admin("POST", QStringLiteral("/__sandbox/token"), "{\"email\":\"ada@parlonix.test\"}");
        const QString refresh = minted.value(QStringLiteral("refresh_token")).toString();
        QVERIFY(!refresh.isEmpty());

        Platform platform = Platform::inMemory(m_scratch.path());
        static_cast<MemorySecureStore *>(platform.secureStore.get())
            ->entries.insert(QStringLiteral("qx_refresh_token"), refresh);
        m_files = static_cast<ScriptedFileDialogs *>(platform.fileDialogs.get());
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = m_sandbox->service;
        config.identityOrigin = m_sandbox->identity;
        m_root = std::make_unique<AppRoot>(std::move(platform), config);
        answerDialogs(*m_root);
        // Drafts of edits a test leaves unsaved are not wanted by the next one.
        m_answers.insert(qtTrId("unsavedEditsFound"), QStringLiteral("discard"));
        AuthController *auth = m_root->authController();
        QTRY_COMPARE_WITH_TIMEOUT(auth->kind(), AuthState::AuthAuthenticated, 10000);

        // The first demo recording with a transcript that has words.
        const TranscriptsPage page = test::runTask(m_root->transcriptsApi().loadV4());
        for (const TranscriptListItem &item : page.items) {
            const TranscriptDetail detail = test::runTask(m_root->transcriptsApi().loadDetail(item.recordId));
            if (detail.transcriptions.isEmpty() || !detail.hasAudio()) continue;
            if (chooseEditDoc(detail.transcriptions.first()).isEmpty()) continue;
            m_recordId = item.recordId;
            break;
        }
        QVERIFY2(!m_recordId.isEmpty(), "no demo recording with a transcript");
    }

    void editSaveReload() {
        auto editor = openEditor();
        QCOMPARE(editor->view(), EditorController::Loaded);
        QVERIFY(editor->body()->rowCount() > 0);
        // Play, and click a word: the player moves there and plays.
        auto *player = static_cast<FakeAudioPlayer *>(editor->player());
        QVERIFY(player);
        player->setDuration(qint64(editor->document()->segments.back().end * 1000) + 1000);
        editor->playPause();
        QVERIFY(editor->playing());
        const EditToken second = editor->document()->segments[0].tokens.at(1);
        editor->seekWord(second.s);
        QCOMPARE(player->position(), qint64(std::llround(second.s * 1000)));

        // Edit two words and a speaker.
        editor->toggleEditMode();
        editor->body()->setWordText(0, 0, QStringLiteral("Edited"));
        editor->body()->setWordText(0, 1, QStringLiteral("Twice"));
        const QString speaker = editor->document()->segments[0].speaker;
        editor->renameSpeaker(speaker, QStringLiteral("Ada"));
        // Find and replace the first word's new text, then undo the rename.
        editor->openFind();
        editor->setFindText(QStringLiteral("Twice"));
        QVERIFY(editor->hitCount() >= 1);
        editor->setReplaceText(QStringLiteral("Once"));
        editor->replaceCurrent();
        editor->undo(); // the replacement
        QCOMPARE(editor->document()->segments[0].tokens[1].t, QStringLiteral("Twice"));
        QVERIFY(editor->canSave());
        test::runTask(editor->save());
        QVERIFY(!editor->dirty());

        // Back to the library, and open it again: the edit is there.
        editor->back();
        editor.reset();
        auto again = openEditor();
        QCOMPARE(again->document()->segments[0].tokens[0].t, QStringLiteral("Edited"));
        QCOMPARE(again->document()->segments[0].tokens[1].t, QStringLiteral("Twice"));
        QCOMPARE(again->document()->segments[0].speaker, QStringLiteral("Ada"));
        QVERIFY(!again->dirty());

        // A second edit saved from there keeps the first one on the service.
        again->toggleEditMode();
        again->body()->setWordText(0, 2, QStringLiteral("Third"));
        test::runTask(again->save());
        const TranscriptDetail stored = test::runTask(m_root->transcriptsApi().loadDetail(m_recordId));
        const EditDoc doc = chooseEditDoc(*stored.pickTranscription());
        QCOMPARE(doc.segments[0].tokens[0].t, QStringLiteral("Edited"));
        QCOMPARE(doc.segments[0].tokens[1].t, QStringLiteral("Twice"));
        QCOMPARE(doc.segments[0].tokens[2].t, QStringLiteral("Third"));
        QCOMPARE(doc.segments[0].speaker, QStringLiteral("Ada"));
    }

    // An upload opened at once shows that it is still being transcribed, then its transcript,
    // with nothing done by the user.
    void uploadOpenedAtOnce() {
        const QString file = m_scratch.filePath(QStringLiteral("standup.wav"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(test::wavFile(test::testPcm(16000 * 2 * 4))); // four seconds of sound
        }
        const UploadResult upload = test::runTask(m_root->audioApi().uploadSingleFile(4, file));
        QVERIFY(!upload.recordId.isEmpty());
        auto editor = openEditor(*m_root, upload.recordId);
        QCOMPARE(editor->view(), EditorController::Processing);
        QTRY_COMPARE_WITH_TIMEOUT(editor->view(), EditorController::Loaded, 30000);
        QVERIFY(!editor->documentEmpty());
        QVERIFY(editor->body()->rowCount() > 0);
    }

    // Unsaved edits outlive a killed program: the next start offers them to the same person only;
    // restoring gives the edited text and Save sends it; Discard removes them.
    void draftsOutliveAKill() {
        QTemporaryDir device;
        // A recording Ada and Grace both see: Grace's, in the organisation's shared folder.
        QString shared;
        for (const TranscriptListItem &item : test::runTask(m_root->transcriptsApi().loadV4()).items)
            if (item.folderName == QStringLiteral("Team shared")) shared = item.recordId;
        QVERIFY(!shared.isEmpty());
        const QString offer = qtTrId("unsavedEditsFound");

        QVERIFY(killedWithUnsavedEdit(device.path(), shared, QStringLiteral("Restored")));
        {
            // Grace, on the same device, is not offered Ada's edits.
            auto grace = start(QStringLiteral("grace@parlonix.test"), device.path());
            QVERIFY(grace);
            const int offers = dialogsTitled(offer);
            auto editor = openEditor(*grace, shared);
            QCOMPARE(editor->view(), EditorController::Loaded);
            QCOMPARE(dialogsTitled(offer), offers);
            QVERIFY(grace->draftStore()->drafts(shared).isEmpty());
            QVERIFY(editor->document()->segments[0].tokens[0].t != QStringLiteral("Restored"));
        }
        {
            // Ada's next start offers them; restored, they are unsaved until Save sends them.
            m_answers.insert(offer, QStringLiteral("restore"));
            auto ada = start(QStringLiteral("ada@parlonix.test"), device.path());
            QVERIFY(ada);
            auto editor = openEditor(*ada, shared);
            QTRY_COMPARE(editor->document()->segments[0].tokens[0].t, QStringLiteral("Restored"));
            QVERIFY(editor->dirty());
            test::runTask(editor->save());
            QVERIFY(!editor->dirty());
            QVERIFY(ada->draftStore()->drafts(shared).isEmpty());
            const TranscriptDetail stored = test::runTask(ada->transcriptsApi().loadDetail(shared));
            QCOMPARE(chooseEditDoc(*stored.pickTranscription()).segments[0].tokens[0].t,
                     QStringLiteral("Restored"));
        }
        QVERIFY(killedWithUnsavedEdit(device.path(), shared, QStringLiteral("Dropped")));
        {
            // Discarded: gone, and the saved text shows.
            m_answers.insert(offer, QStringLiteral("discard"));
            auto ada = start(QStringLiteral("ada@parlonix.test"), device.path());
            QVERIFY(ada);
            const int offers = dialogsTitled(offer);
            auto editor = openEditor(*ada, shared);
            QCOMPARE(dialogsTitled(offer), offers + 1);
            QVERIFY(ada->draftStore()->drafts(shared).isEmpty());
            QCOMPARE(editor->document()->segments[0].tokens[0].t, QStringLiteral("Restored"));
            QVERIFY(!editor->dirty());
        }
    }

    void exportFromTheEditor() {
        auto editor = openEditor();
        editor->body()->setWordText(0, 0, QStringLiteral("Unsaved"));
        const QString path = m_scratch.filePath(QStringLiteral("export.txt"));
        m_files->answers = {path};
        m_answers.insert(qtTrId("exportTranscript"), QStringLiteral("txt"));
        // What the Export button does: the editor's own document is rendered (with its unsaved
        // edit), not the service's copy.
        editor->exportTranscript();
        const auto written = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(written().contains("Unsaved"), 10000);
    }

    void publicLink() {
        auto editor = openEditor();
        editor->openShare();
        QTRY_VERIFY(m_root->shareLinks()->current());
        ShareLinkController *share = m_root->shareLinks()->current();
        QTRY_VERIFY(!share->loading());
        QCOMPARE(share->view(), ShareLinkController::Create);
        test::runTask(share->create());
        QCOMPARE(share->view(), ShareLinkController::Link);
        QVERIFY(share->url().startsWith(QStringLiteral("http")));
        m_answers.insert(qtTrId("publicLink"), true);
        test::runTask(share->revoke());
        QCOMPARE(share->view(), ShareLinkController::Create);
        m_root->dialogs()->pop();
    }

    void meetingTools() {
        auto editor = openEditor();
        MeetingTools *tools = m_root->meetingTools();
        QSignalSpy done(tools, &MeetingTools::finished);
        const auto resultOf = [this] {
            return m_dialogs.last()->properties().value(QStringLiteral("result")).value<MeetingResult *>();
        };

        // Translate to German: a styled result.
        m_answers.insert(qtTrId("translateTo"), QStringLiteral("de"));
        editor->runTool(QStringLiteral("translate"));
        QVERIFY(done.wait(10000));
        QVERIFY(resultOf());
        QVERIFY(resultOf()->styled());
        QVERIFY(!resultOf()->text().trimmed().isEmpty());
        m_root->dialogs()->pop();

        // A question.
        m_answers.insert(qtTrId("askAQuestion"), QStringLiteral("What was decided?"));
        editor->runTool(QStringLiteral("ask"));
        QVERIFY(done.wait(10000));
        QCOMPARE(m_dialogs.last()->title(), qtTrId("answer"));
        m_root->dialogs()->pop();

        // Meeting notes, downloaded as a Word document.
        editor->runTool(QStringLiteral("meeting_notes"));
        QVERIFY(done.wait(10000));
        MeetingResult *notes = resultOf();
        QVERIFY(notes && notes->canDownload());
        const QString docx = m_scratch.filePath(QStringLiteral("notes.docx"));
        m_files->answers = {docx};
        test::runTask(notes->downloadDocx());
        QFile file(docx);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(2) == "PK"); // a zip package, as every .docx is
        QVERIFY(m_files->asked.last().endsWith(QStringLiteral(".docx")));
        // The notice names the file the user chose.
        QCOMPARE(m_root->toasts()->toasts().first().message, QStringLiteral("Saved notes.docx"));
        m_root->dialogs()->pop();
    }
};

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kDraftChild) == 0) return runDraftChild(app.arguments());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestEditorSandbox test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_editor_sandbox.moc"
