/*
 * Owns every service, API wrapper and controller of the program and builds most of them on first
 * request, wiring each one's signals as it is made. The family groups are the exception: the
 * constructor makes them at once, and QML reaches the rest through them. attachTo puts the root on
 * a QML engine, and create, the singleton factory, later reads it back from there. Two threads run
 * through the wiring. The chosen locale feeds the API client's language header and the
 * retranslation of existing controllers. The signed-in subject feeds every per-user object and, on
 * each change, the stopping and saving of running activities.
 */
#include "app/AppRoot.h"

#include "app/AccountGroup.h"
#include "app/ActivityGuard.h"
#include "app/DashboardGroup.h"
#include "app/EditorGroup.h"
#include "app/LibraryGroup.h"
#include "app/LiveGroup.h"
#include "app/OrgGroup.h"
#include "app/RecorderGroup.h"
#include "app/Router.h"
#include "app/SessionGroup.h"
#include "app/SettingsGroup.h"
#include "app/ShellGroup.h"
#include "core/AppLocalizations.h"
#include "core/LanguageCatalog.h"
#include "core/LocaleController.h"
#include "core/PackageInfo.h"
#include "data/api/ApiClient.h"
#include "data/api/AudioApi.h"
#include "data/api/FoldersApi.h"
#include "data/api/GptApi.h"
#include "data/api/OrganizationsApi.h"
#include "data/api/TagsApi.h"
#include "data/api/TranscriptsApi.h"
#include "data/api/UsersApi.h"
#include "data/auth/Auth0Desktop.h"
#include "data/auth/AuthController.h"
#include "data/auth/TokenStore.h"
#include "data/library/DraftStore.h"
#include "data/library/FilteredLibraryModel.h"
#include "data/library/FoldersModel.h"
#include "data/library/LibraryController.h"
#include "data/library/LibraryFilters.h"
#include "data/library/TagsModel.h"
#include "data/library/TranscriptCache.h"
#include "data/live/LiveController.h"
#include "data/live/LiveSttService.h"
#include "data/live/MicInputController.h"
#include "data/org/OrgStatusController.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/LocalRecordingsModel.h"
#include "data/recordings/MicrophoneOwner.h"
#include "data/recordings/RecorderController.h"
#include "data/recordings/RecorderService.h"
#include "data/recordings/RecordingStore.h"
#include "data/recordings/ResolvedRecordingDir.h"
#include "data/settings/StorageSettingsController.h"
#include "data/settings/TranscriptPrefsController.h"
#include "data/usage/UsageController.h"
#include "data/vocabulary/VocabularyController.h"
#include "features/ai/MeetingTools.h"
#include "features/billing/BillingScreenController.h"
#include "features/editor/share/ShareLinks.h"
#include "features/library/export/ExportFlow.h"
#include "features/library/upload/PreviewController.h"
#include "features/library/upload/UploadDialogController.h"
#include "features/library/upload/UploadFlow.h"
#include "features/profile/ProfileScreenController.h"
#include "features/recorder/RecordingUploadFlow.h"
#include "features/settings/SettingsScreenController.h"
#include "features/vocabulary/VocabularyEditor.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <exception>

