// The editor screen's controller against an in-process service: loading, tabs and dirty
// tracking, find and replace, save and reset, undo and redo, copy and mail, leaving with unsaved
// edits, playback, the public link, and the meeting tools' flows.
#include "app/AppRoot.h"
#include "app/EditorGroup.h"
#include "app/Router.h"
#include "app/ShellGroup.h"
#include "core/AppConfig.h"
#include "core/LangOption.h"
#include "data/api/Endpoints.h"
#include "data/api/GptApi.h"
#include "data/auth/AuthController.h"
#include "data/library/DraftStore.h"
#include "features/ai/MeetingTools.h"
#include "features/editor/EditorController.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/MemoryClipboard.h"
#include "platform/MemorySecureStore.h"
#include "platform/RecordingUrlOpener.h"
#include "shared/DialogService.h"
#include "shared/SpeakerMarkers.h"
#include "shared/ToastController.h"
#include "support/AdaIdentity.h"
#include "support/EnglishTable.h"
#include "support/StubServer.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace parlonix;
using test::RecordedRequest;
using test::StubResponse;

namespace {

// Endpoint constants are C strings. Converting them to QString lets them be compared with
// RecordedRequest::path() and used as keys in App::answers.
QString path(const char *p) { return QString::fromLatin1(p); }

// Each token lasts 400 ms from its start. For example, start 2000 ends at 2400, which leaves the
// 2400–2500 gap that the playback test relies on.
QJsonObject token(const QString &text, int startMs, const QString &speaker) {
    return {{u"text"_qs, text},
            {u"start_ms"_qs, startMs},
            {u"end_ms"_qs, startMs + 400},
            {u"speaker"_qs, speaker}};
}

// The service nests each transcript result as a JSON string inside the outer JSON, so the tokens
// are serialised separately, compactly, before being embedded.
QString result(const QJsonArray &tokens) {
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{u"tokens"_qs, tokens}}).toJson(QJsonDocument::Compact));
}

// Speaker 1: 'The' 'other' 'banana' 'um'; speaker 2: 'a.b' 'axb' 'the'; speaker 1: 'thethe'.
// A German translation: 'Hallo' 'Welt'.
QByteArray detailJson(bool live = true) {
    // The tests read these as three segments, split where the speaker changes: tokens 0–3 (speaker
    // 1) form segment 0, tokens 4–6 (speaker 2) form segment 1, and 'thethe' (speaker 1 again)
    // forms segment 2.
    const QJsonArray original{token(u"The"_qs, 0, u"1"_qs),       token(u"other"_qs, 500, u"1"_qs),
                              token(u"banana"_qs, 1000, u"1"_qs), token(u"um"_qs, 1500, u"1"_qs),
                              token(u"a.b"_qs, 2000, u"2"_qs),    token(u"axb"_qs, 2500, u"2"_qs),
                              token(u"the"_qs, 3000, u"2"_qs),    token(u"thethe"_qs, 4000, u"1"_qs)};
    const QJsonArray german{token(u"Hallo"_qs, 0, u"1"_qs), token(u"Welt"_qs, 500, u"1"_qs)};
    // AudioLength 3725 s is 1 h 2 min 5 s, shown as 1:02:05, and IsLive adds the live-session
    // label. The second transcription is a translation with its own target language, word count
    // and result fields.
    const QJsonObject rec{
        {u"RecordID"_qs, u"rec-1"_qs},
        {u"FileName"_qs, u"Weekly sync"_qs},
        {u"AudioLength"_qs, 3725},
        {u"IsLive"_qs, live},
        {u"FileLocation"_qs, u"https://media.test/rec-1.mp3"_qs},
        {u"Transcriptions"_qs, QJsonArray{QJsonObject{{u"RecordID"_qs, u"tr-1"_qs},
                                                      {u"WordCount"_qs, 8},
                                                      {u"TranscriptResult"_qs, result(original)}},
                                          QJsonObject{{u"RecordID"_qs, u"tr-2"_qs},
                                                      {u"IsTranslation"_qs, true},
                                                      {u"TranslationTargetLanguage"_qs, u"de"_qs},
                                                      {u"TranslatedWordCount"_qs, 2},
                                                      {u"TranslatedResult"_qs, result(german)}}}},
    };
    // The payload must sit under "res". loadFailures shows that a reply without it reads as
    // "Transcript not found."
    return QJsonDocument(QJsonObject{{u"res"_qs, rec}}).toJson(QJsonDocument::Compact);
}

// The same recording as the service shows it while it is still being transcribed.
QByteArray processingDetailJson() {
    // The only transcription has a processing status and no result, which is what puts the editor
    // in its Processing view.
    const QJsonObject rec{
        {u"RecordID"_qs, u"rec-1"_qs},
        {u"FileName"_qs, u"Weekly sync"_qs},
        {u"AudioLength"_qs, 9},
        {u"FileLocation"_qs, u"https://media.test/rec-1.mp3"_qs},
        {u"Transcriptions"_qs,
         QJsonArray{QJsonObject{{u"RecordID"_qs, u"tr-1"_qs}, {u"Status"_qs, u"processing"_qs}}}},
    };
    return QJsonDocument(QJsonObject{{u"res"_qs, rec}}).toJson(QJsonDocument::Compact);
}

// detailJson() with another length, not live.
QByteArray detailJsonOfLength(int seconds) {
    // The full detail is round-tripped and only the length and the live flag are overwritten, so
    // the tokens and tabs stay the same as detailJson().
    QJsonObject doc = QJsonDocument::fromJson(detailJson()).object();
    QJsonObject rec = doc.value(u"res"_qs).toObject();
    rec.insert(u"AudioLength"_qs, seconds);
    rec.insert(u"IsLive"_qs, false);
    doc.insert(u"res"_qs, rec);
    return QJsonDocument(doc).toJson(QJsonDocument::Compact);
}

// A signed-in application over a stub service, with its editor family. Dialogs are answered by
// `answer` (by title), left open when it gives nothing.
struct App {
    test::StubServer server;
    // Replies keyed by request path, as a (status, body) pair. The handler looks them up on every
    // request, so a test can change what the service says even partway through.
    QHash<QString, std::pair<int, QByteArray>> answers;
    // A temporary directory for the in-memory platform's files. It is removed when the App is
    // destroyed.
    QTemporaryDir scratch;
    std::unique_ptr<AppRoot> root;
    // Non-owning pointer into the platform. AppRoot owns the opener once the platform is moved
    // into it.
    RecordingUrlOpener *urls = nullptr;
    MemoryClipboard *clipboard = nullptr;
    // Called with each dialog request. A value finishes the dialog with that result; nullopt
    // leaves it open for the test to handle.
    std::function<std::optional<QVariant>(DialogRequest *)> answer;
    // QPointer, so a dialog request that has been destroyed reads as null instead of dangling.
    QList<QPointer<DialogRequest>> dialogs;
    QStringList navigations;

