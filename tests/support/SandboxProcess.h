#pragma once

#include "support/TestSupport.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace parlonix::test {

// The sandbox on free loopback ports, stopped by its process id at the end.
class SandboxProcess {
public:
    ~SandboxProcess() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Node.js and the sandbox's packages (npm ci in sandbox/) are there; tests skip otherwise.
    static bool available() {
        return !nodeProgram().isEmpty() && QFileInfo::exists(sandboxDir() + QStringLiteral("/node_modules"));
    }
    static QString nodeProgram() { return QStandardPaths::findExecutable(QStringLiteral("node")); }
    static QString sandboxDir() { return sourceDir() + QStringLiteral("/sandbox"); }

    // By default the sandbox answers with generated words, not real recognition: the live and
    // upload tests send tones and placeholder files, which a real recogniser rightly hears as no
    // speech, and they check how words travel, not what was said. Tests that speak ask for
    // "pocketsphinx".
    bool start(const QString &recognizer = QStringLiteral("generator")) {
        const QString node = nodeProgram();
        const QString dir = sandboxDir();
        m_process.setProgram(node);
        m_process.setArguments({dir + QStringLiteral("/server.js"), QStringLiteral("--port"),
                                QStringLiteral("0"), QStringLiteral("--idp-port"), QStringLiteral("0"),
                                QStringLiteral("--data"), m_data.path(), QStringLiteral("--fixtures"),
                                m_data.filePath(QStringLiteral("none")), QStringLiteral("--reset"),
                                QStringLiteral("--quiet"), QStringLiteral("--recognizer"), recognizer});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        QByteArray out;
        for (int i = 0; i < 60 && (service.isEmpty() || identity.isEmpty()); ++i) {
            if (!m_process.waitForReadyRead(1000) && m_process.state() == QProcess::NotRunning) return false;
            out += m_process.readAllStandardOutput();
            for (const QByteArray &line : out.split('\n')) {
                if (line.startsWith("service ")) service = QString::fromLatin1(line.mid(8).trimmed());
                if (line.startsWith("identity ")) identity = QString::fromLatin1(line.mid(9).trimmed());
            }
        }
        return !service.isEmpty() && !identity.isEmpty();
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

    // An access token the sandbox mints for a demo person (empty when it refuses).
    QString accessToken(const QString &email = QStringLiteral("ada@parlonix.test")) {
        return admin("POST", QStringLiteral("/__sandbox/token"),
                     QStringLiteral("{\"email\":\"%1\"}").arg(email).toUtf8())
            .value(QStringLiteral("access_token"))
            .toString();
    }

    QString service;
    QString identity;

private:
    QProcess m_process;
    QTemporaryDir m_data;
    QNetworkAccessManager m_nam;
};

} // namespace parlonix::test
