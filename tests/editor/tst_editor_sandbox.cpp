// The editor end to end against the sandbox service, as a user works: open a demo recording, play
// and click a word, edit words and a speaker, find and replace, undo a step, save, reload and see
// the edit; export from the editor; create and revoke a public link; run the meeting tools.
#include "app/AppRoot.h"
#include "app/EditorGroup.h"
#include "core/AppConfig.h"
#include "data/api/TranscriptsApi.h"
#include "data/auth/AuthController.h"
#include "data/library/TranscriptCache.h"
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
#include "support/Require.h"
#include "support/EnglishTable.h"
#include "support/SandboxProcess.h"
#include "support/TestSupport.h"

#include <QJsonObject>
#include <QSignalSpy>

using namespace parlonix;

class TestEditorSandbox : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SandboxProcess> m_sandbox;
    QTemporaryDir m_scratch;
    std::unique_ptr<AppRoot> m_root;
    ScriptedFileDialogs *m_files = nullptr;
    // Dialog answers by title; a dialog without one stays open.
    QHash<QString, QVariant> m_answers;
    QList<QPointer<DialogRequest>> m_dialogs;
    QString m_recordId;

    std::unique_ptr<EditorController> openEditor() {
        auto editor = std::make_unique<EditorController>(m_root->editorGroup(), m_recordId);
        test::runTask(editor->load());
        return editor;
    }

private Q_SLOTS:
    void initTestCase() {
        PARLONIX_REQUIRE(test::SandboxProcess::available(), "Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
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
        connect(m_root->dialogs(), &DialogService::requested, this, [this](DialogRequest *request) {
            m_dialogs << request;
            const auto it = m_answers.constFind(request->title());
            if (it != m_answers.constEnd()) request->finish(*it);
        });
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

        // Another visit reads the saved edit from the service.
        m_root->transcriptCache()->invalidateTranscriptDetail(m_recordId);
        auto again = openEditor();
        QCOMPARE(again->document()->segments[0].tokens[0].t, QStringLiteral("Edited"));
        QCOMPARE(again->document()->segments[0].tokens[1].t, QStringLiteral("Twice"));
        QCOMPARE(again->document()->segments[0].speaker, QStringLiteral("Ada"));
        QVERIFY(!again->dirty());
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

QTEST_MAIN(TestEditorSandbox)
#include "tst_editor_sandbox.moc"
