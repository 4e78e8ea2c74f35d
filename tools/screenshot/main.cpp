// Renders the application's main window offscreen to a PNG, with in-memory platform seams, so
// every screen can be looked at on a machine without a display.
//
//   parlonix-screenshot --out shot.png [--route /transcriptions] [--signed-in]
//                       [--login-state idle|busy|waiting|error] [--size 1280x800] [--wait 300]
//                       [--sign-in-as ada@parlonix.test] [--locale sr-Cyrl-RS]
//                       [--sidebar expanded|collapsed|menu|language-picker]
//                       [--dialog
//                       export-picker|file-open|file-save|share-loading|share-error|share-link|share-create|
//                                 share-creating|share-revoke] [--upload-card preparing|processing]
//                       [--stub-library] [--library-select N] [--library-dialog folder|move|tags|delete]
//                       [--recorder recording|paused] [--demo-recordings] [--recordings-dialog rename]
//                       [--activity busy-mic|quit|disk-full]
//                       [--recordings-uploading]
//                       [--stub-editor [--editor-detail FILE]]
//                       [--editor-state display|playing|loading-audio|edit|find|leave|busy|result|
//                                       translation|processing|draft|save-first]
//                       [--stub-org founder|admin|member|none|failed] [--org-tab
//                       overview|members|billing|settings]
//                       [--org-dialog remove-member|cancel-invite] [--stub-vocabulary loading|failed|words]
//
// --signed-in restores a demo user's session from a stand-in identity provider, so the shell
// routes can be shown without a network. --sign-in-as EMAIL signs that demo account in on the
// configured identity provider instead (the sandbox; a debug build takes PARLONIX_SERVICE_ORIGIN
// and PARLONIX_IDP_ORIGIN from the environment), so the screens show the service's real data. --login-state
// picks the look of the login screen.
// --sidebar shows the shell's sidebar collapsed, with the user menu open, or with the UI language
// picker open. --dialog opens the export format picker, or the "Public link" dialog (signed in)
// in one of its views: loading, error, the link, the create view, creating, or the revoke question.
// --upload-card shows the upload card of a demo file in one of its phases.
// --stub-library answers the library's requests (recordings, folders, tags) from a
// demo service on loopback; --library-select ticks the first N rows of the library screen.
// --recorder starts the recorder on the in-memory microphone (and pauses it), with a minute of
// demo level readings in its waveform. --demo-recordings puts demo recordings on the device (WAV
// files and their index), some uploaded, one a live session the service keeps; --recordings-dialog
// opens the first one's rename dialog; --recordings-uploading shows the first row's upload running.
// --activity (with --recorder recording) shows what meets a running recording: busy-mic presses
// Transcribe on the dashboard (--route /), quit asks before the window closes, disk-full shows the
// notice of a recording stopped by a full disk.
// --stub-org answers the organisation status (the signed-in user as founder, admin or member, or
// without an organisation; or refuses it: failed) and the pooled usage from a demo service on
// loopback; --org-tab selects a tab of the organisation screen (--route /organization);
// --org-dialog asks the question before removing a member or cancelling an invitation.
// --stub-vocabulary answers the vocabulary from a demo service that never answers (loading),
// refuses (failed) or has demo words; show it with --route /vocabulary [--vocabulary-dialog].
// --check-text-fit reports (and exits 3 for) every text on screen that is cut: elided where the
// design does not elide on purpose, wider or taller than its box, or reaching beyond the side of
// a box that clips it (a row that scrolls sideways). A text that may elide by
// design (a file name, a user's name) carries `property bool mayElide: true` in its QML. With
// --check-text-fit, --out is optional.
// --stub-editor answers the editor's requests (the recording's detail, read from --editor-detail
// when given, such as the 3-hour bench fixture, else a short demo meeting; and its waveform) from a
// demo service on loopback; show it with --route /transcript/demo. --editor-state then puts the
// editor into a state: playing (following playback), Play pressed while the audio still loads,
// edit mode, the find bar with hits, the unsaved-edits question, a meeting tool's busy, result or
// styled translation dialog, the recording still being transcribed (the processing view), the
// offer of unsaved edits kept on the device, or the question before a meeting tool runs over
// unsaved corrections.
#include "app/ActivityGuard.h"
#include "app/AppRoot.h"
#include "app/Application.h"
#include "app/Router.h"
#include "app/ShellGroup.h"
#include "core/AppInfo.h"
#include "core/LanguageCatalog.h"
#include "core/LocaleController.h"
#include "data/api/ApiClient.h"
#include "data/api/TransportError.h"
#include "data/auth/AuthController.h"
#include "data/auth/IdentityClient.h"
#include "data/library/DraftStore.h"
#include "data/library/FilteredLibraryModel.h"
#include "data/models/ShareStatus.h"
#include "data/recordings/LocalRecording.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/RecorderController.h"
#include "data/recordings/RecordingIndex.h"
#include "data/recordings/WavFile.h"
#include "data/settings/TranscriptPrefsController.h"
#include "features/ai/MeetingTools.h"
#include "features/dashboard/TranscribePane.h"
#include "features/editor/EditorController.h"
#include "features/editor/share/ShareLinks.h"
#include "features/library/export/ExportFlow.h"
#include "features/library/upload/UploadDialogController.h"
#include "features/library/upload/UploadFormat.h"
#include "features/settings/SettingsScreenController.h"
#include "host/UpdateChannel.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/FakeMicrophone.h"
#include "platform/MemorySecureStore.h"
#include "platform/QuickFileDialogs.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/SecureStore.h"
#include "shared/ToastController.h"

#include <QCommandLineParser>
#include <QCoroSignal>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <cmath>

using namespace parlonix;

