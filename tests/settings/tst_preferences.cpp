/*
 * Checks the transcript-preference and storage-setting controllers against in-memory secure
 * stores. The tests cover what a start restores and how stored text is parsed, how setters change
 * memory first and then the store, and how store failures surface. GatedStore holds every read
 * until its gate opens, so tests can act while a restore is under way; writes and removes pass
 * straight through. The backup tests drive copyToBackup against real temporary folders, covering
 * skips, replacements and each reported failure.
 */
#include "data/settings/StorageSettingsController.h"
#include "data/settings/TranscriptPrefsController.h"
#include "platform/FixedFolders.h"
#include "platform/MemorySecureStore.h"
#include "support/EnglishTable.h"
#include "support/TestSupport.h"

#include <QCoroSignal>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <unistd.h>

using namespace parlonix;

namespace {

using Entries = QHash<QString, QString>;

// A store whose reads wait until the test opens the gate, so a restore can be caught half-way.
class Gate : public QObject {
    Q_OBJECT
public:
    // The flag is set before the signal. Reads that start later see the gate open and do not wait,
    // while those already waiting wake on opened.
    void open() {
        isOpen = true;
        Q_EMIT opened();
    }
    bool isOpen = false;
Q_SIGNALS:
    void opened();
};

// Only reads are gated; writes and removes go straight to inner, so setters can store while the
// restore still waits.
class GatedStore final : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override {
        // Checks the flag first: a read starting after the gate opened would otherwise wait for a
        // signal already sent.
        if (!gate.isOpen) co_await qCoro(&gate, &Gate::opened);
        co_return co_await inner.read(key);
    }
    QCoro::Task<void> write(QString key, QString value) override { return inner.write(key, value); }
    QCoro::Task<void> remove(QString key) override { return inner.remove(key); }
    // Holds the entries tests fill beforehand and inspect afterwards.
    MemorySecureStore inner;
    Gate gate;
};

