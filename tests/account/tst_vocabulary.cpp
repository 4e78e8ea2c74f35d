// The vocabulary: reading the service's list, the loaded list following the signed-in user, and
// the screen's and dialog's changes round trip against the sandbox (add, duplicates refused
// before anything is sent, remove every equal entry, a refused save changing nothing). The
// service's list is replaced whole, so it must never be replaced by a list the client did not
// load: a dialog opened while the list loads, or after its load failed, adds nothing until the
// list is there; a reload keeps the list at hand.
#include "core/ApiException.h"
#include "data/api/GptApi.h"
#include "data/vocabulary/VocabularyController.h"
#include "features/vocabulary/VocabularyDialogModel.h"
#include "features/vocabulary/VocabularyEditor.h"
#include "shared/ToastController.h"
#include "support/EnglishTable.h"
#include "support/Require.h"
#include "support/SandboxSession.h"

#include <QTest>

using namespace parlonix;

class TestVocabulary : public QObject {
    Q_OBJECT
    test::SandboxSession session;
    std::unique_ptr<GptApi> gpt;
    std::unique_ptr<VocabularyController> vocabulary;
    std::unique_ptr<ToastController> toasts;
    std::unique_ptr<VocabularyEditor> editor;

    // Waits until the list has loaded (a reload included).
    void waitLoaded() {
        QSignalSpy changed(vocabulary.get(), &VocabularyController::changed);
        while (vocabulary->status() == VocabularyController::Loading || vocabulary->refreshing())
            if (!changed.wait(10000)) break;
        QCOMPARE(vocabulary->status(), VocabularyController::Ready);
    }
    QStringList serviceList() { return test::runTask(gpt->getVocabulary()); }
    void setServiceList(const QStringList &words) {
        test::runTask(gpt->setVocabulary(words));
        vocabulary->invalidate();
        waitLoaded();
    }
    // How many saves reached the service since the watch was set.
    bool watchSaves() {
        return session.fault(R"({"path":"/api/desktop/vocabulary","method":"POST","delayMs":1,"count":-1})");
    }
    int saves() {
        return session.firedCount(QStringLiteral("/api/desktop/vocabulary"), QStringLiteral("POST"));
    }
    // The next `count` loads of the list fail with 503 "Try later.".
    bool failLoads(int count) {
        const QJsonObject rule{{"path", "/api/desktop/vocabulary"},
                               {"method", "GET"},
                               {"status", 503},
                               {"body", R"({"Error":"Try later."})"},
                               {"contentType", "application/json"},
                               {"count", count}};
        return session.fault(QJsonDocument(rule).toJson(QJsonDocument::Compact));
    }
    ToastData lastToast() const { return toasts->toasts().first(); }
    static void waitFor(VocabularyDialogModel &dialog, VocabularyDialogModel::ListState state) {
        QSignalSpy changed(&dialog, &VocabularyDialogModel::stateChanged);
        while (dialog.state() != state)
            QVERIFY2(changed.wait(10000), "the dialog's list did not change");
    }
    static void waitWhileLoading(VocabularyController &list) {
        QSignalSpy changed(&list, &VocabularyController::changed);
        while (list.status() == VocabularyController::Loading || list.refreshing())
            QVERIFY2(changed.wait(10000), "the vocabulary did not load");
    }

private slots:
    void initTestCase() {
        test::useEnglishTable();
        PARLONIX_REQUIRE(test::SandboxProcess::available(), "Node.js or the sandbox's packages are missing");
        QVERIFY(session.start());
        gpt = std::make_unique<GptApi>(*session.api);
        vocabulary = std::make_unique<VocabularyController>(*gpt);
        toasts = std::make_unique<ToastController>();
        editor = std::make_unique<VocabularyEditor>(*gpt, *vocabulary, *toasts);
        vocabulary->setSubject(session.auth->authSub());
        QCOMPARE(vocabulary->status(), VocabularyController::Loading);
        waitLoaded();
        QVERIFY(!vocabulary->words().isEmpty()); // Ada's seeded vocabulary
    }
    void init() {
        session.clearFaults();
        setServiceList({});
    }

