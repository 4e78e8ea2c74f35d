/*
 * Tests the shared notice pieces: the toast list model with its ids, order and per-notice timers;
 * how API failures map to user texts; the dialog service's confirm answers, label defaults,
 * stacked modals and shutdown; the option filter behind pickers; and country codes read from flag
 * emoji. ScriptedHost stands in for the dialog host by recording each request and then answering
 * it with a preset value or leaving it open. ids() flattens the toast list so order can be
 * compared.
 */
#include "data/api/ApiErrorText.h"
#include "shared/DialogService.h"
#include "shared/FlagPicture.h"
#include "shared/OptionFilter.h"
#include "shared/ToastController.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace parlonix;

namespace {

// Returns the ids in the model's current row order, which is newest first.
QList<int> ids(const ToastController &toasts) {
    QList<int> out;
    for (const ToastData &t : toasts.toasts())
        out.append(t.id);
    return out;
}

// Answers every dialog request the way a user of the dialog host would.
struct ScriptedHost {
    explicit ScriptedHost(DialogService &service) {
        // The service is the connection's context, so the connection ends with the service; each
        // request is recorded before it is answered.
        QObject::connect(&service, &DialogService::requested, &service, [this](DialogRequest *request) {
            seen.append({request->kind(), request->title(), request->confirmText(), request->cancelText()});
            if (answer) request->finish(*answer);
        });
    }
    struct Seen {
        DialogRequest::Kind kind;
        QString title, confirmText, cancelText;
    };
    QList<Seen> seen;
    std::optional<QVariant> answer; // absent: leave the dialog open
};

} // namespace

