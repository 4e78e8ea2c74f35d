// The UI language: restoring and storing the choice, following the system, and switching the
// texts of the application and of QML at run time.
#include "app/AppRoot.h"
#include "app/Application.h"
#include "core/LocaleController.h"
#include "data/api/ApiClient.h"
#include "data/auth/Auth0Desktop.h"
#include "data/auth/AuthController.h"
#include "platform/MemorySecureStore.h"
#include "shared/DialogRequest.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"
#include "support/Require.h"
#include "support/TestSupport.h"

#include <QCoroSignal>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

using namespace parlonix;
using parlonix::test::runTask;

namespace {

// The controller's store key, as a QString so that it can index the entries map directly.
const QString kKey = QString::fromLatin1(LocaleController::kStoreKey);

// A store whose reads wait until the test opens the gate, so a choice can be made while the
// stored one is still being read.
class GatedStore final : public QObject, public SecureStore {
    Q_OBJECT
public:
    // Every read is suspended until `opened` is emitted, and only then looks up the inner entries.
    // A missing key gives nullopt.
    QCoro::Task<std::optional<QString>> read(QString key) override {
        co_await qCoro(this, &GatedStore::opened);
        co_return inner.entries.contains(key) ? std::optional(inner.entries.value(key)) : std::nullopt;
    }
    // Writes and removals are not gated: they go straight to the inner store, so a choice made
    // during a pending read is stored at once.
    QCoro::Task<void> write(QString key, QString value) override { co_await inner.write(key, value); }
    QCoro::Task<void> remove(QString key) override { co_await inner.remove(key); }
    // Emitting `opened` resumes the reads that are waiting at that moment.
    void open() { Q_EMIT opened(); }
    // The inner store holds the entries that the gated reads return.
    MemorySecureStore inner;
Q_SIGNALS:
    void opened();
};

} // namespace

