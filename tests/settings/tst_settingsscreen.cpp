// The settings screen's controller over real storage settings, a real recordings store and a
// scripted folder picker: what the folder rows show, choosing, cancelling and clearing, the
// retention switches, the version, and the update check over the host channel. End to end: a
// recordings folder chosen here is where the recorder's next file goes.
#include "../recordings/RecordingsFixture.h"
#include "core/PackageInfo.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/RecorderController.h"
#include "data/recordings/RecorderService.h"
#include "data/recordings/ResolvedRecordingDir.h"
#include "features/settings/SettingsScreenController.h"
#include "platform/FakeMicrophone.h"
#include "platform/HostChannel.h"
#include "platform/ScriptedFileDialogs.h"
#include "support/EnglishTable.h"

#include <QSignalSpy>
#include <QTest>

using namespace parlonix;

namespace {

// A host channel that records the calls it gets.
class RecordingHost final : public HostChannel {
public:
    // Every call appends the method and its arguments to two parallel lists, so entry i of calls
    // pairs with entry i of argumentsSeen, and every call answers Success, so the screen never
    // sees a failing host here.
    QString name() const override { return QStringLiteral("com.parlonix.desktop/updater"); }
    Reply invoke(const QString &method, const QVariant &arguments) override {
        calls.append(method);
        argumentsSeen.append(arguments);
        return Reply::Success;
    }
    QStringList calls;
    QVariantList argumentsSeen;
};

// Members initialise in declaration order, and each one is handed to those after it: resolved
// reads the fixture's store and settings, and screen takes resolved, package, dialogs and host, so
// all of them must be declared above screen.
struct Settings : test::RecordingsFixture {
    ResolvedRecordingDir resolved{store, settings};
    PackageInfo package;
    ScriptedFileDialogs dialogs;
    RecordingHost host;
    SettingsScreenController screen{settings, resolved, package, dialogs, &host};

    // QTRY_VERIFY keeps the event loop running until the resolved folder and the package info both
    // report ready, so every test starts from settled values.
    Settings() { QTRY_VERIFY(resolved.ready() && package.ready()); }
};

} // namespace

class TestSettingsScreen : public QObject {
    Q_OBJECT
private slots:
    // The English table is installed once for the whole run, so translated texts such as "Not set"
    // and "Choose folder" compare as plain English.
    void initTestCase() { test::useEnglishTable(); }

    void defaultRecordingFolderIsTheResolvedOne() {
        Settings s;
        // The row shows the resolved default path, yet both folder flags stay false because
        // nothing has been picked.
        QCOMPARE(s.screen.recordingFolderText(), s.defaultDir());
        QVERIFY(!s.screen.recordingFolderIsDefault());
        QVERIFY(!s.screen.recordingFolderChosen()); // no clear button
        QCOMPARE(s.screen.backupFolderText(), QStringLiteral("Not set"));
        QVERIFY(!s.screen.backupFolderChosen());
        // With nothing stored, both retention switches start on.
        QVERIFY(s.screen.keepTranscriptCloud());
        QVERIFY(s.screen.keepAudioCloud());
    }

    void versionOnceKnown() {
        Settings s;
        QVERIFY(s.screen.versionText().startsWith(QLatin1Char('v')));
        // The version text is built as "v<version> (<build>)" from the package info.
        QCOMPARE(s.screen.versionText(),
                 QStringLiteral("v%1 (%2)").arg(s.package.version(), s.package.buildNumber()));
        // Before the version is read, nothing.
        PackageInfo fresh;
        // This PackageInfo has not finished reading, so the text is empty; a null host channel is
        // accepted.
        SettingsScreenController early{s.settings, s.resolved, fresh, s.dialogs, nullptr};
        QCOMPARE(early.versionText(), QString());
    }

    void backupFolderChosenAndCleared() {
        Settings s;
        const QString backup = s.dir.filePath(QStringLiteral("Backup"));
        // The scripted picker hands out one queued answer per dialog; a string is a chosen folder.
        s.dialogs.answers = {backup};
        QSignalSpy changed(&s.screen, &SettingsScreenController::changed);
        test::runTask(s.screen.pickBackupFolder());
        // asked records each dialog as its kind and title.
        QCOMPARE(s.dialogs.asked, QStringList{QStringLiteral("folder:Choose folder")});
        QCOMPARE(s.screen.backupFolderText(), backup);
        QVERIFY(s.screen.backupFolderChosen());
        // The pick is written to the fixture's secure store under qx_backup_folder.
        QCOMPARE(s.secure.entries.value(QStringLiteral("qx_backup_folder")), backup);
        QVERIFY(!changed.isEmpty());

        s.screen.clearBackupFolder();
        // Clearing writes asynchronously, so the test polls until the key is gone.
        QTRY_VERIFY(!s.secure.entries.contains(QStringLiteral("qx_backup_folder")));
        QCOMPARE(s.screen.backupFolderText(), QStringLiteral("Not set"));
        QVERIFY(!s.screen.backupFolderChosen());
    }