namespace {

// WAV files (sparse: their audio is silence that takes no disk) and the index listing them, as
// the recordings of a device that has been used for a while.
void putDemoRecordings(const QString &documents) {
    const QString folder = documents + QStringLiteral("/Parlonix/Recordings");
    QDir().mkpath(folder);
    struct Demo {
        const char *id;
        const char *name;
        qint64 seconds;
        const char *created;
        bool uploaded;
        bool keptByService = false;
    };
    const Demo demos[] = {
        {"rec_1740816300000000", "Recording 2025-03-01 09:05", 754, "2025-03-01T09:05:00.000", false},
        {"live_1740744000000000", "Live 2025-02-28 12.00", 1510, "2025-02-28T12:00:00.000", false, true},
        {"live_1740665400000000", "Live 2025-02-27 14.30", 3725, "2025-02-27T14:30:00.000", true},
        {"rec_1740474000000000",
         "Interview with the regional sales teams about the new pricing for next year", 1865,
         "2025-02-25T09:00:00.000", false},
        {"rec_1740139200000000", "Standup", 65, "2025-02-21T12:00:00.000", true},
    };
    QList<LocalRecording> list;
    for (const Demo &d : demos) {
        LocalRecording r;
        r.id = QLatin1String(d.id);
        r.name = QString::fromUtf8(d.name);
        r.filePath = folder + QLatin1Char('/') + r.id + QStringLiteral(".wav");
        r.durationSeconds = d.seconds;
        r.sizeBytes = wav::kHeaderSize + d.seconds * wav::kByteRate;
        r.createdAt = QDateTime::fromString(QLatin1String(d.created), Qt::ISODateWithMs);
        r.uploaded = d.uploaded;
        r.keptByService = d.keptByService;
        if (d.uploaded) r.uploadedRecordId = QStringLiteral("demo-") + r.id;
        QFile wavFile(r.filePath);
        if (wavFile.open(QIODevice::WriteOnly)) {
            wavFile.write(wavHeader(d.seconds * wav::kByteRate));
            wavFile.resize(r.sizeBytes);
        }
        list.append(r);
    }
    QFile index(folder + QStringLiteral("/index.json"));
    if (index.open(QIODevice::WriteOnly)) index.write(RecordingIndex::serialize(list));
}

// Starts the recorder on the in-memory microphone, hears a little speech, and fills the waveform
// with a minute of readings shaped like speech; pauses it when asked.
QCoro::Task<void> startDemoRecording(AppRoot &root, bool pause) {
    RecorderController *recorder = root.recorderController();
    recorder->setTickInterval(25); // a running time of some seconds by the time of the picture
    co_await recorder->start();
    auto *mic = dynamic_cast<FakeMicrophone *>(root.platform().microphone.get());
    for (int i = 0; i < 600; ++i) {
        // Syllables of about 200 ms, words of about a second, a breath now and then.
        const double envelope = std::abs(std::sin(i * 0.55)) * (0.35 + 0.65 * std::abs(std::sin(i * 0.09)));
        const double dbfs = (i % 37 < 4) ? -58.0 : -48.0 + 46.0 * envelope;
        Q_EMIT recorder->waveReading(dbfs);
    }
    if (mic) {
        QByteArray pcm(3200, '\0');
        qToLittleEndian<qint16>(qint16(9000), pcm.data() + 64);
        mic->feed(pcm);
    }
    if (pause) {
        QTimer::singleShot(400, recorder, [recorder] { recorder->pause(); });
    }
}

// Presses the dashboard's Transcribe button and speaks into the in-memory microphone: syllables
// of a 180 Hz tone under a word-like envelope with short pauses, 100 ms of audio every 25 ms, so
// the service hears `seconds` of speech in a quarter of the time.
void startDemoLive(QObject *window, AppRoot &root, int seconds) {
    auto *pane = window->findChild<TranscribePane *>();
    auto *mic = dynamic_cast<FakeMicrophone *>(root.platform().microphone.get());
    if (!pane || !mic) {
        fprintf(stderr, "parlonix-screenshot: --live needs the dashboard\n");
        return;
    }
    pane->toggle();
    auto *feeder = new QTimer(window);
    auto chunk = std::make_shared<int>(0);
    QObject::connect(feeder, &QTimer::timeout, feeder, [feeder, mic, chunk, seconds] {
        if (*chunk >= seconds * 10) {
            feeder->stop();
            return;
        }
        if (!mic->isActive()) return;
        QByteArray pcm(3200, '\0');
        const bool pause = (*chunk % 23) >= 20;
        for (int i = 0; i < 1600; ++i) {
            const double t = (*chunk * 1600 + i) / 16000.0;
            const double envelope = pause ? 0.0 : std::abs(std::sin(t * 2 * M_PI * 2.5));
            qToLittleEndian<qint16>(qint16(9000 * envelope * std::sin(t * 2 * M_PI * 180)),
                                    pcm.data() + 2 * i);
        }
        mic->feed(pcm);
        ++*chunk;
    });
    feeder->start(25);
}

// Answers a refresh at once with a demo user, or never (to show the login screen's busy look);
// an interactive sign-in waits for ever (the browser never comes back) or fails as a provider
// refusal would. `refreshesAnswered` refreshes are answered; the next ones fail as a provider
// out of reach (offline) or refusing the refresh token would.
class DemoIdentityClient final : public IdentityClient {
public:
    enum class LaterRefresh { Answer, Unreachable, Refuse };
    DemoIdentityClient(bool answerRefresh, bool loginWaits, LaterRefresh later = LaterRefresh::Answer,
                       int refreshesAnswered = 0)
        : m_answerRefresh(answerRefresh), m_loginWaits(loginWaits), m_later(later),
          m_answered(refreshesAnswered) {}

    QCoro::Task<Auth0Tokens> login() override {
        if (m_loginWaits) {
            QTimer never;
            co_await qCoro(&never, &QTimer::timeout);
        }
        throw Auth0Exception(QString::fromLatin1("User did not authorize the request"));
    }
    void cancelLogin() override {}
    QCoro::Task<Auth0Tokens> refresh(QString refreshToken) override {
        if (m_later != LaterRefresh::Answer && m_answered-- <= 0) {
            if (m_later == LaterRefresh::Unreachable)
                throw TransportError(QString::fromLatin1("Connection refused"));
            throw Auth0Refused(QString::fromLatin1("Session refresh failed."));
        }
        if (!m_answerRefresh) {
            QTimer never; // never started: the restore stays under way
            co_await qCoro(&never, &QTimer::timeout);
        }
        Auth0Tokens tokens;
        tokens.accessToken = QString::fromLatin1("demo-access");
        tokens.refreshToken = refreshToken;
        tokens.profile = demoProfile();
        co_return tokens;
    }
    void logout() override {}

private:
    static QJsonObject demoProfile() {
        QJsonObject profile;
        profile.insert(QLatin1String("sub"), QLatin1String("demo|ada"));
        profile.insert(QLatin1String("email"), QLatin1String("ada@parlonix.test"));
        profile.insert(QLatin1String("name"), QLatin1String("Ada Lovelace"));
        return profile;
    }
    bool m_answerRefresh;
    bool m_loginWaits;
    LaterRefresh m_later;
    int m_answered;
};

// The person at the browser on the sandbox's sign-in page: the login hint names the demo account,
// so the provider sends the browser straight back to the app's loopback listener.
class HintingBrowser final : public UrlOpener {
public:
    explicit HintingBrowser(QString email) : m_email(std::move(email)) {}
    bool openUrl(const QUrl &url) override {
        if (url.path() != QLatin1String("/authorize")) return true;
        QUrl hinted = url;
        hinted.setQuery(url.query(QUrl::FullyEncoded) + QStringLiteral("&login_hint=") +
                            QString::fromLatin1(QUrl::toPercentEncoding(m_email)),
                        QUrl::StrictMode);
        QNetworkReply *reply = m_nam.get(QNetworkRequest(hinted)); // follows the redirect
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        return true;
    }

private:
    QString m_email;
    QNetworkAccessManager m_nam;
};

// A renewal as a request would start it; its failure (the session ending) is shown by the
// login screen.
QCoro::Task<void> renewQuietly(AuthController *auth, QString token) {
    try {
        co_await auth->renewAccessToken(std::move(token));
    } catch (const std::exception &) {
    }
}

// Finds an item of the scene by object name (items made by loaders are not QObject children).
QQuickItem *findItem(QQuickItem *item, const QString &name) {
    if (item->objectName() == name) return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name)) return found;
    return nullptr;
}

// A demo service on loopback that answers the organisation status (with the signed-in user in
// `role`, or without an organisation for "none") and this month's pooled usage.
class DemoOrgService {
public:
    explicit DemoOrgService(QString role) {
        using Response = QHttpServerResponse;
        m_server.route(QStringLiteral("/api/desktop/organizations/status"), [role] {
            if (role == QLatin1String("failed"))
                return Response(QJsonObject{{QStringLiteral("Error"),
                                             QStringLiteral("The organization service is not available.")}},
                                Response::StatusCode::ServiceUnavailable);
            if (role == QLatin1String("none"))
                return Response(QJsonObject{{QStringLiteral("hasOrg"), false}});
            const auto member = [](const char *id, const char *name, const char *email, const char *r) {
                return QJsonObject{{QStringLiteral("UserID"), QString::fromLatin1(id)},
                                   {QStringLiteral("Name"), QString::fromUtf8(name)},
                                   {QStringLiteral("Email"), QString::fromLatin1(email)},
                                   {QStringLiteral("role"), QString::fromLatin1(r)}};
            };
            const QJsonObject org{{QStringLiteral("OrganizationName"), QStringLiteral("Parlonix Demo Team")},
                                  {QStringLiteral("BillingEmail"), QStringLiteral("billing@parlonix.test")},
                                  {QStringLiteral("Address"), QStringLiteral("Trubarjeva cesta 1")},
                                  {QStringLiteral("City"), QStringLiteral("Ljubljana")},
                                  {QStringLiteral("PostalCode"), QStringLiteral("1000")},
                                  {QStringLiteral("TaxID"), QStringLiteral("SI12345678")},
                                  {QStringLiteral("IdentificationNumber"), QStringLiteral("1234567000")}};
            return Response(
                QJsonObject{{QStringLiteral("hasOrg"), true},
                            {QStringLiteral("role"), role},
                            {QStringLiteral("org"), org},
                            {QStringLiteral("members"),
                             QJsonArray{member("u1", "Ada Lovelace", "ada@parlonix.test", "Founder"),
                                        member("u2", "Grace Hopper", "grace@parlonix.test", "Admin"),
                                        member("u3", "Alan Turing", "alan@parlonix.test", "Member"),
                                        member("u4", "Maximiliane Wolkenstein-Rodenegg",
                                               "max.wolkenstein@parlonix.test", "Member")}},
                            {QStringLiteral("pendingInvites"),
                             QJsonArray{QJsonObject{
                                 {QStringLiteral("RecordID"), QStringLiteral("i1")},
                                 {QStringLiteral("Email"), QStringLiteral("edsger@parlonix.test")}}}}});
        });
        m_server.route(QStringLiteral("/api/desktop/organizations/usage"), [] {
            return Response(QJsonObject{{QStringLiteral("planName"), QStringLiteral("Team")},
                                        {QStringLiteral("audioUsedSeconds"), 131400},
                                        {QStringLiteral("audioCapSeconds"), 360000},
                                        {QStringLiteral("gptUsedTokens"), 412345},
                                        {QStringLiteral("gptCapTokens"), 2000000},
                                        {QStringLiteral("memberCount"), 4}});
        });
        auto *tcp = new QTcpServer(&m_server);
        if (tcp->listen(QHostAddress::LocalHost, 0)) m_server.bind(tcp);
        m_port = tcp->serverPort();
    }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    QHttpServer m_server;
    quint16 m_port = 0;
};