    void readingTheAnswer_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("words"); // {"unreadable"} for an answer that cannot be read
        QTest::newRow("words") << QByteArray(R"({"words":["Acme","GmbH"]})") << QStringList{"Acme", "GmbH"};
        QTest::newRow("Words") << QByteArray(R"({"Words":["Acme"]})") << QStringList{"Acme"};
        QTest::newRow("blank and padded entries")
            << QByteArray(R"({"words":[""," x ","  "]})") << QStringList{"x"};
        QTest::newRow("numbers and booleans as text")
            << QByteArray(R"({"words":[42,true,"ok"]})") << QStringList{"42", "true", "ok"};
        QTest::newRow("words not a list, Words is")
            << QByteArray(R"({"words":"Acme","Words":["B"]})") << QStringList{"B"};
        QTest::newRow("no list") << QByteArray(R"({"terms":["Acme"]})") << QStringList{};
        // Not a list the client could read, so not an empty list either: the next word added
        // would replace the user's whole vocabulary.
        QTest::newRow("an array answer") << QByteArray(R"(["Acme"])") << QStringList{"unreadable"};
        QTest::newRow("text answer") << QByteArray(R"("Acme")") << QStringList{"unreadable"};
        QTest::newRow("no body") << QByteArray() << QStringList{"unreadable"};
    }
    void readingTheAnswer() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, words);
        const QJsonValue answer = json.isEmpty() ? QJsonValue(QJsonValue::Undefined)
                                                 : QJsonDocument::fromJson("[" + json + "]").array().first();
        if (words == QStringList{"unreadable"}) {
            try {
                GptApi::vocabularyFrom(answer);
                QFAIL("an unreadable answer was read");
            } catch (const ApiException &e) {
                QCOMPARE(e.message(), qtTrId("serviceAnswerUnreadable"));
            }
            return;
        }
        QCOMPARE(GptApi::vocabularyFrom(answer), words);
    }

    void addTrimsAndStores() {
        auto outcome = test::runTask(editor->add({}, QStringLiteral("  Acme  ")));
        QCOMPARE(outcome.kind, VocabularyEditor::Added::Added);
        QCOMPARE(outcome.words, QStringList{QStringLiteral("Acme")});
        QCOMPARE(serviceList(), QStringList{QStringLiteral("Acme")});
        QCOMPARE(lastToast().message, QStringLiteral("Word added to vocabulary"));
        QCOMPARE(lastToast().title, QStringLiteral("Success"));
        // The loaded list (empty before) reloads and shows it.
        QTRY_COMPARE(vocabulary->words(), QStringList{QStringLiteral("Acme")});
        QCOMPARE(vocabulary->status(), VocabularyController::Ready);
    }

    void emptyAndDuplicateSendNothing() {
        setServiceList({QStringLiteral("ACME")});
        QVERIFY(watchSaves());
        auto dup = test::runTask(editor->add(vocabulary->words(), QStringLiteral("Acme")));
        QCOMPARE(dup.kind, VocabularyEditor::Added::Duplicate);
        QCOMPARE(lastToast().message, QStringLiteral("Already in your vocabulary."));
        QCOMPARE(lastToast().title, VocabularyEditor::captionText());
        auto empty = test::runTask(editor->add(vocabulary->words(), QStringLiteral("   ")));
        QCOMPARE(empty.kind, VocabularyEditor::Added::Empty);
        QCOMPARE(lastToast().message, QStringLiteral("Enter a word or phrase"));
        QCOMPARE(lastToast().title, QStringLiteral("Validation Error"));
        QCOMPARE(saves(), 0);
        QCOMPARE(serviceList(), QStringList{QStringLiteral("ACME")});
    }

    void removeTakesEveryEqualEntry() {
        setServiceList(
            {QStringLiteral("Acme"), QStringLiteral("x"), QStringLiteral("Acme"), QStringLiteral("acme")});
        test::runTask(editor->removeFromList(QStringLiteral("Acme")));
        QCOMPARE(serviceList(), (QStringList{QStringLiteral("x"), QStringLiteral("acme")}));
        waitLoaded();
        QCOMPARE(vocabulary->words(), (QStringList{QStringLiteral("x"), QStringLiteral("acme")}));
    }

    // The notice says why in the user's words; the exception's diagnostic form goes to the log.
    void refusedSaveChangesNothing() {
        setServiceList({QStringLiteral("Acme")});
        QVERIFY(session.fault("{\"path\":\"/api/desktop/"
                              "vocabulary\",\"method\":\"POST\",\"status\":500,\"body\":\"{\\\"Error\\\":"
                              "\\\"Storage is down.\\\"}\",\"contentType\":\"application/json\"}"));
        auto outcome = test::runTask(editor->add(vocabulary->words(), QStringLiteral("Globex")));
        QCOMPARE(outcome.kind, VocabularyEditor::Added::Failed);
        QCOMPARE(outcome.words, QStringList{QStringLiteral("Acme")});
        QCOMPARE(lastToast().title, QStringLiteral("Error."));
        QCOMPARE(lastToast().message, QStringLiteral("Storage is down."));
        QCOMPARE(lastToast().type, ToastType::Error);
        QCOMPARE(serviceList(), QStringList{QStringLiteral("Acme")});
        QCOMPARE(vocabulary->status(), VocabularyController::Ready); // not reloaded
    }

    // A reload keeps the list at hand until its answer arrives; a failed one is Failed with its
    // reason in the user's words, and live sessions keep starting with the last list loaded.
    void reloadKeepsTheList() {
        setServiceList({QStringLiteral("Acme"), QStringLiteral("Globex")});
        QVERIFY(failLoads(1));
        vocabulary->invalidate();
        QCOMPARE(vocabulary->status(), VocabularyController::Ready);
        QVERIFY(vocabulary->refreshing());
        QCOMPARE(vocabulary->words(), (QStringList{"Acme", "Globex"}));
        waitWhileLoading(*vocabulary);
        QCOMPARE(vocabulary->status(), VocabularyController::Failed);
        QCOMPARE(vocabulary->errorText(), QStringLiteral("Try later."));
        QCOMPARE(vocabulary->words(), (QStringList{"Acme", "Globex"}));
        // The screen's remove would start from a list that is not known to be the service's:
        // nothing is sent.
        QVERIFY(watchSaves());
        test::runTask(editor->removeFromList(QStringLiteral("Acme")));
        QCOMPARE(saves(), 0);
        // Retry.
        vocabulary->invalidate();
        QCOMPARE(vocabulary->status(), VocabularyController::Loading);
        waitWhileLoading(*vocabulary);
        QCOMPARE(vocabulary->status(), VocabularyController::Ready);
        QVERIFY(vocabulary->errorText().isEmpty());
    }

    // The dialog of a list that is still loading (the first load after sign-in, slowed down here)
    // has nothing to add to: adding sends nothing, and once the list is there the word joins it.
    void dialogOpenedWhileLoadingWaitsForTheList() {
        setServiceList({QStringLiteral("Acme"), QStringLiteral("Globex")});
        QVERIFY(session.fault(R"({"path":"/api/desktop/vocabulary","method":"GET","delayMs":1500})"));
        VocabularyController starting(*gpt);
        VocabularyEditor startingEditor(*gpt, starting, *toasts);
        starting.setSubject(session.auth->authSub());
        QCOMPARE(starting.status(), VocabularyController::Loading);
        VocabularyDialogModel dialog;
        dialog.setEditor(&startingEditor);
        QCOMPARE(dialog.state(), VocabularyDialogModel::Loading);
        QVERIFY(!dialog.canAdd());
        QVERIFY(watchSaves());
        test::runTask(dialog.addText(QStringLiteral("Initech"), true));
        QCOMPARE(saves(), 0);
        QCOMPARE(serviceList(), (QStringList{"Acme", "Globex"}));

        waitFor(dialog, VocabularyDialogModel::Ready);
        QCOMPARE(dialog.words(), (QStringList{"Acme", "Globex"}));
        test::runTask(dialog.addText(QStringLiteral("Initech"), true));
        QCOMPARE(saves(), 1);
        QCOMPARE(serviceList(), (QStringList{"Acme", "Globex", "Initech"}));
        QCOMPARE(dialog.words(), serviceList());
        // What was stored is the list at hand at once, before its reload answers.
        QCOMPARE(starting.words(), serviceList());
        QCOMPARE(starting.status(), VocabularyController::Ready);
    }

    // After a failed load the dialog shows why and offers Retry (opening it asks once more);
    // until a load succeeds it adds and removes nothing.
    void dialogAfterFailedLoadOffersRetry() {
        setServiceList({QStringLiteral("Acme"), QStringLiteral("Globex")});
        QVERIFY(failLoads(2));
        vocabulary->invalidate();
        waitWhileLoading(*vocabulary);
        QCOMPARE(vocabulary->status(), VocabularyController::Failed);
        VocabularyDialogModel dialog;
        dialog.setEditor(editor.get()); // asks again, and fails again
        QCOMPARE(vocabulary->status(), VocabularyController::Loading);
        waitFor(dialog, VocabularyDialogModel::Failed);
        QCOMPARE(dialog.errorText(), QStringLiteral("Try later."));
        QVERIFY(!dialog.canAdd());
        QVERIFY(dialog.words().isEmpty());
        QVERIFY(watchSaves());
        test::runTask(dialog.addText(QStringLiteral("Initech"), true));
        test::runTask(dialog.removeWord(QStringLiteral("Acme")));
        QCOMPARE(saves(), 0);

        dialog.retry();
        QCOMPARE(dialog.state(), VocabularyDialogModel::Loading);
        waitFor(dialog, VocabularyDialogModel::Ready);
        QCOMPARE(dialog.words(), (QStringList{"Acme", "Globex"}));
        test::runTask(dialog.addText(QStringLiteral("Initech"), true));
        QCOMPARE(serviceList(), (QStringList{"Acme", "Globex", "Initech"}));
    }

    // One change at a time: a second change started from the same list while the first is on
    // its way would undo the first, so it sends nothing.
    void oneChangeAtATime() {
        setServiceList({QStringLiteral("Acme"), QStringLiteral("Globex"), QStringLiteral("Initech")});
        auto first = editor->removeFromList(QStringLiteral("Acme"));
        QVERIFY(editor->busy());
        test::runTask(editor->removeFromList(QStringLiteral("Globex")));
        test::runTask(std::move(first));
        QVERIFY(!editor->busy());
        QCOMPARE(serviceList(), (QStringList{"Globex", "Initech"}));
    }

    void dialogAddsSeveralInARow() {
        setServiceList({QStringLiteral("Acme")});
        VocabularyDialogModel dialog;
        dialog.setEditor(editor.get());
        QCOMPARE(dialog.words(), QStringList{QStringLiteral("Acme")}); // its own copy, taken now
        QSignalSpy cleared(&dialog, &VocabularyDialogModel::clearField);
        QVERIFY(watchSaves());
        for (const QString &w :
             {QStringLiteral("Globex"), QStringLiteral("Initech"), QStringLiteral("Umbrella")})
            test::runTask(dialog.addText(w, true));
        QCOMPARE(saves(), 3); // one request each
        QCOMPARE(dialog.words(), (QStringList{"Acme", "Globex", "Initech", "Umbrella"}));
        QCOMPARE(serviceList(), dialog.words());
        QCOMPARE(cleared.size(), 3);
        QCOMPARE(cleared.last().first().toBool(), true); // Enter keeps the focus in the field

        test::runTask(dialog.removeWord(QStringLiteral("Initech")));
        QCOMPARE(dialog.words(), (QStringList{"Acme", "Globex", "Umbrella"}));
        QCOMPARE(serviceList(), dialog.words());
    }

    void signedOutSendsNothing() {
        GptApi api(*session.api);
        VocabularyController none(api);
        none.setSubject(std::nullopt);
        QCOMPARE(none.status(), VocabularyController::SignedOut);
        ToastController t;
        VocabularyEditor offline(api, none, t);
        QVERIFY(watchSaves());
        test::runTask(offline.removeFromList(QStringLiteral("Acme")));
        QCOMPARE(saves(), 0);
    }
};

QTEST_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"
