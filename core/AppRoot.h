#pragma once

#include "core/AppConfig.h"
#include "core/LocaleController.h"
#include "core/PackageInfo.h"
#include "core/Router.h"
#include "data/api/ApiClient.h"
#include "data/api/FolderTagLists.h"
#include "data/api/LibraryController.h"
#include "data/api/LibraryModels.h"
#include "data/api/UsageController.h"
#include "data/auth/AuthController.h"
#include "data/settings/StorageSettingsController.h"
#include "data/settings/TranscriptPrefsController.h"
#include "features/editor/share/ShareLinks.h"
#include "features/library/export/ExportFlow.h"
#include "platform/Platform.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace parlonix {

class IdentityClient;
class TokenStore;
class TranscriptProviders;
class TranscriptsApi;
class UsersApi;
class OrganizationsApi;
class FoldersApi;
class TagsApi;
class AudioApi;
class UploadDialogController;
class UploadFlow;
class PreviewController;
class LocalRecordingsController;
class RecorderController;
class RecorderService;
class RecordingStore;
class RecordingUploadFlow;
class ResolvedRecordingDir;

// The one state container of the application. It owns the platform seams and every controller,
// creates each controller on first use and wires its dependencies. There is no global instance:
// whoever builds an engine attaches a root to it, and QML reaches that root as the singleton
// `AppRoot`. Tests build one with in-memory platform seams.
class AppRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(parlonix::LocaleController *localeController READ localeController CONSTANT)
    Q_PROPERTY(parlonix::Router *router READ router CONSTANT)
    Q_PROPERTY(parlonix::AuthController *auth READ authController CONSTANT)
    Q_PROPERTY(parlonix::ApiClient *apiClient READ apiClient CONSTANT)
    Q_PROPERTY(parlonix::PackageInfo *packageInfo READ packageInfo CONSTANT)
    // Shared dialogs and notices, and the preferences. Each is created on first use.
    Q_PROPERTY(parlonix::ToastController *toasts READ toasts CONSTANT)
    Q_PROPERTY(parlonix::DialogService *dialogs READ dialogs CONSTANT)
    Q_PROPERTY(parlonix::TranscriptPrefsController *transcriptPrefs READ transcriptPrefs CONSTANT)
    Q_PROPERTY(parlonix::StorageSettingsController *storageSettings READ storageSettings CONSTANT)
    // The signed-in user's usage this month (orgUsageProvider, usageProvider).
    Q_PROPERTY(parlonix::UsageController *usage READ usage CONSTANT)
    // Whether the shell hides its sidebar (sidebarCollapsedProvider). Not stored: every start
    // shows the sidebar.
    Q_PROPERTY(
        bool sidebarCollapsed READ sidebarCollapsed WRITE setSidebarCollapsed NOTIFY sidebarCollapsedChanged)
    // The library (libraryProvider), its filter cells, the filtered list (filteredLibraryProvider),
    // and the folders and tags (foldersProvider, tagsProvider).
    Q_PROPERTY(parlonix::LibraryController *library READ library CONSTANT)
    Q_PROPERTY(parlonix::LibraryFilters *libraryFilters READ libraryFilters CONSTANT)
    Q_PROPERTY(parlonix::FilteredLibraryModel *filteredLibrary READ filteredLibrary CONSTANT)
    Q_PROPERTY(parlonix::FoldersModel *folders READ folders CONSTANT)
    Q_PROPERTY(parlonix::TagsModel *tags READ tags CONSTANT)
    // Saving a transcript to a file (exportTranscript), and the "Public link" dialog.
    Q_PROPERTY(parlonix::ExportFlow *exportFlow READ exportFlow CONSTANT)
    Q_PROPERTY(parlonix::ShareLinks *shareLinks READ shareLinks CONSTANT)
    // The upload card (uploadDialogProvider), the upload flow and the shared preview player
    // (previewControllerProvider).
    Q_PROPERTY(parlonix::UploadDialogController *uploadDialog READ uploadDialog CONSTANT)
    Q_PROPERTY(parlonix::UploadFlow *uploadFlow READ uploadFlow CONSTANT)
    Q_PROPERTY(parlonix::PreviewController *preview READ preview CONSTANT)
    // Local recording: the recordings on this device (the list and the folder new ones go to,
    // resolvedRecordingDirProvider), the recorder, and the upload of a local recording.
    Q_PROPERTY(parlonix::LocalRecordingsController *localRecordings READ localRecordings CONSTANT)
    Q_PROPERTY(parlonix::ResolvedRecordingDir *resolvedRecordingDir READ resolvedRecordingDir CONSTANT)
    Q_PROPERTY(parlonix::RecorderController *recorder READ recorder CONSTANT)
    Q_PROPERTY(parlonix::RecordingUploadFlow *recordingUpload READ recordingUpload CONSTANT)
    Q_MOC_INCLUDE("data/recordings/LocalRecordingsController.h")
    Q_MOC_INCLUDE("data/recordings/RecorderController.h")
    Q_MOC_INCLUDE("data/recordings/ResolvedRecordingDir.h")
    Q_MOC_INCLUDE("features/recorder/RecordingUploadFlow.h")
    Q_MOC_INCLUDE("features/library/upload/PreviewController.h")
    Q_MOC_INCLUDE("features/library/upload/UploadDialogController.h")
    Q_MOC_INCLUDE("features/library/upload/UploadFlow.h")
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
    QString productName() const { return QString::fromLatin1(AppConfig::kProductName); }

    // ---- Created on first use, alive as long as the root ----
    ApiClient *apiClient();           // apiClientProvider; closed when the root goes
    Router *router();                 // appRouterProvider
    AuthController *authController(); // authControllerProvider; restores the session once created
    UsersApi &usersApi();             // usersApiProvider
    TranscriptsApi &transcriptsApi(); // transcriptsApiProvider
    // transcriptDetailProvider and waveformPeaksProvider, per recording for the signed-in user
    TranscriptProviders *transcriptProviders();
    OrganizationsApi &organizationsApi();
    UsageController *usage(); // orgUsageProvider and usageProvider, keyed to authSubProvider
    IdentityClient &identityClient();
    TokenStore &tokenStore();
    PackageInfo *packageInfo();           // packageInfoProvider
    LocaleController *localeController(); // localeControllerProvider

    // Replaces the identity provider client; only before the session controller exists
    // (offscreen rendering signs a demo user in without a network).
    void setIdentityClient(std::unique_ptr<IdentityClient> client);

    ToastController *toasts();
    DialogService *dialogs();
    TranscriptPrefsController *transcriptPrefs();
    StorageSettingsController *storageSettings();

    bool sidebarCollapsed() const { return m_sidebarCollapsed; }
    void setSidebarCollapsed(bool collapsed);

    // Opens the mobile app page in the default browser.
    Q_INVOKABLE bool openMobileAppPage();
    // Shows and stores the UI culture `code` and, while someone is signed in, tells the service
    // without waiting (a failure of that request is ignored). Unknown codes change nothing.
    Q_INVOKABLE void chooseUiLanguage(const QString &code);

    // ---- The library (keyed to authSubProvider, except the filter cells) ----
    LibraryController *library();
    LibraryFilters *libraryFilters();
    FilteredLibraryModel *filteredLibrary();
    FoldersApi &foldersApi(); // foldersApiProvider
    TagsApi &tagsApi();       // tagsApiProvider
    FoldersModel *folders();
    TagsModel *tags();
    ExportFlow *exportFlow();
    ShareLinks *shareLinks();
    AudioApi &audioApi(); // audioApiProvider
    UploadDialogController *uploadDialog();
    UploadFlow *uploadFlow();
    // The player is made on the first press of a play control.
    PreviewController *preview();

    // ---- Local recording (for the whole run, whoever is signed in) ----
    RecordingStore &recordingStore();
    LocalRecordingsController *localRecordings(); // loads the index once created
    ResolvedRecordingDir *resolvedRecordingDir();
    RecorderService &recorderService();
    RecorderController *recorder();
    RecordingUploadFlow *recordingUpload();

