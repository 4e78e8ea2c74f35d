#pragma once

#include "core/AppConfig.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace parlonix {

class AccountGroup;
class ActivityGuard;
class MicrophoneOwner;
class ApiClient;
class BillingScreenController;
class ProfileScreenController;
class SettingsScreenController;
class VocabularyController;
class VocabularyEditor;
class AudioApi;
class AuthController;
class DialogService;
class EditorFamily;
class EditorGroup;
class ExportFlow;
class FilteredLibraryModel;
class FoldersApi;
class FoldersModel;
class IdentityClient;
class LibraryController;
class LibraryFamily;
class LibraryFilters;
class LibraryGroup;
class LocaleController;
class OrganizationsApi;
class OrgFamily;
class OrgGroup;
class OrgStatusController;
class PackageInfo;
class PreviewController;
class LiveController;
class LiveFamily;
class LiveGroup;
class DashboardFamily;
class DashboardGroup;
class LiveSttService;
class LocalRecordingsController;
class MicInputController;
class RecorderController;
class RecorderFamily;
class RecorderGroup;
class RecorderService;
class RecordingStore;
class RecordingUploadFlow;
class ResolvedRecordingDir;
class Router;
class SessionGroup;
class SettingsGroup;
class ShareLinks;
class GptApi;
class MeetingTools;
class ShellGroup;
class StorageSettingsController;
class TagsApi;
class TagsModel;
class ToastController;
class TokenStore;
class TranscriptPrefsController;
class TranscriptCache;
class DraftStore;
class TranscriptsApi;
class UploadDialogController;
class UploadFlow;
class UsageController;
class UsersApi;

// The one state container of the application. It owns the platform seams and every controller,
// creates each controller on first use and wires its dependencies. There is no global instance:
// whoever builds an engine attaches a root to it, and QML reaches that root as the singleton
// `AppRoot`. Tests build one with in-memory platform seams.
//
// QML sees the root by screen family (`AppRoot.session`, `AppRoot.shell`, `AppRoot.library`,
// `AppRoot.editor`, `AppRoot.settings`, `AppRoot.recorder`,
// `AppRoot.org`, `AppRoot.live`); the root view hands each screen the objects of
// its family, never the root itself.
class AppRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(parlonix::SessionGroup *session READ sessionGroup CONSTANT)
    Q_PROPERTY(parlonix::ShellGroup *shell READ shellGroup CONSTANT)
    Q_PROPERTY(parlonix::LibraryFamily *library READ libraryFamily CONSTANT)
    Q_PROPERTY(parlonix::EditorFamily *editor READ editorFamily CONSTANT)
    Q_PROPERTY(parlonix::SettingsGroup *settings READ settingsGroup CONSTANT)
    Q_PROPERTY(parlonix::RecorderFamily *recorder READ recorderFamily CONSTANT)
    Q_PROPERTY(parlonix::OrgFamily *org READ orgFamily CONSTANT)
    Q_MOC_INCLUDE("features/org/OrgFamily.h")
    Q_PROPERTY(parlonix::AccountGroup *account READ accountGroup CONSTANT)
    Q_MOC_INCLUDE("app/AccountGroup.h")
    Q_PROPERTY(parlonix::LiveFamily *live READ liveFamily CONSTANT)
    Q_MOC_INCLUDE("features/live/LiveFamily.h")
    Q_PROPERTY(parlonix::DashboardFamily *dashboard READ dashboardFamily CONSTANT)
    Q_MOC_INCLUDE("features/dashboard/DashboardFamily.h")
    Q_MOC_INCLUDE("features/recorder/RecorderFamily.h")
    Q_MOC_INCLUDE("app/EditorGroup.h")
    Q_MOC_INCLUDE("features/editor/EditorFamily.h")
    Q_MOC_INCLUDE("app/LibraryGroup.h")
    Q_MOC_INCLUDE("app/SessionGroup.h")
    Q_MOC_INCLUDE("app/SettingsGroup.h")
    Q_MOC_INCLUDE("app/ShellGroup.h")
