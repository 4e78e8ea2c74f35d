/*
 * Backs the dashboard's transcribe pane. It reads the live session, microphone, preferences,
 * vocabulary and usage through a DashboardFamily, relays their change signals as its own grouped
 * signals, and turns user actions into calls on them. setFamily drops the old connections and the
 * microphone warm-up, then takes new ones; without a family most getters answer neutral values.
 * Starting and stopping go through runToggle, which asks before replacing an unkept transcript and
 * builds the session configuration from the preferences and the vocabulary. Copy, email, clear and
 * the meeting tools work on the live transcript's text.
 */
#include "features/dashboard/TranscribePane.h"

#include "core/AppLocalizations.h"
#include "core/LanguageCatalog.h"
#include "data/live/LiveStartError.h"

#include <QCoroTask>
#include <QUrlQuery>

namespace parlonix {

namespace {
// Connecting and Streaming both count as running: a session in either state can be stopped.
bool isRunning(LiveSttStatus status) {
    return status == LiveSttStatus::Connecting || status == LiveSttStatus::Streaming;
}
} // namespace

TranscribePane::TranscribePane(QObject *parent) : QObject(parent) {}

// The warm-up acquired in setFamily is released, so acquire and release stay paired.
TranscribePane::~TranscribePane() {
    if (m_warmedUp) m_warmedUp->releaseWarmUp();
}

void TranscribePane::setFamily(DashboardFamily *family) {
    if (m_family == family) return;
    // Old connections are dropped first, so a previous family's signals no longer reach this pane.
    for (const auto &c : std::as_const(m_connections))
        QObject::disconnect(c);
    m_connections.clear();
    if (m_warmedUp) m_warmedUp->releaseWarmUp();
    m_warmedUp = nullptr;
    m_family = family;
    if (m_family) {
        LiveController *live = m_family->live();
        // The current error is taken as already seen, so a failure present when the pane attaches
        // is not announced.
        m_lastError = live->state().error;
        m_connections << connect(live, &LiveController::changed, this, &TranscribePane::onLive)
                      << connect(live, &LiveController::microphoneBusyChanged, this,
                                 &TranscribePane::liveChanged)
                      << connect(live, &LiveController::transcriptChanged, this, &TranscribePane::liveChanged)
                      << connect(live, &LiveController::levelChanged, this, &TranscribePane::textsChanged)
                      << connect(m_family->prefs(), &TranscriptPrefsController::changed, this,
                                 &TranscribePane::prefsChanged)
                      << connect(m_family->vocabulary(), &VocabularyController::changed, this,
                                 &TranscribePane::textsChanged)
                      << connect(m_family->usage(), &UsageController::changed, this,
                                 &TranscribePane::textsChanged)
                      << connect(m_family->micInput(), &MicInputController::changed, this,
                                 &TranscribePane::textsChanged)
                      << connect(m_family, &DashboardFamily::uiLanguageChanged, this, [this] {
                             Q_EMIT textsChanged();
                             Q_EMIT prefsChanged();
                         });
        // Showing the dashboard refreshes the microphone list.
        m_warmedUp = m_family->micInput();
        // Paired with releaseWarmUp in setFamily and in the destructor.
        m_warmedUp->acquireWarmUp();
    }
    // Every group is re-emitted, since any value may differ with the new family.
    Q_EMIT familyChanged();
    Q_EMIT liveChanged();
    Q_EMIT prefsChanged();
    Q_EMIT textsChanged();
}

void TranscribePane::onLive() {
    const LiveState &state = m_family->live()->state();
    // A failure is announced once, however often the state changes while it stays. A start that
    // fails is told by its reason when it returns (runToggle), not a second time here.
    if (state.status == LiveSttStatus::Error && state.error && state.error != m_lastError && !m_starting)
        m_family->toasts()->error(*state.error, qtTrId("transcribe"));
    // Kept even when the error clears, so the same error coming back after a clear is announced
    // again.
    m_lastError = state.error;
    Q_EMIT liveChanged();
}

void TranscribePane::stepFont(int delta) {
    // For example, stepping +2 from one below kMaxFont lands on kMaxFont; stepping again changes
    // nothing and emits no signal.
    const int next = std::clamp(m_fontSize + delta, kMinFont, kMaxFont);
    if (next == m_fontSize) return;
    m_fontSize = next;
    Q_EMIT fontSizeChanged();
}

void TranscribePane::setSingleSpeaker(bool single) {
    if (m_singleSpeaker == single) return;
    m_singleSpeaker = single;
    Q_EMIT singleSpeakerChanged();
    // The single-speaker switch feeds drawSpeakers and the start configuration, which hang on the
    // preference signal.
    Q_EMIT prefsChanged();
}

bool TranscribePane::running() const { return m_family && isRunning(m_family->live()->status()); }

// The busy notice is shown only while this pane is not itself running a session.
bool TranscribePane::micBusy() const { return m_family && !running() && m_family->live()->microphoneBusy(); }

QString TranscribePane::micBusyText() const {
    return micBusy() ? m_family->live()->microphoneBusyText() : QString();
}

bool TranscribePane::stopping() const { return m_family && m_family->live()->stopping(); }

TranscribePane::PanelState TranscribePane::panelState() const {
    if (!m_family) return Idle;
    switch (m_family->live()->status()) {
    case LiveSttStatus::Connecting:
        return Connecting;
    case LiveSttStatus::Streaming:
        return Listening;
    // Every other status, Error included, shows the idle panel.
    default:
        return Idle;
    }
}

bool TranscribePane::transcriptEmpty() const {
    if (!m_family) return true;
    // Only the spoken words count. The dashboard's sessions carry no translation, so the first
    // spoken token is found at once; nothing here copies the transcript.
    const LiveTranscript &transcript = m_family->live()->state().transcript;
    for (qsizetype i = 0; i < transcript.finalCount(); ++i)
        if (!transcript.finalAt(i).isTranslation) return false;
    for (const LiveToken &token : transcript.interimTokens())
        if (!token.isTranslation) return false;
    return true;
}

bool TranscribePane::drawSpeakers() const {
    // The single-speaker switch overrides the showSpeakers preference for this pane only.
    return m_family && m_family->prefs()->showSpeakers() && !m_singleSpeaker;
}

QVariantList TranscribePane::hintChips() const {
    QVariantList chips;
    if (!m_family) return chips;
    // Language labels follow the UI language currently shown.
    const QList<LangOption> catalogue =
        recognitionLanguages(stringTableFor(m_family->locale()->shownLocale()));
    for (const QString &code : m_family->prefs()->languageHints()) {
        // A code missing from the catalogue is shown as its own code, without a flag.
        QVariantMap chip{{QStringLiteral("code"), code},
                         {QStringLiteral("label"), code},
                         {QStringLiteral("flag"), QString()}};
        for (const LangOption &option : catalogue) {
            if (option.code == code) {
                chip[QStringLiteral("label")] = option.label;
                chip[QStringLiteral("flag")] = option.flag;
                break;
            }
        }
        chips << chip;
    }
    return chips;
}

bool TranscribePane::canAddHint() const {
    // kMaxHints caps the list; addHint checks the same limit.
    return m_family && m_family->prefs()->languageHints().size() < kMaxHints;
}

QVariantList TranscribePane::hintOptions() const {
    QVariantList options;
    if (!m_family) return options;
    const QStringList hints = m_family->prefs()->languageHints();
    for (const LangOption &option : recognitionLanguages(stringTableFor(m_family->locale()->shownLocale())))
        if (!hints.contains(option.code)) options << QVariant::fromValue(option);
    return options;
}

void TranscribePane::addHint(const QString &code) {
    if (!m_family || code.isEmpty()) return;
    QStringList hints = m_family->prefs()->languageHints();
    // A full list or a duplicate code is ignored without a notice.
    if (hints.size() >= kMaxHints || hints.contains(code)) return;
    hints << code;
    m_family->prefs()->updateLanguageHints(hints);
}

void TranscribePane::removeHint(const QString &code) {
    if (!m_family) return;
    QStringList hints = m_family->prefs()->languageHints();
    // removeAll returns how many it removed; zero means the code was absent and no update is sent.
    if (hints.removeAll(code) == 0) return;
    m_family->prefs()->updateLanguageHints(hints);
}

QString TranscribePane::vocabularyCardText() const {
    QString text = qtTrId("myVocabularyCard");
    // Only a Ready list is counted; otherwise the card shows its title alone.
    if (m_family && m_family->vocabulary()->status() == VocabularyController::Ready)
        text += QStringLiteral(" (%1)").arg(m_family->vocabulary()->words().size());
    return text;
}

QString TranscribePane::minutesText() const {
    // An em dash stands for missing usage.
    if (!m_family || !m_family->usage()->available()) return QStringLiteral("\u2014");
    // Numbers are formatted in the locale of the shown UI language.
    const QLocale locale = LocaleController::formattingLocale(m_family->locale()->shownLocale());
    return QStringLiteral("%1 / %2").arg(locale.toString(m_family->usage()->usedMinutes()),
                                         locale.toString(m_family->usage()->maxMinutes()));
}

double TranscribePane::minutesFraction() const {
    return m_family && m_family->usage()->available() ? m_family->usage()->minutesFraction() : 0.0;
}

QString TranscribePane::micStatusText() const {
    if (!m_family) return QString();
    const MicInputController *mic = m_family->micInput();
    // Causes are checked from the most basic down, so denied access is reported before a missing
    // list or an empty device list.
    if (mic->denied()) return qtTrId("microphoneAccessIsDeniedEnableItIn");
    if (!mic->loaded()) return qtTrId("microphoneNamesAppearAfterAccessIsGranted");
    if (mic->state().devices.isEmpty()) return qtTrId("noMicrophonesFound");
    return hearing() ? qtTrId("micHearingYou") : qtTrId("micNoInput");
}

bool TranscribePane::hearing() const {
    if (!m_family) return false;
    const MicInputController *mic = m_family->micInput();
    // Requires the same conditions micStatusText checks first, then an input level at or above
    // kHearingLevel.
    return !mic->denied() && mic->loaded() && !mic->state().devices.isEmpty() &&
           m_family->live()->level() >= kHearingLevel;
}

QVariantList TranscribePane::micItems() const {
    // Row 0 is the default microphone with an empty id; device i is row i + 1.
    QVariantList items{QVariantMap{{QStringLiteral("id"), QString()},
                                   {QStringLiteral("label"), qtTrId("defaultMicrophone")}}};
    if (!m_family) return items;
    // A device without a name is listed by its id.
    for (const AudioInputDevice &device : m_family->micInput()->state().devices)
        items << QVariantMap{{QStringLiteral("id"), device.id},
                             {QStringLiteral("label"), device.name.isEmpty() ? device.id : device.name}};
    return items;
}

int TranscribePane::micIndex() const {
    if (!m_family) return 0;
    const auto &state = m_family->micInput()->state();
    // No selection, or a selected id that is no longer in the list, maps to the default row.
    if (!state.selectedId) return 0;
    for (qsizetype i = 0; i < state.devices.size(); ++i)
        if (state.devices[i].id == *state.selectedId) return int(i) + 1;
    return 0;
}

void TranscribePane::chooseMic(int index) {
    if (!m_family) return;
    const auto &devices = m_family->micInput()->state().devices;
    // Index 0 and any index out of range select the default (empty id). For example, index 2
    // selects devices[1].
    if (index <= 0 || index > devices.size())
        m_family->micInput()->select(QString());
    else
        m_family->micInput()->select(devices[index - 1].id);
}

void TranscribePane::refreshMics() {
    if (!m_family) return;
    [[maybe_unused]] auto task = m_family->micInput()->refresh();
}

LiveSttConfig TranscribePane::startConfig() const {
    LiveSttConfig config;
    if (!m_family) return config;
    const TranscriptPrefsController *prefs = m_family->prefs();
    config.languageHints = prefs->languageHints();
    // The last list loaded (empty before the first answer), also while it loads again or after a
    // reload failed.
    config.contextTerms = m_family->vocabulary()->words();
    // Single speaker forces diarization off, whatever the preference says.
    config.enableSpeakerDiarization = m_singleSpeaker ? false : prefs->showSpeakers();
    config.enableLanguageIdentification = prefs->showLanguage();
    // The live controller replaces both with the storage settings.
    config.transcriptToCloud = true;
    config.audioToCloud = true;
    return config;
}

void TranscribePane::toggle() {
    if (!m_family) return;
    // While a toggle is in flight no second run starts; a press can then only abandon a start that
    // is still connecting.
    if (m_toggling) {
        // STOP while connecting gives up the attempt; the audio captured so far is kept.
        if (m_starting && m_family->live()->status() == LiveSttStatus::Connecting) {
            [[maybe_unused]] auto task = m_family->live()->stop();
        }
        return;
    }
    [[maybe_unused]] auto task = runToggle();
}

QCoro::Task<bool> TranscribePane::mayReplaceTranscript() {
    QPointer<TranscribePane> self(this);
    // With nothing at risk, no question is asked.
    if (!m_family->live()->transcriptAtRisk()) co_return true;
    QPointer<DialogService> dialogs = m_family->dialogs();
    QCoro::Task<bool> asking = dialogs->confirm(
        qtTrId("transcribe"),
        //: Before a new live session replaces a transcript the service does not keep.
        //% "The previous transcript is kept nowhere else and was not copied. Start a new one and lose it?"
        qtTrId("replaceUnkeptTranscript"),
        //% "Start new"
        qtTrId("startNewTranscript"));
    const bool yes = co_await std::move(asking);
    // The pane may be gone after the dialog; a yes then counts as no.
    co_return yes &&self;
}

QCoro::Task<void> TranscribePane::runToggle() {
    QPointer<TranscribePane> self(this);
    QPointer<LiveController> live = m_family->live();
    // m_toggling blocks new runs until this one ends; it is reset only if the pane survives.
    m_toggling = true;
    if (isRunning(live->status())) {
        QCoro::Task<void> stopping = live->stop();
        co_await std::move(stopping);
    } else {
        QCoro::Task<bool> asking = mayReplaceTranscript();
        const bool go = co_await std::move(asking);
        if (!self) co_return;
        if (go && live) {
            const LiveSttConfig config = startConfig();
            // m_starting keeps onLive from announcing this start's failure, whose reason is told
            // below instead.
            m_starting = true;
            QCoro::Task<std::optional<LiveStartError>> starting = live->start(config);
            const std::optional<LiveStartError> reason = co_await std::move(starting);
            if (self) m_starting = false;
            // The notice only while the dashboard is still shown.
            if (reason && self && self->m_family && live)
                self->m_family->toasts()->error(live->failureText(*reason), qtTrId("transcribe"));
        }
    }
    // If the pane was destroyed, no state is reset and no signal is sent.
    if (!self) co_return;
    m_toggling = false;
    Q_EMIT liveChanged();
    Q_EMIT toggled();
}

QString TranscribePane::liveText() const {
    if (!m_family) return QString();
    return trimmedOrEmpty(m_family->live()->state().transcript.original().text());
}

void TranscribePane::copy() {
    const QString text = liveText();
    if (text.isEmpty()) {
        m_family->toasts()->info(qtTrId("nothingToCopyYet"), qtTrId("copy"));
        return;
    }
    m_family->clipboard().setText(text);
    m_family->live()->noteTranscriptTaken();
    m_family->toasts()->success(qtTrId("copiedToClipboard"));
}

QUrl TranscribePane::mailtoFor(const QString &text) {
    // The body is encoded as a URI component (every reserved character escaped), so "&" or "#"
    // in the transcript cannot end the body or start another field.
    // literal-text-ok: the message's fixed subject, the same in every language
    const QByteArray subject = QUrl::toPercentEncoding(QStringLiteral("Transcript from Parlonix"));
    // For example, "A & B" becomes "A%20%26%20B".
    const QByteArray body = QUrl::toPercentEncoding(text);
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setQuery(
        QStringLiteral("subject=%1&body=%2").arg(QString::fromLatin1(subject), QString::fromLatin1(body)),
        QUrl::StrictMode);
    return url;
}

void TranscribePane::email() {
    const QString text = liveText();
    if (text.isEmpty()) {
        m_family->toasts()->info(qtTrId("nothingToEmailYet"), qtTrId("email"));
        return;
    }
    m_family->urlOpener().openUrl(mailtoFor(text));
}

void TranscribePane::clear() {
    // Clearing is refused while a session runs or when there is no text.
    if (!m_family || liveText().isEmpty() || running()) return;
    m_family->live()->clear();
    m_family->toasts()->info(qtTrId("transcriptCleared"), qtTrId("transcribe"));
}

void TranscribePane::aiEmail() {
    const QString text = liveText();
    if (text.isEmpty()) {
        m_family->toasts()->info(qtTrId("recordSomethingFirst"), qtTrId("aiEmail"));
        return;
    }
    // The email tool runs directly, with this pane as the context that must stay open for the
    // result to show.
    m_family->meetingTools()->runForLive(this, QStringLiteral("meeting_email"), text,
                                         m_family->live()->sessionTokenText());
}

void TranscribePane::runTool(const QString &toolKey) {
    const QString text = liveText();
    if (text.isEmpty()) {
        m_family->toasts()->info(qtTrId("recordSomethingFirstMeetingToolsRunOn"),
                                 qtTrId("meetingToolsTitle"));
        return;
    }
    // The flow gets the text and the session token; it prompts further for ask and translate.
    m_family->meetingTools()->runForLive(this, toolKey, text, m_family->live()->sessionTokenText());
}

void TranscribePane::upload() {
    // Does nothing without a family.
    if (m_family) m_family->uploadFlow()->pickAndUploadAudio();
}

} // namespace parlonix
