// The media upload against the sandbox service: a real multipart parser reads the fields and the
// streamed file, and the new recording carries the name and duration the client sent.
#include "data/api/ApiClient.h"
#include "data/api/AudioApi.h"
#include "data/api/TranscriptsApi.h"
#include "support/Require.h"
#include "support/SandboxProcess.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace parlonix;

class TestUploadSandbox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void uploadReachesTheLibrary() {
        PARLONIX_REQUIRE(test::SandboxProcess::available(),
                         "Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
        test::SandboxProcess sandbox;
        QVERIFY(sandbox.start());
        const QString token = sandbox.accessToken();
        QVERIFY(!token.isEmpty());

        ApiClient api(sandbox.service);
        api.setAccessToken(token);
        AudioApi audio(api);
        QTemporaryDir files;
        // An MP3 name, so the sandbox takes the duration the client measured instead of reading
        // a WAV header.
        const QString path = files.filePath(QStringLiteral("Weekly sync «draft».mp3"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(test::testPcm(64000));
        }
        const UploadResult result = test::runTask(audio.uploadSingleFile(187, path));
        QVERIFY(!result.recordId.isEmpty());

        const QJsonArray recordings = sandbox.admin("GET", QStringLiteral("/__sandbox/state"))
                                          .value(QStringLiteral("recordings"))
                                          .toArray();
        QJsonObject uploaded;
        for (const QJsonValue &r : recordings)
            if (r[QLatin1String("id")].toString() == result.recordId) uploaded = r.toObject();
        QCOMPARE(uploaded.value(QStringLiteral("fileName")).toString(),
                 QStringLiteral("Weekly sync «draft»"));
        QCOMPARE(uploaded.value(QStringLiteral("audioLength")).toInt(), 187);

        // A local recording goes up under its name, which the library lists as its title, not
        // under the name of its file on the disk.
        const QString wav = files.filePath(QStringLiteral("rec_1797528012335251.wav"));
        {
            QFile f(wav);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(test::wavFile(test::testPcm(64000)));
        }
        const QString label = QStringLiteral("Recording 2026-12-17 17:20");
        const QString labelled =
            test::runTask(audio.uploadSingleFile(2, wav, nullptr, label + QStringLiteral(".wav"))).recordId;
        QVERIFY(!labelled.isEmpty());
        TranscriptsApi library(api);
        const TranscriptsPage page = test::runTask(library.loadV4(std::nullopt));
        const auto listed = std::find_if(page.items.cbegin(), page.items.cend(),
                                         [&](const TranscriptListItem &i) { return i.recordId == labelled; });
        QVERIFY(listed != page.items.cend());
        QCOMPARE(listed->fileName, label);

        // The service refuses an empty file with its own text.
        const QString empty = files.filePath(QStringLiteral("empty.wav"));
        {
            QFile f(empty);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const auto refused = test::taskError<ApiException>(audio.uploadSingleFile(0, empty));
        QVERIFY(refused);
        QCOMPARE(refused->statusCode(), std::optional<int>(400));
        QVERIFY2(!refused->message().isEmpty(), qPrintable(refused->message()));

        // A title that is not ASCII comes back exactly as the exported file's name: the service
        // sends an ASCII filename= and the exact filename*, which the client reads first.
        const QString title = QStringLiteral("Sastanak — Čačak 日本");
        const QString named = files.filePath(title + QStringLiteral(".mp3"));
        {
            QFile f(named);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(test::testPcm(64000));
        }
        const QString id = test::runTask(audio.uploadSingleFile(4, named)).recordId;
        QVERIFY(!id.isEmpty());
        const auto transcribed = [&] {
            const QJsonArray all = sandbox.admin("GET", QStringLiteral("/__sandbox/state"))
                                       .value(QStringLiteral("recordings"))
                                       .toArray();
            for (const QJsonValue &r : all)
                if (r[QLatin1String("id")].toString() == id)
                    return r[QLatin1String("transcriptions")][0][QLatin1String("status")].toString() ==
                           QLatin1String("completed");
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(transcribed(), 20000);
        TranscriptsApi transcripts(api);
        const ExportResult exported = test::runTask(transcripts.exportFile(QStringLiteral("txt"), id));
        QCOMPARE(exported.fileName, title + QStringLiteral(".txt"));
        QVERIFY(!exported.bytes.isEmpty());
    }
};

QTEST_MAIN(TestUploadSandbox)
#include "tst_upload_sandbox.moc"