// A demo service on loopback for the vocabulary: "loading" takes the request and never answers,
// "failed" refuses it, "words" answers a demo list.
class DemoVocabularyService {
public:
    explicit DemoVocabularyService(const QString &look) {
        using Response = QHttpServerResponse;
        if (look == QLatin1String("loading")) {
            m_silent.listen(QHostAddress::LocalHost, 0);
            m_port = m_silent.serverPort();
            return;
        }
        m_server.route(QStringLiteral("/api/desktop/vocabulary"), [look] {
            if (look == QLatin1String("failed"))
                return Response(QJsonObject{{QStringLiteral("Error"),
                                             QStringLiteral("The vocabulary service is not available.")}},
                                Response::StatusCode::ServiceUnavailable);
            return Response(QJsonObject{
                {QStringLiteral("words"), QJsonArray{QStringLiteral("Parlonix"), QStringLiteral("Ljubljana"),
                                                     QStringLiteral("Acme GmbH"), QStringLiteral("Jelena"),
                                                     QStringLiteral("OKR"), QStringLiteral("diarization")}}});
        });
        auto *tcp = new QTcpServer(&m_server);
        if (tcp->listen(QHostAddress::LocalHost, 0)) m_server.bind(tcp);
        m_port = tcp->serverPort();
    }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    QHttpServer m_server;
    QTcpServer m_silent;
    quint16 m_port = 0;
};

// A demo service on loopback that answers the library's lists, so the library screen shows a
// populated list.
class DemoLibraryService {
public:
    DemoLibraryService() {
        using Response = QHttpServerResponse;
        m_server.route(QStringLiteral("/api/desktop/transcripts"), [] {
            return Response(
                QJsonObject{{QStringLiteral("res"), recordings()}, {QStringLiteral("hasMore"), true}});
        });
        m_server.route(QStringLiteral("/api/desktop/folders"), [] {
            return Response(QJsonObject{{QStringLiteral("res"), folders()}});
        });
        m_server.route(QStringLiteral("/api/desktop/tags"), [] {
            return Response(QJsonObject{{QStringLiteral("res"), tags()}});
        });
        // The HTTP server takes the listening socket as its child.
        auto *tcp = new QTcpServer(&m_server);
        if (tcp->listen(QHostAddress::LocalHost, 0)) m_server.bind(tcp);
        m_port = tcp->serverPort();
    }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    static QJsonArray recordings() {
        struct Demo {
            const char *id, *name, *created;
            int seconds;
            const char *folder, *folderName;
            QStringList tags;
        };
        const Demo demos[] = {
            {"r1", "Weekly product sync", "2026-12-15T09:30:00Z", 2843, "f1", "Meetings", {"t1", "t2"}},
            {"r2",
             "Customer interview – Rossi & Partners",
             "2026-12-14T15:05:00Z",
             1925,
             "f2",
             "Research",
             {"t3"}},
            {"r3",
             "Board meeting Q4 (full recording with questions from the audience)",
             "2026-12-12T10:00:00Z",
             7260,
             "f1",
             "Meetings",
             {"t2"}},
            {"r4", "Voice memo", "2026-12-11T18:42:00Z", 61, "", "", {}},
            {"r5", "Onboarding call", "2026-12-10T11:15:00Z", 1310, "f3", "Sales", {"t1"}},
            {"r6", "Podcast episode 12", "2026-12-08T08:00:00Z", 3600, "", "", {"t4"}},
            {"r7", "Lecture notes", nullptr, 125, "f2", "Research", {}},
            {"r8", "Team retro", "2026-12-01T16:30:00Z", 2710, "f1", "Meetings", {"t2", "t4"}},
        };
        QJsonArray out;
        for (const Demo &d : demos) {
            QJsonObject o{{QStringLiteral("recordID"), QLatin1String(d.id)},
                          {QStringLiteral("fileName"), QString::fromUtf8(d.name)},
                          {QStringLiteral("audioLength"), d.seconds},
                          {QStringLiteral("fileLocation"),
                           QStringLiteral("https://media.parlonix.test/%1.mp3").arg(QLatin1String(d.id))},
                          {QStringLiteral("tagIDs"), QJsonArray::fromStringList(d.tags)}};
            if (d.created) o.insert(QStringLiteral("createdAt"), QLatin1String(d.created));
            // The newest upload is still being transcribed.
            o.insert(QStringLiteral("status"),
                     qstrcmp(d.id, "r4") == 0 ? QStringLiteral("processing") : QStringLiteral("completed"));
            if (*d.folder) {
                o.insert(QStringLiteral("folderID"), QLatin1String(d.folder));
                o.insert(QStringLiteral("folderName"), QLatin1String(d.folderName));
            }
            out.append(o);
        }
        return out;
    }
    static QJsonArray folders() {
        const auto folder = [](const char *id, const char *name, const char *color, int position, int count,
                               const char *org) {
            return QJsonObject{{QStringLiteral("recordID"), QLatin1String(id)},
                               {QStringLiteral("name"), QLatin1String(name)},
                               {QStringLiteral("color"), QLatin1String(color)},
                               {QStringLiteral("position"), position},
                               {QStringLiteral("fileCount"), count},
                               {QStringLiteral("organizationID"), QLatin1String(org)}};
        };
        return {folder("f2", "Research", "#7C3AED", 2, 2, ""), folder("f1", "Meetings", "#2D6CF6", 1, 3, ""),
                folder("f3", "Sales", "#16A34A", 3, 1, "org-1")};
    }
    static QJsonArray tags() {
        const auto tag = [](const char *id, const char *name, const char *color, int count) {
            return QJsonObject{{QStringLiteral("recordID"), QLatin1String(id)},
                               {QStringLiteral("name"), QLatin1String(name)},
                               {QStringLiteral("color"), QLatin1String(color)},
                               {QStringLiteral("fileCount"), count}};
        };
        return {tag("t1", "Important", "#DC2626", 2), tag("t2", "Follow-up", "#D97706", 3),
                tag("t3", "Interview", "#0891B2", 1), tag("t4", "Archive", "#64748B", 2)};
    }

    QHttpServer m_server;
    quint16 m_port = 0;
};

// A demo service on loopback that answers the editor's requests: the recording's detail (a file,
// or a short built-in meeting) and its waveform.
class DemoEditorService {
public:
    // `processing`: the recording is still being transcribed, and stays so.
    explicit DemoEditorService(QByteArray detail, bool processing = false) : m_detail(std::move(detail)) {
        using Response = QHttpServerResponse;
        if (processing) m_detail = processingDetail();
        if (m_detail.isEmpty()) m_detail = demoDetail();
        m_server.route(QStringLiteral("/api/desktop/transcripts/single"),
                       [this] { return Response(QByteArrayLiteral("application/json"), m_detail); });
        m_server.route(QStringLiteral("/api/desktop/transcripts/peaks"), [] {
            QJsonArray peaks;
            for (int i = 0; i < 400; ++i)
                peaks.append(std::abs(std::sin(i * 0.21)) * (0.3 + 0.7 * std::abs(std::sin(i * 0.037))));
            return Response(QJsonObject{{QStringLiteral("peaks"), peaks}});
        });
        auto *tcp = new QTcpServer(&m_server);
        if (tcp->listen(QHostAddress::LocalHost, 0)) m_server.bind(tcp);
        m_port = tcp->serverPort();
    }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    static QByteArray processingDetail() {
        const QJsonObject transcription{{QStringLiteral("RecordID"), QStringLiteral("demo-tr")},
                                        {QStringLiteral("Status"), QStringLiteral("processing")}};
        const QJsonObject rec{
            {QStringLiteral("RecordID"), QStringLiteral("demo")},
            {QStringLiteral("FileName"), QStringLiteral("Customer interview")},
            {QStringLiteral("AudioLength"), 1834},
            {QStringLiteral("IsLive"), false},
            {QStringLiteral("FileLocation"), QStringLiteral("https://media.parlonix.test/interview.mp3")},
            {QStringLiteral("Transcriptions"), QJsonArray{transcription}}};
        return QJsonDocument(QJsonObject{{QStringLiteral("res"), rec}}).toJson(QJsonDocument::Compact);
    }

