/*
 * Builds the application's services and controllers, each created on the first call to its getter
 * and then kept in a member for the rest of the root's life. Getters call one another for their
 * dependencies, so one request can create a chain: usage() creates organizationsApi(), apiClient()
 * and authController(). Plain services live in unique_ptr members, while QObject controllers are
 * parented to the root. Controllers tied to a user follow the signed-in subject through
 * followSubject. The root reaches QML as an engine property that create() reads back.
 */
#include "core/AppRoot.h"

#include "core/LanguageCatalog.h"
#include "data/api/AudioApi.h"
#include "data/api/FoldersApi.h"
#include "data/api/OrganizationsApi.h"
#include "data/api/TranscriptProviders.h"
#include "data/api/TranscriptsApi.h"
#include "data/api/UsersApi.h"
#include "data/auth/Auth0Desktop.h"
#include "data/auth/TokenStore.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/LocalRecordingsModel.h"
#include "data/recordings/RecorderController.h"
#include "data/recordings/RecorderService.h"
#include "data/recordings/RecordingStore.h"
#include "data/recordings/ResolvedRecordingDir.h"
#include "features/library/upload/PreviewController.h"
#include "features/library/upload/UploadDialogController.h"
#include "features/library/upload/UploadFlow.h"
#include "features/recorder/RecordingUploadFlow.h"

#include <QQmlEngine>
#include <QUrl>
#include <exception>

