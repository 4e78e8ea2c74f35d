// The local recordings: the index entry's JSON form and labels, the store's folders and index rules
// (pruning, sorting, the older location, atomic writes, an unreadable index rebuilt from the WAV
// files and kept aside), and the list controller's operations.
#include "RecordingsFixture.h"
#include "core/LanguageCatalog.h"
#include "core/LocaleController.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/LocalRecordingsModel.h"
#include "data/recordings/RecordingError.h"
#include "data/recordings/RecordingIndex.h"
#include "data/recordings/ResolvedRecordingDir.h"
#include "support/EnglishTable.h"
#include "support/Require.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace parlonix;
using test::RecordingsFixture;

namespace {

// The text carries no offset, so Qt reads it as local time, the same time spec that entries read
// from JSON keep.
QDateTime at(const char *text) { return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate); }

// Collects ids in list order, for comparing orders.
QStringList idsOf(const QList<LocalRecording> &list) {
    QStringList ids;
    for (const LocalRecording &r : list)
        ids << r.id;
    return ids;
}

// JSON written with single quotes, so the tables stay readable.
QByteArray json(QByteArray singleQuoted) { return singleQuoted.replace('\'', '"'); }

// Unwraps the parse result; used only on bytes expected to parse.
QList<LocalRecording> parseIndex(const QByteArray &bytes) { return RecordingIndex::parse(bytes).value(); }

// Files with `prefix` in the folder (temporary files left behind by an interrupted write).
QStringList filesIn(const QString &folder) {
    // Lists every file, hidden ones included so a dot-named temporary file would show, sorted by
    // name so two listings compare equal.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Lowers the file size limit for the life of the object: writes beyond it fail (EFBIG) as on a
// full disk, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Keeps both the old soft and hard limits for the destructor.
        getrlimit(RLIMIT_FSIZE, &m_old);
        // By default, exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process. With the
        // signal ignored, the write fails with EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops and the hard limit stays, so the soft limit can be raised back
        // without privilege.
        rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Restores the limit first, then the signal's default action.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit m_old{};
};

} // namespace

class TestRecordingStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Messages worded by the code under test come from the tables.
    void initTestCase() { test::useEnglishTable(); }

    // ---- LocalRecording ----
    void readsEntriesLeniently_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("uploaded");
        QTest::addColumn<QVariant>("recordId"); // null QVariant: none

        // A complete entry reads every field as written.
        QTest::newRow("complete")
            << json("{'id':'rec_1','name':'Board','filePath':'/a.wav','durationSeconds':65,"
                    "'sizeBytes':2048,'createdAt':'2025-03-01T09:05:00.000','uploaded':true,"
                    "'uploadedRecordId':'r-9'}")
            << "rec_1"
            << "Board"
            << "/a.wav" << qint64(65) << qint64(2048) << true << QVariant("r-9");
        // An absent id reads as the text "null", an absent name as "Recording", counts as 0, and
        // no record id.
        QTest::newRow("absent fields") << QByteArray("{}") << "null"
                                       << "Recording"
                                       << "" << qint64(0) << qint64(0) << false << QVariant();
        // JSON nulls read exactly like absent fields.
        QTest::newRow("nulls") << json("{'id':null,'name':null,'filePath':null,'durationSeconds':null,"
                                       "'uploaded':null,'uploadedRecordId':null}")
                               << "null"
                               << "Recording"
                               << "" << qint64(0) << qint64(0) << false << QVariant();
        // Numbers become text for id, name and record id. Counts given as text or fractions are
        // cut toward zero, so '61.9' gives 61 and 1536.7 gives 1536.
        QTest::newRow("numbers as text, fractions cut")
            << json("{'id':7,'name':12,'durationSeconds':'61.9','sizeBytes':1536.7,'uploadedRecordId':5}")
            << "7"
            << "12"
            << "" << qint64(61) << qint64(1536) << false << QVariant("5");
        // Only JSON true sets uploaded; the string "true" reads as false.
        QTest::newRow("uploaded only for literal true")
            << json("{'uploaded':'true'}") << "null"
            << "Recording"
            << "" << qint64(0) << qint64(0) << false << QVariant();
        // Negative counts and text that is not a number both read as 0.
        QTest::newRow("negative and nonsense counts")
            << json("{'durationSeconds':-5,'sizeBytes':'lots'}") << "null"
            << "Recording"
            << "" << qint64(0) << qint64(0) << false << QVariant();
    }
    void readsEntriesLeniently() {
        QFETCH(QByteArray, json);
        const LocalRecording r = LocalRecording::fromJson(QJsonDocument::fromJson(json).object());
        QTEST(r.id, "id");
        QTEST(r.name, "name");
        QTEST(r.filePath, "filePath");
        QTEST(r.durationSeconds, "duration");
        QTEST(r.sizeBytes, "size");
        QTEST(r.uploaded, "uploaded");
        QFETCH(QVariant, recordId);
        // A null QVariant in the row expects no record id; otherwise the record id must equal its
        // text.
        QCOMPARE(r.uploadedRecordId.has_value(), recordId.isValid());
        if (recordId.isValid()) QCOMPARE(*r.uploadedRecordId, recordId.toString());
    }

    void createdAtReadAndWritten_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        // A millisecond or microsecond fraction is written back exactly as read. A time with no
        // fraction gains ".000".
        QTest::newRow("milliseconds") << "2025-03-01T09:05:00.120"
                                      << "2025-03-01T09:05:00.120";
        QTest::newRow("microseconds kept") << "2025-03-01T09:05:00.120045"
                                           << "2025-03-01T09:05:00.120045";
        QTest::newRow("no fraction") << "2025-03-01T09:05:07"
                                     << "2025-03-01T09:05:07.000";
    }
    void createdAtReadAndWritten() {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        const LocalRecording r = LocalRecording::fromJson(QJsonObject{{"createdAt", stored}});
        QCOMPARE(r.createdAtText(), written);
        // A time read without an offset stays in local time.
        QCOMPARE(r.createdAt.timeSpec(), Qt::LocalTime);
    }

    void unparsableDateReadsNow() {
        const QDateTime before = QDateTime::currentDateTime();
        // An unparsable date falls back to the current time, so it must lie between the moment
        // before the call (less a millisecond of slack) and the moment after.
        const LocalRecording r = LocalRecording::fromJson(QJsonObject{{"createdAt", "yesterday"}});
        QVERIFY(r.createdAt >= before.addMSecs(-1) && r.createdAt <= QDateTime::currentDateTime());
    }

    void writesTheEightKeysInOrder() {
        LocalRecording r;
        r.id = QStringLiteral("rec_1740816300000123");
        r.name = QStringLiteral("Quote \" and ünïcode");
        r.filePath = QStringLiteral("/home/u/Documents/Parlonix/Recordings/rec_1740816300000123.wav");
        r.durationSeconds = 65;
        r.sizeBytes = 2080044;
        // Milliseconds times 1000 plus 123 gives a fraction of .000123, written out to six digits
        // below.
        r.setCreatedAtMicros(QDateTime(QDate(2025, 3, 1), QTime(9, 5)).toMSecsSinceEpoch() * 1000 + 123);
        // Exact bytes: the eight keys in this order, the inner quote escaped, the non-ASCII
        // letters unescaped, and uploaded false with a null record id.
        QCOMPARE(r.toJson(),
                 json(QByteArray("{'id':'rec_1740816300000123','name':'Quote \\' and ") +
                      "\xc3\xbc"
                      "n\xc3\xaf"
                      "code" +
                      "','filePath':'/home/u/Documents/Parlonix/Recordings/rec_1740816300000123.wav',"
                      "'durationSeconds':65,'sizeBytes':2080044,'createdAt':'2025-03-01T09:05:00.000123',"
                      "'uploaded':false,'uploadedRecordId':null}"));
        r.uploaded = true;
        r.uploadedRecordId = QStringLiteral("r-1");
        // Once uploaded, both fields carry values at the end of the object.
        QVERIFY(r.toJson().endsWith(json("'uploaded':true,'uploadedRecordId':'r-1'}")));
        // And back: the index round-trips every field.
        QCOMPARE(parseIndex(RecordingIndex::serialize({r})), QList<LocalRecording>{r});
    }

    // Whether the service keeps a live session: read only from the literal true, written only when
    // true, so the entries of every other recording read as they did before.
    void keptByServiceReadAndWritten_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("kept");
        // An older index lacks the key, which reads as false.
        QTest::newRow("absent (an older index)") << json("{'id':'live_1'}") << false;
        QTest::newRow("true") << json("{'id':'live_1','keptByService':true}") << true;
        QTest::newRow("false") << json("{'id':'live_1','keptByService':false}") << false;
        // Only JSON true sets the flag; text does not.
        QTest::newRow("text") << json("{'id':'live_1','keptByService':'true'}") << false;
    }
    void keptByServiceReadAndWritten() {
        QFETCH(QByteArray, json);
        QFETCH(bool, kept);
        const LocalRecording r = LocalRecording::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(r.keptByService, kept);
        // When kept, the key is appended after uploadedRecordId. Otherwise the object ends at
        // uploadedRecordId, so every other entry serializes as before.
        QCOMPARE(r.toJson().endsWith(",\"uploadedRecordId\":null,\"keptByService\":true}"), kept);
        QCOMPARE(r.toJson().endsWith(",\"uploadedRecordId\":null}"), !kept);
        QCOMPARE(parseIndex(RecordingIndex::serialize({r})), QList<LocalRecording>{r});
    }

    // The name an upload announces, which the library takes as the title.
    void uploadFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("announced");
        QTest::newRow("recorder's name") << "Recording 2026-12-17 17:20"
                                         << "Recording 2026-12-17 17:20.wav";
        QTest::newRow("any script") << "Sastanak — Čačak 日本"
                                    << "Sastanak — Čačak 日本.wav";
        // Forward and back slashes both become hyphens, so the announced name holds no path
        // separator.
        QTest::newRow("path separators") << "Q1/Q2 \\ plan"
                                         << "Q1-Q2 - plan.wav";
        // A blank name falls back to the base name of filePath.
        QTest::newRow("blank: the file's name") << "  "
                                                << "rec_1797528012335251.wav";
    }
    void uploadFileName() {
        QFETCH(QString, name);
        LocalRecording r;
        r.name = name;
        r.filePath = QStringLiteral("/home/u/Documents/Parlonix/Recordings/rec_1797528012335251.wav");
        QTEST(r.uploadFileName(), "announced");
    }

    void labels_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("duration");
        // Under an hour the label is m:ss with padded seconds; from an hour it is h:mm:ss. For
        // example, 3725 s is 1 h 2 min 5 s, giving "1:02:05".
        QTest::newRow("7 s") << qint64(7) << "0:07";
        QTest::newRow("65 s") << qint64(65) << "1:05";
        QTest::newRow("12:34") << qint64(754) << "12:34";
        QTest::newRow("an hour") << qint64(3600) << "1:00:00";
        QTest::newRow("3725 s") << qint64(3725) << "1:02:05";
    }
    void labels() {
        QFETCH(qint64, seconds);
        QTEST(LocalRecording::durationLabelOf(seconds), "duration");
    }

    void sizeLabels_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("label");
        // Zero bytes shows a dash.
        QTest::newRow("none") << qint64(0) << "—";
        // Below 1048576 bytes the label is whole kilobytes of 1024 bytes, rounded. 500 B is 0.49
        // KB, giving "0 KB"; 1536 B is 1.5 KB, giving "2 KB"; 1048575 B still shows "1024 KB".
        QTest::newRow("500 bytes") << qint64(500) << "0 KB";
        QTest::newRow("1536 bytes") << qint64(1536) << "2 KB";
        QTest::newRow("just below a MB") << qint64(1048575) << "1024 KB";
        // From 1048576 bytes up, megabytes with one decimal.
        QTest::newRow("5 MB") << qint64(5 * 1048576) << "5.0 MB";
        QTest::newRow("1.5 MB") << qint64(1572864) << "1.5 MB";
    }
    void sizeLabels() {
        QFETCH(qint64, bytes);
        QTEST(LocalRecording::sizeLabelOf(bytes), "label");
    }

    void recorderName() {
        // The seconds are dropped from the default name.
        QCOMPARE(LocalRecording::recorderName(QDateTime(QDate(2025, 3, 1), QTime(9, 5, 59))),
                 QStringLiteral("Recording 2025-03-01 09:05"));
    }

    // ---- The store ----
    void folders() {
        RecordingsFixture f;
        QCOMPARE(f.store.audioDir(), f.defaultDir());
        QVERIFY(QFileInfo(f.defaultDir()).isDir()); // created on use
        // A new file's path is the id plus ".wav" in the current audio folder.
        QCOMPARE(f.store.newFilePath(QStringLiteral("rec_1")), f.defaultDir() + QStringLiteral("/rec_1.wav"));

        // A chosen folder takes the audio (created when missing); the index stays in the default one.
        const QString custom = f.dir.filePath(QStringLiteral("elsewhere/deep"));
        // setRecordingFolder is asynchronous; runTask waits for it to finish.
        test::runTask(f.settings.setRecordingFolder(custom));
        QCOMPARE(f.store.newFilePath(QStringLiteral("rec_2")), custom + QStringLiteral("/rec_2.wav"));
        QVERIFY(QFileInfo(custom).isDir());
        // Saves an entry whose file lies in the chosen folder.
        f.store.saveAll({RecordingsFixture::recording("rec_2", f.wav("rec_2.wav", 1, custom),
                                                      at("2025-01-01T10:00:00"))});
        QVERIFY(QFileInfo::exists(f.indexPath()));
        QVERIFY(!QFileInfo::exists(custom + QStringLiteral("/index.json")));
        // load reads the index from the default folder even when the audio is elsewhere.
        QCOMPARE(idsOf(f.store.load()), QStringList{"rec_2"});
    }

    void resolvedFolderFollowsTheSettings() {
        RecordingsFixture f;
        ResolvedRecordingDir resolved(f.store, f.settings);
        QVERIFY(resolved.ready());
        QCOMPARE(resolved.path(), f.defaultDir());
        QSignalSpy changed(&resolved, &ResolvedRecordingDir::pathChanged);
        const QString custom = f.dir.filePath(QStringLiteral("mine"));
        test::runTask(f.settings.setRecordingFolder(custom));
        // One change signal per settings change. Resetting to nullopt returns the path to the
        // default folder.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(resolved.path(), custom);
        test::runTask(f.settings.setRecordingFolder(std::nullopt));
        QCOMPARE(resolved.path(), f.defaultDir());
    }

    void missingIndexIsAnEmptyList() {
        RecordingsFixture f;
        f.wav(QStringLiteral("holiday.wav")); // not a name this application gives
        // A WAV not named as this application names its files is not recovered. load writes no
        // index and does not flag one as unreadable.
        QVERIFY(f.store.load().isEmpty());
        QVERIFY(!QFileInfo::exists(f.indexPath()));
        QVERIFY(!f.store.holdsUnreadableIndex());
    }

    void recordingsTheIndexMissesAreListed() {
        // The program ended while recording: the file is there, the entry never was.
        RecordingsFixture f;
        // The number after rec_ is the creation time in microseconds, as the rebuilt entries
        // further down show. The orphan's larger number makes it newer, so it sorts first.
        const QString listed = f.wav(QStringLiteral("rec_1700000000000000.wav"));
        // Two seconds of audio; the recovered entry's duration is read from the file.
        const QString orphan = f.wav(QStringLiteral("rec_1800000000000000.wav"), 2);
        f.wav(QStringLiteral("holiday.wav"));
        LocalRecording entry =
            RecordingsFixture::recording("rec_1700000000000000", listed, at("2023-11-14T22:13:20"));
        entry.name = QStringLiteral("Renamed by the user");
        // Only the first file has an index entry.
        f.store.saveAll({entry});
        const QList<LocalRecording> list = f.store.load();
        QCOMPARE(idsOf(list), (QStringList{"rec_1800000000000000", "rec_1700000000000000"}));
        QCOMPARE(list[0].filePath, orphan);
        QCOMPARE(list[0].durationSeconds, 2);
        // A listed file keeps its index entry whole, user-given name included.
        QCOMPARE(list[1], entry); // a listed file keeps its entry
        // The recovered entry is written into the index, next to the listed one.
        QCOMPARE(parseIndex(RecordingsFixture::read(f.indexPath())).size(), 2);

        // Without an index at all, the same.
        QFile::remove(f.indexPath());
        // With no index at all, the folder scan still finds both rec_ files.
        QCOMPARE(f.store.load().size(), 2);
    }

    void loadSortsNewestFirst() {
        RecordingsFixture f;
        const QString a = f.wav("a.wav"), b = f.wav("b.wav"), c = f.wav("c.wav");
        // Stored out of date order on purpose.
        const QList<LocalRecording> stored{RecordingsFixture::recording("t2", b, at("2025-01-02T00:00:00")),
                                           RecordingsFixture::recording("t1", a, at("2025-01-01T00:00:00")),
                                           RecordingsFixture::recording("t3", c, at("2025-01-03T00:00:00"))};
        f.store.saveAll(stored);
        const QByteArray written = RecordingsFixture::read(f.indexPath());
        QCOMPARE(idsOf(f.store.load()), (QStringList{"t3", "t2", "t1"}));
        // Sorting happens in memory only; the index bytes stay as written.
        QCOMPARE(RecordingsFixture::read(f.indexPath()), written); // sorting alone writes nothing
    }

    void loadDropsEntriesWhoseFileIsGone() {
        RecordingsFixture f;
        const QString kept = f.wav("kept.wav"), gone = f.wav("gone.wav"), kept2 = f.wav("kept2.wav");
        f.store.saveAll({RecordingsFixture::recording("k1", kept, at("2025-01-01T00:00:00")),
                         RecordingsFixture::recording("g", gone, at("2025-01-03T00:00:00")),
                         RecordingsFixture::recording("k2", kept2, at("2025-01-02T00:00:00"))});
        // Removing the file leaves its entry pointing at nothing.
        QVERIFY(QFile::remove(gone));
        // The loaded list is newest first.
        QCOMPARE(idsOf(f.store.load()), (QStringList{"k2", "k1"}));
        // Rewritten without it, in the stored order.
        QCOMPARE(idsOf(parseIndex(RecordingsFixture::read(f.indexPath()))), (QStringList{"k1", "k2"}));
    }

    void olderIndexIsCopiedWhenThereIsNoneYet() {
        RecordingsFixture f;
        // olderIndexPath is Support/recordings/index.json under the scratch home.
        const QString older = f.dir.filePath(QStringLiteral("Support/recordings/index.json"));
        QCOMPARE(f.store.olderIndexPath(), older);
        const QString wav = f.wav("old.wav");
        const QByteArray olderBytes =
            RecordingIndex::serialize({RecordingsFixture::recording("old", wav, at("2024-05-01T09:30:00"))});
        RecordingsFixture::write(older, olderBytes);
        QCOMPARE(idsOf(f.store.load()), QStringList{"old"});
        // When no current index exists, the older one is copied byte for byte to the current index
        // path.
        QCOMPARE(RecordingsFixture::read(f.indexPath()), olderBytes);
        QVERIFY(QFileInfo::exists(older)); // copied, not moved

        // Once an index exists here, the older one is not looked at again.
        f.store.saveAll({});
        QVERIFY(f.store.load().isEmpty());
    }

    void saveAllFailureLeavesThePreviousIndex() {
        RecordingsFixture f;
        const QString wav = f.wav("a.wav");
        const QList<LocalRecording> before{RecordingsFixture::recording("a", wav, at("2025-01-01T00:00:00"))};
        f.store.saveAll(before);
        const QByteArray previous = RecordingsFixture::read(f.indexPath());
        const QStringList filesBefore = filesIn(f.defaultDir());

        QList<LocalRecording> many;
        // 200 entries make an index far larger than 4096 bytes.
        for (int i = 0; i < 200; ++i)
            many << RecordingsFixture::recording(QStringLiteral("r%1").arg(i), wav,
                                                 at("2025-01-01T00:00:00"));
        {
            FileSizeLimit limit(4096); // the new index is larger: the write fails half-way
            // The failed write is reported as RecordingError.
            QVERIFY_THROWS_EXCEPTION(RecordingError, f.store.saveAll(many));
        }
        // Once the block ends the limit is back. The previous index is intact, and the folder
        // holds the same files as before the attempt.
        QCOMPARE(RecordingsFixture::read(f.indexPath()), previous);
        QCOMPARE(filesIn(f.defaultDir()), filesBefore); // no temporary file left behind
        f.store.saveAll(many);                          // and it works again once there is room
        QCOMPARE(parseIndex(RecordingsFixture::read(f.indexPath())).size(), 200);
    }

    void killedWriterNeverLeavesAHalfIndex() {
        RecordingsFixture f;
        const QString wav = f.wav("a.wav");
        QList<LocalRecording> small{RecordingsFixture::recording("small", wav, at("2025-01-01T00:00:00"))};
        QList<LocalRecording> large;
        // 3000 entries make the large write long, so the kills often land in the middle of a
        // write.
        for (int i = 0; i < 3000; ++i)
            large << RecordingsFixture::recording(QStringLiteral("r%1").arg(i), wav,
                                                  at("2025-01-01T00:00:00"));
        // The index exists before any child writes, so a read never finds it absent.
        f.store.saveAll(small);
        const QByteArray smallBytes = RecordingIndex::serialize(small);
        const QByteArray largeBytes = RecordingIndex::serialize(large);
        for (int round = 0; round < 8; ++round) {
            // fork copies the whole process; the child alternates the two writes until it is
            // killed or a write throws.
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                try {
                    for (;;) {
                        f.store.saveAll(large);
                        f.store.saveAll(small);
                    }
                } catch (...) {
                }
                // _exit ends the child without returning into the test runner and without running
                // the fixture's destructor in the child.
                _exit(1);
            }
            // The delay grows by 7 ms each round, from 20 to 69 ms, so the kill lands at different
            // points in the writes.
            usleep(useconds_t(20000 + round * 7000));
            // SIGKILL cannot be caught, so the child gets no chance to finish the write it is in.
            kill(child, SIGKILL);
            int status = 0;
            // Reaps the child before the index is read, so no write is still running.
            waitpid(child, &status, 0);
            const QByteArray index = RecordingsFixture::read(f.indexPath());
            QVERIFY2(index == smallBytes || index == largeBytes, "the index is one of the complete writes");
        }
    }

    void unreadableIndexIsRebuiltFromTheWavFiles_data() {
        QTest::addColumn<QByteArray>("content");
        // The rows are truncated JSON, non-JSON bytes, an empty file, an object where an array
        // belongs, and JSON null.
        QTest::newRow("cut short") << QByteArray("[{\"id\":\"rec_1\",\"name\":\"Board meeting\",\"filePa");
        QTest::newRow("garbage") << QByteArray("\x00\x01\x02 not json", 12);
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("an object") << json("{'id':'rec_1'}");
        QTest::newRow("null") << QByteArray("null");
    }
    void unreadableIndexIsRebuiltFromTheWavFiles() {
        QFETCH(QByteArray, content);
        RecordingsFixture f;
        // The rec_ file goes to the chosen folder and the Live file to the default one; both
        // folders are scanned.
        const QString custom = f.dir.filePath(QStringLiteral("custom"));
        test::runTask(f.settings.setRecordingFolder(custom));
        // 09:05:00.000123 on 1 March 2025, local time
        const qint64 recMicros = QDateTime(QDate(2025, 3, 1), QTime(9, 5)).toMSecsSinceEpoch() * 1000 + 123;
        // Three seconds of audio, named rec_ plus the creation time in microseconds.
        const QString rec = f.wav(QStringLiteral("rec_%1.wav").arg(recMicros), 3, custom);
        // A file named "Live" plus a date and an hh.mm time is also recognized.
        const QString live = f.wav(QStringLiteral("Live 2024-05-01 09.30.wav"), 2);
        f.wav(QStringLiteral("holiday.wav")); // not one of ours: never listed (nor deleted later)
        // A rec_ name whose rest is not a number is not listed.
        RecordingsFixture::write(custom + QStringLiteral("/rec_notanumber.wav"), "x");
        RecordingsFixture::write(f.indexPath(), content);

        const QList<LocalRecording> list = f.store.load();
        // Two entries: the rec_ recording (2025) ahead of the Live one (2024), newest first.
        QCOMPARE(list.size(), 2);
        const LocalRecording &r = list[0];
        QCOMPARE(r.id, QStringLiteral("rec_%1").arg(recMicros));
        // The name comes from the time in the id, to the minute.
        QCOMPARE(r.name, QStringLiteral("Recording 2025-03-01 09:05"));
        QCOMPARE(r.filePath, rec);
        QCOMPARE(r.durationSeconds, 3);
        // A 44-byte header plus 3 s at 32000 bytes a second.
        QCOMPARE(r.sizeBytes, 44 + 3 * 32000);
        QCOMPARE(r.createdAtText(), QStringLiteral("2025-03-01T09:05:00.000123"));
        QVERIFY(!r.uploaded);
        const LocalRecording &l = list[1];
        QCOMPARE(l.name, QStringLiteral("Live 2024-05-01 09.30"));
        // The Live id is live_ plus the time from its name in microseconds, and its name is the
        // file's base name.
        QCOMPARE(l.id, QStringLiteral("live_%1").arg(
                           QDateTime(QDate(2024, 5, 1), QTime(9, 30)).toMSecsSinceEpoch() * 1000));
        QCOMPARE(l.durationSeconds, 2);

        // Loading leaves the unreadable file as it is.
        QVERIFY(f.store.holdsUnreadableIndex());
        QCOMPARE(RecordingsFixture::read(f.indexPath()), content);

        // The next write keeps it beside the new index first.
        f.store.saveAll(list);
        QVERIFY(!f.store.holdsUnreadableIndex());
        const QString aside = f.store.keptAsidePath();
        // The aside copy is named index.json.unreadable- plus a suffix and sits in the default
        // folder.
        QVERIFY(QFileInfo(aside).fileName().startsWith(QStringLiteral("index.json.unreadable-")));
        QCOMPARE(QFileInfo(aside).absolutePath(), f.defaultDir());
        QCOMPARE(RecordingsFixture::read(aside), content);
        QCOMPARE(parseIndex(RecordingsFixture::read(f.indexPath())), list);
        f.store.saveAll(list); // only once
        QCOMPARE(QDir(f.defaultDir()).entryList({QStringLiteral("index.json.unreadable-*")}).size(), 1);
    }

    // A recording cut off by a crash still says 0 bytes of audio in its header. Recovered, it counts
    // the bytes on the disk, and its header is made to say so, for every player.
    void unfinishedWavIsRepairedWhenRecovered_data() {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<int>("tail"); // a sample cut in half at the end
        QTest::newRow("no entry in the index") << QByteArray("[]") << 0;
        QTest::newRow("unreadable index") << QByteArray("{") << 0;
        QTest::newRow("half a sample at the end") << QByteArray("[]") << 1;
    }
    void unfinishedWavIsRepairedWhenRecovered() {
        QFETCH(QByteArray, index);
        QFETCH(int, tail);
        RecordingsFixture f;
        const int audio = 32000 * 4;
        // Four seconds of PCM, plus tail odd bytes after it.
        QByteArray bytes = test::wavFile(test::testPcm(audio)) + QByteArray(tail, '\x07');
        // Writes the RIFF size 36 at offset 4 and the data size 0 at offset 40, the header of a
        // WAV whose writer never finished.
        for (int i : {4, 40})
            qToLittleEndian<quint32>(i == 4 ? 36 : 0, bytes.data() + i);
        // The rec_ name lets the folder scan recover it.
        const QString path = f.defaultDir() + QStringLiteral("/rec_1700000000000000.wav");
        RecordingsFixture::write(path, bytes);
        // Either way the index holds no entry for the file, so the recovery path runs.
        RecordingsFixture::write(f.indexPath(), index);
        const QList<LocalRecording> list = f.store.load();
        QCOMPARE(list.size(), 1);
        // Duration comes from the audio bytes on disk: 128000 / 32000 = 4 s.
        QCOMPARE(list[0].durationSeconds, 4);
        // sizeBytes counts the whole file, the tail included.
        QCOMPARE(list[0].sizeBytes, bytes.size());

        const QByteArray repaired = RecordingsFixture::read(path);
        QCOMPARE(repaired.size(), bytes.size());
        // The repaired header gives the RIFF size as 36 + 128000 and the data size as 128000. A
        // stray tail byte is left out, so the data holds whole samples.
        QCOMPARE(qFromLittleEndian<quint32>(repaired.constData() + 4), quint32(36 + audio));
        QCOMPARE(qFromLittleEndian<quint32>(repaired.constData() + 40), quint32(audio));
        // Compares from byte 44 to the end, so the tail is untouched as well and the file keeps
        // its length.
        QVERIFY(repaired.mid(44) == bytes.mid(44)); // the audio itself is untouched

        const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        PARLONIX_REQUIRE(!ffprobe.isEmpty(), "ffprobe is not installed");
        QProcess probe;
        probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                              QStringLiteral("format=duration"), QStringLiteral("-of"),
                              QStringLiteral("default=noprint_wrappers=1:nokey=1"), path});
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardOutput().trimmed().toDouble(), 4.0);
    }

    // A backup folder that the store also looks in holds copies, not recordings: every recording
    // is listed once, and one deleted stays deleted when the list is read again (the next start).
    void backupCopiesAreNotRecordings_data() {
        // Paths are relative to the scratch home. The rows nest the two folders both ways and also
        // put the backup in the default folder.
        QTest::addColumn<QString>("recordings"); // folders within the scratch home
        QTest::addColumn<QString>("backup");
        QTest::newRow("backup in the default folder, recordings elsewhere")
            << "Audio"
            << "Documents/Parlonix/Recordings";
        QTest::newRow("recordings inside the backup folder") << "Documents/Parlonix/Recordings/Audio"
                                                             << "Documents/Parlonix/Recordings";
        QTest::newRow("backup inside the recordings folder") << "Audio"
                                                             << "Audio/Backup";
        QTest::newRow("backup inside the default folder") << "Documents/Parlonix/Recordings"
                                                          << "Documents/Parlonix/Recordings/Backup";
    }
    void backupCopiesAreNotRecordings() {
        QFETCH(QString, recordings);
        QFETCH(QString, backup);
        RecordingsFixture f;
        test::runTask(f.settings.setRecordingFolder(f.dir.filePath(recordings)));
        test::runTask(f.settings.setBackupFolder(f.dir.filePath(backup)));
        const QString rec = QStringLiteral("rec_1700000000000000");
        const QString live = QStringLiteral("live_1740819900000000");
        {
            LocalRecordingsController list(f.store);
            test::runTask(list.whenLoaded());
            // One rec_ name and one Live name, so both naming schemes are covered.
            const QStringList paths{f.store.newFilePath(rec),
                                    f.store.audioDir() + QStringLiteral("/Live 2025-03-01 09.05.wav")};
            const QStringList ids{rec, live};
            for (int i = 0; i < 2; ++i) {
                // One second of audio for the first file, two for the second.
                RecordingsFixture::write(paths[i], test::wavFile(test::testPcm(32000 * (i + 1))));
                test::runTask(
                    list.add(RecordingsFixture::recording(ids[i], paths[i], at("2025-03-01T09:05:00"))));
                // Each file gets a copy in the backup folder.
                QCOMPARE(test::runTask(f.settings.copyToBackup(paths[i])).outcome,
                         BackupCopy::Outcome::Copied);
            }
        }
        QCOMPARE(QDir(f.dir.filePath(backup)).entryList({QStringLiteral("*.wav")}).size(), 2);
        {
            // A fresh controller rereads from disk, as the next start would.
            LocalRecordingsController list(f.store);
            test::runTask(list.whenLoaded());
            QStringList listed = idsOf(list.recordings());
            listed.sort();
            // Each recording is listed once, wherever the backup folder sits relative to the
            // recording folder.
            QCOMPARE(listed, (QStringList{live, rec}));
            list.deleteRecording(rec);
            QCOMPARE(idsOf(list.recordings()), QStringList{live});
        }
        // A third read must not bring rec back from its backup copy.
        LocalRecordingsController again(f.store);
        test::runTask(again.whenLoaded());
        QCOMPARE(idsOf(again.recordings()), QStringList{live});
        QCOMPARE(idsOf(parseIndex(RecordingsFixture::read(f.indexPath()))), QStringList{live});
        // The copy stays where it was: it is the backup.
        QVERIFY(QFileInfo::exists(f.dir.filePath(backup) + QLatin1Char('/') + rec + QStringLiteral(".wav")));
    }

    // An index in which an earlier version listed a backup copy beside its recording lists the
    // recording once; the entry of the copy goes.
    void copiesListedByEarlierVersionsAreDropped() {
        RecordingsFixture f;
        const QString audio = f.dir.filePath(QStringLiteral("Audio"));
        test::runTask(f.settings.setRecordingFolder(audio));
        // The backup folder is the default folder, where the index also lives.
        test::runTask(f.settings.setBackupFolder(f.defaultDir()));
        // The same file name in both folders: the original and its backup copy.
        const QString original = f.wav(QStringLiteral("rec_1700000000000000.wav"), 1, audio);
        const QString copy = f.wav(QStringLiteral("rec_1700000000000000.wav"), 1);
        // This file exists only in the backup folder.
        const QString onlyCopy = f.wav(QStringLiteral("rec_1600000000000000.wav"), 1);
        const LocalRecording kept =
            RecordingsFixture::recording("rec_1700000000000000", original, at("2023-11-14T22:13:20"));
        // The index lists all three files.
        f.store.saveAll(
            {kept, RecordingsFixture::recording("rec_1700000000000000", copy, at("2023-11-14T22:13:20")),
             RecordingsFixture::recording("rec_1600000000000000", onlyCopy, at("2020-09-13T12:26:40"))});
        const QList<LocalRecording> list = f.store.load();
        // A listed file in the backup folder whose recording is not listed elsewhere stays: it may
        // be the only copy left.
        QCOMPARE(idsOf(list), (QStringList{"rec_1700000000000000", "rec_1600000000000000"}));
        QCOMPARE(list[0], kept);
        QCOMPARE(parseIndex(RecordingsFixture::read(f.indexPath())).size(), 2);
    }

    // ---- The list ----
    void addBeforeTheFirstLoadKeepsEveryEntry() {
        RecordingsFixture f;
        const QString a = f.wav("a.wav"), b = f.wav("b.wav"), n = f.wav("new.wav");
        f.store.saveAll({RecordingsFixture::recording("a", a, at("2025-01-01T00:00:00")),
                         RecordingsFixture::recording("b", b, at("2025-01-02T00:00:00"))});
        LocalRecordingsController list(f.store);
        QAbstractItemModelTester tester(list.items(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Right after construction, the list is still loading.
        QCOMPARE(list.status(), LocalRecordingsController::Loading);
        // add waits for the load, then merges the new entry in, so neither stored entry is lost.
        test::runTask(list.add(RecordingsFixture::recording("new", n, at("2025-01-03T00:00:00"))));
        QCOMPARE(list.status(), LocalRecordingsController::Loaded);
        // The list is newest first, both in memory and in the rewritten index.
        QCOMPARE(idsOf(list.recordings()), (QStringList{"new", "b", "a"}));
        QCOMPARE(idsOf(parseIndex(RecordingsFixture::read(f.indexPath()))), (QStringList{"new", "b", "a"}));
        QCOMPARE(list.count(), 3);
    }

    void addAfterAnUnreadableIndexKeepsTheRebuiltEntries() {
        RecordingsFixture f;
        f.wav(QStringLiteral("rec_1700000000000000.wav"));
        // A cut-off index makes the first load rebuild the list from the rec_ file.
        RecordingsFixture::write(f.indexPath(), "[{\"id\":");
        LocalRecordingsController list(f.store);
        const QString n = f.wav(QStringLiteral("rec_1800000000000000.wav"));
        LocalRecording fresh =
            RecordingsFixture::recording("rec_1800000000000000", n, at("2027-01-15T08:00:00"));
        // The added entry joins the rebuilt one instead of replacing the list.
        test::runTask(list.add(fresh));
        QCOMPARE(idsOf(parseIndex(RecordingsFixture::read(f.indexPath()))),
                 (QStringList{"rec_1800000000000000", "rec_1700000000000000"}));
        // The write kept the unreadable index aside.
        QVERIFY(!f.store.keptAsidePath().isEmpty());
    }

    void operations() {
        RecordingsFixture f;
        const QString a = f.wav("a.wav"), b = f.wav("b.wav");
        LocalRecording ra = RecordingsFixture::recording("a", a, at("2025-01-01T00:00:00"));
        // Gives a an existing record id, so markUploaded without an id can be checked.
        ra.uploadedRecordId = QStringLiteral("old-record");
        const LocalRecording rb = RecordingsFixture::recording("b", b, at("2025-01-02T00:00:00"));
        // The duplicate id is kept as two rows.
        f.store.saveAll({rb, ra, rb}); // an id listed twice
        LocalRecordingsController list(f.store);
        QAbstractItemModelTester tester(list.items(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Nothing happens while the list is loading.
        list.rename(QStringLiteral("a"), QStringLiteral("early"));
        list.deleteRecording(QStringLiteral("a"));
        QVERIFY(QFileInfo::exists(a));
        test::runTask(list.whenLoaded());
        const auto stored = [&] { return parseIndex(RecordingsFixture::read(f.indexPath())); };

        list.rename(QStringLiteral("b"), QStringLiteral("Standup"));
        // Both rows with id b take the new name, and both sort ahead of a.
        QCOMPARE(list.recordings()[0].name, QStringLiteral("Standup"));
        QCOMPARE(list.recordings()[1].name, QStringLiteral("Standup"));
        QCOMPARE(stored()[0].name, QStringLiteral("Standup"));

        list.markUploaded(QStringLiteral("a"), std::nullopt); // no record id: the old one stays
        QVERIFY(list.find(QStringLiteral("a"))->uploaded);
        QCOMPARE(list.find(QStringLiteral("a"))->uploadedRecordId, std::optional<QString>("old-record"));
        list.markUploaded(QStringLiteral("a"), QStringLiteral("new-record"));
        // The rewritten index follows the list's order b, b, a, so a is third.
        QCOMPARE(stored()[2].uploadedRecordId, std::optional<QString>("new-record"));

        const QByteArray beforeUnknown = RecordingsFixture::read(f.indexPath());
        QFile::remove(f.indexPath());
        // Even with the index removed, a rename of an unknown id rewrites the unchanged list,
        // restoring the same bytes.
        list.rename(QStringLiteral("nobody"), QStringLiteral("x")); // rewrites the unchanged list
        QCOMPARE(RecordingsFixture::read(f.indexPath()), beforeUnknown);

        // Deleting b removes its file and both of its rows.
        list.deleteRecording(QStringLiteral("b"));
        QVERIFY(!QFileInfo::exists(b));
        QCOMPARE(idsOf(list.recordings()), QStringList{"a"});
        QCOMPARE(idsOf(stored()), QStringList{"a"});
        list.deleteRecording(QStringLiteral("a"));
        QVERIFY(list.recordings().isEmpty());
        // An empty list is written as "[]" plus a newline.
        QCOMPARE(RecordingsFixture::read(f.indexPath()), QByteArray("[]\n"));
    }

    void modelRows() {
        LocalRecordingsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        LocalRecording r =
            RecordingsFixture::recording("a", "/x/a.wav", QDateTime(QDate(2025, 3, 1), QTime(9, 5)));
        r.durationSeconds = 65;
        r.sizeBytes = 1536;
        model.setRecordings({r});
        const QModelIndex i = model.index(0);
        // The English date format: short month, day, year, a bullet, then 24-hour time.
        QCOMPARE(i.data(LocalRecordingsModel::CreatedTextRole).toString(),
                 QStringLiteral("Mar 1, 2025 • 09:05"));
        // The details join duration, size and date with spaced middle dots: 65 s gives "1:05" and
        // 1536 B gives "2 KB".
        QCOMPARE(i.data(LocalRecordingsModel::DetailsTextRole).toString(),
                 QStringLiteral("1:05  ·  2 KB  ·  Mar 1, 2025 • 09:05"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Changing the locale re-renders existing rows with a single dataChanged.
        model.setLocale(QLocale(QLocale::Italian, QLocale::Italy));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(i.data(LocalRecordingsModel::CreatedTextRole).toString(),
                 QStringLiteral("1 mar 2025 • 09:05"));
        QCOMPARE(i.data(LocalRecordingsModel::UploadedRole).toBool(), false);
    }

    // Each UI language writes the date in its own order with its own month names, and the size
    // with its decimal sign; the units of size are the same everywhere.
    void rowsInEachLanguage_data() {
        QTest::addColumn<QString>("culture");
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("size");
        QTest::newRow("English") << "en-US"
                                 << "Dec 17, 2026 • 14:05"
                                 << "1.5 MB";
        QTest::newRow("Italian") << "it-IT"
                                 << "17 dic 2026 • 14:05"
                                 << "1,5 MB";
        QTest::newRow("Slovenian") << "sl-SI"
                                   << "17. dec. 2026 • 14:05"
                                   << "1,5 MB";
        QTest::newRow("Serbian Latin") << "sr-Latn-RS"
                                       << "17. dec 2026. • 14:05"
                                       << "1,5 MB";
        QTest::newRow("Serbian Cyrillic") << "sr-Cyrl-RS"
                                          << "17. дец 2026. • 14:05"
                                          << "1,5 MB";
    }
    void rowsInEachLanguage() {
        QFETCH(QString, culture);
        QFETCH(QString, created);
        QFETCH(QString, size);
        LocalRecordingsModel model;
        LocalRecording r =
            RecordingsFixture::recording("a", "/x/a.wav", QDateTime(QDate(2026, 12, 17), QTime(14, 5)));
        r.durationSeconds = 65;
        r.sizeBytes = 1572864;
        model.setRecordings({r});
        // findUiCulture finds the UI culture for the name, and formattingLocale derives the locale
        // the model formats with.
        model.setLocale(LocaleController::formattingLocale(findUiCulture(culture)->locale));
        const QModelIndex i = model.index(0);
        QCOMPARE(i.data(LocalRecordingsModel::CreatedTextRole).toString(), created);
        QCOMPARE(i.data(LocalRecordingsModel::SizeLabelRole).toString(), size);
        QCOMPARE(i.data(LocalRecordingsModel::DetailsTextRole).toString(),
                 QStringLiteral("1:05  ·  ") + size + QStringLiteral("  ·  ") + created);
    }

    void indexParse_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count"); // -1: unreadable
        // Only a top-level JSON array is readable. Elements that are not objects are skipped, so
        // one entry remains here.
        QTest::newRow("empty array") << QByteArray("[]") << 0;
        QTest::newRow("non-objects skipped") << json("[1,'x',null,{'id':'a'},[]]") << 1;
        // An object, a string, or bytes after the array make the whole index unreadable.
        QTest::newRow("object") << QByteArray("{}") << -1;
        QTest::newRow("string") << QByteArray("\"[]\"") << -1;
        QTest::newRow("trailing garbage") << QByteArray("[]x") << -1;
    }
    void indexParse() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        const auto parsed = RecordingIndex::parse(bytes);
        // A count of -1 stands for a parse that returned nothing.
        QCOMPARE(parsed ? int(parsed->size()) : -1, count);
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestRecordingStore)
#include "tst_recordingstore.moc"
