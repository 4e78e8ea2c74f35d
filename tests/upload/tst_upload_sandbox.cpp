// The media upload against the sandbox service: a real multipart parser reads the fields and the
// streamed file, and the new recording carries the name and duration the client sent.
#include "data/api/ApiClient.h"
#include "data/api/AudioApi.h"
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

namespace {

// The sandbox on free loopback ports, stopped by its process id at the end.
class Sandbox {
public:
    ~Sandbox() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool start(const QString &node, const QString &dir) {
        m_process.setProgram(node);
        m_process.setArguments({dir + QStringLiteral("/server.js"), QStringLiteral("--port"),
                                QStringLiteral("0"), QStringLiteral("--idp-port"), QStringLiteral("0"),
                                QStringLiteral("--data"), m_data.path(), QStringLiteral("--fixtures"),
                                m_data.filePath(QStringLiteral("none")), QStringLiteral("--reset"),
                                QStringLiteral("--quiet")});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        QByteArray out;
        for (int i = 0; i < 60 && service.isEmpty(); ++i) {
            if (!m_process.waitForReadyRead(1000) && m_process.state() == QProcess::NotRunning) return false;
            out += m_process.readAllStandardOutput();
            for (const QByteArray &line : out.split('\n'))
                if (line.startsWith("service ")) service = QString::fromLatin1(line.mid(8).trimmed());
        }
        return !service.isEmpty();
    }
    // A request to the sandbox's own control interface, answered as JSON.
    QJsonObject admin(const QByteArray &method, const QString &path, const QByteArray &body = {}) {
        QNetworkRequest request(QUrl(service + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        QNetworkReply *reply = m_nam.sendCustomRequest(request, method, body);
        QSignalSpy done(reply, &QNetworkReply::finished);
        if (!reply->isFinished()) done.wait(10000);
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    }
    QString service;

private:
    QProcess m_process;
    QTemporaryDir m_data;
    QNetworkAccessManager m_nam;
};

} // namespace

class TestUploadSandbox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void uploadReachesTheLibrary() {
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        const QString dir = test::sourceDir() + QStringLiteral("/sandbox");
        if (node.isEmpty() || !QFileInfo::exists(dir + QStringLiteral("/node_modules")))
            QSKIP("Node.js or the sandbox's packages (npm ci in sandbox/) are missing");
        Sandbox sandbox;
        QVERIFY(sandbox.start(node, dir));
        const QString token =
            sandbox.admin("POST", QStringLiteral("/__sandbox/token"), R"({"email":"ada@parlonix.test"})")
                .value(QStringLiteral("access_token"))
                .toString();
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
    }
};

QTEST_MAIN(TestUploadSandbox)
#include "tst_upload_sandbox.moc"