public:
    explicit AppRoot(Platform platform, QObject *parent = nullptr);
    AppRoot(Platform platform, AppConfig config, QObject *parent = nullptr);
    ~AppRoot() override;

    // Makes this root the `AppRoot` singleton of the engine. The root stays owned by its creator.
    void attachTo(QQmlEngine *engine);
    static AppRoot *fromEngine(const QQmlEngine *engine);
    static AppRoot *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    Platform &platform() { return m_platform; }
    const AppConfig &config() const { return m_config; }

    // ---- The families as QML sees them ----
    SessionGroup *sessionGroup() { return m_sessionGroup.get(); }
    ShellGroup *shellGroup() { return m_shellGroup.get(); }
    LibraryFamily *libraryFamily();
    EditorGroup *editorGroup() { return m_editorGroup.get(); }
    EditorFamily *editorFamily();
    SettingsGroup *settingsGroup() { return m_settingsGroup.get(); }
    RecorderFamily *recorderFamily();
    OrgFamily *orgFamily();
    AccountGroup *accountGroup() { return m_accountGroup.get(); }
    LiveFamily *liveFamily();
    DashboardFamily *dashboardFamily();

    // ---- Created on first use, alive as long as the root ----
    ApiClient *apiClient();           // closed when the root goes
    Router *router();                 // the locations and the redirect
    AuthController *authController(); // restores the session once created
    UsersApi &usersApi();
    TranscriptsApi &transcriptsApi();
    // The editor's values per recording (detail, waveform), for the signed-in user.
    TranscriptCache *transcriptCache();
    // The signed-in user's drafts of unsaved transcript edits, on this device.
    DraftStore *draftStore();
    OrganizationsApi &organizationsApi();
    UsageController *usage();         // this month's usage, kept on the signed-in user
    OrgStatusController *orgStatus(); // the organisation status, kept on the signed-in user
    IdentityClient &identityClient();
    TokenStore &tokenStore();
    PackageInfo *packageInfo();
    LocaleController *localeController();

    // Replaces the identity provider client; only before the session controller exists
    // (offscreen rendering signs a demo user in without a network).
    void setIdentityClient(std::unique_ptr<IdentityClient> client);

    ToastController *toasts();
    DialogService *dialogs();
    TranscriptPrefsController *transcriptPrefs();
    StorageSettingsController *storageSettings();

    // Opens the mobile app page in the default browser.
    bool openMobileAppPage();
    // Shows and stores the UI culture `code` and, while someone is signed in, tells the service
    // without waiting (a failure of that request is ignored). Unknown codes change nothing.
    void chooseUiLanguage(const QString &code);
    // Sign-out asks first; cancelling leaves everything as it was, confirming says so and signs
    // out.
    QCoro::Task<void> askSignOut();

    // ---- The library (kept on the signed-in user, except the filter cells) ----
    LibraryController *libraryController();
    LibraryFilters *libraryFilters();
    FilteredLibraryModel *filteredLibrary();
    FoldersApi &foldersApi();
    TagsApi &tagsApi();
    FoldersModel *folders();
    TagsModel *tags();
    ExportFlow *exportFlow();
    ShareLinks *shareLinks();
    GptApi &gptApi();
    MeetingTools *meetingTools();
    AudioApi &audioApi();
    UploadDialogController *uploadDialog();
    UploadFlow *uploadFlow();
    // The player is made on the first press of a play control.
    PreviewController *preview();

    // ---- Local recording (for the whole run, whoever is signed in) ----
    RecordingStore &recordingStore();
    LocalRecordingsController *localRecordings(); // loads the index once created
    // The folder new recordings go to, for the settings screen.
    ResolvedRecordingDir *resolvedRecordingDir();
    RecorderService &recorderService();
    RecorderController *recorderController();
    // Who holds the microphone: the recorder or the live session, never both.
    MicrophoneOwner *microphoneOwner();
    // What asks before the window closes or the user signs out while an activity runs.
    ActivityGuard *activityGuard();
    // The recorder and the live controller if they were made (a check never makes them).
    RecorderController *recorderIfMade() const { return m_recorder.get(); }
    LiveController *liveIfMade() const { return m_liveController.get(); }
    RecordingUploadFlow *recordingUpload();

    // ---- Settings, profile, billing and vocabulary ----
    SettingsScreenController *settingsScreen();
    ProfileScreenController *profileScreen();
    BillingScreenController *billingScreen();
    // The signed-in user's vocabulary (kept on the signed-in user); live sessions take its words.
    VocabularyController *vocabulary();
    VocabularyEditor *vocabularyEditor();
    // ---- Live transcription (one session for the whole run) ----
    LiveSttService &liveService();
    MicInputController *micInput();
    LiveController *liveController();
    // Turns the audio of live sessions that never ended into recordings, with a notice for each.
    void recoverLiveAudio();