    static QByteArray demoDetail() {
        const char *lines[][2] = {
            {"1", "Good morning everyone, um, let's start with the budget for the next quarter."},
            {"2", "Thanks Anna. The release schedule moved by a week, uh, because of the design review."},
            {"1", "Okay. Does that change the deadline we gave the customer?"},
            {"3", "Not really. Marko already talked to Acme GmbH and they are fine with the new date."},
            {"2", "Then the action item is to update the roadmap and send the proposal by Tuesday."},
            {"1", "Hmm, and who owns the latency analysis for the upload server?"},
            {"3", "I do. The numbers look good, about 3.5 seconds for a one-hour file."},
        };
        QJsonArray tokens;
        int ms = 0;
        for (const auto &line : lines) {
            for (const QString &w : QString::fromUtf8(line[1]).split(QLatin1Char(' '))) {
                tokens.append(QJsonObject{{QStringLiteral("text"), QStringLiteral(" ") + w},
                                          {QStringLiteral("start_ms"), ms},
                                          {QStringLiteral("end_ms"), ms + 380},
                                          {QStringLiteral("speaker"), QLatin1String(line[0])},
                                          {QStringLiteral("language"), QStringLiteral("en")}});
                ms += 420;
            }
            ms += 900;
        }
        const QString result = QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("tokens"), tokens}}).toJson(QJsonDocument::Compact));
        const QJsonObject original{{QStringLiteral("RecordID"), QStringLiteral("demo-tr")},
                                   {QStringLiteral("WordCount"), tokens.size()},
                                   {QStringLiteral("TranscriptResult"), result}};
        const QJsonObject german{{QStringLiteral("RecordID"), QStringLiteral("demo-tr-de")},
                                 {QStringLiteral("IsTranslation"), true},
                                 {QStringLiteral("TranslationTargetLanguage"), QStringLiteral("de")},
                                 {QStringLiteral("TranslatedWordCount"), 0}};
        const QJsonObject rec{
            {QStringLiteral("RecordID"), QStringLiteral("demo")},
            {QStringLiteral("FileName"), QStringLiteral("Weekly product sync")},
            {QStringLiteral("AudioLength"), ms / 1000},
            {QStringLiteral("IsLive"), false},
            {QStringLiteral("FileLocation"), QStringLiteral("https://media.parlonix.test/demo.mp3")},
            {QStringLiteral("Transcriptions"), QJsonArray{original, german}}};
        return QJsonDocument(QJsonObject{{QStringLiteral("res"), rec}}).toJson(QJsonDocument::Compact);
    }

    QHttpServer m_server;
    QByteArray m_detail;
    quint16 m_port = 0;
};

} // namespace

// Whether the item and every item above it are shown.
bool shown(const QQuickItem *item) {
    for (; item; item = item->parentItem())
        if (!item->isVisible() || item->opacity() <= 0.0) return false;
    return true;
}

// The texts under `item` that the user cannot read whole: elided (unless marked mayElide), laid
// out larger than their own box, or reaching beyond the side of a box that clips them. One line each: the
// item's name, its text and what is cut. Read through the properties of Qt Quick's Text (Label derives from
// it), its public face.
QStringList cutTexts(QQuickItem *item) {
    QStringList found;
    const QString text = item->property("text").toString();
    if (item->inherits("QQuickText") && shown(item) && item->width() > 0 && item->height() > 0 &&
        !text.trimmed().isEmpty()) {
        const QString name = item->objectName().isEmpty()
                                 ? QString::fromLatin1(item->metaObject()->className())
                                 : item->objectName();
        const auto describe = [&](const QString &what) {
            return QStringLiteral("%1 \"%2\": %3").arg(name, text, what);
        };
        constexpr qreal slack = 1.0;                                // sub-pixel rounding of the layouts
        const bool wraps = item->property("wrapMode").toInt() != 0; // Text.NoWrap
        const bool elides = item->property("elide").toInt() != 3;   // Text.ElideNone
        const qreal contentWidth = item->property("contentWidth").toReal();
        const qreal contentHeight = item->property("contentHeight").toReal();
        if (item->property("truncated").toBool()) {
            if (!item->property("mayElide").toBool())
                found << describe(QStringLiteral("elided in %1 px").arg(item->width()));
        } else if (!wraps && !elides && contentWidth > item->width() + slack) {
            found << describe(
                QStringLiteral("%1 px wide in a box of %2 px").arg(contentWidth).arg(item->width()));
        } else if (item->clip() && contentHeight > item->height() + slack) {
            found << describe(QStringLiteral("%1 px high in a clipped box of %2 px")
                                  .arg(contentHeight)
                                  .arg(item->height()));
        } else {
            // A row that scrolls sideways and shows only part of its texts (a list that scrolls
            // down may well hide rows below the fold: only sideways counts).
            // Where the text is painted in its own box: its lines' width, placed by its alignment.
            const qreal painted = std::min(item->width(), contentWidth);
            const int align = item->property("effectiveHorizontalAlignment").toInt();
            const qreal left = align == Qt::AlignRight     ? item->width() - painted
                               : align == Qt::AlignHCenter ? (item->width() - painted) / 2
                                                           : 0;
            for (const QQuickItem *box = item->parentItem(); box; box = box->parentItem()) {
                if (!box->clip()) continue;
                const QRectF at = item->mapRectToItem(box, QRectF(left, 0, painted, item->height()));
                if (at.left() < -slack || at.right() > box->width() + slack) {
                    found << describe(
                        QStringLiteral("beyond the side of a clipping box of %1 px").arg(box->width()));
                    break;
                }
            }
        }
    }
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        found << cutTexts(child);
    return found;
}