namespace parlonix {

namespace {
// Name of the dynamic property on the QQmlEngine that holds the attached root, written by attachTo
// and read by fromEngine.
constexpr auto kEngineProperty = "_parlonix_root";

// Keeps a per-user value on the signed-in subject (authSubProvider): set now, and again on every
// change of user, which rebuilds it.
template <typename PerUser> void followSubject(AuthController *auth, PerUser *target) {
    // The target is the connection's context object, so the connection is dropped when the
    // controller is destroyed, and the lambda never runs on a dead target.
    QObject::connect(auth, &AuthController::authSubChanged, target,
                     [target, auth] { target->setSubject(auth->authSub()); });
    // Applies the current subject at once; otherwise the controller would stay unkeyed until the
    // first change of user.
    target->setSubject(auth->authSub());
}
} // namespace

// Delegates with the configuration baked into the build; tests use the other constructor to pass
// their own.
AppRoot::AppRoot(Platform platform, QObject *parent)
    : AppRoot(std::move(platform), AppConfig::fromBuild(), parent) {}

AppRoot::AppRoot(Platform platform, AppConfig config, QObject *parent)
    : QObject(parent), m_platform(std::move(platform)), m_config(std::move(config)) {}

// Defined here rather than in the header because several unique_ptr members hold types that the
// header only forward-declares, and their deleters need the complete types.
AppRoot::~AppRoot() = default;

void AppRoot::attachTo(QQmlEngine *engine) {
    // Marks the root as owned by C++, so the QML engine never garbage-collects it after create()
    // hands it out as a singleton.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    engine->setProperty(kEngineProperty, QVariant::fromValue(static_cast<QObject *>(this)));
}

AppRoot *AppRoot::fromEngine(const QQmlEngine *engine) {
    // Returns null when no root was attached or the property holds some other object.
    return qobject_cast<AppRoot *>(engine->property(kEngineProperty).value<QObject *>());
}

LocaleController *AppRoot::localeController() {
    // Parented to the root, so Qt deletes it along with the root.
    if (!m_localeController) m_localeController = new LocaleController(*m_platform.secureStore, this);
    return m_localeController;
}

// The QML singleton factory. An engine without an attached root is a setup error, so it stops the
// program.
AppRoot *AppRoot::create(QQmlEngine *qmlEngine, QJSEngine *) {
    AppRoot *root = fromEngine(qmlEngine);
    if (!root) qFatal("AppRoot: no root is attached to this QML engine");
    return root;
}

ApiClient *AppRoot::apiClient() {
    // The client for the service origin from the configuration; every *Api getter builds on this
    // one instance.
    if (!m_api) m_api = std::make_unique<ApiClient>(m_config.serviceOrigin);
    return m_api.get();
}

IdentityClient &AppRoot::identityClient() {
    if (!m_identity) {
        // browserWaitMinutes is converted to std::chrono::minutes; the other fields come straight
        // from the configuration.
        Auth0Settings settings{m_config.identityOrigin, m_config.clientId, m_config.audience,
                               m_config.loopbackPort, std::chrono::minutes(m_config.browserWaitMinutes)};
        m_identity = std::make_unique<Auth0Desktop>(std::move(settings), *m_platform.urls);
    }
    return *m_identity;
}

void AppRoot::setIdentityClient(std::unique_ptr<IdentityClient> client) {
    // AuthController keeps the identity client it receives at construction, so a swap after
    // authController() has run would leave it using a destroyed object.
    Q_ASSERT(!m_auth);
    m_identity = std::move(client);
}

TokenStore &AppRoot::tokenStore() {
    if (!m_tokens) m_tokens = std::make_unique<TokenStore>(*m_platform.secureStore);
    return *m_tokens;
}

UsersApi &AppRoot::usersApi() {
    if (!m_users) m_users = std::make_unique<UsersApi>(*apiClient());
    return *m_users;
}

OrganizationsApi &AppRoot::organizationsApi() {
    if (!m_organizations) m_organizations = std::make_unique<OrganizationsApi>(*apiClient());
    return *m_organizations;
}

UsageController *AppRoot::usage() {
    if (!m_usage) {
        // Creating usage also creates the auth controller, through followSubject.
        m_usage = new UsageController(organizationsApi(), this);
        followSubject(authController(), m_usage);
    }
    return m_usage;
}

void AppRoot::setSidebarCollapsed(bool collapsed) {
    // Emits only on a real change, so setting the same value triggers no QML bindings.
    if (collapsed == m_sidebarCollapsed) return;
    m_sidebarCollapsed = collapsed;
    Q_EMIT sidebarCollapsedChanged();
}

bool AppRoot::openMobileAppPage() {
    const QUrl url(m_config.mobileAppLink);
    // An empty or malformed link returns false without asking the platform to open anything.
    if (!url.isValid() || url.isEmpty()) return false;
    return m_platform.urls->openUrl(url);
}

namespace {
// The service learns the UI language on a best-effort basis; the choice is already stored here.
QCoro::Task<void> sendLanguageQuietly(UsersApi &users, QString sub, QString code) {
    // sub and code are taken by value so the coroutine owns its copies after chooseUiLanguage
    // returns. Every exception is caught here, so none can escape the task that nobody awaits.
    try {
        co_await users.setLanguage(std::move(sub), std::move(code));
    } catch (const std::exception &e) {
        qInfo("The UI language was not sent to the service: %s", e.what());
    } catch (...) {
    }
}
} // namespace

void AppRoot::chooseUiLanguage(const QString &code) {
    // Unknown culture codes return before anything is stored or sent.
    if (!findUiCulture(code)) return;
    localeController()->choose(code);
    // authSub() is optional; the service is told only while someone is signed in.
    if (const auto sub = authController()->authSub()) {
        // The task is not awaited, so the choice takes effect at once and the request's outcome
        // never reaches the caller.
        [[maybe_unused]] auto task = sendLanguageQuietly(usersApi(), *sub, code);
    }
}

AuthController *AppRoot::authController() {
    if (!m_auth)
        m_auth = std::make_unique<AuthController>(identityClient(), tokenStore(), *apiClient(), usersApi());
    return m_auth.get();
}

TranscriptsApi &AppRoot::transcriptsApi() {
    if (!m_transcripts) m_transcripts = std::make_unique<TranscriptsApi>(*apiClient());
    return *m_transcripts;
}

TranscriptProviders *AppRoot::transcriptProviders() {
    if (!m_transcriptProviders)
        m_transcriptProviders = std::make_unique<TranscriptProviders>(transcriptsApi(), *authController());
    return m_transcriptProviders.get();
}

Router *AppRoot::router() {
    // The router is built on the auth controller.
    if (!m_router) m_router = std::make_unique<Router>(*authController());
    return m_router.get();
}

PackageInfo *AppRoot::packageInfo() {
    if (!m_packageInfo) m_packageInfo = std::make_unique<PackageInfo>();
    return m_packageInfo.get();
}

ToastController *AppRoot::toasts() {
    // Created without dependencies and parented to the root.
    if (!m_toasts) m_toasts = new ToastController(this);
    return m_toasts;
}

DialogService *AppRoot::dialogs() {
    if (!m_dialogs) m_dialogs = new DialogService(this);
    return m_dialogs;
}

TranscriptPrefsController *AppRoot::transcriptPrefs() {
    // Preferences are kept in the platform's secure store.
    if (!m_transcriptPrefs) m_transcriptPrefs = new TranscriptPrefsController(*m_platform.secureStore, this);
    return m_transcriptPrefs;
}

StorageSettingsController *AppRoot::storageSettings() {
    if (!m_storageSettings)
        m_storageSettings = new StorageSettingsController(*m_platform.secureStore, *m_platform.folders, this);
    return m_storageSettings;
}

LibraryController *AppRoot::library() {
    if (!m_library) {
        // Keyed to the signed-in subject, like folders, tags and usage.
        m_library = new LibraryController(transcriptsApi(), this);
        followSubject(authController(), m_library);
    }
    return m_library;
}

LibraryFilters *AppRoot::libraryFilters() {
    if (!m_libraryFilters) m_libraryFilters = new LibraryFilters(this);
    return m_libraryFilters;
}

FilteredLibraryModel *AppRoot::filteredLibrary() {
    // Asking for the filtered list also creates the library and its filter cells, in that order.
    if (!m_filteredLibrary) m_filteredLibrary = new FilteredLibraryModel(*library(), *libraryFilters(), this);
    return m_filteredLibrary;
}

FoldersApi &AppRoot::foldersApi() {
    if (!m_foldersApi) m_foldersApi = std::make_unique<FoldersApi>(*apiClient());
    return *m_foldersApi;
}

TagsApi &AppRoot::tagsApi() {
    if (!m_tagsApi) m_tagsApi = std::make_unique<TagsApi>(*apiClient());
    return *m_tagsApi;
}

FoldersModel *AppRoot::folders() {
    if (!m_folders) {
        // Folders reload per user through followSubject.
        m_folders = new FoldersModel(foldersApi(), this);
        followSubject(authController(), m_folders);
    }
    return m_folders;
}

TagsModel *AppRoot::tags() {
    if (!m_tags) {
        // Tags reload per user through followSubject.
        m_tags = new TagsModel(tagsApi(), this);
        followSubject(authController(), m_tags);
    }
    return m_tags;
}

ExportFlow *AppRoot::exportFlow() {
    if (!m_exportFlow)
        m_exportFlow = new ExportFlow(transcriptsApi(), *dialogs(), *toasts(), *m_platform.fileDialogs, this);
    return m_exportFlow;
}

ShareLinks *AppRoot::shareLinks() {
    if (!m_shareLinks) {
        // Gathers the shared services into one struct; the auth controller is passed on its own.
        ShareLinkDeps deps{transcriptsApi(), *dialogs(), *toasts(), *m_platform.clipboard, *m_platform.urls};
        m_shareLinks = new ShareLinks(deps, *authController(), this);
    }
    return m_shareLinks;
}

AudioApi &AppRoot::audioApi() {
    if (!m_audio) m_audio = std::make_unique<AudioApi>(*apiClient());
    return *m_audio;
}

UploadDialogController *AppRoot::uploadDialog() {
    // One upload card, shared by the file upload flow and the recording upload flow.
    if (!m_uploadDialog) m_uploadDialog = new UploadDialogController(this);
    return m_uploadDialog;
}

UploadFlow *AppRoot::uploadFlow() {
    if (!m_uploadFlow) {
        // Besides the auth controller and API, it uses the platform's file dialogs and media
        // probe, and reports through the shared upload card and toasts.
        m_uploadFlow = new UploadFlow(*authController(), *m_platform.fileDialogs, *m_platform.mediaProbe,
                                      *uploadDialog(), audioApi(), *toasts(), this);
        // An accepted upload is the newest recording: the library reloads its first page.
        connect(m_uploadFlow, &UploadFlow::uploadAccepted, this, [this] { library()->requestRefresh(); });
    }
    return m_uploadFlow;
}

PreviewController *AppRoot::preview() {
    // The system's player factory starts the playback back end before its first player.
    if (!m_preview) {
        // Receives the player factory rather than a player, so no player exists until playback
        // first needs one.
        m_preview = new PreviewController(m_platform.makePlayer, authController(), this);
        // A row without a usable audio location asks the service for the recording's.
        m_preview->setAudioUrlLookup(
            [this](QString recordId) { return transcriptsApi().audioUrl(std::move(recordId)); });
    }
    return m_preview;
}

RecordingStore &AppRoot::recordingStore() {
    if (!m_recordingStore)
        m_recordingStore = std::make_unique<RecordingStore>(*m_platform.folders, *storageSettings());
    return *m_recordingStore;
}

LocalRecordingsController *AppRoot::localRecordings() {
    if (!m_localRecordings) {
        // This list of recordings on the device is not keyed to the user; it lasts for the whole
        // run.
        m_localRecordings = new LocalRecordingsController(recordingStore(), this);
        // Month names in the rows follow the UI language.
        LocaleController *locale = localeController();
        // Pushes the active culture into the rows' model, e.g. switching the UI language to French
        // renders month names in French.
        const auto follow = [this, locale] {
            m_localRecordings->items()->setLocale(QLocale(locale->activeCultureCode()));
        };
        // Context is the recordings controller, so the connection is dropped when that controller
        // is destroyed.
        connect(locale, &LocaleController::localeChanged, m_localRecordings, follow);
        // Applies the current culture at once, before any change arrives.
        follow();
    }
    return m_localRecordings;
}

ResolvedRecordingDir *AppRoot::resolvedRecordingDir() {
    if (!m_resolvedRecordingDir)
        m_resolvedRecordingDir = new ResolvedRecordingDir(recordingStore(), *storageSettings(), this);
    return m_resolvedRecordingDir;
}

RecorderService &AppRoot::recorderService() {
    // Wraps the platform microphone.
    if (!m_recorderService) m_recorderService = std::make_unique<RecorderService>(*m_platform.microphone);
    return *m_recorderService;
}

RecorderController *AppRoot::recorder() {
    // Needs the local recordings controller so that finished recordings appear in its list.
    if (!m_recorder)
        m_recorder = new RecorderController(recorderService(), recordingStore(), *localRecordings(),
                                            *storageSettings(), this);
    return m_recorder;
}

RecordingUploadFlow *AppRoot::recordingUpload() {
    if (!m_recordingUpload) {
        // Uploads a local recording through the same upload card and audio API as file uploads.
        m_recordingUpload = new RecordingUploadFlow(*authController(), *uploadDialog(), audioApi(),
                                                    *localRecordings(), *toasts(), this);
        // The new transcription shows in the library.
        connect(m_recordingUpload, &RecordingUploadFlow::uploadAccepted, this,
                [this] { library()->requestRefresh(); });
    }
    // After an accepted upload the library reloads, so the new transcription shows.
    return m_recordingUpload;
}

} // namespace parlonix