namespace parlonix {

namespace {
// The key of the dynamic property that attachTo writes on the engine and fromEngine reads. Both
// sides must use this same name.
constexpr auto kEngineProperty = "_parlonix_root";

// Keeps a per-user value on the signed-in subject: set now, and again on every
// change of user, which rebuilds it.
template <typename PerUser> void followSubject(AuthController *auth, PerUser *target) {
    // The connection's context is the target, so the connection ends when the per-user object is
    // destroyed. The subject is read anew on each change, not captured once.
    QObject::connect(auth, &AuthController::authSubChanged, target,
                     [target, auth] { target->setSubject(auth->authSub()); });
    // Runs once now, so an object made after sign-in starts with the current subject instead of
    // waiting for the next change.
    target->setSubject(auth->authSub());
}
} // namespace

AppRoot::AppRoot(Platform platform, QObject *parent)
    : AppRoot(std::move(platform), AppConfig::fromBuild(), parent) {}

// All the family groups are made here, so the family accessors below never return null. Everything
// else stays unbuilt until its accessor is first called.
AppRoot::AppRoot(Platform platform, AppConfig config, QObject *parent)
    : QObject(parent), m_platform(std::move(platform)), m_config(std::move(config)),
      m_sessionGroup(std::make_unique<SessionGroup>(*this)),
      m_shellGroup(std::make_unique<ShellGroup>(*this)),
      m_libraryGroup(std::make_unique<LibraryGroup>(*this)),
      m_editorGroup(std::make_unique<EditorGroup>(*this)),
      m_settingsGroup(std::make_unique<SettingsGroup>(*this)),
      m_recorderGroup(std::make_unique<RecorderGroup>(*this)), m_orgGroup(std::make_unique<OrgGroup>(*this)),
      m_accountGroup(std::make_unique<AccountGroup>(*this)), m_liveGroup(std::make_unique<LiveGroup>(*this)),
      m_dashboardGroup(std::make_unique<DashboardGroup>(*this)) {}

// Defined here, where the group and controller types are complete, so that the unique_ptr members
// can destroy them.
AppRoot::~AppRoot() = default;

// CppOwnership keeps the JavaScript engine from deleting the root once QML holds it. A locale
// controller that already exists learns the engine here; one made later learns it in
// localeController.
void AppRoot::attachTo(QQmlEngine *engine) {
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    engine->setProperty(kEngineProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    m_engine = engine;
    if (m_localeController) m_localeController->setEngine(engine);
}

// qobject_cast yields null when the property is missing or holds another type, so this returns
// null for an engine without a root.
AppRoot *AppRoot::fromEngine(const QQmlEngine *engine) {
    return qobject_cast<AppRoot *>(engine->property(kEngineProperty).value<QObject *>());
}

// Each family accessor hands back a group made in the constructor, converted to its family
// interface.
LibraryFamily *AppRoot::libraryFamily() { return m_libraryGroup.get(); }
RecorderFamily *AppRoot::recorderFamily() { return m_recorderGroup.get(); }
OrgFamily *AppRoot::orgFamily() { return m_orgGroup.get(); }
LiveFamily *AppRoot::liveFamily() { return m_liveGroup.get(); }
DashboardFamily *AppRoot::dashboardFamily() { return m_dashboardGroup.get(); }
EditorFamily *AppRoot::editorFamily() { return m_editorGroup.get(); }

// Runs only once both the locale controller and the API client exist. localeController and
// apiClient each call it only when the other one is already built, so it runs exactly once,
// whichever is asked first.
void AppRoot::followLanguage() {
    // The service answers in the language the window shows: its UI-language header follows the
    // language tag of the shown locale ("en", "it", "sl", "sr", "sr-Cyrl", "sr-Latn").
    LocaleController *locale = m_localeController.get();
    ApiClient *api = m_api.get();
    // Sets the header for the current language now, then again on each locale change. The
    // connection's context is the API client.
    api->setUiLanguage(locale->languageTag());
    connect(locale, &LocaleController::localeChanged, api,
            [api, locale] { api->setUiLanguage(locale->languageTag()); });
}

// Connected to the locale controller's localeChanged when that controller is made.
void AppRoot::retranslateTexts() {
    // The identity provider's sign-in page is asked for the shown language too.
    if (m_identity) m_identity->setUiLanguage(m_localeController->languageTag());
    // Texts the controllers make in C++ are made again in the new language. Only those that exist
    // are told; one made later makes its texts in the language of its time.
    Q_EMIT m_libraryGroup->uiLanguageChanged();
    // The groups exist from construction, so they are signalled without a check. Each lazily built
    // controller below is checked first, because calling its accessor would build it just to
    // retranslate it.
    Q_EMIT m_editorGroup->uiLanguageChanged();
    Q_EMIT m_dashboardGroup->uiLanguageChanged();
    // Meeting tools rebuild their rows, whose labels are made in C++.
    if (m_meetingTools) Q_EMIT m_meetingTools->rowsChanged();
    if (m_auth) m_auth->retranslate();
    if (m_library) m_library->retranslate();
    if (m_uploadDialog) m_uploadDialog->retranslate();
    // The plan's label is a text of the UI language when no plan is named.
    if (m_usage) Q_EMIT m_usage->changed();
    // A failed organisation status or vocabulary shows its failure in the UI language.
    if (m_orgStatus) Q_EMIT m_orgStatus->changed();
    if (m_vocabulary) Q_EMIT m_vocabulary->changed();
    // The screen controllers are only told that they changed, so whatever reads them picks up
    // texts in the new language.
    if (m_settingsScreen) Q_EMIT m_settingsScreen->changed();
    if (m_profileScreen) Q_EMIT m_profileScreen->changed();
    if (m_billingScreen) Q_EMIT m_billingScreen->changed();
}

LocaleController *AppRoot::localeController() {
    if (!m_localeController) {
        // Reads and stores the chosen culture through the platform's secure store.
        m_localeController = std::make_unique<LocaleController>(*m_platform.secureStore);
        // A change of language re-evaluates the texts of the engine the root is attached to.
        if (m_engine) m_localeController->setEngine(m_engine);
        // From now on every language change reaches retranslateTexts.
        connect(m_localeController.get(), &LocaleController::localeChanged, this, &AppRoot::retranslateTexts);
        // If the API client exists already, its header starts following now. Otherwise apiClient
        // does this when it is built.
        if (m_api) followLanguage();
    }
    return m_localeController.get();
}

// The QML singleton factory never builds a root; it returns the one attachTo put on this engine.
// qFatal aborts when none is there, so attachTo must run before QML first uses the singleton.
AppRoot *AppRoot::create(QQmlEngine *qmlEngine, QJSEngine *) {
    AppRoot *root = fromEngine(qmlEngine);
    if (!root) qFatal("AppRoot: no root is attached to this QML engine");
    return root;
}

ApiClient *AppRoot::apiClient() {
    if (!m_api) {
        // Talks to the configured service origin. If the locale controller already exists, the
        // language header is wired now.
        m_api = std::make_unique<ApiClient>(m_config.serviceOrigin);
        if (m_localeController) followLanguage();
    }
    return m_api.get();
}

IdentityClient &AppRoot::identityClient() {
    if (!m_identity) {
        // All values come from the configuration; the browser wait is configured in minutes and
        // converted here.
        Auth0Settings settings{m_config.identityOrigin, m_config.clientId, m_config.audience,
                               m_config.loopbackPort, std::chrono::minutes(m_config.browserWaitMinutes)};
        m_identity = std::make_unique<Auth0Desktop>(std::move(settings), *m_platform.urls);
        // Calling localeController builds the locale controller if it does not exist yet.
        m_identity->setUiLanguage(localeController()->languageTag());
    }
    return *m_identity;
}

void AppRoot::setIdentityClient(std::unique_ptr<IdentityClient> client) {
    // The auth controller is built with a reference to the identity client, so the client may be
    // replaced only before that. Q_ASSERT checks this in debug builds only.
    Q_ASSERT(!m_auth);
    m_identity = std::move(client);
}

TokenStore &AppRoot::tokenStore() {
    if (!m_tokens) m_tokens = std::make_unique<TokenStore>(*m_platform.secureStore);
    return *m_tokens;
}

UsersApi &AppRoot::usersApi() {
    // Every API wrapper below shares the one API client, and with it the same origin and language
    // header.
    if (!m_users) m_users = std::make_unique<UsersApi>(*apiClient());
    return *m_users;
}

OrganizationsApi &AppRoot::organizationsApi() {
    if (!m_organizations) m_organizations = std::make_unique<OrganizationsApi>(*apiClient());
    return *m_organizations;
}

UsageController *AppRoot::usage() {
    if (!m_usage) {
        // Asking authController here builds the whole sign-in stack if it is not built yet.
        m_usage = std::make_unique<UsageController>(organizationsApi());
        followSubject(authController(), m_usage.get());
    }
    return m_usage.get();
}

OrgStatusController *AppRoot::orgStatus() {
    if (!m_orgStatus) {
        m_orgStatus = std::make_unique<OrgStatusController>(organizationsApi());
        followSubject(authController(), m_orgStatus.get());
    }
    return m_orgStatus.get();
}

bool AppRoot::openMobileAppPage() {
    // Returns false without opening anything when the configured link does not parse or is empty.
    // Otherwise it returns what the platform's openUrl reports.
    const QUrl url(m_config.mobileAppLink);
    if (!url.isValid() || url.isEmpty()) return false;
    return m_platform.urls->openUrl(url);
}

namespace {
// The service learns the UI language on a best-effort basis; the choice is already stored here.
QCoro::Task<void> sendLanguageQuietly(UsersApi &users, QString sub, QString code) {
    // sub and code are taken by value, so the coroutine frame owns them after the caller returns.
    // Every failure ends here, because the caller drops the task and nothing awaits it.
    try {
        co_await users.setLanguage(std::move(sub), std::move(code));
    } catch (const std::exception &e) {
        qInfo("The UI language was not sent to the service: %s", e.what());
    } catch (...) {
    }
}
} // namespace

void AppRoot::chooseUiLanguage(const QString &code) {
    // An unknown code is ignored completely: nothing is stored and nothing is sent.
    if (!findUiCulture(code)) return;
    localeController()->choose(code);
    // authSub is optional. With nobody signed in, only the local choice is made, and the send is
    // not awaited.
    if (const auto sub = authController()->authSub()) {
        [[maybe_unused]] auto task = sendLanguageQuietly(usersApi(), *sub, code);
    }
}

QCoro::Task<void> AppRoot::askSignOut() {
    // The dialog suspends this coroutine, and the root may be gone by the time it resumes. The
    // QPointer is how each step after an await checks for that.
    QPointer<AppRoot> self(this);
    // While recording or transcribing live the question says so; confirming stops and saves the
    // activity before the session ends.
    QCoro::Task<bool> asking = activityGuard()->confirmSignOut();
    const bool yes = co_await std::move(asking);
    // Declining, or the root being destroyed while the question was open, ends here without
    // signing out.
    if (!self || !yes) co_return;
    // A screen with unsaved edits asks first (Save / Discard / Cancel).
    router()->confirmLeave([self] {
        if (!self) return;
        self->toasts()->info(qtTrId("signedOut"));
        self->authController()->signOut();
    });
}

AuthController *AppRoot::authController() {
    if (!m_auth) {
        // Building the auth controller pulls in the identity client, the token store, the API
        // client and the users API.
        m_auth = std::make_unique<AuthController>(identityClient(), tokenStore(), *apiClient(), usersApi(),
                                                  m_platform.clipboard.get());
        // Every change of subject, including sign-out and an expired sign-in, starts
        // endUserActivities without awaiting it.
        connect(m_auth.get(), &AuthController::authSubChanged, this,
                [this] { [[maybe_unused]] auto task = endUserActivities(); });
    }
    return m_auth.get();
}

QCoro::Task<void> AppRoot::endUserActivities() {
    QPointer<AppRoot> self(this);
    // A session that ended without asking (the sign-in expired) still keeps what was recorded.
    if (m_activityGuard && m_activityGuard->busy()) {
        QCoro::Task<void> saving = m_activityGuard->stopAndSave(ActivityGuard::kQuitGraceMs);
        co_await std::move(saving);
        // If the root went away while saving, the live controller is not touched.
        if (!self) co_return;
    }
    // The next user never sees the previous user's live transcript (the translation panes show
    // the same transcript).
    if (m_liveController) m_liveController->clear();
}

MicrophoneOwner *AppRoot::microphoneOwner() {
    // One owner of the microphone, shared by the recorder and the live controller through
    // setMicrophoneOwner.
    if (!m_micOwner) m_micOwner = std::make_unique<MicrophoneOwner>();
    return m_micOwner.get();
}

ActivityGuard *AppRoot::activityGuard() {
    // The recorder and live controllers connect their changed signals to this guard's busyChanged
    // when they are built.
    if (!m_activityGuard) m_activityGuard = std::make_unique<ActivityGuard>(*this);
    return m_activityGuard.get();
}

TranscriptsApi &AppRoot::transcriptsApi() {
    if (!m_transcripts) m_transcripts = std::make_unique<TranscriptsApi>(*apiClient());
    return *m_transcripts;
}

TranscriptCache *AppRoot::transcriptCache() {
    if (!m_transcriptCache)
        m_transcriptCache = std::make_unique<TranscriptCache>(transcriptsApi(), *authController());
    return m_transcriptCache.get();
}

DraftStore *AppRoot::draftStore() {
    if (!m_draftStore) m_draftStore = std::make_unique<DraftStore>(*m_platform.folders, *authController());
    return m_draftStore.get();
}

Router *AppRoot::router() {
    // The router is built on the auth controller; askSignOut and the profile screen use this same
    // instance.
    if (!m_router) m_router = std::make_unique<Router>(*authController());
    return m_router.get();
}

PackageInfo *AppRoot::packageInfo() {
    if (!m_packageInfo) m_packageInfo = std::make_unique<PackageInfo>();
    return m_packageInfo.get();
}

ToastController *AppRoot::toasts() {
    if (!m_toasts) m_toasts = std::make_unique<ToastController>();
    return m_toasts.get();
}

DialogService *AppRoot::dialogs() {
    if (!m_dialogs) m_dialogs = std::make_unique<DialogService>();
    return m_dialogs.get();
}

TranscriptPrefsController *AppRoot::transcriptPrefs() {
    if (!m_transcriptPrefs)
        m_transcriptPrefs = std::make_unique<TranscriptPrefsController>(*m_platform.secureStore);
    return m_transcriptPrefs.get();
}

StorageSettingsController *AppRoot::storageSettings() {
    if (!m_storageSettings)
        m_storageSettings =
            std::make_unique<StorageSettingsController>(*m_platform.secureStore, *m_platform.folders);
    return m_storageSettings.get();
}

LibraryController *AppRoot::libraryController() {
    if (!m_library) {
        // The library reloads for each signed-in subject through followSubject.
        m_library = std::make_unique<LibraryController>(transcriptsApi());
        followSubject(authController(), m_library.get());
    }
    return m_library.get();
}

LibraryFilters *AppRoot::libraryFilters() {
    if (!m_libraryFilters) m_libraryFilters = std::make_unique<LibraryFilters>();
    return m_libraryFilters.get();
}

FilteredLibraryModel *AppRoot::filteredLibrary() {
    if (!m_filteredLibrary)
        m_filteredLibrary = std::make_unique<FilteredLibraryModel>(*libraryController(), *libraryFilters());
    return m_filteredLibrary.get();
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
        m_folders = std::make_unique<FoldersModel>(foldersApi());
        followSubject(authController(), m_folders.get());
    }
    return m_folders.get();
}

TagsModel *AppRoot::tags() {
    if (!m_tags) {
        m_tags = std::make_unique<TagsModel>(tagsApi());
        followSubject(authController(), m_tags.get());
    }
    return m_tags.get();
}

ExportFlow *AppRoot::exportFlow() {
    if (!m_exportFlow)
        m_exportFlow =
            std::make_unique<ExportFlow>(transcriptsApi(), *dialogs(), *toasts(), *m_platform.fileDialogs);
    return m_exportFlow.get();
}

ShareLinks *AppRoot::shareLinks() {
    if (!m_shareLinks) {
        // The dependencies are gathered into one struct for construction; the auth controller is
        // passed separately.
        ShareLinkDeps deps{transcriptsApi(), *dialogs(), *toasts(), *m_platform.clipboard, *m_platform.urls};
        m_shareLinks = std::make_unique<ShareLinks>(deps, *authController());
    }
    return m_shareLinks.get();
}

GptApi &AppRoot::gptApi() {
    if (!m_gpt) m_gpt = std::make_unique<GptApi>(*apiClient());
    return *m_gpt;
}

MeetingTools *AppRoot::meetingTools() {
    if (!m_meetingTools)
        m_meetingTools = std::make_unique<MeetingTools>(gptApi(), *dialogs(), *toasts(),
                                                        *m_platform.clipboard, *m_platform.fileDialogs);
    return m_meetingTools.get();
}

AudioApi &AppRoot::audioApi() {
    if (!m_audio) m_audio = std::make_unique<AudioApi>(*apiClient());
    return *m_audio;
}

UploadDialogController *AppRoot::uploadDialog() {
    if (!m_uploadDialog) {
        // One dialog controller serves both the file upload flow and the recording upload flow.
        // Each flow gets a reference to it, and retranslateTexts retranslates it.
        m_uploadDialog = std::make_unique<UploadDialogController>();
    }
    return m_uploadDialog.get();
}

UploadFlow *AppRoot::uploadFlow() {
    if (!m_uploadFlow) {
        m_uploadFlow =
            std::make_unique<UploadFlow>(*authController(), *m_platform.fileDialogs, *m_platform.mediaProbe,
                                         *uploadDialog(), audioApi(), *toasts());
        // An accepted upload is the newest recording: the library reloads its first page, and the
        // minutes it will spend show in the usage.
        connect(m_uploadFlow.get(), &UploadFlow::uploadAccepted, this, [this] {
            // Asking the library to refresh reloads its first page. Usage refreshes so that the
            // new minutes count.
            libraryController()->requestRefresh();
            usage()->refresh();
        });
    }
    return m_uploadFlow.get();
}

PreviewController *AppRoot::preview() {
    // The system's player factory starts the playback back end before its first player.
    if (!m_preview) {
        // The platform's player factory and the auth controller are handed to the preview.
        m_preview = std::make_unique<PreviewController>(m_platform.makePlayer, authController());
        // A row without a usable audio location asks the service for the recording's.
        m_preview->setAudioUrlLookup(
            [this](QString recordId) { return transcriptsApi().audioUrl(std::move(recordId)); });
    }
    return m_preview.get();
}

RecordingStore &AppRoot::recordingStore() {
    if (!m_recordingStore)
        m_recordingStore = std::make_unique<RecordingStore>(*m_platform.folders, *storageSettings());
    return *m_recordingStore;
}

LocalRecordingsController *AppRoot::localRecordings() {
    if (!m_localRecordings) {
        m_localRecordings = std::make_unique<LocalRecordingsController>(recordingStore());
        // Dates and numbers in the rows follow the UI language: the locale numbers and dates of the
        // shown language are written in (also while the system's language is followed, when no
        // culture is chosen).
        LocaleController *locale = localeController();
        LocalRecordingsModel *rows = m_localRecordings->items();
        // Converts the shown locale into the locale used for numbers and dates, and applies it to
        // the rows.
        const auto follow = [rows, locale] {
            rows->setLocale(LocaleController::formattingLocale(locale->shownLocale()));
        };
        // The connection's context is the rows model, so it ends with the model. follow runs once
        // now so the rows start in the current language.
        connect(locale, &LocaleController::localeChanged, rows, follow);
        follow();
    }
    return m_localRecordings.get();
}

ResolvedRecordingDir *AppRoot::resolvedRecordingDir() {
    if (!m_resolvedRecordingDir)
        m_resolvedRecordingDir = std::make_unique<ResolvedRecordingDir>(recordingStore(), *storageSettings());
    return m_resolvedRecordingDir.get();
}

RecorderService &AppRoot::recorderService() {
    // The recorder service and the live service take the same platform microphone.
    if (!m_recorderService) m_recorderService = std::make_unique<RecorderService>(*m_platform.microphone);
    return *m_recorderService;
}

RecorderController *AppRoot::recorderController() {
    if (!m_recorder) {
        // The recorder writes through the shared recording store and lists its files in the local
        // recordings controller.
        m_recorder = std::make_unique<RecorderController>(recorderService(), recordingStore(),
                                                          *localRecordings(), *storageSettings());
        // The same owner object the live controller gets, so the recorder and the live session
        // share one claim on the microphone.
        m_recorder->setMicrophoneOwner(microphoneOwner());
        // Told wherever the user is: the recording stopped on its own.
        connect(m_recorder.get(), &RecorderController::stoppedByWriteFailure, this,
                [this](const QString &text) { toasts()->error(text, qtTrId("recording")); });
        // Connecting here builds the guard if needed and keeps its busy property current as the
        // recorder's status changes.
        connect(m_recorder.get(), &RecorderController::changed, activityGuard(), &ActivityGuard::busyChanged);
    }
    return m_recorder.get();
}

RecordingUploadFlow *AppRoot::recordingUpload() {
    if (!m_recordingUpload) {
        // Shares the upload dialog and the local recordings with the other flows.
        m_recordingUpload = std::make_unique<RecordingUploadFlow>(*authController(), *uploadDialog(),
                                                                  audioApi(), *localRecordings(), *toasts());
        // The new transcription shows in the library, and its minutes in the usage.
        connect(m_recordingUpload.get(), &RecordingUploadFlow::uploadAccepted, this, [this] {
            // Same follow-up as for a file upload: the library reloads and usage refreshes.
            libraryController()->requestRefresh();
            usage()->refresh();
        });
    }
    return m_recordingUpload.get();
}

SettingsScreenController *AppRoot::settingsScreen() {
    if (!m_settingsScreen)
        m_settingsScreen = std::make_unique<SettingsScreenController>(
            *storageSettings(), *resolvedRecordingDir(), *packageInfo(), *m_platform.fileDialogs,
            m_platform.host);
    return m_settingsScreen.get();
}

ProfileScreenController *AppRoot::profileScreen() {
    if (!m_profileScreen)
        m_profileScreen = std::make_unique<ProfileScreenController>(*authController(), *usage(), *router());
    return m_profileScreen.get();
}

BillingScreenController *AppRoot::billingScreen() {
    if (!m_billingScreen)
        m_billingScreen =
            std::make_unique<BillingScreenController>(*usage(), *m_platform.urls, m_config.serviceOrigin);
    return m_billingScreen.get();
}

VocabularyController *AppRoot::vocabulary() {
    if (!m_vocabulary) {
        m_vocabulary = std::make_unique<VocabularyController>(gptApi());
        // The vocabulary reloads for each signed-in subject; the editor below works on this same
        // controller.
        followSubject(authController(), m_vocabulary.get());
    }
    return m_vocabulary.get();
}

VocabularyEditor *AppRoot::vocabularyEditor() {
    if (!m_vocabularyEditor)
        m_vocabularyEditor = std::make_unique<VocabularyEditor>(gptApi(), *vocabulary(), *toasts());
    return m_vocabularyEditor.get();
}

LiveSttService &AppRoot::liveService() {
    if (!m_liveService) {
        // The live service gets the API base URL and the platform's temporary folder once, when it
        // is built.
        m_liveService = std::make_unique<LiveSttService>(*m_platform.microphone, apiClient()->baseUrl());
        m_liveService->setTempFolder(m_platform.folders->temporary());
    }
    return *m_liveService;
}

MicInputController *AppRoot::micInput() {
    // Built over the shared platform microphone.
    if (!m_micInput) m_micInput = std::make_unique<MicInputController>(*m_platform.microphone);
    return m_micInput.get();
}

LiveController *AppRoot::liveController() {
    if (!m_liveController) {
        m_liveController =
            std::make_unique<LiveController>(liveService(), *apiClient(), *storageSettings(),
                                             recordingStore(), *localRecordings(), *micInput());
        // The live audio's notices: the transcription goes on, the user learns where the audio is.
        LiveController *live = m_liveController.get();
        // The same microphone owner the recorder holds.
        live->setMicrophoneOwner(microphoneOwner());
        connect(live, &LiveController::audioNotSaved, this,
                [this](const QString &text) { toasts()->error(text); });
        // A session spent minutes: the usage shows them.
        connect(live, &LiveController::sessionEnded, this, [this] {
            // Usage refreshes only while someone is signed in. Checking m_auth first keeps this
            // from building the sign-in stack.
            if (m_auth && m_auth->authSub()) usage()->refresh();
        });
        // Keeps the guard's busy property current through connecting, streaming and ending.
        connect(live, &LiveController::changed, activityGuard(), &ActivityGuard::busyChanged);
        // The path is put into the error toast, so the user learns where the raw audio stayed.
        connect(live, &LiveController::audioKept, this, [this](const QString &path) {
            //: The WAV of a live session could not be written; its raw audio stays in this file.
            //% "The live recording could not be saved. Its audio is kept in {file} "
            //% "and becomes a recording at the next start."
            toasts()->error(AppLocalizations::substitute(qtTrId("liveAudioKeptAt"), u"{file}", path));
        });
        // Shown as information: the audio became a listed recording.
        connect(live, &LiveController::audioRecovered, this, [this](const QString &name) {
            //: The audio of a live session that never ended (the program stopped) became a recording.
            //% "The audio of an unfinished live session was saved as the recording {name}."
            toasts()->info(AppLocalizations::substitute(qtTrId("liveAudioRecovered"), u"{name}", name));
        });
    }
    return m_liveController.get();
}

// Builds the live controller if needed and starts its recovery of unfinished sessions. The task is
// not awaited; results reach the user through the controller's signals wired above.
void AppRoot::recoverLiveAudio() { [[maybe_unused]] auto task = liveController()->recoverUnfinished(); }

} // namespace parlonix