int main(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Parlonix"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Render a Parlonix screen to a PNG file."));
    parser.addHelpOption();
    QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PNG file to write."),
                           QStringLiteral("file"));
    QCommandLineOption route(QStringLiteral("route"), QStringLiteral("Location to show."),
                             QStringLiteral("path"), QStringLiteral("/"));
    QCommandLineOption signedIn(QStringLiteral("signed-in"),
                                QStringLiteral("Sign a demo user in (no network)."));
    QCommandLineOption loginState(
        QStringLiteral("login-state"),
        QStringLiteral(
            "Look of the login screen: idle, busy (restoring), waiting (for the browser), error, offline "
            "(the stored session kept while the service is out of reach) or session-ended (a renewal "
            "refused)."),
        QStringLiteral("look"), QStringLiteral("idle"));
    QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size WxH."),
                            QStringLiteral("size"), QStringLiteral("1280x800"));
    QCommandLineOption wait(QStringLiteral("wait"), QStringLiteral("Milliseconds to let the screen settle."),
                            QStringLiteral("ms"), QStringLiteral("300"));
    QCommandLineOption locale(
        QStringLiteral("locale"),
        QStringLiteral("UI culture code (en-US, it-IT, sl-SI, sr-Latn-RS, sr-Cyrl-RS)."),
        QStringLiteral("code"));
    QCommandLineOption sidebar(QStringLiteral("sidebar"),
                               QStringLiteral("Sidebar look: expanded, collapsed, menu or language-picker."),
                               QStringLiteral("look"), QStringLiteral("expanded"));
    QCommandLineOption signInAs(
        QStringLiteral("sign-in-as"),
        QStringLiteral("Sign this demo account in on the configured identity provider (the sandbox)."),
        QStringLiteral("email"));
    QCommandLineOption dialog(
        QStringLiteral("dialog"),
        QStringLiteral("Dialog to open: export-picker, share-loading, share-error, share-link, "
                       "share-create, share-creating, share-revoke, or Qt Quick's file dialog as "
                       "the upload (file-open) or an export (file-save) opens it."),
        QStringLiteral("name"));
    QCommandLineOption uploadCard(
        QStringLiteral("upload-card"),
        QStringLiteral(
            "Show the upload card: preparing, sending (mid-upload, with the time left), queue (the "
            "second of five files, mid-upload) or processing."),
        QStringLiteral("phase"));
    QCommandLineOption dropHighlight(QStringLiteral("drop-highlight"),
                                     QStringLiteral("Drag two files over the window (not dropped)."));
    QCommandLineOption switchLocale(
        QStringLiteral("switch-locale"),
        QStringLiteral("Switch to this UI culture once the screen is shown (as the language picker does)."),
        QStringLiteral("code"));
    parser.addOptions({out, route, signedIn, signInAs, loginState, size, wait, locale, sidebar, dialog,
                       uploadCard, dropHighlight, switchLocale});
    QCommandLineOption stubLibrary(QStringLiteral("stub-library"),
                                   QStringLiteral("Answer the library's lists from a demo service."));
    QCommandLineOption librarySelect(QStringLiteral("library-select"),
                                     QStringLiteral("Tick the first N rows of the library screen."),
                                     QStringLiteral("n"), QStringLiteral("0"));
    QCommandLineOption libraryDialog(
        QStringLiteral("library-dialog"),
        QStringLiteral("Open a library dialog: folder, move or tags (first row), or delete (the question "
                       "before deleting the ticked rows)."),
        QStringLiteral("dialog"));
    parser.addOptions({stubLibrary, librarySelect, libraryDialog});
    QCommandLineOption recorderLook(QStringLiteral("recorder"),
                                    QStringLiteral("Start the recorder: recording or paused."),
                                    QStringLiteral("look"));
    QCommandLineOption demoRecordings(QStringLiteral("demo-recordings"),
                                      QStringLiteral("Put demo recordings on the device."));
    QCommandLineOption recordingsDialog(QStringLiteral("recordings-dialog"),
                                        QStringLiteral("Open a recordings dialog: rename (first row)."),
                                        QStringLiteral("dialog"));
    QCommandLineOption recordingsUploading(QStringLiteral("recordings-uploading"),
                                           QStringLiteral("Show the first recording's upload running."));
    parser.addOptions({recorderLook, demoRecordings, recordingsDialog, recordingsUploading});
    QCommandLineOption stubOrg(QStringLiteral("stub-org"),
                               QStringLiteral("Answer the organisation status from a demo service, with the "
                                              "signed-in user as founder, admin or member, or none; or "
                                              "refuse it: failed."),
                               QStringLiteral("role"));
    parser.addOption(stubOrg);
    QCommandLineOption orgDialog(
        QStringLiteral("org-dialog"),
        QStringLiteral("Ask the organisation screen's question before remove-member (the third member) or "
                       "cancel-invite (the first invitation)."),
        QStringLiteral("question"));
    parser.addOption(orgDialog);
    QCommandLineOption stubVocabulary(
        QStringLiteral("stub-vocabulary"),
        QStringLiteral(
            "Answer the vocabulary from a demo service: loading (never answers), failed or words."),
        QStringLiteral("look"));
    parser.addOption(stubVocabulary);
    QCommandLineOption orgTab(
        QStringLiteral("org-tab"),
        QStringLiteral("Select a tab of the organisation screen: overview, members, billing "
                       "or settings."),
        QStringLiteral("tab"));
    parser.addOption(orgTab);
    QCommandLineOption checkTextFit(
        QStringLiteral("check-text-fit"),
        QStringLiteral("Report every cut text on screen (elided without a mayElide marker, or larger than "
                       "its box) and exit with 3 when there is one."));
    parser.addOption(checkTextFit);
    QCommandLineOption stubEditor(QStringLiteral("stub-editor"),
                                  QStringLiteral("Answer the editor's requests from a demo service."));
    QCommandLineOption editorDetail(QStringLiteral("editor-detail"),
                                    QStringLiteral("Detail response (JSON file) the demo service answers."),
                                    QStringLiteral("file"));
    QCommandLineOption editorState(
        QStringLiteral("editor-state"),
        QStringLiteral("Editor state: display, playing, edit, find, leave, busy, result or translation."),
        QStringLiteral("state"), QStringLiteral("display"));
    parser.addOptions({stubEditor, editorDetail, editorState});
    QCommandLineOption updateFeed(
        QStringLiteral("update-feed"),
        QStringLiteral("Give the app the Linux host's update channel over this feed "
                       "and press the settings screen's update check; the update "
                       "window is drawn over the main window."),
        QStringLiteral("url"));
    QCommandLineOption vocabularyDialog(
        QStringLiteral("vocabulary-dialog"),
        QStringLiteral("Open the add-to-vocabulary dialog on the vocabulary screen."));
    parser.addOptions({updateFeed, vocabularyDialog});
    QCommandLineOption translationLook(
        QStringLiteral("translation"),
        QStringLiteral("Look of the live translation screen: single, multi, or multi-drawer (multi mode with "
                       "the settings drawer open and two language hints)."),
        QStringLiteral("look"));
    parser.addOption(translationLook);
    QCommandLineOption liveSeconds(
        QStringLiteral("live"),
        QStringLiteral("On the dashboard, start transcribing and speak this many seconds into the in-memory "
                       "microphone (needs --sign-in-as and the sandbox)."),
        QStringLiteral("seconds"));
    parser.addOption(liveSeconds);
    QCommandLineOption activityLook(
        QStringLiteral("activity"),
        QStringLiteral("With --recorder recording: busy-mic (Transcribe pressed on the dashboard while the "
                       "recorder holds the microphone), quit (the question before the window closes) or "
                       "disk-full (the notice of a recording stopped by a full disk)."),
        QStringLiteral("look"));
    parser.addOption(activityLook);
    QCommandLineOption markerLayout(QStringLiteral("marker-layout"),
                                    QStringLiteral("The stored marker layout: inline, block or continuous."),
                                    QStringLiteral("layout"));
    parser.addOption(markerLayout);
    parser.process(app);
    const QStringList orgTabs{QStringLiteral("overview"), QStringLiteral("members"),
                              QStringLiteral("billing"), QStringLiteral("settings")};
    const qsizetype orgTabIndex = parser.isSet(orgTab) ? orgTabs.indexOf(parser.value(orgTab)) : 0;
    if (orgTabIndex < 0) {
        fprintf(stderr, "parlonix-screenshot: unknown --org-tab %s\n", qPrintable(parser.value(orgTab)));
        return 2;
    }
    if (!parser.isSet(out) && !parser.isSet(checkTextFit)) {
        fprintf(stderr, "parlonix-screenshot: --out is required\n");
        return 2;
    }
    const QStringList wh = parser.value(size).split(QLatin1Char('x'));
    if (wh.size() != 2 || wh[0].toInt() <= 0 || wh[1].toInt() <= 0) {
        fprintf(stderr, "parlonix-screenshot: --size must look like 1280x800\n");
        return 2;
    }
    const QString look = parser.value(loginState);
    if (!QStringList{QStringLiteral("idle"), QStringLiteral("busy"), QStringLiteral("waiting"),
                     QStringLiteral("error"), QStringLiteral("offline"), QStringLiteral("session-ended")}
             .contains(look)) {
        fprintf(stderr, "parlonix-screenshot: --login-state must be idle, busy, waiting, error, offline or "
                        "session-ended\n");
        return 2;
    }

    const QString sidebarLook = parser.value(sidebar);
    if (!QStringList{QStringLiteral("expanded"), QStringLiteral("collapsed"), QStringLiteral("menu"),
                     QStringLiteral("language-picker")}
             .contains(sidebarLook)) {
        fprintf(stderr,
                "parlonix-screenshot: --sidebar must be expanded, collapsed, menu or language-picker\n");
        return 2;
    }

    const QString dialogName = parser.value(dialog);
    if (parser.isSet(dialog) &&
        !QStringList{QStringLiteral("export-picker"), QStringLiteral("share-loading"),
                     QStringLiteral("share-error"), QStringLiteral("share-link"),
                     QStringLiteral("share-create"), QStringLiteral("share-creating"),
                     QStringLiteral("share-revoke"), QStringLiteral("file-open"), QStringLiteral("file-save")}
             .contains(dialogName)) {
        fprintf(stderr, "parlonix-screenshot: unknown --dialog %s\n", qPrintable(dialogName));
        return 2;
    }
    const QString uploadPhase = parser.value(uploadCard);
    if (parser.isSet(uploadCard) && !QStringList{QStringLiteral("preparing"), QStringLiteral("sending"),
                                                 QStringLiteral("queue"), QStringLiteral("processing")}
                                         .contains(uploadPhase)) {
        fprintf(stderr,
                "parlonix-screenshot: --upload-card must be preparing, sending, queue or processing\n");
        return 2;
    }
    if (parser.isSet(switchLocale) && !findUiCulture(parser.value(switchLocale))) {
        fprintf(stderr, "parlonix-screenshot: unknown --switch-locale %s\n",
                qPrintable(parser.value(switchLocale)));
        return 2;
    }

    const QString recorderState = parser.value(recorderLook);
    if (parser.isSet(recorderLook) &&
        !QStringList{QStringLiteral("recording"), QStringLiteral("paused")}.contains(recorderState)) {
        fprintf(stderr, "parlonix-screenshot: --recorder must be recording or paused\n");
        return 2;
    }

    const QString translationState = parser.value(translationLook);
    if (parser.isSet(translationLook) &&
        !QStringList{QStringLiteral("single"), QStringLiteral("multi"), QStringLiteral("multi-drawer")}
             .contains(translationState)) {
        fprintf(stderr, "parlonix-screenshot: --translation must be single, multi or multi-drawer\n");
        return 2;
    }

    QTemporaryDir scratch;
    QQmlEngine engine;
    setUpQmlEngine(engine);
    Platform platform = Platform::inMemory(scratch.path());
    if (parser.isSet(demoRecordings)) putDemoRecordings(platform.folders->documents());
    if (parser.isSet(markerLayout))
        static_cast<MemorySecureStore *>(platform.secureStore.get())
            ->entries.insert(QString::fromLatin1(TranscriptPrefsController::kMarkerLayoutKey),
                             QString::number(std::max<qsizetype>(
                                 0, QStringList{QStringLiteral("inline"), QStringLiteral("block"),
                                                QStringLiteral("continuous")}
                                        .indexOf(parser.value(markerLayout)))));
    const bool offline = look == QLatin1String("offline");
    const bool sessionEnds = look == QLatin1String("session-ended");
    const bool restoring = parser.isSet(signedIn) || look == QLatin1String("busy") || offline || sessionEnds;
    if (restoring) {
        static_cast<MemorySecureStore *>(platform.secureStore.get())
            ->entries.insert(QStringLiteral("qx_refresh_token"), QStringLiteral("demo-refresh"));
    }
    std::unique_ptr<DemoLibraryService> demoService;
    AppConfig config = AppConfig::fromBuild();
    if (parser.isSet(stubLibrary)) {
        demoService = std::make_unique<DemoLibraryService>();
        config.serviceOrigin = demoService->origin();
    }
    std::unique_ptr<DemoOrgService> orgService;
    if (parser.isSet(stubOrg)) {
        if (!QStringList{QStringLiteral("founder"), QStringLiteral("admin"), QStringLiteral("member"),
                         QStringLiteral("none"), QStringLiteral("failed")}
                 .contains(parser.value(stubOrg))) {
            fprintf(stderr, "parlonix-screenshot: unknown --stub-org %s\n",
                    qPrintable(parser.value(stubOrg)));
            return 2;
        }
        orgService = std::make_unique<DemoOrgService>(parser.value(stubOrg));
        config.serviceOrigin = orgService->origin();
    }
    if (parser.isSet(orgDialog) &&
        !QStringList{QStringLiteral("remove-member"), QStringLiteral("cancel-invite")}.contains(
            parser.value(orgDialog))) {
        fprintf(stderr, "parlonix-screenshot: unknown --org-dialog %s\n",
                qPrintable(parser.value(orgDialog)));
        return 2;
    }
    std::unique_ptr<DemoVocabularyService> vocabularyService;
    if (parser.isSet(stubVocabulary)) {
        if (!QStringList{QStringLiteral("loading"), QStringLiteral("failed"), QStringLiteral("words")}
                 .contains(parser.value(stubVocabulary))) {
            fprintf(stderr, "parlonix-screenshot: unknown --stub-vocabulary %s\n",
                    qPrintable(parser.value(stubVocabulary)));
            return 2;
        }
        vocabularyService = std::make_unique<DemoVocabularyService>(parser.value(stubVocabulary));
        config.serviceOrigin = vocabularyService->origin();
    }
    std::unique_ptr<DemoEditorService> editorService;
    const QString editorLook = parser.value(editorState);
    if (!QStringList{QStringLiteral("display"), QStringLiteral("playing"), QStringLiteral("loading-audio"),
                     QStringLiteral("edit"), QStringLiteral("find"), QStringLiteral("leave"),
                     QStringLiteral("busy"), QStringLiteral("result"), QStringLiteral("translation"),
                     QStringLiteral("processing"), QStringLiteral("draft"), QStringLiteral("save-first")}
             .contains(editorLook)) {
        fprintf(stderr, "parlonix-screenshot: unknown --editor-state %s\n", qPrintable(editorLook));
        return 2;
    }
    if (parser.isSet(stubEditor)) {
        QByteArray detail;
        if (parser.isSet(editorDetail)) {
            QFile file(parser.value(editorDetail));
            if (!file.open(QIODevice::ReadOnly)) {
                fprintf(stderr, "parlonix-screenshot: cannot read %s\n",
                        qPrintable(parser.value(editorDetail)));
                return 2;
            }
            detail = file.readAll();
        }
        editorService =
            std::make_unique<DemoEditorService>(std::move(detail), editorLook == QLatin1String("processing"));
        config.serviceOrigin = editorService->origin();
    }
    const bool realSignIn = parser.isSet(signInAs);
    if (realSignIn) platform.urls = std::make_unique<HintingBrowser>(parser.value(signInAs));
    // Dialogs talk to a service that takes requests and never answers, so every view holds still.
    QTcpServer silentService;
    if (!demoService && !dialogName.isEmpty() && silentService.listen(QHostAddress::LocalHost, 0))
        config.serviceOrigin = QStringLiteral("http://127.0.0.1:%1").arg(silentService.serverPort());
    // The host's update channel, as the Linux program has it (downloads are only recorded).
    RecordingUrlOpener updateDownloads;
    std::unique_ptr<host::UpdateChannel> updater;
    if (parser.isSet(updateFeed)) {
        updater = std::make_unique<host::UpdateChannel>(QUrl(parser.value(updateFeed)),
                                                        AppInfo::current().version, updateDownloads);
        updater->attach(engine);
        platform.host = updater.get();
    }
    AppRoot root(std::move(platform), config);
    if (!realSignIn) {
        using Later = DemoIdentityClient::LaterRefresh;
        root.setIdentityClient(std::make_unique<DemoIdentityClient>(parser.isSet(signedIn) || sessionEnds,
                                                                    look == QLatin1String("waiting"),
                                                                    offline       ? Later::Unreachable
                                                                    : sessionEnds ? Later::Refuse
                                                                                  : Later::Answer,
                                                                    sessionEnds ? 1 : 0));
    }
    root.attachTo(&engine);
    root.localeController()->setEngine(&engine);
    if (parser.isSet(locale)) {
        if (!findUiCulture(parser.value(locale))) {
            fprintf(stderr, "parlonix-screenshot: unknown --locale %s\n", qPrintable(parser.value(locale)));
            return 2;
        }
        root.localeController()->choose(parser.value(locale));
    }

    // Once the session has settled, go where we were asked (the redirect still applies).
    AuthController *auth = root.authController();
    const QString location = parser.value(route);
    QObject::connect(auth, &AuthController::stateChanged, &root, [&] {
        if (realSignIn) {
            if (auth->kind() == AuthState::AuthUnauthenticated && !auth->state().message()) auth->signIn();
            if (auth->kind() == AuthState::AuthAuthenticated) root.router()->go(location);
            if (auth->kind() == AuthState::AuthUnauthenticated && auth->state().message())
                fprintf(stderr, "parlonix-screenshot: sign-in failed: %s\n",
                        qPrintable(*auth->state().message()));
            return;
        }
        // The session ends the way a refused renewal ends it: signed in first, then the renewal.
        if (sessionEnds && auth->kind() == AuthState::AuthAuthenticated) {
            QTimer::singleShot(0, auth, [auth, &root] {
                if (const auto token = root.apiClient()->accessToken()) {
                    [[maybe_unused]] auto task = renewQuietly(auth, *token);
                }
            });
        }
        const bool signsIn = look == QLatin1String("error") || look == QLatin1String("waiting");
        if (auth->kind() == AuthState::AuthUnauthenticated && signsIn && !auth->state().message())
            auth->signIn();
        if (auth->kind() == AuthState::AuthAuthenticated || auth->kind() == AuthState::AuthUnauthenticated)
            root.router()->go(location);
    });

    std::unique_ptr<QQuickWindow> window(createMainWindow(engine));
    if (!window) return 1;
    window->resize(wh[0].toInt(), wh[1].toInt());
    window->show();

    const int settle = parser.value(wait).toInt();
    // The sidebar's looks are set once the shell is on screen, then given time to lay out.
    QTimer::singleShot(settle, &app, [&] {
        if (sidebarLook == QLatin1String("collapsed")) root.shellGroup()->setSidebarCollapsed(true);
        if (!uploadPhase.isEmpty()) {
            UploadDialogController *card = root.uploadDialog();
            const bool queued = uploadPhase == QLatin1String("queue");
            const qint64 size =
                uploadPhase == QLatin1String("sending") || queued ? qint64(734003200) : 1572864;
            // A clock of its own, so that the time left has settled as after some seconds of sending.
            static qint64 clock = 0;
            card->setClock([] { return clock; });
            card->open(QStringLiteral("Quarterly review with the regional sales teams (March).mp4"), size,
                       queued ? 2 : 1, queued ? 5 : 1);
            if (uploadPhase == QLatin1String("sending") || queued) {
                for (int second = 1; second <= 8; ++second) {
                    clock = second * 1000;
                    card->setSentBytes(second * qint64(40) * 1024 * 1024);
                }
            }
            if (uploadPhase == QLatin1String("processing")) card->processing();
        }
        if (parser.isSet(switchLocale)) root.localeController()->choose(parser.value(switchLocale));
        if (parser.isSet(dropHighlight)) {
            // What a file manager's drag brings: the files' addresses.
            static QMimeData dragged;
            dragged.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/ada/Interview.mp3")),
                             QUrl::fromLocalFile(QStringLiteral("/home/ada/Board meeting.mp4"))});
            const QPointF middle(window->width() / 2.0, window->height() / 2.0);
            QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &enter);
            QDragMoveEvent move(middle.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &move);
        }
        QQuickItem *bar = findItem(window->contentItem(), QStringLiteral("sidebar"));
        if (!bar) return;
        if (sidebarLook == QLatin1String("menu")) bar->setProperty("userMenuOpen", true);
        if (sidebarLook == QLatin1String("language-picker"))
            QMetaObject::invokeMethod(bar, "showLanguagePicker");
    });
    QTimer::singleShot(settle, &app, [&] {
        if (updater) root.settingsScreen()->checkForUpdates();
        if (parser.isSet(vocabularyDialog))
            if (QQuickItem *screen = findItem(window->contentItem(), QStringLiteral("vocabularyScreen")))
                QMetaObject::invokeMethod(screen, "openDialog");
    });
    const int liveDemo = parser.isSet(liveSeconds) ? std::max(1, parser.value(liveSeconds).toInt()) : 0;
    QTimer::singleShot(settle, &app, [&] {
        if (liveDemo > 0) startDemoLive(window.get(), root, liveDemo);
    });
    QTimer::singleShot(settle, &app, [&] {
        if (!recorderState.isEmpty()) {
            [[maybe_unused]] auto demo = startDemoRecording(root, recorderState == QLatin1String("paused"));
        }
        if (parser.isSet(recordingsUploading) && !root.localRecordings()->recordings().isEmpty())
            root.localRecordings()->beginUpload(root.localRecordings()->recordings().first().id);
        if (parser.value(recordingsDialog) == QLatin1String("rename")) {
            QQuickItem *screen = findItem(window->contentItem(), QStringLiteral("recordingsScreen"));
            const auto &list = root.localRecordings()->recordings();
            if (screen && !list.isEmpty())
                QMetaObject::invokeMethod(screen, "showRename", Q_ARG(QVariant, list.first().id),
                                          Q_ARG(QVariant, list.first().name));
        }
    });
    // After the demo recording has started.
    const QString activityState = parser.value(activityLook);
    QTimer::singleShot(settle + 600, &app, [&] {
        if (activityState == QLatin1String("busy-mic")) {
            if (QQuickItem *button = findItem(window->contentItem(), QStringLiteral("toggleButton")))
                QMetaObject::invokeMethod(button, "clicked");
        } else if (activityState == QLatin1String("quit")) {
            root.activityGuard()->askToClose([] {});
        } else if (activityState == QLatin1String("disk-full")) {
            root.toasts()->error(RecorderController::writeFailureText(true, QString(), 754),
                                 qtTrId("recording"));
        }
    });
    QTimer::singleShot(settle, &app, [&] {
        if (translationState.isEmpty()) return;
        QQuickItem *screen = findItem(window->contentItem(), QStringLiteral("liveTranslationScreen"));
        QObject *controller = screen ? screen->property("controller").value<QObject *>() : nullptr;
        if (!controller) return;
        controller->setProperty("multi", translationState != QLatin1String("single"));
        if (translationState == QLatin1String("multi-drawer")) {
            root.transcriptPrefs()->updateLanguageHints({QStringLiteral("en"), QStringLiteral("sl")});
            controller->setProperty("drawerOpen", true);
        }
    });
    QTimer::singleShot(settle, &app, [&] {
        QQuickItem *org = findItem(window->contentItem(), QStringLiteral("organizationScreen"));
        auto *controller = org ? org->property("controller").value<QObject *>() : nullptr;
        if (!controller) return;
        if (orgTabIndex > 0) controller->setProperty("tab", int(orgTabIndex));
        if (parser.value(orgDialog) == QLatin1String("remove-member"))
            QMetaObject::invokeMethod(controller, "pressRemove", Q_ARG(QString, QStringLiteral("u3")));
        else if (parser.value(orgDialog) == QLatin1String("cancel-invite"))
            QMetaObject::invokeMethod(controller, "pressCancel", Q_ARG(QString, QStringLiteral("i1")));
    });
    QTimer::singleShot(settle, &app, [&] {
        const int ticks = parser.value(librarySelect).toInt();
        QQuickItem *library = findItem(window->contentItem(), QStringLiteral("libraryScreen"));
        const QString libDialog = parser.value(libraryDialog);
        const auto *shown = root.filteredLibrary();
        if (library && libDialog == QLatin1String("folder")) {
            if (QQuickItem *bar = findItem(library, QStringLiteral("foldersBar")))
                QMetaObject::invokeMethod(bar, "showCreateFolder");
        } else if (library && shown->count() > 0 && !libDialog.isEmpty()) {
            const TranscriptListItem &first = shown->items().first();
            if (libDialog == QLatin1String("move"))
                QMetaObject::invokeMethod(library, "showMoveToFolder", Q_ARG(QVariant, first.recordId),
                                          Q_ARG(QVariant, first.fileName));
            else if (libDialog == QLatin1String("tags"))
                QMetaObject::invokeMethod(library, "showManageTags", Q_ARG(QVariant, first.recordId),
                                          Q_ARG(QVariant, first.fileName), Q_ARG(QVariant, first.tagIds));
        }
        if (!library || ticks <= 0) return;
        QObject *controller = library->property("controller").value<QObject *>();
        const auto *rows = root.filteredLibrary();
        for (int i = 0; controller && i < ticks && i < rows->count(); ++i)
            QMetaObject::invokeMethod(controller, "setSelected", Q_ARG(QString, rows->items().at(i).recordId),
                                      Q_ARG(bool, true));
        if (controller && libDialog == QLatin1String("delete"))
            QMetaObject::invokeMethod(controller, "startDeleteSelected");
    });
    // Dialogs open once the shell is on screen; the share dialog is then put into the asked view
    // (its own request to the absent service is ignored from then on).
    QTimer::singleShot(settle, &app, [&] {
        if (dialogName == QLatin1String("export-picker")) {
            [[maybe_unused]] auto picking = root.exportFlow()->pickFormat();
        } else if (dialogName.startsWith(QLatin1String("share-"))) {
            root.shareLinks()->open(QStringLiteral("demo-recording"));
        } else if (dialogName.startsWith(QLatin1String("file-"))) {
            // Qt's own file dialog, drawn in the window (no native one offscreen), with the
            // texts Qt's tables or ours give it in the UI language.
            static QuickFileDialogs files(&engine);
            files.setParentWindow(window.get());
            if (dialogName == QLatin1String("file-open")) {
                [[maybe_unused]] auto picking =
                    files.openFiles(qtTrId("uploadAudioOrVideoFile"), audioVideoNameFilters());
            } else {
                [[maybe_unused]] auto picking =
                    files.saveFile(qtTrId("exportTranscript"), QStringLiteral("Weekly sync.docx"),
                                   {qtTrId("wordDocument") + QStringLiteral(" (*.docx)")});
            }
        }
    });
    QTimer::singleShot(settle + 100, &app, [&] {
        ShareLinkController *share = root.shareLinks()->current();
        if (!share) return;
        ShareStatus link;
        link.token = QStringLiteral("k3v9q2");
        link.url = QStringLiteral("https://app.parlonix.test/s/k3v9q2x7m4p8w1z6");
        link.viewCount = 3;
        if (dialogName == QLatin1String("share-error"))
            share->showError(QStringLiteral("ApiException(500): The share service is not available."));
        else if (dialogName == QLatin1String("share-link") || dialogName == QLatin1String("share-revoke"))
            share->showLoaded(link);
        else if (dialogName == QLatin1String("share-create") || dialogName == QLatin1String("share-creating"))
            share->showLoaded(ShareStatus{});
        if (dialogName == QLatin1String("share-creating")) share->startCreate();
        if (dialogName == QLatin1String("share-revoke")) share->startRevoke();
    });
    // The editor's states, once its recording has loaded.
    QTimer::singleShot(settle, &app, [&] {
        if (!editorService) return;
        QQuickItem *screen = findItem(window->contentItem(), QStringLiteral("editorScreen"));
        auto *editor = screen ? screen->property("controller").value<EditorController *>() : nullptr;
        if (!editor) return;
        if (editorLook == QLatin1String("playing")) {
            if (auto *player = dynamic_cast<FakeAudioPlayer *>(editor->player())) {
                player->setDuration(qint64(editor->document() && !editor->document()->segments.empty()
                                               ? editor->document()->segments.back().end * 1000
                                               : 60000));
                const auto &segs = editor->document()->segments;
                const EditSegment &seg = segs[std::min<size_t>(2, segs.size() - 1)];
                const EditToken &tok = seg.tokens[std::min<size_t>(5, seg.tokens.size() - 1)];
                player->play();
                player->seek(qint64(tok.s * 1000) + 10);
            }
        } else if (editorLook == QLatin1String("loading-audio")) {
            if (auto *player = dynamic_cast<FakeAudioPlayer *>(editor->player())) {
                player->setLoading(true);
                player->play();
            }
        } else if (editorLook == QLatin1String("draft")) {
            // Edits kept on the device a while ago, as the program left them when it died.
            if (EditDoc *doc = editor->document();
                doc && !doc->segments.empty() && !doc->segments[0].tokens.empty()) {
                EditDoc edited = *doc;
                edited.segments[0].tokens[0].t = QStringLiteral("Morning");
                root.draftStore()->write({editor->recordId(), editor->selectedTranscriptionId(),
                                          QDateTime::currentDateTimeUtc().addSecs(-25 * 60),
                                          edited.toJsonString()});
                // The recording opened again finds them.
                const QString here = root.router()->location();
                root.router()->go(QStringLiteral("/transcriptions"));
                root.router()->go(here);
            }
        } else if (editorLook == QLatin1String("save-first")) {
            editor->toggleEditMode();
            editor->body()->setWordText(0, 0, QStringLiteral("Morning"));
            editor->runTool(QStringLiteral("meeting_notes"));
        } else if (editorLook == QLatin1String("edit")) {
            editor->toggleEditMode();
        } else if (editorLook == QLatin1String("find")) {
            editor->openFind();
            editor->setFindText(QStringLiteral("the"));
            editor->findNext();
            editor->findNext();
        } else if (editorLook == QLatin1String("leave")) {
            editor->body()->setWordText(0, 0, QStringLiteral("Hello"));
            editor->back();
        } else if (editorLook == QLatin1String("busy")) {
            root.meetingTools()->showBusy(qtTrId("generating"));
        } else if (editorLook == QLatin1String("result")) {
            root.meetingTools()->showResult(
                QStringLiteral(
                    "Meeting notes\n\n• The release moves by one week because of the design review.\n"
                    "• Acme GmbH accepted the new date.\n• Marko updates the roadmap and sends the "
                    "proposal by Tuesday.\n• Jelena owns the latency analysis of the upload server."),
                MeetingTool::localizedLabel(QStringLiteral("meeting_notes")), QStringLiteral("r1"), false);
        } else if (editorLook == QLatin1String("translation")) {
            root.meetingTools()->showResult(
                QStringLiteral(
                    "S1 [DE] Guten Morgen zusammen, fangen wir mit dem Budget für das nächste Quartal "
                    "an.\n\nS2 [DE] Danke Anna. Der Zeitplan hat sich um eine Woche verschoben.\n\n"
                    "S3 [Klingon] Qapla'!"),
                MeetingTools::resultTitle(QStringLiteral("translate"), QStringLiteral("de")),
                QStringLiteral("r2"), true);
        }
    });

    int rc = 1;
    const int dialogDelay = dialogName.isEmpty() && !parser.isSet(libraryDialog) &&
                                    !parser.isSet(recordingsDialog) && !editorService
                                ? 0
                                : 500;
    const int recorderDelay = recorderState.isEmpty() ? 0 : parser.isSet(activityLook) ? 1800 : 1200;
    // The live demo speaks four times as fast as real time; then the last words settle.
    const int liveDelay = liveDemo > 0 ? liveDemo * 250 + 2500 : 0;
    // A tab chosen on the organisation screen is laid out before the picture.
    const int orgDelay = orgTabIndex > 0 || !translationState.isEmpty() || parser.isSet(orgDialog) ? 300 : 0;
    const int updateDelay = updater || parser.isSet(vocabularyDialog) ? 1500 : 0;
    QTimer::singleShot(
        settle + dialogDelay + recorderDelay + liveDelay + orgDelay + updateDelay +
            (sidebarLook == QLatin1String("expanded") ? 0 : 400),
        &app, [&] {
            if (parser.isSet(out)) {
                QImage image = window->grabWindow();
                // The update window is a window of its own: drawn over the middle
                // of the main window, with a thin frame, as a desktop shows it.
                if (updater && updater->window() && !image.isNull()) {
                    const QImage over = updater->window()->grabWindow();
                    QPainter painter(&image);
                    const QPoint at((image.width() - over.width()) / 2, (image.height() - over.height()) / 2);
                    painter.fillRect(QRect(at, over.size()).adjusted(-1, -1, 1, 1), QColor(0x47, 0x55, 0x69));
                    painter.drawImage(at, over);
                }
                if (image.isNull() || !image.save(parser.value(out))) {
                    fprintf(stderr, "parlonix-screenshot: could not write %s\n",
                            qPrintable(parser.value(out)));
                    QCoreApplication::exit(0);
                    return;
                }
            }
            rc = 0;
            if (parser.isSet(checkTextFit)) {
                // A text changed since the last frame has its new size only after
                // the layouts' polish, which rendering a frame runs: measure after one.
                if (!parser.isSet(out)) window->grabWindow();
                QStringList cut = cutTexts(window->contentItem());
                if (updater && updater->window()) {
                    updater->window()->grabWindow();
                    cut += cutTexts(updater->window()->contentItem());
                }
                for (const QString &line : cut)
                    fprintf(stderr, "parlonix-screenshot: cut text: %s\n", qPrintable(line));
                if (!cut.isEmpty()) rc = 3;
            }
            QCoreApplication::exit(0);
        });
    QGuiApplication::exec();
    return rc;
}
