// The vocabulary: reading the service's list, the loaded list following the signed-in user, and
// the screen's and dialog's changes round trip against the sandbox (add, duplicates refused
// before anything is sent, remove every equal entry, a refused save changing nothing).
#include "data/api/GptApi.h"
#include "data/vocabulary/VocabularyController.h"
#include "features/vocabulary/VocabularyDialogModel.h"
#include "features/vocabulary/VocabularyEditor.h"
#include "shared/ToastController.h"
#include "support/EnglishTable.h"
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

    void waitLoaded() {
        QSignalSpy changed(vocabulary.get(), &VocabularyController::changed);
        while (vocabulary->status() == VocabularyController::Loading)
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
    int saves() { return session.firedCount(QStringLiteral("/api/desktop/vocabulary")); }
    ToastData lastToast() const { return toasts->toasts().first(); }

private slots:
    void initTestCase() {
        test::useEnglishTable();
        if (!test::SandboxProcess::available()) QSKIP("Node.js or the sandbox's packages are missing");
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
        QTest::addColumn<QStringList>("words");
        QTest::newRow("words") << QByteArray(R"({"words":["Acme","GmbH"]})") << QStringList{"Acme", "GmbH"};
        QTest::newRow("Words") << QByteArray(R"({"Words":["Acme"]})") << QStringList{"Acme"};
        QTest::newRow("blank and padded entries")
            << QByteArray(R"({"words":[""," x ","  "]})") << QStringList{"x"};
        QTest::newRow("numbers and booleans as text")
            << QByteArray(R"({"words":[42,true,"ok"]})") << QStringList{"42", "true", "ok"};
        QTest::newRow("words not a list, Words is")
            << QByteArray(R"({"words":"Acme","Words":["B"]})") << QStringList{"B"};
        QTest::newRow("no list") << QByteArray(R"({"terms":["Acme"]})") << QStringList{};
        QTest::newRow("an array answer") << QByteArray(R"(["Acme"])") << QStringList{};
        QTest::newRow("text answer") << QByteArray(R"("Acme")") << QStringList{};
    }
    void readingTheAnswer() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, words);
        QCOMPARE(GptApi::vocabularyFrom(QJsonDocument::fromJson("[" + json + "]").array().first()), words);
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

    void refusedSaveChangesNothing() {
        setServiceList({QStringLiteral("Acme")});
        QVERIFY(session.fault("{\"path\":\"/api/desktop/"
                              "vocabulary\",\"method\":\"POST\",\"status\":500,\"body\":\"{\\\"Error\\\":"
                              "\\\"Storage is down.\\\"}\",\"contentType\":\"application/json\"}"));
        auto outcome = test::runTask(editor->add(vocabulary->words(), QStringLiteral("Globex")));
        QCOMPARE(outcome.kind, VocabularyEditor::Added::Failed);
        QCOMPARE(outcome.words, QStringList{QStringLiteral("Acme")});
        QCOMPARE(lastToast().title, QStringLiteral("Error."));
        QCOMPARE(lastToast().message, QStringLiteral("ApiException(500): Storage is down."));
        QCOMPARE(lastToast().type, ToastType::Error);
        QCOMPARE(serviceList(), QStringList{QStringLiteral("Acme")});
        QCOMPARE(vocabulary->status(), VocabularyController::Ready); // not reloaded
    }

    void loadFailureShowsItsText() {
        QVERIFY(session.fault("{\"path\":\"/api/desktop/"
                              "vocabulary\",\"method\":\"GET\",\"status\":503,\"body\":\"{\\\"Error\\\":"
                              "\\\"Try later.\\\"}\",\"contentType\":\"application/json\"}"));
        vocabulary->invalidate();
        QSignalSpy changed(vocabulary.get(), &VocabularyController::changed);
        QVERIFY(changed.wait(10000));
        QCOMPARE(vocabulary->status(), VocabularyController::Failed);
        QCOMPARE(vocabulary->errorText(), QStringLiteral("ApiException(503): Try later."));
        QVERIFY(vocabulary->words().isEmpty()); // a live session would start without terms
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