private:
    // Once both exist, the service client's UI language follows the shown locale.
    void followLanguage();
    // The UI language changed: every controller that exposes a text made in C++ says so.
    void retranslateTexts();
    // The signed-in user changed: what the previous user ran is stopped and saved, and their live
    // transcript leaves the screens.
    QCoro::Task<void> endUserActivities();

    Platform m_platform;
    AppConfig m_config;
    QPointer<QQmlEngine> m_engine; // the engine attachTo() joined, not owned
    // Every object the root owns is held here by a unique_ptr (none has a QObject parent),
    // declared in dependency order: members are destroyed in reverse, so each goes before what it
    // uses. The family groups come last; they only point back at the root.
    std::unique_ptr<ApiClient> m_api;
    std::unique_ptr<IdentityClient> m_identity;
    std::unique_ptr<TokenStore> m_tokens;
    std::unique_ptr<UsersApi> m_users;
    std::unique_ptr<OrganizationsApi> m_organizations;
    std::unique_ptr<AuthController> m_auth;
    std::unique_ptr<TranscriptsApi> m_transcripts;
    std::unique_ptr<TranscriptCache> m_transcriptCache;
    std::unique_ptr<DraftStore> m_draftStore;
    std::unique_ptr<Router> m_router;
    std::unique_ptr<PackageInfo> m_packageInfo;
    std::unique_ptr<LocaleController> m_localeController;
    std::unique_ptr<ToastController> m_toasts;
    std::unique_ptr<DialogService> m_dialogs;
    std::unique_ptr<TranscriptPrefsController> m_transcriptPrefs;
    std::unique_ptr<StorageSettingsController> m_storageSettings;
    std::unique_ptr<UsageController> m_usage;
    std::unique_ptr<OrgStatusController> m_orgStatus;
    std::unique_ptr<FoldersApi> m_foldersApi;
    std::unique_ptr<TagsApi> m_tagsApi;
    std::unique_ptr<LibraryController> m_library;
    std::unique_ptr<LibraryFilters> m_libraryFilters;
    std::unique_ptr<FilteredLibraryModel> m_filteredLibrary;
    std::unique_ptr<FoldersModel> m_folders;
    std::unique_ptr<TagsModel> m_tags;
    std::unique_ptr<ExportFlow> m_exportFlow;
    std::unique_ptr<ShareLinks> m_shareLinks;
    std::unique_ptr<GptApi> m_gpt;
    std::unique_ptr<MeetingTools> m_meetingTools;
    std::unique_ptr<AudioApi> m_audio;
    std::unique_ptr<UploadDialogController> m_uploadDialog;
    std::unique_ptr<UploadFlow> m_uploadFlow;
    std::unique_ptr<PreviewController> m_preview;
    std::unique_ptr<MicrophoneOwner> m_micOwner;
    std::unique_ptr<RecordingStore> m_recordingStore;
    std::unique_ptr<LocalRecordingsController> m_localRecordings;
    std::unique_ptr<ResolvedRecordingDir> m_resolvedRecordingDir;
    std::unique_ptr<RecorderService> m_recorderService;
    std::unique_ptr<RecorderController> m_recorder;
    std::unique_ptr<RecordingUploadFlow> m_recordingUpload;
    std::unique_ptr<SettingsScreenController> m_settingsScreen;
    std::unique_ptr<ProfileScreenController> m_profileScreen;
    std::unique_ptr<BillingScreenController> m_billingScreen;
    std::unique_ptr<VocabularyController> m_vocabulary;
    std::unique_ptr<VocabularyEditor> m_vocabularyEditor;
    std::unique_ptr<LiveSttService> m_liveService;
    std::unique_ptr<MicInputController> m_micInput;
    std::unique_ptr<LiveController> m_liveController;
    std::unique_ptr<ActivityGuard> m_activityGuard;
    std::unique_ptr<SessionGroup> m_sessionGroup;
    std::unique_ptr<ShellGroup> m_shellGroup;
    std::unique_ptr<LibraryGroup> m_libraryGroup;
    std::unique_ptr<EditorGroup> m_editorGroup;
    std::unique_ptr<SettingsGroup> m_settingsGroup;
    std::unique_ptr<RecorderGroup> m_recorderGroup;
    std::unique_ptr<OrgGroup> m_orgGroup;
    std::unique_ptr<AccountGroup> m_accountGroup;
    std::unique_ptr<LiveGroup> m_liveGroup;
    std::unique_ptr<DashboardGroup> m_dashboardGroup;
};

} // namespace parlonix