// Each test builds its own store and controller or its own root, so no language choice carries
// over between tests.
class TestLocaleController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty chosenCode means the controller follows the system's language list. The tag is the
    // shown language without its region.
    void restore_data() {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QVariant>("stored"); // a QString, or invalid for no entry
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<QString>("chosenCode");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text"); // of signInToContinue, as qtTrId gives it
        const QStringList german{"de-DE", "de"};
        const QStringList serbian{"sr-Cyrl-RS", "sr-RS", "sr"};
        // German is not in the catalogue, so the fallback is English.
        QTest::newRow("nothing stored, German system: English") << german << QVariant() << false << ""
                                                                << "en"
                                                                << "Sign in to continue";
        QTest::newRow("nothing stored, Serbian Cyrillic system") << serbian << QVariant() << false << ""
                                                                 << "sr-Cyrl"
                                                                 << "Пријавите се да наставите";
        QTest::newRow("stored Latin Serbian") << serbian << QVariant("sr-Latn-RS") << false << "sr-Latn-RS"
                                              << "sr-Latn"
                                              << "Prijavite se da nastavite";
        QTest::newRow("stored Italian") << german << QVariant("it-IT") << false << "it-IT"
                                        << "it"
                                        << "Accedi per continuare";
        QTest::newRow("stored English on a Serbian system")
            << serbian << QVariant("en-US") << false << "en-US"
            << "en"
            << "Sign in to continue";
        // A stored code outside the catalogue is ignored, and the system's Serbian Cyrillic is
        // followed.
        QTest::newRow("code not in the catalogue is ignored") << serbian << QVariant("de-DE") << false << ""
                                                              << "sr-Cyrl"
                                                              << "Пријавите се да наставите";
        // Stored codes must match exactly, letter case included: "sl-si" is not taken for "sl-SI",
        // so the system's German leads to English.
        QTest::newRow("codes match exactly") << german << QVariant("sl-si") << false << ""
                                             << "en"
                                             << "Sign in to continue";
        QTest::newRow("empty entry") << german << QVariant("") << false << ""
                                     << "en"
                                     << "Sign in to continue";
        // When the store fails, the stored Italian is never seen, and the system's Slovenian is
        // used.
        QTest::newRow("store fails: the system is followed")
            << QStringList{"sl-SI"} << QVariant("it-IT") << true << ""
            << "sl"
            << "Prijavite se za nadaljevanje";
    }
    void restore() {
        QFETCH(QStringList, system);
        QFETCH(QVariant, stored);
        QFETCH(bool, storeFails);
        QFETCH(QString, chosenCode);
        QFETCH(QString, tag);
        QFETCH(QString, text);
        MemorySecureStore store;
        if (stored.isValid()) store.entries.insert(kKey, stored.toString());
        // The failure is armed before the controller exists, so that the first read already fails.
        if (storeFails) store.failWith("no keyring");
        // The ignored warning must be registered before the controller is built, because the
        // warning is logged during restore.
        if (storeFails)
            QTest::ignoreMessage(QtWarningMsg, "The UI language could not be restored: no keyring");

        LocaleController controller(store, system);
        // Restore is asynchronous. runTask waits for it, so the checks below see the final state.
        runTask(controller.whenRestored());
        QVERIFY(controller.restored());
        QCOMPARE(controller.chosenCode(), chosenCode);
        QCOMPARE(controller.followsSystem(), chosenCode.isEmpty());
        QCOMPARE(controller.languageTag(), tag);
        // Both Qt's global lookup and the controller's own table give the same text, which shows
        // the matching translator is installed.
        QCOMPARE(qtTrId("signInToContinue"), text);
        QCOMPARE(controller.strings().text("signInToContinue"), text);
        // Restoring never writes or removes the entry.
        QCOMPARE(store.entries.value(kKey, "<none>"), stored.isValid() ? stored.toString() : "<none>");
    }

    void setShowsAndStores() {
        MemorySecureStore store;
        LocaleController controller(store, QStringList{"de-DE"});
        runTask(controller.whenRestored());
        // The spy is made after restore, so only changes caused by `set` are counted.
        QSignalSpy changed(&controller, &LocaleController::localeChanged);

        // One set both switches the shown language, emitting once, and stores the full culture
        // code. The tag drops the region, so "sr-Latn-RS" gives "sr-Latn".
        runTask(controller.set(*findUiCulture("sr-Latn-RS")));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(store.entries.value(kKey), QStringLiteral("sr-Latn-RS"));
        QCOMPARE(controller.languageTag(), QStringLiteral("sr-Latn"));
        QCOMPARE(controller.activeCultureCode(), QStringLiteral("sr-Latn-RS"));
        QCOMPARE(qtTrId("languageUpdated"), QStringLiteral("Jezik ažuriran"));

        // Choosing the shown language again still stores it; nothing visible changes.
        store.entries.clear();
        runTask(controller.set(*findUiCulture("sr-Latn-RS")));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(store.entries.value(kKey), QStringLiteral("sr-Latn-RS"));

        // The choice survives a restart.
        controller.choose("sr-Cyrl-RS");
        // A fresh controller on the same store reads the code that `choose` stored, and shows
        // Cyrillic.
        LocaleController restarted(store, QStringList{"de-DE"});
        runTask(restarted.whenRestored());
        QCOMPARE(restarted.languageTag(), QStringLiteral("sr-Cyrl"));

        // Unknown codes from QML change nothing.
        restarted.choose("xx-XX");
        QCOMPARE(restarted.chosenCode(), QStringLiteral("sr-Cyrl-RS"));
    }

    // Numbers and dates follow the chosen language, and so do Qt's own texts (the buttons of
    // dialogs, the file dialog, context menus): Qt's table where it has one, ours for the file
    // and folder dialogs where it has not (Qt ships no Serbian, and no Italian or Slovenian for
    // Qt Quick's dialogs); English has Qt's own.
    void qtFollowsTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QLocale::Script>("script");
        QTest::addColumn<QString>("decimal");
        // Each entry is a translation context, the English source and the expected shown text,
        // separated by '|'.
        QTest::addColumn<QStringList>("texts"); // "context|English|shown"
        QTest::newRow("Italian") << "it-IT"
                                 << "it_IT" << QLocale::LatinScript << ","
                                 << QStringList{"QPlatformTheme|Cancel|Annulla", "QPlatformTheme|Open|Apri",
                                                "FileDialog|Filter|Filtro", "FileDialog|File name|Nome file"};
        QTest::newRow("Slovenian") << "sl-SI"
                                   << "sl_SI" << QLocale::LatinScript << ","
                                   << QStringList{"QDialogButtonBox|Cancel|Prekliči",
                                                  "QPlatformTheme|Cancel|Prekliči",
                                                  "QPlatformTheme|Open|Odpri", "FileDialog|Filter|Filter",
                                                  "FileDialog|File name|Ime datoteke"};
        QTest::newRow("Serbian Cyrillic")
            << "sr-Cyrl-RS"
            << "sr_RS" << QLocale::CyrillicScript << ","
            << QStringList{"QPlatformTheme|Cancel|Откажи", "QPlatformTheme|Open|Отвори",
                           "QPlatformTheme|Save|Сачувај", "FileDialog|Filter|Филтер",
                           "FileDialog|File name|Назив датотеке"};
        QTest::newRow("Serbian Latin")
            << "sr-Latn-RS"
            << "sr_RS" << QLocale::LatinScript << ","
            << QStringList{"QPlatformTheme|Cancel|Otkaži", "QPlatformTheme|Open|Otvori",
                           "FileDialog|Filter|Filter", "FileDialog|File name|Naziv datoteke"};
        QTest::newRow("English") << "en-US"
                                 << "en_US" << QLocale::LatinScript << "."
                                 << QStringList{"QPlatformTheme|Cancel|Cancel", "FileDialog|Filter|Filter"};
    }
    void qtFollowsTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, localeName);
        QFETCH(QLocale::Script, script);
        QFETCH(QString, decimal);
        QFETCH(QStringList, texts);
        // Qt's own translation files must be present for the Qt texts below to be translated at
        // all.
        PARLONIX_REQUIRE(QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qt_it.qm"),
                         "Qt's translations (qt6-translations-l10n) are not installed");
        MemorySecureStore store;
        LocaleController controller(store, QStringList{"en-US"});
        runTask(controller.whenRestored());
        // From another language first: switching between the two Serbian scripts, which share
        // QLocale::name(), changes the texts too.
        runTask(controller.set(*findUiCulture(code == u"sr-Latn-RS" ? "sr-Cyrl-RS" : "sr-Latn-RS")));
        // The switch to the tested language always comes from a different one, so each row shows a
        // real change.
        runTask(controller.set(*findUiCulture(code)));
        // The default QLocale follows the choice. The two Serbian rows share the name sr_RS and
        // differ only in script.
        QCOMPARE(QLocale().name(), localeName);
        QCOMPARE(QLocale().script(), script);
        QCOMPARE(QLocale().decimalPoint(), decimal);
        for (const QString &row : texts) {
            const QStringList parts = row.split(u'|');
            QCOMPARE(QCoreApplication::translate(qPrintable(parts[0]), qPrintable(parts[1])), parts[2]);
        }
        // After switching back to English every source text returns unchanged, which shows the
        // earlier language's Qt and file-dialog translators were removed, not just overlaid.
        runTask(controller.set(*findUiCulture("en-US")));
        for (const QString &row : texts) {
            const QStringList parts = row.split(u'|');
            QCOMPARE(QCoreApplication::translate(qPrintable(parts[0]), qPrintable(parts[1])), parts[1]);
        }
        // The decimal separator goes back to English too, since the Italian, Slovenian and Serbian
        // rows use a comma.
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
    }

    void setWithFailingStoreKeepsTheChoice() {
        MemorySecureStore store;
        LocaleController controller(store, QStringList{"en-US"});
        runTask(controller.whenRestored());
        // Only the write fails here, because restore has already finished.
        store.failWith("locked");
        QTest::ignoreMessage(QtWarningMsg, "The UI language could not be stored: locked");
        runTask(controller.set(*findUiCulture("it-IT")));
        // The shown language still changes even though storing failed. Only the warning records
        // the failure.
        QCOMPARE(controller.languageTag(), QStringLiteral("it"));
        QCOMPARE(qtTrId("cancel"), QStringLiteral("Annulla"));
    }

    // A choice made while the stored one is still being read is not undone by the read.
    void choiceDuringRestoreWins() {
        GatedStore store;
        store.inner.entries.insert(kKey, "sl-SI");
        // The read of the stored Slovenian is pending until store.open(), so the controller starts
        // by following the system's English.
        LocaleController controller(store, QStringList{"en"});
        QVERIFY(!controller.restored());
        QVERIFY(controller.followsSystem());
        QCOMPARE(qtTrId("cancel"), QStringLiteral("Cancel")); // the system's language meanwhile

        // This finishes while the read is still waiting, because writes go past the gate.
        runTask(controller.set(*findUiCulture("it-IT")));
        store.open();
        // Opening the gate lets the pending read complete, and restore then finishes with the
        // earlier choice kept.
        runTask(controller.whenRestored());
        QCOMPARE(controller.chosenCode(), QStringLiteral("it-IT"));
        QCOMPARE(store.inner.entries.value(kKey), QStringLiteral("it-IT"));
    }

    void activeRow_data() {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("active");
        // A system English of any region maps to the catalogue's "en-US" row.
        QTest::newRow("system English") << QStringList{"en-GB"} << "en-US";
        QTest::newRow("system Serbian Cyrillic") << QStringList{"sr-Cyrl-RS"} << "sr-Cyrl-RS";
        // Serbian without a script shows the Latin texts but matches neither scripted row.
        QTest::newRow("system Serbian without script") << QStringList{"sr"} << "";
    }
    void activeRow() {
        QFETCH(QStringList, system);
        QFETCH(QString, active);
        MemorySecureStore store;
        LocaleController controller(store, system);
        runTask(controller.whenRestored());
        QCOMPARE(controller.activeCultureCode(), active);
    }

    // Switching re-evaluates every translated binding of the engine at once, including the
    // message functions read through the controller's table.
    void qmlFollowsTheLanguage_data() {
        // Either the engine is handed to the controller explicitly, or the controller is expected
        // to find it through root.attachTo.
        QTest::addColumn<bool>("explicitEngine");
        QTest::newRow("engine given") << true;
        QTest::newRow("engine of the root's singleton") << false;
    }
    void qmlFollowsTheLanguage() {
        QFETCH(bool, explicitEngine);
        QTemporaryDir scratch;
        QQmlEngine engine;
        setUpQmlEngine(engine);
        AppRoot root(Platform::inMemory(scratch.path()));
        // Attaching gives the QML code below its AppRoot singleton, through which every binding
        // reaches the locale controller.
        root.attachTo(&engine);
        LocaleController *locale = root.localeController();
        runTask(locale->whenRestored());
        if (explicitEngine) locale->setEngine(&engine);

        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQml
            import Parlonix.Core
            QtObject {
                property string title: qsTrId("signInToContinue")
                property string moving: AppRoot.shell.locale.strings.movingFile("a.wav")
                property string tag: AppRoot.shell.locale.languageTag
                property int cultures: AppRoot.shell.locale.cultures.length
                property string firstCulture: AppRoot.shell.locale.cultures[0].nativeName
                property int languages: AppRoot.shell.locale.recognitionLanguages.length
                property url flag: AppRoot.shell.locale.flagImage("🇷🇸")
            })",
                          QUrl());
        // The component is made once and kept, so the checks after the switch see its existing
        // bindings re-evaluated, not a new object.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("title").toString(), QStringLiteral("Sign in to continue"));
        QCOMPARE(object->property("moving").toString(), QStringLiteral("Moving: a.wav"));
        // There are five UI cultures, the first of which is Slovenian, and sixty recognition
        // languages.
        QCOMPARE(object->property("cultures").toInt(), 5);
        QCOMPARE(object->property("firstCulture").toString(), QStringLiteral("Slovenščina"));
        QCOMPARE(object->property("languages").toInt(), 60);
        // flagImage maps the flag text to a flag SVG in the application's resources.
        QCOMPARE(object->property("flag").toUrl(), QUrl("qrc:/flags/4x3/rs.svg"));

        // The switch happens after creation: the title from qsTrId, the movingFile message and the
        // tag all change without the object being rebuilt.
        locale->choose("sr-Cyrl-RS");
        QCOMPARE(object->property("title").toString(), QStringLiteral("Пријавите се да наставите"));
        QCOMPARE(object->property("moving").toString(), QStringLiteral("Премештање: a.wav"));
        QCOMPARE(object->property("tag").toString(), QStringLiteral("sr-Cyrl"));
    }

    // The service client's UI-language header and the language the identity provider's sign-in
    // page is asked for follow the shown language, whichever the root makes first.
    void serviceClientFollowsTheLanguage_data() {
        QTest::addColumn<bool>("clientFirst");
        QTest::newRow("client made first") << true;
        QTest::newRow("language made first") << false;
    }
    void serviceClientFollowsTheLanguage() {
        QFETCH(bool, clientFirst);
        QTemporaryDir scratch;
        AppRoot root(Platform::inMemory(scratch.path()));
        // In one row the service client exists before the locale controller, and in the other it
        // is first made after restore. Both orders must pick up the language.
        ApiClient *api = clientFirst ? root.apiClient() : nullptr;
        LocaleController *locale = root.localeController();
        runTask(locale->whenRestored());
        if (!api) api = root.apiClient();
        // The identity client is reached through its base type. The cast is needed for
        // authorizationUrl, and the check below stops the test if the type differs.
        auto *identity = dynamic_cast<Auth0Desktop *>(&root.identityClient());
        QVERIFY(identity);
        // The authorization URL is built with fixed state and challenge values, and only its
        // "ui_locales" parameter is read.
        const auto askedFor = [identity] {
            return QUrlQuery(identity->authorizationUrl(QStringLiteral("http://localhost:3000/callback"),
                                                        QStringLiteral("st"), QStringLiteral("ch")))
                .queryItemValue(QStringLiteral("ui_locales"));
        };
        // Before any choice, both the client and the sign-in request use the system's English.
        QCOMPARE(api->uiLanguage(), QStringLiteral("en"));
        QCOMPARE(askedFor(), QStringLiteral("en"));
        locale->choose("it-IT");
        QCOMPARE(api->uiLanguage(), QStringLiteral("it"));
        QCOMPARE(askedFor(), QStringLiteral("it"));
        // Choosing through the root has the same effect as choosing on the controller, and the
        // region is dropped here too ("sr-Cyrl").
        root.chooseUiLanguage("sr-Cyrl-RS");
        QCOMPARE(api->uiLanguage(), QStringLiteral("sr-Cyrl"));
        QCOMPARE(askedFor(), QStringLiteral("sr-Cyrl"));
    }

    // Sign-out asks first: cancelling (or no dialog host at all) leaves everything as it was;
    // confirming says so and signs out.
    void signOutAsksFirst_data() {
        // 0 cancels the dialog and 1 confirms it.
        QTest::addColumn<int>("answer"); // -1: nobody shows the question
        QTest::newRow("no dialog host") << -1;
        QTest::newRow("cancelled") << 0;
        QTest::newRow("confirmed") << 1;
    }
    void signOutAsksFirst() {
        QFETCH(int, answer);
        QTemporaryDir scratch;
        AppRoot root(Platform::inMemory(scratch.path()));
        runTask(root.localeController()->whenRestored());
        QList<QString> asked;
        if (answer >= 0) {
            // The handler records the question's texts and answers at once, so askSignOut can
            // finish inside runTask.
            connect(root.dialogs(), &DialogService::requested, this, [&](DialogRequest *request) {
                asked << request->title() << request->body() << request->confirmText();
                request->finish(answer == 1);
            });
        }
        QSignalSpy states(root.authController(), &AuthController::stateChanged);
        // With no handler connected nobody answers, and the sign-out is abandoned just as if it
        // had been cancelled.
        runTask(root.askSignOut());
        if (answer >= 0)
            QCOMPARE(asked, (QList<QString>{qtTrId("logout"), qtTrId("logOutOfParlonix"), qtTrId("logout")}));
        // A toast appears only when the sign-out is confirmed, and it holds the "signedOut" text.
        QCOMPARE(root.toasts()->count(), answer == 1 ? 1 : 0);
        if (answer == 1) {
            QCOMPARE(root.toasts()->data(root.toasts()->index(0), ToastController::MessageRole).toString(),
                     qtTrId("signedOut"));
            // The auth state may change only later in the event loop, so the check is retried
            // rather than made once.
            QTRY_VERIFY(states.size() > 0);
        }
        // No row ever signed in, so in every case the controller must end up not authenticated.
        QCOMPARE(root.authController()->kind() == AuthState::AuthAuthenticated, false);
    }
};

QTEST_MAIN(TestLocaleController)
#include "tst_localecontroller.moc"
