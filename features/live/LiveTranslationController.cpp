/*
 * Holds the live translation screen's state on top of a LiveFamily. setFamily wires this to the
 * live controller, the locale and the preferences, then recomputes status, presence and panes.
 * Later signals arrive through onLiveChanged, onTranscriptChanged and onLocaleChanged, which
 * update the shown status, the presence flags and the pane model, emitting only the notify signals
 * whose values can change. The language catalogue is built lazily in the UI language and dropped
 * whenever the family or the locale changes. toggle starts or stops the application's session, and
 * guards the await with QPointers.
 */
#include "LiveTranslationController.h"

#include "LiveFamily.h"
#include "LiveTranslationPaneModel.h"
#include "core/AppLocalizations.h"
#include "core/LanguageCatalog.h"

namespace parlonix {

// The pane model is parented to this. refreshPanes fills it with the original pane and the default
// targets even before any family is set.
LiveTranslationController::LiveTranslationController(QObject *parent)
    : QObject(parent), m_panes(new LiveTranslationPaneModel(this)) {
    refreshPanes();
}

// Pairs with the acquireWarmUp made in setFamily.
LiveTranslationController::~LiveTranslationController() {
    if (m_family) m_family->micInput()->releaseWarmUp();
}

LiveFamily *LiveTranslationController::family() const { return m_family; }

void LiveTranslationController::setFamily(LiveFamily *family) {
    if (family == m_family) return;
    if (m_family) {
        // Drops every connection from the old family's sources to this, so the old session's
        // signals stop reaching the screen.
        disconnect(m_family->live(), nullptr, this, nullptr);
        disconnect(m_family->locale(), nullptr, this, nullptr);
        disconnect(m_family->prefs(), nullptr, this, nullptr);
        m_family->micInput()->releaseWarmUp();
    }
    m_family = family;
    // The cached catalogue was built in the old family's locale.
    m_catalogue.reset();
    if (m_family) {
        LiveController *live = m_family->live();
        connect(live, &LiveController::changed, this, &LiveTranslationController::onLiveChanged);
        connect(live, &LiveController::levelChanged, this, &LiveTranslationController::levelChanged);
        connect(live, &LiveController::transcriptChanged, this,
                &LiveTranslationController::onTranscriptChanged);
        connect(m_family->locale(), &LocaleController::localeChanged, this,
                &LiveTranslationController::onLocaleChanged);
        connect(m_family->prefs(), &TranscriptPrefsController::changed, this,
                &LiveTranslationController::optionsChanged);
        // A failure shown before the screen opened is not announced again.
        m_lastError = live->state().error;
        // Held while this family is set; released when the family changes or the controller is
        // destroyed.
        m_family->micInput()->acquireWarmUp();
    }
    // Set directly, without a comparison, so onLiveChanged compares later states against the new
    // family's status.
    m_shownStatus = displayStatus();
    // Feeds the new family's transcript, or an empty one, to the presence tracker. A smaller final
    // count makes the tracker start over.
    onTranscriptChanged();
    refreshPanes();
    Q_EMIT familyChanged();
    Q_EMIT statusChanged();
    Q_EMIT levelChanged();
    Q_EMIT optionsChanged();
    Q_EMIT textsChanged();
}

void LiveTranslationController::setMulti(bool multi) {
    if (multi == m_multi) return;
    m_multi = multi;
    Q_EMIT multiChanged();
}

void LiveTranslationController::setDrawerOpen(bool open) {
    if (open == m_drawerOpen) return;
    m_drawerOpen = open;
    Q_EMIT drawerOpenChanged();
}

void LiveTranslationController::setSingleTarget(const QString &code) {
    // Empty codes are ignored. The single target drives hasSingleTranslation and singleTargetFlag,
    // hence the content and options signals.
    if (code.isEmpty() || code == m_singleTarget) return;
    m_singleTarget = code;
    Q_EMIT targetsChanged();
    Q_EMIT contentChanged();
    Q_EMIT optionsChanged();
}

void LiveTranslationController::addTarget(const QString &code) {
    // Besides the new pane, the pane count changes the texts, and addLanguageOptions excludes
    // current targets, so options change too.
    if (code.isEmpty() || m_multiTargets.contains(code)) return;
    m_multiTargets << code;
    refreshPanes();
    Q_EMIT targetsChanged();
    Q_EMIT textsChanged();
    Q_EMIT optionsChanged();
}

void LiveTranslationController::removeTarget(const QString &code) {
    if (!m_multiTargets.removeOne(code)) return;
    refreshPanes();
    Q_EMIT targetsChanged();
    Q_EMIT textsChanged();
    Q_EMIT optionsChanged();
}

QString LiveTranslationController::windowsText() const {
    // n counts the original pane as well. The three default targets give 4.
    return qtTrId("translationWindows", int(m_multiTargets.size()) + 1);
}

QString LiveTranslationController::usageText() const {
    return qtTrId("translationUsage", int(m_multiTargets.size()) + 1);
}

LiveTranslationController::DisplayStatus LiveTranslationController::displayStatus() const {
    // With no family, the status reads as Idle.
    switch (m_family ? m_family->live()->status() : LiveSttStatus::Idle) {
    case LiveSttStatus::Connecting:
        return DisplayStatus::Connecting;
    case LiveSttStatus::Streaming:
        return DisplayStatus::Streaming;
    case LiveSttStatus::Idle:
    case LiveSttStatus::Closed:
    case LiveSttStatus::Error:
        break;
    }
    return DisplayStatus::Idle;
}

// The dock's words are the same in every UI language, like the badge of a recording device.
QString LiveTranslationController::statusText() const {
    switch (displayStatus()) {
    case DisplayStatus::Connecting:
        return QStringLiteral("Connecting…");
    case DisplayStatus::Streaming:
        return QStringLiteral("Streaming");
    case DisplayStatus::Idle:
        break;
    }
    return QStringLiteral("Disconnected");
}

// While connecting the button still reads START: pressing it then stops the attempt.
QString LiveTranslationController::buttonText() const {
    return displayStatus() == DisplayStatus::Streaming ? QStringLiteral("STOP") : QStringLiteral("START");
}

// With no family the level reads 0.
double LiveTranslationController::level() const { return m_family ? m_family->live()->level() : 0.0; }

QString LiveTranslationController::singleLabel() { return QStringLiteral("Single"); }
QString LiveTranslationController::multiLabel() { return QStringLiteral("Multi"); }
QString LiveTranslationController::detectionLabel() { return QStringLiteral("Detection"); }

QList<LangOption> LiveTranslationController::catalogue() const {
    // Built on first use and cached; with a family, names come from the string table of the shown
    // locale.
    if (!m_catalogue) {
        m_catalogue = m_family ? recognitionLanguages(stringTableFor(m_family->locale()->shownLocale()))
                               : recognitionLanguages();
    }
    return *m_catalogue;
}

std::optional<LangOption> LiveTranslationController::entryFor(const QString &code) const {
    for (const LangOption &option : catalogue()) {
        if (option.code == code) return option;
    }
    return std::nullopt;
}

QVariantList LiveTranslationController::optionsWithout(const QStringList &codes) const {
    QVariantList list;
    for (const LangOption &option : catalogue()) {
        if (!codes.contains(option.code)) list << QVariant::fromValue(option);
    }
    return list;
}

QVariantList LiveTranslationController::languageOptions() const { return optionsWithout({}); }
QVariantList LiveTranslationController::addLanguageOptions() const { return optionsWithout(m_multiTargets); }
QVariantList LiveTranslationController::hintOptions() const { return optionsWithout(hints()); }

QVariantList LiveTranslationController::hintChips() const {
    QVariantList chips;
    for (const QString &code : hints()) {
        const std::optional<LangOption> entry = entryFor(code);
        // A hint missing from the catalogue still gets a chip, built from the code alone.
        LangOption chip = entry.value_or(LangOption{code, code, QString(), QString()});
        chips << QVariant::fromValue(chip);
    }
    return chips;
}

bool LiveTranslationController::canAddHint() const { return hints().size() < kMaxHints; }

QString LiveTranslationController::singleTargetFlag() const {
    const std::optional<LangOption> entry = entryFor(m_singleTarget);
    return entry ? entry->flag : QString();
}

QStringList LiveTranslationController::hints() const {
    return m_family ? m_family->prefs()->languageHints() : QStringList();
}

void LiveTranslationController::addHint(const QString &code) {
    QStringList list = hints();
    // Without a family, or with an empty, duplicate or fourth code, nothing is stored. A stored
    // list reaches the screen again through the preferences' changed signal, which is wired to
    // optionsChanged.
    if (!m_family || code.isEmpty() || list.size() >= kMaxHints || list.contains(code)) return;
    list << code;
    m_family->prefs()->updateLanguageHints(list);
}

void LiveTranslationController::removeHint(const QString &code) {
    QStringList list = hints();
    if (!m_family || !list.removeOne(code)) return;
    m_family->prefs()->updateLanguageHints(list);
}

LiveSttConfig LiveTranslationController::startConfig() const {
    LiveSttConfig config;
    // Multi mode sends every multi target, which may be none after removals; single mode sends
    // exactly one.
    config.targets = m_multi ? m_multiTargets : QStringList{m_singleTarget};
    if (m_family) {
        const TranscriptPrefsController *prefs = m_family->prefs();
        config.languageHints = prefs->languageHints();
        config.enableSpeakerDiarization = prefs->showSpeakers();
        config.enableLanguageIdentification = prefs->showLanguage();
        // The last list loaded (empty before the first answer), also while it loads again or after
        // a reload failed.
        config.contextTerms = m_family->vocabulary()->words();
    }
    // The live controller replaces both with the storage settings.
    config.transcriptToCloud = true;
    config.audioToCloud = true;
    return config;
}

QCoro::Task<void> LiveTranslationController::toggle() {
    // The controller, the family or the live controller may be destroyed during an await;
    // QPointers let the code notice.
    QPointer<LiveTranslationController> self(this);
    QPointer<LiveFamily> family = m_family;
    if (!family) co_return;
    QPointer<LiveController> live = family->live();
    const LiveSttStatus status = live->status();
    // Stop also covers connecting, so pressing the button during an attempt cancels it.
    if (status == LiveSttStatus::Connecting || status == LiveSttStatus::Streaming) {
        co_await live->stop();
        co_return;
    }
    // A failed start is told once, by its reason, below; the state's error it also sets is not
    // announced a second time.
    m_starting = true;
    // m_starting was set just before this, so onLiveChanged suppresses its own error toast while
    // this start is pending.
    QCoro::Task<std::optional<LiveStartError>> starting = live->start(startConfig());
    const std::optional<LiveStartError> reason = co_await std::move(starting);
    // If the controller is gone, return without touching any member.
    if (!self) co_return;
    m_starting = false;
    // The notice belongs to the screen: none once the user has left it.
    if (!reason || !family || !live) co_return;
    family->toasts()->error(live->failureText(*reason), qtTrId("navLiveTranslation"));
}

// The entry point for QML; the returned task is not awaited here.
void LiveTranslationController::pressToggle() { toggle(); }

void LiveTranslationController::onLiveChanged() {
    // Connected only while a family is set.
    const LiveState &state = m_family->live()->state();
    // Announces only an Error state with a new error text, and only outside a start begun by
    // toggle.
    if (state.status == LiveSttStatus::Error && state.error && state.error != m_lastError && !m_starting)
        m_family->toasts()->error(*state.error, qtTrId("navLiveTranslation"));
    // Always recorded. If the error clears and then the same text returns, it is announced again.
    m_lastError = state.error;
    const DisplayStatus shown = displayStatus();
    // For example, going from Closed to Error shows Idle both times, so no signal is emitted.
    if (shown != m_shownStatus) {
        m_shownStatus = shown;
        Q_EMIT statusChanged();
    }
}

void LiveTranslationController::onTranscriptChanged() {
    // Captured before the update, so that contentChanged fires only on a real flip.
    const bool hadOriginal = hasOriginal();
    const bool hadSingle = hasSingleTranslation();
    m_presence.update(m_family ? m_family->live()->state().transcript : LiveTranscript());
    refreshPanes();
    if (hadOriginal != hasOriginal() || hadSingle != hasSingleTranslation()) Q_EMIT contentChanged();
}

void LiveTranslationController::onLocaleChanged() {
    // The catalogue is rebuilt in the new language, and refreshPanes relabels the pane titles from
    // it.
    m_catalogue.reset();
    refreshPanes();
    Q_EMIT textsChanged();
    Q_EMIT optionsChanged();
}

void LiveTranslationController::refreshPanes() {
    QList<LiveTranslationPaneModel::Pane> panes;
    // The original pane always comes first; it is marked empty while no spoken text exists.
    panes << LiveTranslationPaneModel::Pane{QString::fromLatin1(LiveTranslationPaneModel::kOriginalKey),
                                            qtTrId("original"), QString(), !m_presence.hasOriginal()};
    for (const QString &code : std::as_const(m_multiTargets)) {
        const std::optional<LangOption> entry = entryFor(code);
        // A code not in the catalogue is titled by the code itself and has no flag.
        panes << LiveTranslationPaneModel::Pane{code, entry ? entry->label : code,
                                                entry ? entry->flag : QString(),
                                                !m_presence.hasTranslation(code)};
    }
    // The model applies the difference row by row instead of resetting whenever it can.
    m_panes->setPanes(panes);
}

} // namespace parlonix