    // By default, the detail, the waveform peaks and saving all succeed.
    App() {
        answers.insert(path(endpoints::kTranscriptsSingle), {200, detailJson()});
        answers.insert(path(endpoints::kTranscriptsPeaks), {200, "{\"peaks\":[1,2,4]}"});
        answers.insert(path(endpoints::kTranscriptsSaveEdit), {200, "{}"});
        server.handler = [this](const RecordedRequest &r) {
            const auto it = answers.constFind(r.path());
            // Paths without an entry get an empty object with status 200.
            if (it == answers.constEnd()) return StubResponse::json("{}", 200);
            return StubResponse::json(it->second, it->first);
        };
        // The raw pointers to the opener, clipboard and secure store are taken before the platform
        // is moved into AppRoot. After the move, the platform's members no longer hold them.
        Platform platform = Platform::inMemory(scratch.path());
        auto opener = std::make_unique<RecordingUrlOpener>();
        urls = opener.get();
        platform.urls = std::move(opener);
        // The cast relies on Platform::inMemory supplying a MemoryClipboard and a
        // MemorySecureStore.
        clipboard = static_cast<MemoryClipboard *>(platform.clipboard.get());
        // A stored refresh token makes AppRoot restore a signed-in session through the test
        // identity client set just below.
        static_cast<MemorySecureStore *>(platform.secureStore.get())
            ->entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("rt"));
        AppConfig config = AppConfig::fromBuild();
        config.serviceOrigin = server.origin();
        root = std::make_unique<AppRoot>(std::move(platform), config);
        root->setIdentityClient(std::make_unique<test::AdaIdentity>());
        root->localeController(); // the English string table
        // Every dialog request is recorded. When answer gives a value, the request is finished
        // synchronously, inside the signal.
        QObject::connect(root->dialogs(), &DialogService::requested, root.get(),
                         [this](DialogRequest *request) {
                             dialogs << request;
                             if (answer)
                                 if (const auto a = answer(request)) request->finish(*a);
                         });
        AuthController *auth = root->authController();
        // Waits up to 100 × 20 ms = 2 s for the restore to finish, stopping early once
        // authenticated. It asserts nothing, so a failed restore only shows up in later checks.
        for (int i = 0; i < 100 && auth->kind() != AuthState::AuthAuthenticated; ++i)
            QTest::qWait(20);
    }

    EditorFamily *family() { return root->editorGroup(); }

    // Each call builds a fresh controller for rec-1 on the shared editor family. After load(), it
    // waits up to 1 s for the peaks; a failed load never gets peaks and so waits the full second.
    std::unique_ptr<EditorController> open() {
        auto editor = std::make_unique<EditorController>(family(), u"rec-1"_qs);
        test::runTask(editor->load());
        for (int i = 0; i < 100 && editor->peaks().isEmpty(); ++i)
            QTest::qWait(10);
        return editor;
    }
    int count(const char *p) const { return static_cast<int>(server.requestsTo(path(p)).size()); }
    // Parses the newest request body to that path. Returns an empty object when no request was
    // made.
    QJsonObject lastBody(const char *p) const {
        const auto requests = server.requestsTo(path(p));
        return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().body).object();
    }
    // The newest notice as "title|message".
    QString notice() const {
        const auto &t = root->toasts()->toasts();
        // A notice may have an empty title; the copy notice shows up as "|" followed by its
        // message.
        return t.isEmpty() ? QString() : t.first().title + u"|"_qs + t.first().message;
    }
};

// Indexes segments and tokens without bounds checks, so seg and tok must exist in the current
// document.
EditToken &word(EditorController &e, int seg, int tok) {
    return e.document()->segments[size_t(seg)].tokens[size_t(tok)];
}

} // namespace