class TestNotices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showAddsNewestFirstWithTimer() {
        ToastController toasts;
        // The tester checks that every change below emits consistent model signals.
        QAbstractItemModelTester tester(&toasts);
        QSignalSpy changed(&toasts, &ToastController::toastsChanged);
        // Ids start at 0 and go up by one per notice; success, error and info are show() with a
        // fixed type.
        QCOMPARE(toasts.success("Saved"), 0);
        QCOMPARE(toasts.error("Boom", "Upload failed"), 1);
        QCOMPARE(toasts.info("Note"), 2);
        QCOMPARE(toasts.show("Careful", {}, ToastType::Warn), 3);
        QCOMPARE(ids(toasts), (QList<int>{3, 2, 1, 0}));
        // Row 2 holds the error notice with id 1, compared whole with a five-field ToastData.
        QCOMPARE(toasts.toasts()[2], (ToastData{1, "Boom", "Upload failed", ToastType::Error, 3500}));
        QCOMPARE(toasts.toasts()[0].type, ToastType::Warn);
        QCOMPARE(changed.count(), 4);
        // Each toastsChanged carries the full list as it stands after the change.
        QCOMPARE(changed.last().first().value<QList<ToastData>>().size(), 4);
        // Every fresh notice is armed with kShowDuration.
        for (int id = 0; id < 4; ++id)
            QCOMPARE(toasts.armedInterval(id), ToastController::kShowDuration);
        QCOMPARE(toasts.data(toasts.index(2), ToastController::TitleRole).toString(),
                 QStringLiteral("Upload failed"));
    }

    void dismissPauseResume() {
        ToastController toasts;
        QAbstractItemModelTester tester(&toasts);
        const int a = toasts.info("a");
        const int b = toasts.info("b");

        toasts.pause(a);
        QCOMPARE(toasts.armedInterval(a), -1); // hovering: no timer, notice stays
        QCOMPARE(toasts.count(), 2);
        toasts.resume(a);
        // resume arms the shorter kResumeDuration instead of restarting the full show time.
        QCOMPARE(toasts.armedInterval(a), ToastController::kResumeDuration);

        QSignalSpy changed(&toasts, &ToastController::toastsChanged);
        toasts.dismiss(b);
        QCOMPARE(ids(toasts), QList<int>{a});
        QCOMPARE(toasts.armedInterval(b), -1);
        toasts.dismiss(b);   // already gone
        toasts.dismiss(999); // never existed
        // Dismissing an id that is gone or never existed emits nothing, so only the first
        // dismissal counted.
        QCOMPARE(changed.count(), 1);
        toasts.resume(b); // a gone notice gets no timer back
        QCOMPARE(toasts.armedInterval(b), -1);
        QCOMPARE(toasts.info("c"), 2); // ids keep growing
    }

    void timersDismiss() {
        ToastController toasts;
        // Short durations make the timers fire within the test.
        toasts.setShowDuration(40);
        toasts.setResumeDuration(20);
        const int first = toasts.info("first");
        const int second = toasts.info("second");
        toasts.pause(first);
        QSignalSpy changed(&toasts, &ToastController::toastsChanged);
        // Waits for the unpaused notice's timer to remove it.
        QVERIFY(changed.wait());
        QCOMPARE(ids(toasts), QList<int>{first}); // the paused one stays
        toasts.resume(first);
        // The resumed notice now leaves on its own timer.
        QVERIFY(changed.wait());
        QCOMPARE(toasts.count(), 0);
        Q_UNUSED(second);
    }

    void eachNoticeGoesOnItsOwnTimer() {
        ToastController toasts;
        toasts.setShowDuration(30);
        const int first = toasts.info("first");
        const int second = toasts.info("second");
        QSignalSpy changed(&toasts, &ToastController::toastsChanged);
        // Both notices are armed for 30 ms; each removal emits its own change.
        QTRY_COMPARE(toasts.count(), 0);
        QCOMPARE(changed.count(), 2);
        // The first change leaves only the second notice, so the older one was removed first.
        const auto afterFirst = changed.at(0).at(0).value<QList<ToastData>>();
        QCOMPARE(afterFirst.size(), 1);
        QCOMPARE(afterFirst.first().id, second); // the earlier notice went first
        Q_UNUSED(first);
    }

    void apiErrorTexts_data() {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QString>("expected");
        // Only 402 and 401 map to translated texts; any other status, or none, falls through to
        // the server message.
        QTest::newRow("402") << QVariant(402) << qtTrId("outOfMinutes");
        QTest::newRow("401") << QVariant(401) << qtTrId("accountNotSetUp");
        QTest::newRow("500") << QVariant(500) << QStringLiteral("Server said no");
        QTest::newRow("no status") << QVariant() << QStringLiteral("Server said no");
    }
    void apiErrorTexts() {
        QFETCH(QVariant, status);
        QFETCH(QString, expected);
        // An invalid status QVariant becomes a failure with no status code.
        const ApiException failure(QStringLiteral("Server said no"),
                                   status.isValid() ? std::optional<int>(status.toInt()) : std::nullopt);
        QCOMPARE(apiErrorText(failure), expected);
        ToastController toasts;
        // The QVariant form of the mapping gives the same text.
        QCOMPARE(toasts.apiErrorText(status, failure.message()), expected);
        // apiError shows an error toast whose message is the mapped text.
        toasts.apiError(failure, QStringLiteral("Save failed"));
        QCOMPARE(toasts.toasts().first().message, expected);
        QCOMPARE(toasts.toasts().first().type, ToastType::Error);
    }

    void confirmAnswers_data() {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("yes") << QVariant(true) << true;
        QTest::newRow("no") << QVariant(false) << false;
        QTest::newRow("dismissed") << QVariant() << false;
        // Only a real boolean true confirms; the text "true" does not.
        QTest::newRow("not a boolean") << QVariant(QStringLiteral("true")) << false;
    }
    void confirmAnswers() {
        QFETCH(QVariant, answer);
        QFETCH(bool, confirmed);
        DialogService dialogs;
        ScriptedHost host(dialogs);
        host.answer = answer;
        QCOMPARE(test::runTask(dialogs.confirm("Log out?", "Sure?", "Log out")), confirmed);
        QCOMPARE(host.seen.size(), 1);
        QCOMPARE(host.seen[0].kind, DialogRequest::Confirm);
        // Once answered, no dialog remains open.
        QCOMPARE(dialogs.openCount(), 0);
    }

    void confirmLabels() {
        DialogService dialogs;
        ScriptedHost host(dialogs);
        host.answer = true;
        test::runTask(dialogs.confirm("t", "b", "OK"));
        test::runTask(dialogs.confirm("t", "b", "Delete", "Keep"));
        // A confirm label of "OK" is replaced by the translated ok text, and an omitted cancel
        // label by the translated cancel text; other labels pass through unchanged.
        QCOMPARE(host.seen[0].confirmText, qtTrId("ok"));
        QCOMPARE(host.seen[0].cancelText, qtTrId("cancel"));
        QCOMPARE(host.seen[1].confirmText, QStringLiteral("Delete"));
        QCOMPARE(host.seen[1].cancelText, QStringLiteral("Keep"));
    }

    void withoutHostNothingIsConfirmed() {
        DialogService dialogs;
        // With no host connected, confirm warns and answers false; the test fails if the warning
        // does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No dialog host"));
        QCOMPARE(test::runTask(dialogs.confirm("Delete?", "", "Delete")), false);
    }

    void popClosesTopmostWithResult() {
        DialogService dialogs;
        ScriptedHost host(dialogs); // leaves dialogs open
        std::optional<QVariant> first, second;
        // Named closures: they must outlive the coroutines they start.
        auto openA = [&]() -> QCoro::Task<void> { first = co_await dialogs.showModal("A", {}, 420); };
        // The third argument is the modal's maximum width, checked below.
        auto openB = [&]() -> QCoro::Task<void> { second = co_await dialogs.showModal("B", {}, 460); };
        auto a = openA();
        auto b = openB();
        QCOMPARE(dialogs.openCount(), 2);
        QCOMPARE(dialogs.openRequests().last()->maxWidth(), 460);
        // pop closes only the topmost modal, B here, and hands it the result.
        dialogs.pop(QStringLiteral("picked"));
        QTRY_VERIFY(second.has_value());
        QCOMPARE(*second, QVariant(QStringLiteral("picked")));
        QVERIFY(!first);
        QCOMPARE(dialogs.openCount(), 1);
        // A pop without a value completes the remaining modal with an invalid QVariant.
        dialogs.pop();
        QTRY_VERIFY(first.has_value());
        QVERIFY(!first->isValid());
    }

    void pendingDialogCompletesWhenServiceGoes() {
        auto dialogs = std::make_unique<DialogService>();
        ScriptedHost host(*dialogs);
        std::optional<bool> answer;
        auto ask = [&]() -> QCoro::Task<void> { answer = co_await dialogs->confirm("t", "b", "Delete"); };
        auto task = ask();
        // Destroying the service completes the pending confirm with false rather than leaving it
        // waiting.
        dialogs.reset();
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, false);
    }

    void optionFilter_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("codes");
        // An empty query returns every option, in the order given.
        QTest::newRow("empty shows all") << "" << QStringList{"af", "bn", "de", "el", "en"};
        // The query is trimmed and matched without case against code or label, so " EN " finds
        // Bengali by label and English by code.
        QTest::newRow("code or label, any case, spaces") << "  EN " << QStringList{"bn", "en"};
        QTest::newRow("label part") << "man" << QStringList{"de"};
        // The object option matches by its code; matches() hands it back as a map, since toMap()
        // reads its code.
        QTest::newRow("code") << "el" << QStringList{"el"};
        QTest::newRow("no match") << "zz" << QStringList{};
    }
    void optionFilter() {
        QFETCH(QString, query);
        QFETCH(QStringList, codes);
        OptionFilter filter;
        QObject object; // options may also be objects with the three properties
        object.setProperty("code", "el");
        object.setProperty("label", "Greek");
        object.setProperty("flag", "🇬🇷");
        filter.setOptions({QVariantMap{{"code", "af"}, {"label", "Afrikaans"}, {"flag", "🇿🇦"}},
                           QVariantMap{{"code", "bn"}, {"label", "Bengali"}, {"flag", "🇧🇩"}},
                           QVariantMap{{"code", "de"}, {"label", "German"}, {"flag", "🇩🇪"}},
                           QVariant::fromValue(&object),
                           QVariantMap{{"code", "en"}, {"label", "English"}, {"flag", "🇬🇧"}}});
        filter.setQuery(query);
        QStringList got;
        for (const QVariant &match : filter.matches())
            got.append(match.toMap().value("code").toString());
        QCOMPARE(got, codes);
        // optionFor looks up by exact code and gives an empty map for an unknown one.
        QCOMPARE(filter.optionFor("el").value("label").toString(), QStringLiteral("Greek"));
        QVERIFY(filter.optionFor("xx").isEmpty());
    }

    void flagCountryCode_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("code");
        QTest::newRow("GB") << QStringLiteral("🇬🇧") << "GB";
        // Only the first pair of regional indicators is read; anything after it is ignored.
        QTest::newRow("more after the pair") << QStringLiteral("🇷🇸x") << "RS";
        // A lone indicator, plain letters, another emoji or an empty string all give an empty
        // code.
        QTest::newRow("single indicator") << QStringLiteral("🇬") << "";
        QTest::newRow("plain letters") << QStringLiteral("GB") << "";
        QTest::newRow("other emoji") << QStringLiteral("🌍") << "";
        QTest::newRow("empty") << QString() << "";
    }
    void flagCountryCode() {
        QFETCH(QString, flag);
        QFETCH(QString, code);
        QCOMPARE(FlagPicture::countryCodeOf(flag), code);
    }
};

// The GUI-less main creates only a core application and runs each private slot as a test.
QTEST_GUILESS_MAIN(TestNotices)
#include "tst_notices.moc"