// A file that cannot be opened yields the text <missing>, which differs from any content the tests
// write, including an empty file.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Fails the test if the file cannot be opened.
void writeFile(const QString &path, const QByteArray &content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Messages worded by the code under test come from the tables.
    void initTestCase() { test::useEnglishTable(); }

    // With an empty store every field keeps its default. The default recording folder lies under
    // Documents in the home folder given to FixedFolders.
    void firstStartGivesDefaults() {
        MemorySecureStore store;
        FixedFolders folders(QStringLiteral("/home/u"));
        TranscriptPrefsController prefs(store);
        StorageSettingsController storage(store, folders);
        test::runTask(prefs.whenRestored());
        test::runTask(storage.whenRestored());
        QCOMPARE(prefs.state(), TranscriptPrefs{});
        QVERIFY(prefs.showSpeakers() && prefs.showLanguage());
        QCOMPARE(prefs.markerLayout(), MarkerLayout::Inline);
        QVERIFY(prefs.languageHints().isEmpty());
        QCOMPARE(storage.state(), StorageSettings{});
        QVERIFY(storage.keepTranscriptCloud() && storage.keepAudioCloud());
        QCOMPARE(storage.effectiveRecordingFolder(), QStringLiteral("/home/u/Documents/Parlonix/Recordings"));
        QVERIFY(store.entries.isEmpty()); // restoring writes nothing
    }

    // The rows pin down these rules. Only the exact text false turns a switch off. A layout
    // outside 0 to 2, or one that is not a number, gives 0, Inline. Hints keep at most the first
    // three, trimmed, with blanks dropped and numbers taken as text. Hints that are not a JSON
    // array give none, without spoiling the other entries.
    void restoreReadsStoredEntries_data() {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<bool>("showSpeakers");
        QTest::addColumn<bool>("showLanguage");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("hints");
        const QString sp = QStringLiteral("qx_show_speakers"), la = QStringLiteral("qx_show_language"),
                      ml = QStringLiteral("qx_marker_layout"), hi = QStringLiteral("qx_language_hints");
        QTest::newRow("all stored") << Entries{{sp, "false"},
                                               {la, "false"},
                                               {ml, "1"},
                                               {hi, R"(["de","sl"])"}}
                                    << false << false << 1 << QStringList{"de", "sl"};
        // False and no are not false, so both switches stay on.
        QTest::newRow("only exactly false is false")
            << Entries{{sp, "False"}, {la, "no"}} << true << true << 0 << QStringList{};
        QTest::newRow("layout 2") << Entries{{ml, "2"}} << true << true << 2 << QStringList{};
        QTest::newRow("layout out of range") << Entries{{ml, "7"}} << true << true << 0 << QStringList{};
        QTest::newRow("layout negative") << Entries{{ml, "-1"}} << true << true << 0 << QStringList{};
        QTest::newRow("layout a letter") << Entries{{ml, "b"}} << true << true << 0 << QStringList{};
        // Five stored hints restore as the first three.
        QTest::newRow("five hints keep three") << Entries{{hi, R"(["en","de","fr","it","es"])"}} << true
                                               << true << 0 << QStringList{"en", "de", "fr"};
        // " en " trims to en, the empty and blank entries go, and the number 5 becomes the text 5.
        QTest::newRow("hints trimmed, blanks dropped, numbers as text")
            << Entries{{hi, R"([" en ", "", "  ", 5, "de"])"}} << true << true << 0
            << QStringList{"en", "5", "de"};
        // Bad hints leave the other entries readable: show_speakers is still restored as false.
        QTest::newRow("hints not json")
            << Entries{{hi, "en,de"}, {sp, "false"}} << false << true << 0 << QStringList{};
        QTest::newRow("hints not an array")
            << Entries{{hi, R"({"en":1})"}} << true << true << 0 << QStringList{};
        QTest::newRow("hints empty") << Entries{{hi, ""}} << true << true << 0 << QStringList{};
    }
    void restoreReadsStoredEntries() {
        QFETCH(Entries, entries);
        QFETCH(bool, showSpeakers);
        QFETCH(bool, showLanguage);
        QFETCH(int, layout);
        QFETCH(QStringList, hints);
        MemorySecureStore store;
        store.entries = entries;
        TranscriptPrefsController prefs(store);
        test::runTask(prefs.whenRestored());
        QCOMPARE(prefs.showSpeakers(), showSpeakers);
        QCOMPARE(prefs.showLanguage(), showLanguage);
        QCOMPARE(static_cast<int>(prefs.markerLayout()), layout);
        QCOMPARE(prefs.languageHints(), hints);
    }

    void settersReplaceStateThenStore() {
        MemorySecureStore store;
        TranscriptPrefsController prefs(store);
        test::runTask(prefs.whenRestored());
        QSignalSpy changed(&prefs, &TranscriptPrefsController::changed);

        // Each setter updates memory and writes its entry; runTask waits for the write.
        test::runTask(prefs.setShowSpeakers(false));
        test::runTask(prefs.setShowLanguage(false));
        QCOMPARE(store.entries.value("qx_show_speakers"), "false");
        QCOMPARE(store.entries.value("qx_show_language"), "false");

        // The setter also drops blank entries and keeps the first three.
        test::runTask(prefs.setLanguageHints({"en", "  ", "de", "fr", "it"}));
        QCOMPARE(prefs.languageHints(), (QStringList{"en", "de", "fr"}));
        // Stored as compact JSON.
        QCOMPARE(store.entries.value("qx_language_hints"), R"(["en","de","fr"])");
        // The setter keeps the surrounding spaces; only a restore trims them.
        test::runTask(prefs.setLanguageHints({" sl "})); // kept untrimmed
        QCOMPARE(prefs.languageHints(), QStringList{" sl "});

        QList<int> stored;
        // Each cycle moves to the next layout and stores it: 0 to 1, 1 to 2, then 2 back to 0,
        // Inline.
        for (int i = 0; i < 3; ++i) {
            test::runTask(prefs.cycleMarkerLayout());
            stored.append(store.entries.value("qx_marker_layout").toInt());
        }
        QCOMPARE(stored, (QList<int>{1, 2, 0}));
        QCOMPARE(prefs.markerLayout(), MarkerLayout::Inline);
        // One change per setter call: two switches, two hint lists and three cycles make 7.
        QCOMPARE(changed.count(), 7);

        // What was stored comes back after a restart (hints then trimmed).
        test::runTask(prefs.setShowLanguage(true));
        test::runTask(prefs.setLanguageHints({"de", "sl"}));
        // A second controller on the same store stands in for a restart.
        TranscriptPrefsController again(store);
        test::runTask(again.whenRestored());
        QCOMPARE(again.state(), prefs.state());
    }

    // A change made while the stored values are still being read wins over them; the fields the
    // user did not touch still come from the store.
    void setterBeforeRestoreIsKept() {
        GatedStore store;
        store.inner.entries = {{"qx_show_speakers", "true"},
                               {"qx_marker_layout", "2"},
                               {"qx_language_hints", R"(["it"])"},
                               {"qx_backup_folder", "/stored/backup"},
                               {"qx_keep_audio_cloud", "false"}};
        FixedFolders folders(QStringLiteral("/home/u"));
        TranscriptPrefsController prefs(store);
        StorageSettingsController storage(store, folders);
        // Neither has restored, since every read waits at the closed gate.
        QVERIFY(!prefs.isRestored() && !storage.isRestored());

        // These complete while the restore waits, because writes bypass the gate.
        test::runTask(prefs.setShowSpeakers(false));
        test::runTask(prefs.setLanguageHints({"en"}));
        test::runTask(storage.setBackupFolder(QStringLiteral("/chosen/backup")));
        QCOMPARE(prefs.showSpeakers(), false);

        store.gate.open();
        test::runTask(prefs.whenRestored());
        test::runTask(storage.whenRestored());

        QCOMPARE(prefs.showSpeakers(), false);                    // the user's change
        QCOMPARE(prefs.languageHints(), QStringList{"en"});       // the user's change
        // Continuous is the stored layout 2, which the user did not touch.
        QCOMPARE(prefs.markerLayout(), MarkerLayout::Continuous); // restored
        QCOMPARE(storage.backupFolderPathText(), QStringLiteral("/chosen/backup"));
        // Also untouched, so the stored false is restored.
        QCOMPARE(storage.keepAudioCloud(), false);
        // The user's values reached the store as well.
        QCOMPARE(store.inner.entries.value("qx_show_speakers"), "false");
        QCOMPARE(store.inner.entries.value("qx_backup_folder"), "/chosen/backup");
    }

    void backupWaitsForStoredFolder() {
        QTemporaryDir dir;
        const QString source = dir.filePath("a.wav");
        writeFile(source, "audio");
        GatedStore store;
        store.inner.entries = {{"qx_backup_folder", dir.filePath("backup")}};
        FixedFolders folders(dir.path());
        StorageSettingsController storage(store, folders);
        // Set only when the copy finishes.
        std::optional<BackupCopy> copy;
        // A coroutine, so the copy can wait for the restore while the test goes on.
        auto backUp = [&]() -> QCoro::Task<void> { copy = co_await storage.copyToBackup(source); };
        auto task = backUp();
        // Nothing is copied while the stored backup folder is still unread.
        QVERIFY(!copy);
        store.gate.open();
        // Polls the event loop until the released read lets the copy finish into dir/backup.
        QTRY_VERIFY(copy.has_value());
        QCOMPARE(copy->outcome, BackupCopy::Outcome::Copied);
        QCOMPARE(readAll(dir.filePath("backup/a.wav")), QByteArray("audio"));
    }

    void storeFailureKeepsValueInMemory() {
        MemorySecureStore store;
        store.entries = {{"qx_show_speakers", "false"}};
        // From here every read and write of this store fails with this message, so the stored
        // false is never seen.
        store.failWith(QStringLiteral("keychain locked"));
        FixedFolders folders(QStringLiteral("/home/u"));
        // Eight warnings are expected, matching the four transcript keys and four storage keys
        // read on restore. They are registered before the controllers exist, because construction
        // starts the restore.
        for (int read = 0; read < 8; ++read)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("preferences restore: .* unreadable"));
        TranscriptPrefsController prefs(store);
        StorageSettingsController storage(store, folders);
        test::runTask(prefs.whenRestored());
        QCOMPARE(prefs.state(), TranscriptPrefs{}); // unreadable store: defaults

        // The awaited form raises to its caller; the value stays.
        const auto error = test::taskError<SecureStoreError>(prefs.setShowLanguage(false));
        QVERIFY(error);
        QCOMPARE(error->message(), QStringLiteral("keychain locked"));
        QCOMPARE(prefs.showLanguage(), false);
        QVERIFY(test::taskError<SecureStoreError>(storage.setRecordingFolder(QStringLiteral("/r"))));
        QCOMPARE(storage.recordingFolderPathText(), QStringLiteral("/r"));

        // The screen form reports through storeFailed.
        QSignalSpy failed(&storage, &StorageSettingsController::storeFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("preferences not stored: keychain locked"));
        storage.setProperty("keepAudioCloud", false);
        // Accepts a signal sent at once or one that arrives later.
        QVERIFY(failed.count() == 1 || failed.wait());
        QCOMPARE(failed.first().first().toString(), QStringLiteral("keychain locked"));
        QCOMPARE(storage.keepAudioCloud(), false);
    }

    void storagePathsAndSwitches() {
        MemorySecureStore store;
        FixedFolders folders(QStringLiteral("/home/u"));
        StorageSettingsController storage(store, folders);
        test::runTask(storage.whenRestored());

        test::runTask(storage.setRecordingFolder(QStringLiteral("/data/rec")));
        test::runTask(storage.setBackupFolder(QStringLiteral("/data/backup")));
        test::runTask(storage.setKeepTranscriptCloud(false));
        // Exactly these three keys are written; untouched fields store nothing.
        QCOMPARE(store.entries, (Entries{{"qx_recording_folder", "/data/rec"},
                                         {"qx_backup_folder", "/data/backup"},
                                         {"qx_keep_transcript_cloud", "false"}}));
        QCOMPARE(storage.effectiveRecordingFolder(), QStringLiteral("/data/rec"));

        StorageSettingsController again(store, folders);
        test::runTask(again.whenRestored());
        // A restart restores the same state.
        QCOMPARE(again.state(), storage.state());

        // Empty or absent paths clear the folder and delete the entry.
        test::runTask(storage.setBackupFolder(QString()));
        // Clearing by empty string and clearing by nullopt each remove the entry. With no
        // recording folder set, the default applies.
        test::runTask(storage.setRecordingFolder(std::nullopt));
        QVERIFY(!store.entries.contains("qx_backup_folder"));
        QVERIFY(!store.entries.contains("qx_recording_folder"));
        QCOMPARE(storage.state().backupFolderPath, std::nullopt);
        QCOMPARE(storage.effectiveRecordingFolder(), storage.defaultRecordingFolder());
    }

    void copyWithKeepsOrClearsPaths() {
        // Two paths, /r for recordings and /b for backups, followed by two switches.
        const StorageSettings set{QStringLiteral("/r"), QStringLiteral("/b"), false, true};
        // A field left out keeps its value: changing only keepAudioCloud leaves /b.
        QCOMPARE(set.copyWith({.keepAudioCloud = false}).backupFolderPath, QStringLiteral("/b"));
        // Setting the path to an empty optional clears it, and only that field: the recording
        // folder stays /r.
        QCOMPARE(set.copyWith({.backupFolderPath = std::optional<QString>{}}).backupFolderPath, std::nullopt);
        QCOMPARE(set.copyWith({.backupFolderPath = std::optional<QString>{}}).recordingFolderPath,
                 QStringLiteral("/r"));
    }

    void backupCopies() {
        QTemporaryDir dir;
        MemorySecureStore store;
        FixedFolders folders(dir.path());
        StorageSettingsController storage(store, folders);
        test::runTask(storage.whenRestored());
        // The source lies in rec/, and the space in its name is kept in the copy.
        const QString source = dir.filePath("rec/live 2024.wav");
        QVERIFY(QDir().mkpath(dir.filePath("rec")));
        writeFile(source, test::wavFile(test::testPcm(64000)));

        // No backup folder: nothing happens.
        QCOMPARE(test::runTask(storage.copyToBackup(source)).outcome, BackupCopy::Outcome::Skipped);

        // A folder that does not exist yet is created, parents included.
        const QString backup = dir.filePath("backup/deep/er");
        test::runTask(storage.setBackupFolder(backup));
        // The three-level folder does not exist yet when the copy starts.
        BackupCopy copy = test::runTask(storage.copyToBackup(source));
        QCOMPARE(copy.outcome, BackupCopy::Outcome::Copied);
        // The copy keeps the source's file name inside the backup folder.
        QCOMPARE(copy.destination, backup + "/live 2024.wav");
        QCOMPARE(readAll(copy.destination), readAll(source));

        // An older copy of that name is replaced.
        writeFile(source, "newer");
        // The new content replaces the old copy.
        QCOMPARE(test::runTask(storage.copyToBackup(source)).outcome, BackupCopy::Outcome::Copied);
        QCOMPARE(readAll(backup + "/live 2024.wav"), QByteArray("newer"));
        // Hidden files included, only the copy is there, so no temporary file remains.
        QCOMPARE(QDir(backup).entryList(QDir::Files | QDir::Hidden), QStringList{"live 2024.wav"});

        // Backing up a file that already lives in the backup folder leaves it intact.
        test::runTask(storage.setBackupFolder(dir.filePath("rec")));
        // With the backup folder set to the source's own folder, the copy would target the source
        // itself, so it is skipped.
        QCOMPARE(test::runTask(storage.copyToBackup(source)).outcome, BackupCopy::Outcome::Skipped);
        QCOMPARE(readAll(source), QByteArray("newer"));
    }

    // Each row names a setup and a text the failure message must contain.
    void backupFailuresAreReported_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("message");
        QTest::newRow("source missing") << "missing"
                                        << "does not exist";
        QTest::newRow("backup folder is a file") << "folderIsFile"
                                                 << "is a file";
        QTest::newRow("parent of backup folder is a file") << "parentIsFile"
                                                           << "could not be created";
        QTest::newRow("folder in the way") << "dirInTheWay"
                                           << "folder is in the way";
        QTest::newRow("backup folder not writable") << "readOnly"
                                                    << "not writable";
    }
    void backupFailuresAreReported() {
        QFETCH(QString, problem);
        QFETCH(QString, message);
        // Root ignores permission bits, so the read-only case could not fail.
        if (problem == "readOnly" && geteuid() == 0) QSKIP("file permissions do not bind root");
        QTemporaryDir dir;
        MemorySecureStore store;
        FixedFolders folders(dir.path());
        StorageSettingsController storage(store, folders);
        test::runTask(storage.whenRestored());
        QString source = dir.filePath("a.wav");
        writeFile(source, "audio");
        QString backup = dir.filePath("backup");
        QVERIFY(QDir().mkpath(backup));
        // One setup per problem: a source that does not exist, a plain file where the folder
        // should be, or a plain file as the folder's parent. The others are a folder named a.wav
        // where the copy would go, and a folder with read and list rights but no write.
        if (problem == "missing") source = dir.filePath("gone.wav");
        if (problem == "folderIsFile") writeFile(backup = dir.filePath("plain"), "x");
        if (problem == "parentIsFile") {
            writeFile(dir.filePath("plain"), "x");
            backup = dir.filePath("plain/backup");
        }
        if (problem == "dirInTheWay") QVERIFY(QDir().mkpath(backup + "/a.wav"));
        if (problem == "readOnly") QFile::setPermissions(backup, QFile::ReadOwner | QFile::ExeOwner);

        // The folder is set after the setup, so each case meets its problem at copy time.
        test::runTask(storage.setBackupFolder(backup));
        // Registered before the call that logs it; the pattern needs the row's text somewhere
        // after the prefix.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("backup copy failed: .*" + message));
        const BackupCopy copy = test::runTask(storage.copyToBackup(source));
        QCOMPARE(copy.outcome, BackupCopy::Outcome::Failed);
        QVERIFY2(copy.error.contains(message), qPrintable(copy.error));
        // The source is never changed; in the missing case it still does not exist.
        QCOMPARE(readAll(source), problem == "missing" ? QByteArray("<missing>") : QByteArray("audio"));
        // Nothing half-written is left behind.
        if (QFileInfo(backup).isDir())
            QVERIFY(QDir(backup).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