class TestEditor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Texts made in C++ come from the English table, as in the app.
    void initTestCase() { test::useEnglishTable(); }

    void loads() {
        App app;
        auto editor = app.open();
        QCOMPARE(editor->view(), EditorController::Loaded);
        QCOMPARE(editor->title(), u"Weekly sync"_qs);
        // 3725 s is formatted as hours, minutes and seconds, followed by the live-session label
        // because IsLive is true.
        QCOMPARE(editor->subtitle(), u"1:02:05 · Live session"_qs);
        QVERIFY(editor->hasAudio());
        QCOMPARE(editor->player()->source(), QUrl(u"https://media.test/rec-1.mp3"_qs));
        QCOMPARE(editor->peaks(), (QList<qreal>{1, 2, 4}));
        const QVariantList tabs = editor->tabs();
        QCOMPARE(tabs.size(), 2);
        QCOMPARE(tabs[0].toMap().value(u"label"_qs).toString(), u"Original"_qs);
        // The translation tab's label carries its target language, and its word count comes from
        // TranslatedWordCount.
        QCOMPARE(tabs[1].toMap().value(u"label"_qs).toString(), u"Translation (de)"_qs);
        QCOMPARE(tabs[1].toMap().value(u"words"_qs).toString(), u"2 words"_qs);
        QCOMPARE(editor->headerTitle(), u"Original"_qs);
        // Three rows, one per speaker segment of detailJson.
        QCOMPARE(editor->body()->rowCount(), 3);
        QVERIFY(editor->body()->speakerColumnShown());
        // Nothing can be saved straight after loading.
        QVERIFY(!editor->canSave());
        // Audio before the player knows its length: the recording's length.
        QCOMPARE(editor->positionText(), u"0:00 / 1:02:05"_qs);
    }

    void loadFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        // A 200 reply without "res" counts as not found. A 500 shows the service's own error text.
        QTest::newRow("no res object") << 200 << QByteArray("{}") << "Transcript not found.";
        QTest::newRow("service error") << 500 << QByteArray("{\"error\":\"Boom\"}") << "Boom";
    }
    void loadFailures() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        App app;
        app.answers.insert(path(endpoints::kTranscriptsSingle), {status, body});
        auto editor = app.open();
        QCOMPARE(editor->view(), EditorController::Failed);
        // contains() rather than equality, and QVERIFY2 prints the actual error when it fails.
        QVERIFY2(editor->error().contains(error), qPrintable(editor->error()));
        // The way back asks nothing: there is nothing to lose.
        editor->back();
        QCOMPARE(app.root->router()->location(), u"/transcriptions"_qs);
    }

    // An empty Transcriptions array still loads, but there is no tab to select, no rows, and no
    // audio, since the reply has no FileLocation.
    void noTranscriptions() {
        App app;
        app.answers.insert(
            path(endpoints::kTranscriptsSingle),
            {200, "{\"res\":{\"RecordID\":\"rec-1\",\"FileName\":\"X\",\"Transcriptions\":[]}}"});
        auto editor = app.open();
        QCOMPARE(editor->view(), EditorController::Loaded);
        QVERIFY(!editor->hasSelection());
        QVERIFY(!editor->hasAudio()); // no location either
        QCOMPARE(editor->body()->rowCount(), 0);
    }

    void findHits() {
        App app;
        auto editor = app.open();
        editor->openFind();
        QCOMPARE(editor->counterText(), u"0/0"_qs);
        // Matching is by substring and ignores case unless match case is on. The counter starts on
        // the first hit.
        editor->setFindText(u"the"_qs);
        // 'The', 'other', 'the', 'thethe'.
        QCOMPARE(editor->hitCount(), 4);
        QCOMPARE(editor->counterText(), u"1/4"_qs);
        // Going back from the first hit wraps round to the last one.
        editor->findPrevious();
        QCOMPARE(editor->counterText(), u"4/4"_qs);
        editor->findNext(); // wraps to the first
        QCOMPARE(editor->counterText(), u"1/4"_qs);
        editor->setMatchCase(true);
        // With match case on, the capitalised 'The' stops matching: 4 hits become 3.
        QCOMPARE(editor->hitCount(), 3);
        editor->setFindText(u"zzz"_qs);
        QCOMPARE(editor->counterText(), u"0/0"_qs);
        editor->findNext();
        // With no hits, moving does nothing and the counter stays at 0/0.
        QCOMPARE(editor->counterText(), u"0/0"_qs);
    }

    void replaceOneAndAll() {
        App app;
        auto editor = app.open();
        editor->openFind();
        editor->setFindText(u"the"_qs);
        editor->findPrevious(); // 'thethe'
        editor->setReplaceText(u"X"_qs);
        // Replaces inside the current word only.
        editor->replaceCurrent();
        QCOMPARE(word(*editor, 2, 0).t, u"Xthe"_qs); // only the first occurrence
        QVERIFY(editor->dirty());
        QCOMPARE(editor->counterText(), u"4/4"_qs); // the index stays; 'Xthe' still matches

        editor->setFindText(u"a.b"_qs);
        editor->setReplaceText(u"AB"_qs);
        // Replace all treats the find text literally, so the dot does not stand for any character.
        editor->replaceAll();
        QCOMPARE(word(*editor, 1, 0).t, u"AB"_qs);
        QCOMPARE(word(*editor, 1, 1).t, u"axb"_qs); // literal, not a pattern
        // Replace all with nothing found changes and dirties nothing further.
        editor->setFindText(u"nothing here"_qs);
        editor->replaceAll();
        QCOMPARE(editor->hitCount(), 0);
    }

    void dirtyAcrossTabsAndUndo() {
        App app;
        auto editor = app.open();
        editor->toggleEditMode();
        editor->body()->setWordText(0, 2, u"ban"_qs);
        editor->body()->setWordText(0, 2, u"bana"_qs); // keystrokes in one field: one step
        QVERIFY(editor->canSave());
        // Dirty state and saving are per tab. The translation is clean while the original keeps
        // its edit, and its header shows no language.
        editor->selectTab(1);
        QVERIFY(!editor->dirty());
        QVERIFY(!editor->canSave());
        QCOMPARE(editor->headerTitle(), u"Translation"_qs);
        editor->selectTab(0);
        QVERIFY(editor->canSave());
        QCOMPARE(word(*editor, 0, 2).t, u"bana"_qs);

        // Renaming a speaker is one undo step, covering every segment of that speaker.
        editor->renameSpeaker(u"1"_qs, u"Anna"_qs);
        QCOMPARE(editor->document()->segments[2].speaker, u"Anna"_qs); // every segment of the speaker
        editor->undo();
        QCOMPARE(editor->document()->segments[0].speaker, u"1"_qs);
        QCOMPARE(editor->document()->segments[2].speaker, u"1"_qs);
        QVERIFY(editor->dirty());
        // Dirty follows the content, not the number of steps. After undoing both steps the text
        // equals what was loaded, so it is clean and nothing is left to undo.
        editor->undo();
        QCOMPARE(word(*editor, 0, 2).t, u"banana"_qs);
        QVERIFY(!editor->dirty()); // back to the loaded text: clean
        QVERIFY(!editor->canUndo());
        editor->redo();
        QCOMPARE(word(*editor, 0, 2).t, u"bana"_qs);
        QVERIFY(editor->dirty());
        // Toggling modes and the find bar never dirties.
        editor->undo();
        editor->toggleFillers();
        editor->toggleFind();
        editor->toggleEditMode();
        QVERIFY(!editor->dirty());
    }

    void enterInUnchangedSpeakerBox() {
        App app;
        auto editor = app.open();
        // Submitting the displayed default name stores it as the literal label, for every segment
        // of speaker "1", and dirties the tab. This differs from leaving the box untouched
        // (leaveSpeaker in the next test), which renames nothing.
        editor->body()->submitSpeaker(0, u"Speaker 1"_qs);
        QCOMPARE(editor->document()->segments[0].speaker, u"Speaker 1"_qs);
        QCOMPARE(editor->document()->segments[2].speaker, u"Speaker 1"_qs);
        QVERIFY(editor->dirty());
        // Renamed to nothing: the box is empty; with no speaker left the column goes.
        editor->renameSpeaker(u"Speaker 1"_qs, QString());
        editor->renameSpeaker(u"2"_qs, QString());
        QVERIFY(!editor->body()->speakerColumnShown());
    }

    // A recognised speaker is named as its pill names it, in the UI language, and follows a
    // change of language at once; the document keeps the service's label, and leaving the
    // untouched box renames nothing.
    void speakerNamesFollowTheLanguage() {
        App app;
        auto editor = app.open();
        TranscriptBodyModel *body = editor->body();
        // Reads row 0's speaker name as the view shows it, not the label stored in the document.
        const auto shown = [body] {
            return body->index(0).data(TranscriptBodyModel::DisplayNameRole).toString();
        };
        QCOMPARE(shown(), u"Speaker 1"_qs);
        // A language change must repaint the rows through dataChanged, not only change the text
        // they would show the next time they are read.
        QSignalSpy repainted(body, &QAbstractItemModel::dataChanged);
        app.root->chooseUiLanguage(u"it-IT"_qs);
        QVERIFY(!repainted.isEmpty());
        QCOMPARE(shown(), u"Parlante 1"_qs);
        QCOMPARE(SpeakerMarkers::pillText(u"1"_qs), shown());
        editor->toggleEditMode();
        // Leaving the box with the shown, translated default name keeps the service's label "1"
        // and leaves the tab clean.
        body->leaveSpeaker(0, shown());
        QCOMPARE(editor->document()->segments[0].speaker, u"1"_qs);
        QVERIFY(!editor->dirty());
        app.root->chooseUiLanguage(u"en-US"_qs);
        QCOMPARE(shown(), u"Speaker 1"_qs);
    }

    void save() {
        App app;
        auto editor = app.open();
        // Word edits made through the body model count even without entering edit mode.
        editor->body()->setWordText(0, 0, u"A"_qs);
        test::runTask(editor->save());
        QCOMPARE(app.count(endpoints::kTranscriptsSaveEdit), 1);
        const QJsonObject body = app.lastBody(endpoints::kTranscriptsSaveEdit);
        // The save is addressed by the transcription's id (tr-1), not the recording's (rec-1).
        // editJson is a string that EditDoc::fromEditJson must be able to read back.
        QCOMPARE(body.value(u"transcriptionId"_qs).toString(), u"tr-1"_qs);
        QVERIFY(body.value(u"editJson"_qs).isString());
        const auto saved = EditDoc::fromEditJson(body.value(u"editJson"_qs).toString());
        QVERIFY(saved);
        QCOMPARE(saved->segments[0].tokens[0].t, u"A"_qs);
        QVERIFY(!editor->dirty());
        QVERIFY(!editor->saving());
        QCOMPARE(app.notice(), qtTrId("transcript") + u"|"_qs + qtTrId("saved"));
        // Undo after a save makes the transcription dirty again; redo back to the saved text: clean.
        editor->undo();
        QVERIFY(editor->dirty());
        editor->redo();
        QVERIFY(!editor->dirty());
    }

    void failedSaveKeepsTheEdit_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // a string table key, or the service's own text
        // A 402 always shows the out-of-minutes text from the string table. Any other failure
        // shows the service's error field. The reply body is the same for both rows.
        QTest::newRow("402") << 402 << u"outOfMinutes"_qs;
        QTest::newRow("500") << 500 << u"Disk full"_qs;
    }
    void failedSaveKeepsTheEdit() {
        QFETCH(int, status);
        QFETCH(QString, message);
        App app;
        app.answers.insert(path(endpoints::kTranscriptsSaveEdit), {status, "{\"error\":\"Disk full\"}"});
        auto editor = app.open();
        editor->body()->setWordText(0, 0, u"A"_qs);
        test::runTask(editor->save());
        QVERIFY(editor->dirty());
        QVERIFY(editor->canSave());
        QCOMPARE(word(*editor, 0, 0).t, u"A"_qs);
        const QString expected = status == 402 ? qtTrId("outOfMinutes") : message;
        QCOMPARE(app.notice(), qtTrId("saveFailed") + u"|"_qs + expected);
    }

    void saveOutlivesTheScreen() {
        App app;
        auto editor = app.open();
        editor->body()->setWordText(0, 0, u"A"_qs);
        // A request matching holdIf is parked until releaseHeld(). The loop gives it up to 1 s to
        // arrive.
        app.server.holdIf = [](const RecordedRequest &r) {
            return r.path() == path(endpoints::kTranscriptsSaveEdit);
        };
        editor->startSave();
        for (int i = 0; i < 100 && app.server.heldCount() == 0; ++i)
            QTest::qWait(10);
        QCOMPARE(app.server.heldCount(), 1);
        // The controller is destroyed while the save is parked. The success notice still arrives
        // afterwards, so finishing the save does not depend on the controller being alive.
        editor.reset(); // the screen closes while the save is under way
        app.server.releaseHeld();
        for (int i = 0; i < 100 && app.notice().isEmpty(); ++i)
            QTest::qWait(10);
        QCOMPARE(app.notice(), qtTrId("transcript") + u"|"_qs + qtTrId("saved"));
    }

    void resetReloads() {
        App app;
        auto editor = app.open();
        editor->body()->setWordText(0, 0, u"A"_qs);
        // Answering false to the discard question cancels the reset. Answering true reloads the
        // detail: a second request to the single-transcript endpoint, the original words, and no
        // tab left dirty.
        app.answer = [](DialogRequest *r) -> std::optional<QVariant> {
            if (r->title() == qtTrId("discardChanges")) return QVariant(false);
            return std::nullopt;
        };
        test::runTask(editor->reset());
        QCOMPARE(word(*editor, 0, 0).t, u"A"_qs); // cancelled: nothing changes
        app.answer = [](DialogRequest *) -> std::optional<QVariant> { return QVariant(true); };
        test::runTask(editor->reset());
        QCOMPARE(app.count(endpoints::kTranscriptsSingle), 2);
        QCOMPARE(word(*editor, 0, 0).t, u"The"_qs);
        QVERIFY(!editor->anyDirty());
    }

    void copyAndMail() {
        App app;
        auto editor = app.open();
        // Only speaker "2" is renamed. Speaker "1" is still shown by its display name in the
        // copied text.
        editor->renameSpeaker(u"2"_qs, u"Anna"_qs);
        editor->copy();
        // The format is "name: words" per segment, with a blank line between segments.
        QCOMPARE(app.clipboard->text(),
                 u"Speaker 1: The other banana um\n\nAnna: a.b axb the\n\nSpeaker 1: thethe"_qs);
        QCOMPARE(app.notice(), u"|"_qs + qtTrId("copiedToClipboard"));
        // Opens exactly one mailto URL whose body is the same text as the copy.
        editor->email();
        QCOMPARE(app.urls->opened.size(), 1);
        const QUrl mail = app.urls->opened.last();
        QCOMPARE(mail.scheme(), u"mailto"_qs);
        QCOMPARE(QUrlQuery(mail).queryItemValue(u"subject"_qs, QUrl::FullyDecoded),
                 u"Transcript from Parlonix"_qs);
        QVERIFY(
            QUrlQuery(mail).queryItemValue(u"body"_qs, QUrl::FullyDecoded).startsWith(u"Speaker 1: The"_qs));

        // An empty document: nothing to copy or mail.
        editor->selectTab(0);
        // Clearing tokens and speakers directly on the document bypasses undo. Copy and email then
        // report that there is nothing, and no second URL is opened.
        for (auto &seg : editor->document()->segments)
            seg.tokens.clear();
        for (auto &seg : editor->document()->segments)
            seg.speaker.clear();
        editor->copy();
        QCOMPARE(app.notice(), qtTrId("copy") + u"|"_qs + qtTrId("nothingToCopy"));
        editor->email();
        QCOMPARE(app.notice(), qtTrId("email") + u"|"_qs + qtTrId("nothingToEmail"));
        QCOMPARE(app.urls->opened.size(), 1);
    }

    void emailAiSubject() {
        App app;
        // The reply carries surrounding spaces, and the subject that is used is trimmed.
        app.answers.insert(path(endpoints::kGptSingleText), {200, "{\"Response\":\"  Budget review \"}"});
        auto editor = app.open();
        test::runTask(editor->emailAi());
        QCOMPARE(app.lastBody(endpoints::kGptSingleText).value(u"prompt"_qs).toString(), u"subject"_qs);
        // subID is the sub claim from the test identity's profile.
        QCOMPARE(app.lastBody(endpoints::kGptSingleText).value(u"subID"_qs).toString(), u"auth0|ada"_qs);
        QCOMPARE(QUrlQuery(app.urls->opened.last()).queryItemValue(u"subject"_qs, QUrl::FullyDecoded),
                 u"Budget review"_qs);
    }

    void leavingWithUnsavedEdits_data() {
        QTest::addColumn<QVariant>("choice");
        QTest::addColumn<bool>("leaves");
        QTest::addColumn<int>("saves");
        // A null answer is a dismissed dialog: the editor stays. "discard" leaves without saving.
        // "save" leaves after exactly one save request.
        QTest::newRow("cancel") << QVariant() << false << 0;
        QTest::newRow("discard") << QVariant(u"discard"_qs) << true << 0;
        QTest::newRow("save") << QVariant(u"save"_qs) << true << 1;
    }
    void leavingWithUnsavedEdits() {
        QFETCH(QVariant, choice);
        QFETCH(bool, leaves);
        QFETCH(int, saves);
        App app;
        auto editor = app.open();
        // Puts the router on this transcript's location, as when the screen is showing.
        app.root->router()->go(u"/transcript/rec-1"_qs);
        QStringList titles;
        app.answer = [&](DialogRequest *r) -> std::optional<QVariant> {
            titles << r->title();
            return choice;
        };
        // Clean: no question.
        QVERIFY(test::runTask(editor->confirmLeave()));
        QVERIFY(titles.isEmpty());
        editor->body()->setWordText(0, 0, u"A"_qs);
        // Only an unsaved edit brings up the question, and only that one question is asked.
        const bool ok = test::runTask(editor->confirmLeave());
        QCOMPARE(titles, QStringList{qtTrId("unsavedChangesTitle")});
        QCOMPARE(ok, leaves);
        QCOMPARE(app.count(endpoints::kTranscriptsSaveEdit), saves);
    }

    // Any navigation asks first while edits are unsaved: the back button, the sidebar, a link.
    void theRouterAsksTheEditor() {
        App app;
        auto editor = app.open();
        Router *router = app.root->router();
        router->go(u"/transcript/rec-1"_qs);
        router->go(u"/transcriptions"_qs); // clean: no question
        QCOMPARE(router->location(), u"/transcriptions"_qs);
        QVERIFY(app.dialogs.isEmpty());
        router->go(u"/transcript/rec-1"_qs);
        editor->body()->setWordText(0, 0, u"A"_qs);
        // Going back goes through the router, which waits for the editor's answer. The dialog
        // arrives asynchronously, hence QTRY, and the location has not moved yet.
        editor->back();
        QTRY_COMPARE(app.dialogs.size(), 1);
        QCOMPARE(router->location(), u"/transcript/rec-1"_qs);
        // finish() with no value is the cancel choice. The short wait lets any pending navigation
        // run, and the location still does not move.
        app.dialogs.last()->finish(); // Cancel
        QTest::qWait(20);
        QCOMPARE(router->location(), u"/transcript/rec-1"_qs);
        router->go(u"/recordings"_qs);
        QTRY_COMPARE(app.dialogs.size(), 2);
        app.dialogs.last()->finish(u"discard"_qs);
        QTRY_COMPARE(router->location(), u"/recordings"_qs);
        // A closed editor no longer guards the window.
        editor.reset();
        // Destroying the editor clears the router's leave guard.
        QCOMPARE(router->leaveGuard(), nullptr);
    }

    void signingOutAsksAboutUnsavedEdits() {
        App app;
        auto editor = app.open();
        QString unsavedAnswer;
        app.answer = [&](DialogRequest *r) -> std::optional<QVariant> {
            if (r->title() == qtTrId("unsavedChangesTitle"))
                return unsavedAnswer.isEmpty() ? QVariant() : QVariant(unsavedAnswer);
            return QVariant(true); // "Log out"
        };
        editor->body()->setWordText(0, 0, u"A"_qs);
        // Signing out brings up two dialogs: the sign-out question, which is answered yes, and the
        // unsaved-edits question, which is left unanswered (cancel) the first time. So the session
        // survives.
        app.root->shellGroup()->askSignOut();
        QTRY_COMPARE(app.dialogs.size(), 2);
        QTest::qWait(20);
        QCOMPARE(app.root->authController()->kind(), AuthState::AuthAuthenticated); // cancelled
        // With discard chosen, the same request signs out.
        unsavedAnswer = u"discard"_qs;
        app.root->shellGroup()->askSignOut();
        QTRY_COMPARE(app.root->authController()->kind(), AuthState::AuthUnauthenticated);
    }

    void saveChoiceStaysWhenTheSaveFails() {
        App app;
        app.answers.insert(path(endpoints::kTranscriptsSaveEdit), {500, "{}"});
        auto editor = app.open();
        app.answer = [](DialogRequest *) -> std::optional<QVariant> { return QVariant(u"save"_qs); };
        editor->body()->setWordText(0, 0, u"A"_qs);
        // Choosing save when the save fails keeps the editor open and the edit unsaved.
        QVERIFY(!test::runTask(editor->confirmLeave()));
        QVERIFY(editor->dirty());
    }

    // A recording still being transcribed shows as processing, is looked at again without the
    // user doing anything (Reload looks at once), and shows its transcript when it is ready.
    void processingIsLookedAtAgain() {
        App app;
        app.answers.insert(path(endpoints::kTranscriptsSingle), {200, processingDetailJson()});
        auto editor = app.open();
        QCOMPARE(editor->view(), EditorController::Processing);
        const int asked = app.count(endpoints::kTranscriptsSingle);
        // Reload asks the service again at once: exactly one more request.
        editor->reload();
        QTRY_COMPARE(app.count(endpoints::kTranscriptsSingle), asked + 1);
        QCOMPARE(editor->view(), EditorController::Processing);
        app.answers.insert(path(endpoints::kTranscriptsSingle), {200, detailJson()});
        // The 15 s timeout leaves room for the automatic recheck, which starts with no user
        // action, to fetch the finished detail.
        QTRY_COMPARE_WITH_TIMEOUT(editor->view(), EditorController::Loaded, 15000);
        QCOMPARE(editor->body()->rowCount(), 3);
        QCOMPARE(editor->tabs().size(), 2);
        // The finished detail is kept: the next opening asks nothing.
        const int requests = app.count(endpoints::kTranscriptsSingle);
        auto again = app.open();
        QCOMPARE(again->view(), EditorController::Loaded);
        // A second controller for the same recording gets the finished detail from the family
        // without making a request.
        QCOMPARE(app.count(endpoints::kTranscriptsSingle), requests);
    }

    // A translation still being made is looked at again while the original is edited; the looks
    // leave the shown body alone, and the translation's tab has its words once it is done.
    void translationInProgressLeavesTheOriginalAlone() {
        App app;
        QJsonObject doc = QJsonDocument::fromJson(detailJson()).object();
        QJsonObject rec = doc.value(u"res"_qs).toObject();
        QJsonArray transcriptions = rec.value(u"Transcriptions"_qs).toArray();
        // The translation is swapped for one still being processed, with no result and no word
        // count.
        transcriptions[1] = QJsonObject{{u"RecordID"_qs, u"tr-2"_qs},
                                        {u"IsTranslation"_qs, true},
                                        {u"TranslationTargetLanguage"_qs, u"de"_qs},
                                        {u"Status"_qs, u"processing"_qs}};
        rec.insert(u"Transcriptions"_qs, transcriptions);
        doc.insert(u"res"_qs, rec);
        app.answers.insert(path(endpoints::kTranscriptsSingle), {200, QJsonDocument(doc).toJson()});
        auto editor = app.open();
        QCOMPARE(editor->view(), EditorController::Loaded);
        editor->toggleEditMode();
        editor->body()->setWordText(0, 0, u"Typing"_qs);
        // A poll must not reset the body model, or the typing would be lost.
        QSignalSpy resets(editor->body(), &QAbstractItemModel::modelReset);
        const int asked = app.count(endpoints::kTranscriptsSingle);
        // Waits for one automatic poll, made while the original is being edited.
        QTRY_COMPARE_WITH_TIMEOUT(app.count(endpoints::kTranscriptsSingle), asked + 1, 10000);
        QCOMPARE(resets.size(), 0);
        QCOMPARE(word(*editor, 0, 0).t, u"Typing"_qs);
        app.answers.insert(path(endpoints::kTranscriptsSingle), {200, detailJson()});
        // Once the translation is done, its tab gets the word count from the new reply. The body
        // is still not reset.
        QTRY_COMPARE_WITH_TIMEOUT(editor->tabs().at(1).toMap().value(u"words"_qs).toString(), u"2 words"_qs,
                                  15000);
        QCOMPARE(resets.size(), 0);
        editor->selectTab(1);
        // The translation tab now shows the fetched tokens, and the original tab still has the
        // typed word.
        QCOMPARE(word(*editor, 0, 0).t, u"Hallo"_qs);
        editor->selectTab(0);
        QCOMPARE(word(*editor, 0, 0).t, u"Typing"_qs);
    }

    // A save goes into the kept detail: the next opening shows it, and a second edit saved from
    // there carries the first one too.
    void reopenedAfterSaveShowsTheSave() {
        App app;
        {
            // The inner scope destroys this first controller once its save has finished.
            auto editor = app.open();
            editor->body()->setWordText(0, 0, u"First"_qs);
            test::runTask(editor->save());
        }
        auto editor = app.open();
        // The reopened editor starts from the saved text and is clean, since that text is now its
        // baseline.
        QCOMPARE(word(*editor, 0, 0).t, u"First"_qs);
        QVERIFY(!editor->dirty());
        editor->body()->setWordText(0, 1, u"Second"_qs);
        test::runTask(editor->save());
        const auto saved = EditDoc::fromEditJson(
            app.lastBody(endpoints::kTranscriptsSaveEdit).value(u"editJson"_qs).toString());
        QVERIFY(saved);
        // The second save carries the first word, saved earlier, together with the new second word
        // ('other' replaced).
        QCOMPARE(saved->segments[0].tokens[0].t, u"First"_qs);
        QCOMPARE(saved->segments[0].tokens[1].t, u"Second"_qs);
    }

    // A name typed into a speaker box is kept however the box is left.
    void typedSpeakerNameIsKept_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Done") << "done";
        QTest::newRow("Save") << "save";
        QTest::newRow("another tab") << "tab";
        QTest::newRow("leaving the screen") << "leave";
    }
    void typedSpeakerNameIsKept() {
        QFETCH(QString, way);
        App app;
        // Every dialog is answered with save, so the leave path saves before leaving.
        app.answer = [](DialogRequest *) -> std::optional<QVariant> { return QVariant(u"save"_qs); };
        auto editor = app.open();
        editor->toggleEditMode();
        // editSpeaker is typing in the box without committing it. Even so, saving is already
        // possible and there is unsaved work.
        editor->body()->editSpeaker(0, u"Anna"_qs);
        QVERIFY(editor->canSave()); // Save keeps it too
        QVERIFY(editor->hasUnsavedWork());
        if (way == u"done"_qs) editor->toggleEditMode();
        if (way == u"save"_qs) test::runTask(editor->save());
        if (way == u"tab"_qs) {
            editor->selectTab(1);
            editor->selectTab(0);
        }
        if (way == u"leave"_qs) QVERIFY(test::runTask(editor->confirmLeave()));
        QCOMPARE(editor->document()->segments[0].speaker, u"Anna"_qs);
        QCOMPARE(editor->document()->segments[2].speaker, u"Anna"_qs); // the same speaker
        // Only save and leave send the name to the service. Done and switching tabs keep it as an
        // unsaved, dirty edit.
        if (way == u"save"_qs || way == u"leave"_qs) {
            const auto saved = EditDoc::fromEditJson(
                app.lastBody(endpoints::kTranscriptsSaveEdit).value(u"editJson"_qs).toString());
            QVERIFY(saved);
            QCOMPARE(saved->segments[0].speaker, u"Anna"_qs);
        } else {
            QVERIFY(editor->dirty());
        }
    }

    // Typing while a find text is set moves neither the current hit nor the view, and never makes
    // the word fields again: the marks change on their own.
    void typingKeepsTheCurrentHit() {
        App app;
        auto editor = app.open();
        editor->toggleEditMode();
        editor->openFind();
        editor->setFindText(u"the"_qs); // 'The', 'other', 'the', 'thethe'
        editor->findNext();
        QCOMPARE(editor->counterText(), u"2/4"_qs); // 'other'
        QSignalSpy reveals(editor.get(), &EditorController::hitRevealRequested);
        QSignalSpy changes(editor->body(), &QAbstractItemModel::dataChanged);
        // Removing the hit in 'The' before the current one renumbers the counter, but the current
        // hit stays on 'other'.
        editor->body()->setWordText(0, 0, u"Th"_qs); // a hit before the current one goes
        QCOMPARE(editor->counterText(), u"1/3"_qs);  // still 'other'
        // The current hit is in row 0.
        QCOMPARE(editor->currentHitRow(), 0);
        editor->body()->setWordText(0, 0, u"The"_qs); // and comes back
        QCOMPARE(editor->counterText(), u"2/4"_qs);
        // Row 1's 'a.b' becomes 'a.bthe': a new hit after the current one raises the total to
        // five.
        editor->body()->setWordText(1, 0, u"a.bthe"_qs); // a new hit after it
        QCOMPARE(editor->counterText(), u"2/5"_qs);
        // Typing never asks the view to scroll to the hit.
        QCOMPARE(reveals.size(), 0);
        for (const auto &change : changes)
            QVERIFY(!change[2].value<QList<int>>().contains(TranscriptBodyModel::WordsRole));
        // The current hit wears its mark in its field.
        const QVariantList marks = editor->body()->index(0).data(TranscriptBodyModel::MarksRole).toList();
        // Row 0's marks by token: index 1 ('other') is the current hit, index 0 ('The') is an
        // ordinary match.
        QCOMPARE(marks.at(1).toInt(), int(TranscriptBodyModel::CurrentMark));
        QCOMPARE(marks.at(0).toInt(), int(TranscriptBodyModel::MatchMark));
        // Moving to a hit brings it into view.
        editor->findNext();
        QCOMPARE(reveals.size(), 1);
        QCOMPARE(reveals.last().at(0).toInt(), 1);
    }

    // With unsaved corrections a meeting tool asks first: save and run, run on the saved version,
    // or cancel; a failed save runs nothing.
    void toolsAskToSaveFirst_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QVariant>("choice");
        QTest::addColumn<int>("saveStatus");
        QTest::addColumn<int>("saves");
        QTest::addColumn<int>("runs");
        // Clean: the tool runs without asking. "save": one save, then the run. "run": no save, the
        // run uses the saved version. Null: cancel, nothing happens. A failed save stops the run.
        QTest::newRow("saved: no question") << false << QVariant() << 200 << 0 << 1;
        QTest::newRow("save and run") << true << QVariant(u"save"_qs) << 200 << 1 << 1;
        QTest::newRow("run on the saved version") << true << QVariant(u"run"_qs) << 200 << 0 << 1;
        QTest::newRow("cancel") << true << QVariant() << 200 << 0 << 0;
        QTest::newRow("the save fails") << true << QVariant(u"save"_qs) << 500 << 1 << 0;
    }
    void toolsAskToSaveFirst() {
        QFETCH(bool, edited);
        QFETCH(QVariant, choice);
        QFETCH(int, saveStatus);
        QFETCH(int, saves);
        QFETCH(int, runs);
        App app;
        app.answers.insert(path(endpoints::kGptArtifact), {200, "{\"text\":\"Notes\"}"});
        app.answers.insert(path(endpoints::kTranscriptsSaveEdit), {saveStatus, "{}"});
        QStringList titles;
        // Only the save-first question is answered. Busy and result dialogs stay open.
        app.answer = [&](DialogRequest *r) -> std::optional<QVariant> {
            titles << r->title();
            if (r->title() == qtTrId("saveChangesFirst")) return choice;
            return std::nullopt;
        };
        auto editor = app.open();
        if (edited) editor->body()->setWordText(0, 0, u"Fixed"_qs);
        QSignalSpy done(app.family()->meetingTools(), &MeetingTools::finished);
        editor->runTool(u"meeting_notes"_qs);
        if (runs > 0) QTRY_COMPARE(done.size(), 1);
        // QTRY as well for the zero case, so that a late save would still be caught.
        QTRY_COMPARE(app.count(endpoints::kTranscriptsSaveEdit), saves);
        QTRY_VERIFY(!editor->saving());
        QCOMPARE(titles.contains(qtTrId("saveChangesFirst")), edited);
        QCOMPARE(app.count(endpoints::kGptArtifact), runs);
        // After saving and running, the save carried the edit and the tab is clean.
        if (saves > 0 && runs > 0) {
            // The tool ran on what was just saved.
            QVERIFY(app.lastBody(endpoints::kTranscriptsSaveEdit)
                        .value(u"editJson"_qs)
                        .toString()
                        .contains(u"Fixed"_qs));
            QVERIFY(!editor->dirty());
        }
    }

    // The first Play while the audio is still on its way shows that it is loading; a failure
    // says so in words, and Play tries again.
    void audioLoadingAndFailure() {
        App app;
        auto editor = app.open();
        auto *player = static_cast<FakeAudioPlayer *>(editor->player());
        // The player is loading, but nothing has asked it to play, so the editor does not report
        // loading.
        player->setLoading(true);
        QVERIFY(!editor->audioLoading()); // nothing asked of it yet
        editor->playPause();
        QVERIFY(editor->playing());
        QVERIFY(editor->audioLoading());
        player->setLoading(false);
        QVERIFY(!editor->audioLoading());
        QVERIFY(editor->audioError().isEmpty());
        player->fail(u"Resource not found"_qs);
        // The error shown is the string-table text, not the player's own message.
        QCOMPARE(editor->audioError(), qtTrId("couldNotPlayThisRecording"));
        QVERIFY(!editor->audioLoading());
        // Play after a failure clears the error and tries again with the same source.
        editor->playPause();
        QVERIFY(editor->audioError().isEmpty());
        QVERIFY(editor->playing());
        QCOMPARE(player->source(), QUrl(u"https://media.test/rec-1.mp3"_qs));
    }

    // The header's length and the player's duration are rounded alike.
    void headerAndPlayerAgreeOnTheLength() {
        App app;
        app.answers.insert(path(endpoints::kTranscriptsSingle), {200, detailJsonOfLength(9)});
        auto editor = app.open();
        QCOMPARE(editor->subtitle(), u"0:09"_qs);
        // The duration of 8600 ms is shown as 0:09, rounding to the nearest second instead of
        // truncating to 0:08, so it matches the header's 9 s.
        static_cast<FakeAudioPlayer *>(editor->player())->setDuration(8'600);
        QCOMPARE(editor->positionText(), u"0:00 / 0:09"_qs);
    }

    // Ctrl+F opens the find bar on every platform, and the platform's own Find key too; no
    // sequence twice (a shortcut holding one twice is ambiguous and does nothing).
    void findShortcuts() {
        const QStringList keys = EditorController::findShortcuts();
        QCOMPARE(keys.count(u"Ctrl+F"_qs), 1);
        // A set as large as the list means no sequence appears twice.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        // Every platform binding for Find, in its portable text form, must be in the list.
        for (const QKeySequence &k : QKeySequence::keyBindings(QKeySequence::Find))
            QVERIFY(keys.contains(k.toString(QKeySequence::PortableText)));
    }

    // Unsaved edits are kept on the device a moment after typing stops, and only while they are
    // unsaved; a screen closed with unsaved edits leaves them for the next opening, which offers
    // them. Nothing of it goes to the service by itself.
    void draftsFollowTheUnsavedEdits() {
        App app;
        DraftStore *store = app.root->draftStore();
        const auto draftText = [store] {
            const QList<TranscriptDraft> drafts = store->drafts(u"rec-1"_qs);
            return drafts.isEmpty() ? QString() : drafts.first().editJson;
        };
        {
            auto editor = app.open();
            // Drafts are written after a delay, so wait() (five seconds by default) gives the
            // delayed write time to happen.
            QSignalSpy written(&editor->drafts(), &EditorDrafts::written);
            editor->body()->setWordText(0, 0, u"Draft"_qs);
            QVERIFY(written.wait());
            QVERIFY(draftText().contains(u"Draft"_qs));
            // Undoing back to the service's text makes the tab clean. flush() writes at once, and
            // a clean tab leaves no draft.
            editor->undo(); // back to the service's text
            editor->drafts().flush();
            QVERIFY(draftText().isEmpty());
            editor->redo();
            editor->drafts().flush();
            QVERIFY(!draftText().isEmpty());
            // A successful save clears the draft, just as undoing to clean does.
            test::runTask(editor->save());
            editor->drafts().flush();
            QVERIFY(draftText().isEmpty());
            // The controller is destroyed right after this edit. The draft written on close still
            // holds it.
            editor->body()->setWordText(0, 0, u"Kept"_qs);
        } // closed with an unsaved edit
        QVERIFY(draftText().contains(u"Kept"_qs));
        QCOMPARE(app.count(endpoints::kTranscriptsSaveEdit), 1);

        // Dismissing the offer keeps the draft and restores nothing.
        QStringList titles;
        // A null answer dismisses the offer.
        QVariant answer;
        app.answer = [&](DialogRequest *r) -> std::optional<QVariant> {
            titles << r->title();
            return answer;
        };
        {
            auto editor = app.open();
            // Reopening with a stored draft asks exactly one question: whether to use the unsaved
            // edits.
            QCOMPARE(titles, QStringList{qtTrId("unsavedEditsFound")});
            // 'Draft' is the earlier saved text, which is now the service's version.
            QCOMPARE(word(*editor, 0, 0).t, u"Draft"_qs); // the saved text
            QVERIFY(!editor->dirty());
        }
        QVERIFY(draftText().contains(u"Kept"_qs));
        // Restored: the unsaved text, unsaved.
        answer = u"restore"_qs;
        {
            auto editor = app.open();
            // QTRY, since the restored draft may be applied after load() returns. The restored
            // text counts as unsaved work.
            QTRY_COMPARE(word(*editor, 0, 0).t, u"Kept"_qs);
            QVERIFY(editor->dirty());
            QVERIFY(editor->canSave());
        }
        // Discarded: gone, and the saved text shows.
        answer = u"discard"_qs;
        auto editor = app.open();
        // Discarding deletes the draft. Across the whole flow, only the one explicit save ever
        // reached the service.
        QVERIFY(draftText().isEmpty());
        QCOMPARE(word(*editor, 0, 0).t, u"Draft"_qs);
        QCOMPARE(app.count(endpoints::kTranscriptsSaveEdit), 1);
    }

    void draftTimeText_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        // On the same day only the clock time is shown. On another day the date comes before it.
        QTest::newRow("the same day") << QDateTime(QDate(2025, 3, 2), QTime(18, 5)) << "14:32";
        QTest::newRow("another day") << QDateTime(QDate(2025, 3, 3), QTime(9, 0)) << "2025-03-02 14:32";
    }
    void draftTimeText() {
        QFETCH(QDateTime, now);
        QFETCH(QString, text);
        // The saved moment is built in local time and passed in as UTC. Expecting 14:32 means
        // timeText shows it back in local time.
        const QDateTime saved = QDateTime(QDate(2025, 3, 2), QTime(14, 32)).toUTC();
        QCOMPARE(EditorDrafts::timeText(saved, now), text);
    }

    void playback() {
        App app;
        auto editor = app.open();
        auto *player = static_cast<FakeAudioPlayer *>(editor->player());
        // Positions below are in milliseconds out of a duration of 10,000.
        player->setDuration(10'000);
        // seekWord takes seconds: 1.0004 s becomes 1000 ms. Seeking to a word also starts
        // playback.
        editor->seekWord(1.0004);
        QCOMPARE(player->position(), 1000);
        QCOMPARE(player->state(), AudioPlayer::State::Playing);
        // A fraction of 0.25 of 10,000 ms gives 2500.
        editor->seekFraction(0.25);
        QCOMPARE(player->position(), 2500);
        QCOMPARE(player->state(), AudioPlayer::State::Playing); // the waveform does not start or stop
        // Skipping back 5 s from 2500 ms would go negative, so it stops at 0.
        editor->skip(-5);
        QCOMPARE(player->position(), 0);
        editor->stop();
        QCOMPARE(player->state(), AudioPlayer::State::Paused);
        // Following: the word under the position is marked, in its row.
        Q_EMIT player->positionChanged(2100);
        QCOMPARE(editor->body()->playingRow(), 1);
        QCOMPARE(editor->progress(), 0.21);
        // 2450 falls between the end of 'a.b' at 2400 and the start of 'axb' at 2500.
        Q_EMIT player->positionChanged(2450); // a pause between words: no mark
        QCOMPARE(editor->body()->playingRow(), -1);
        app.family()->setFollowPlayback(false);
        // 4100 lies inside 'thethe' (4000–4400), but with following turned off no row is marked.
        Q_EMIT player->positionChanged(4100);
        QCOMPARE(editor->body()->playingRow(), -1);
    }

    void followPlaybackIsRemembered() {
        App app;
        auto *store = static_cast<MemorySecureStore *>(app.root->platform().secureStore.get());
        // The preference is stored as the text "false" or "true" in the secure store. QTRY allows
        // it to be read and written asynchronously.
        store->entries.insert(u"qx_follow_playback"_qs, u"false"_qs);
        auto editor = app.open();
        QTRY_VERIFY(!app.family()->followPlayback());
        app.family()->setFollowPlayback(true);
        QTRY_COMPARE(store->entries.value(u"qx_follow_playback"_qs), u"true"_qs);
    }

    void publicLinkOpensTheShareDialog() {
        App app;
        auto editor = app.open();
        editor->openShare();
        QTRY_COMPARE(app.dialogs.size(), 1);
        QCOMPARE(app.dialogs.first()->title(), qtTrId("publicLink"));
        QTRY_COMPARE(app.count(endpoints::kShareStatus), 1);
        // The share status is asked for by the transcription's id (tr-1), not the recording's.
        QCOMPARE(app.server.requestsTo(path(endpoints::kShareStatus))
                     .last()
                     .query()
                     .queryItemValue(u"recordID"_qs),
                 u"tr-1"_qs);
    }

    // ---- Meeting tools ----

    // The translation's language is picked and named as the UI language's other pickers name it.
    void toolBodies_data() {
        QTest::addColumn<QString>("culture");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QVariant>("prompt");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("german"); // the picker's name of "de"
        // The notes tool asks for no language, so its prompt is unused and the picker's German
        // name stays empty. The expected keys are in sorted order, because QJsonObject::keys()
        // returns them sorted.
        QTest::newRow("notes") << "en-US"
                               << "meeting_notes" << QVariant() << QStringList{"toolKey", "transcriptionId"}
                               << "Meeting Notes"
                               << "";
        QTest::newRow("translate") << "en-US"
                                   << "translate" << QVariant(u"de"_qs)
                                   << QStringList{"targetLanguage", "toolKey", "transcriptionId"}
                                   << "Translate (German)"
                                   << "German";
        QTest::newRow("translate in Italian")
            << "it-IT"
            << "translate" << QVariant(u"de"_qs)
            << QStringList{"targetLanguage", "toolKey", "transcriptionId"} << "Traduci (Tedesco)"
            << "Tedesco";
    }
    void toolBodies() {
        QFETCH(QString, culture);
        QFETCH(QString, tool);
        QFETCH(QVariant, prompt);
        QFETCH(QStringList, keys);
        QFETCH(QString, title);
        QFETCH(QString, german);
        App app;
        app.root->chooseUiLanguage(culture);
        app.answers.insert(path(endpoints::kGptArtifact),
                           {200, "{\"text\":\"S1 [DE] Hallo\",\"resultId\":\"r1\"}"});
        QStringList titles;
        QString pickerGerman;
        app.answer = [&](DialogRequest *r) -> std::optional<QVariant> {
            titles << r->title();
            // Records the label the picker gives the "de" option, then answers the picker with the
            // row's prompt.
            if (r->title() == qtTrId("translateTo")) {
                for (const QVariant &o : r->properties().value(u"options"_qs).toList())
                    if (o.value<LangOption>().code == u"de") pickerGerman = o.value<LangOption>().label;
                return prompt;
            }
            return std::nullopt; // busy and result dialogs stay open
        };
        auto editor = app.open();
        MeetingTools *tools = app.family()->meetingTools();
        QSignalSpy done(tools, &MeetingTools::finished);
        editor->runTool(tool);
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(app.lastBody(endpoints::kGptArtifact).keys(), keys);
        // The last dialog's title is the result's title, which names the chosen language for a
        // translation.
        QCOMPARE(titles.last(), title);
        QCOMPARE(pickerGerman, german);
        // The result dialog carries a MeetingResult. Only a translation is styled, and every
        // result can be downloaded.
        auto *result = app.dialogs.last()->properties().value(u"result"_qs).value<MeetingResult *>();
        QVERIFY(result);
        QCOMPARE(result->styled(), tool == u"translate"_qs);
        QVERIFY(result->canDownload());
        // The busy dialog closed before the result showed.
        QCOMPARE(app.root->dialogs()->openCount(), 1);
        // Switches back to English so that later tests read English texts.
        app.root->chooseUiLanguage(u"en-US"_qs);
    }

    void translateWithoutLanguageSendsNothing() {
        App app;
        // A null answer to the language picker means finished is still emitted, but no request is
        // sent.
        app.answer = [](DialogRequest *) -> std::optional<QVariant> { return QVariant(); };
        auto editor = app.open();
        QSignalSpy done(app.family()->meetingTools(), &MeetingTools::finished);
        editor->runTool(u"translate"_qs);
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(app.count(endpoints::kGptArtifact), 0);
    }

    void askSendsTheQuestionAsTyped_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("sent");
        // A question of spaces only sends nothing. Otherwise the question is sent exactly as
        // typed, surrounding spaces included, and its answer dialog opens.
        QTest::newRow("spaces only") << "   " << 0;
        QTest::newRow("surrounding spaces kept") << "  why? " << 1;
    }
    void askSendsTheQuestionAsTyped() {
        QFETCH(QString, question);
        QFETCH(int, sent);
        App app;
        app.answers.insert(path(endpoints::kGptAsk), {200, "{\"answer\":\"Because.\"}"});
        app.answer = [&](DialogRequest *r) -> std::optional<QVariant> {
            if (r->title() == qtTrId("askAQuestion")) return QVariant(question);
            return std::nullopt;
        };
        auto editor = app.open();
        QSignalSpy done(app.family()->meetingTools(), &MeetingTools::finished);
        editor->runTool(u"ask"_qs);
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(app.count(endpoints::kGptAsk), sent);
        if (sent) {
            QCOMPARE(app.lastBody(endpoints::kGptAsk).value(u"question"_qs).toString(), question);
            QCOMPARE(app.dialogs.last()->title(), qtTrId("answer"));
        }
    }

    void cancelThenLateOutcome_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("late result") << 200;
        QTest::newRow("late error") << 500;
    }
    void cancelThenLateOutcome() {
        QFETCH(int, status);
        App app;
        // The same body serves both rows. Status 200 yields the notes text, and 500 yields the
        // error field.
        app.answers.insert(path(endpoints::kGptArtifact),
                           {status, "{\"text\":\"Notes\",\"error\":\"Boom\"}"});
        app.server.holdIf = [](const RecordedRequest &r) {
            return r.path() == path(endpoints::kGptArtifact);
        };
        auto editor = app.open();
        MeetingTools *tools = app.family()->meetingTools();
        QSignalSpy done(tools, &MeetingTools::finished);
        editor->runTool(u"meeting_notes"_qs);
        QTRY_COMPARE(app.server.heldCount(), 1);
        auto *busy = app.dialogs.last()->properties().value(u"busy"_qs).value<MeetingBusy *>();
        QVERIFY(busy);
        // Cancelling the busy dialog closes it at once, before the held request returns.
        busy->cancel();
        QCOMPARE(app.root->dialogs()->openCount(), 0);
        const int notices = app.root->toasts()->count();
        app.server.releaseHeld();
        // The late reply still ends the run with one finished signal. It opens no dialog and adds
        // no notice, whether it succeeded or failed.
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(app.root->dialogs()->openCount(), 0);  // no result dialog
        QCOMPARE(app.root->toasts()->count(), notices); // and no notice
    }

    void emptyResultIsReported() {
        App app;
        // A result of only whitespace counts as empty and is reported under the tool's own title.
        app.answers.insert(path(endpoints::kGptArtifact), {200, "{\"text\":\"  \"}"});
        auto editor = app.open();
        QSignalSpy done(app.family()->meetingTools(), &MeetingTools::finished);
        editor->runTool(u"meeting_risks"_qs);
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(app.notice(), u"Risks|"_qs + qtTrId("noResultReturned"));
    }

    void downloadFileName_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("name");
        // The name comes from the Content-Disposition header, quoted or bare. Folder parts are
        // dropped. A missing header, or a name that is only "..", falls back to artifact.docx.
        QTest::newRow("missing") << QByteArray() << "artifact.docx";
        QTest::newRow("quoted") << QByteArray("attachment; filename=\"Notes.docx\"") << "Notes.docx";
        QTest::newRow("bare") << QByteArray("attachment; filename=Notes.docx") << "Notes.docx";
        QTest::newRow("folders are dropped")
            << QByteArray("attachment; filename=\"../../x/evil.docx\"") << "evil.docx";
        QTest::newRow("only a folder") << QByteArray("attachment; filename=\"..\"") << "artifact.docx";
    }
    void downloadFileName() {
        QFETCH(QByteArray, header);
        QFETCH(QString, name);
        QCOMPARE(GptApi::fileNameOf(header), name);
    }
};

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