Q_SIGNALS:
    void sidebarCollapsedChanged();

private:
    Platform m_platform;
    AppConfig m_config;
    // Declared in dependency order: each is destroyed before what it uses.
    std::unique_ptr<ApiClient> m_api;
    std::unique_ptr<IdentityClient> m_identity;
    std::unique_ptr<TokenStore> m_tokens;
    std::unique_ptr<UsersApi> m_users;
    std::unique_ptr<OrganizationsApi> m_organizations;
    std::unique_ptr<AuthController> m_auth;
    std::unique_ptr<TranscriptsApi> m_transcripts;
    std::unique_ptr<TranscriptProviders> m_transcriptProviders;
    std::unique_ptr<Router> m_router;
    std::unique_ptr<PackageInfo> m_packageInfo;
    LocaleController *m_localeController = nullptr;
    ToastController *m_toasts = nullptr;
    DialogService *m_dialogs = nullptr;
    TranscriptPrefsController *m_transcriptPrefs = nullptr;
    StorageSettingsController *m_storageSettings = nullptr;
    UsageController *m_usage = nullptr;
    bool m_sidebarCollapsed = false;
    std::unique_ptr<FoldersApi> m_foldersApi;
    std::unique_ptr<TagsApi> m_tagsApi;
    LibraryController *m_library = nullptr;
    LibraryFilters *m_libraryFilters = nullptr;
    FilteredLibraryModel *m_filteredLibrary = nullptr;
    FoldersModel *m_folders = nullptr;
    TagsModel *m_tags = nullptr;
    ExportFlow *m_exportFlow = nullptr;
    ShareLinks *m_shareLinks = nullptr;
    std::unique_ptr<AudioApi> m_audio;
    UploadDialogController *m_uploadDialog = nullptr;
    UploadFlow *m_uploadFlow = nullptr;
    PreviewController *m_preview = nullptr;
    std::unique_ptr<RecordingStore> m_recordingStore;
    LocalRecordingsController *m_localRecordings = nullptr;
    ResolvedRecordingDir *m_resolvedRecordingDir = nullptr;
    std::unique_ptr<RecorderService> m_recorderService;
    RecorderController *m_recorder = nullptr;
    RecordingUploadFlow *m_recordingUpload = nullptr;
};

} // namespace parlonix