    void cancellingThePickerChangesNothing() {
        Settings s;
        const QString chosen = s.dir.filePath(QStringLiteral("Chosen"));
        // One answer per pick, in order: the first picks a folder, and each nullopt cancels one of
        // the two later picks.
        s.dialogs.answers = {chosen, std::nullopt, std::nullopt};
        test::runTask(s.screen.pickRecordingFolder());
        QCOMPARE(s.screen.recordingFolderText(), chosen);
        test::runTask(s.screen.pickRecordingFolder()); // cancelled
        test::runTask(s.screen.pickBackupFolder());    // cancelled
        QCOMPARE(s.screen.recordingFolderText(), chosen);
        // A cancelled pick keeps both the stored key and the text shown.
        QCOMPARE(s.secure.entries.value(QStringLiteral("qx_recording_folder")), chosen);
        QVERIFY(!s.secure.entries.contains(QStringLiteral("qx_backup_folder")));
        QCOMPARE(s.screen.backupFolderText(), QStringLiteral("Not set"));
    }

    void clearingTheRecordingFolderGoesBackToTheDefault() {
        Settings s;
        s.dialogs.answers = {s.dir.filePath(QStringLiteral("Elsewhere"))};
        test::runTask(s.screen.pickRecordingFolder());
        QVERIFY(s.screen.recordingFolderChosen());
        s.screen.clearRecordingFolder();
        // The fallback to the default path goes through the store and the folder resolution, so
        // the test polls for it.
        QTRY_COMPARE(s.screen.recordingFolderText(), s.defaultDir());
        QVERIFY(!s.screen.recordingFolderChosen());
        QVERIFY(!s.secure.entries.contains(QStringLiteral("qx_recording_folder")));
    }

    void retentionSwitchesStoreAtOnce() {
        Settings s;
        s.screen.setKeepTranscriptCloud(false);
        QVERIFY(!s.screen.keepTranscriptCloud()); // the state changes before the write completes
        // Switch values are stored as the text "false" or "true", not as booleans.
        QTRY_COMPARE(s.secure.entries.value(QStringLiteral("qx_keep_transcript_cloud")),
                     QStringLiteral("false"));
        s.screen.setKeepAudioCloud(false);
        QTRY_COMPARE(s.secure.entries.value(QStringLiteral("qx_keep_audio_cloud")), QStringLiteral("false"));
        // The shared settings object follows the change too, not only the screen.
        QVERIFY(!s.settings.keepAudioCloud());
        s.screen.setKeepAudioCloud(true);
        QTRY_COMPARE(s.secure.entries.value(QStringLiteral("qx_keep_audio_cloud")), QStringLiteral("true"));
    }

    void storeFailureKeepsTheChoiceInMemory() {
        Settings s;
        // From here on every write to the secure store fails with this message.
        s.secure.failWith(QStringLiteral("The keyring is locked."));
        s.screen.setKeepTranscriptCloud(false);
        // The wait lets the failing write finish, so the check below sees that the failure did not
        // roll back the in-memory value.
        QTest::qWait(50);
        QVERIFY(!s.screen.keepTranscriptCloud());
    }

    void updateCheckAsksTheHost() {
        Settings s;
        s.screen.checkForUpdates();
        // One button press gives exactly one host call, named checkForUpdates.
        QCOMPARE(s.host.calls, QStringList{QStringLiteral("checkForUpdates")});
        QCOMPARE(s.host.argumentsSeen.first(), QVariant()); // without arguments
        // Without a host channel nothing happens, and nothing fails.
        SettingsScreenController noHost{s.settings, s.resolved, s.package, s.dialogs, nullptr};
        // There is no assertion: the test only needs this call to return without a crash.
        noHost.checkForUpdates();
    }

    void nextRecordingGoesToTheChosenFolder() {
        Settings s;
        FakeMicrophone mic;
        RecorderService service{mic};
        LocalRecordingsController list{s.store};
        // The recorder shares the store and settings that the screen writes, which is how the
        // chosen folder reaches it.
        RecorderController recorder{service, s.store, list, s.settings};
        // The recordings list must finish loading before a recording starts.
        test::runTask(list.whenLoaded());

        const QString chosen = s.dir.filePath(QStringLiteral("Meetings/2026"));
        s.dialogs.answers = {chosen};
        test::runTask(s.screen.pickRecordingFolder());
        // This waits until the resolved directory reflects the new setting; without it the
        // recorder could still save into the old folder.
        QTRY_COMPARE(s.resolved.path(), chosen);

        test::runTask(recorder.start());
        // Test PCM is fed in so that the recording has audio to save.
        mic.feed(test::testPcm(6400));
        // stopAndSave gives an empty result when nothing was saved, which the QVERIFY below rules
        // out.
        const auto saved = test::runTask(recorder.stopAndSave());
        QVERIFY(saved);
        QCOMPARE(QFileInfo(saved->filePath).absolutePath(), chosen);
        QVERIFY(QFileInfo::exists(saved->filePath));
        // The index stays in the default folder and lists the file where it went.
        QVERIFY(test::RecordingsFixture::read(s.indexPath()).contains(chosen.toUtf8()));
    }
};

// QTEST_MAIN generates main(), creates the application object and runs each private slot as a
// test.
QTEST_MAIN(TestSettingsScreen)
#include "tst_settingsscreen.moc"
