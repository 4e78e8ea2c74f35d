/*
 * Runs the transcript editor screen. It loads a recording's detail through the family's transcript
 * cache and keeps one editable document per transcription (the original and each translation),
 * each with its own undo/redo history and dirty flag; the selected one is handed to the body
 * model. Edits arrive as body-model signals and become steps pushed onto the selected
 * transcription's history. They mark it dirty and tell the draft keeper, which can read unsaved
 * JSON back through a callback. Find/replace, the playing-word highlight and the actions all work
 * on the selected document. The asynchronous actions are coroutines that hold QPointers, because
 * the screen or its family may be gone when they resume.
 */
#include "features/editor/EditorController.h"

#include "core/ApiException.h"
#include "core/AppLocalizations.h"
#include "core/Navigator.h"
#include "data/api/ApiErrorText.h"
#include "data/api/GptApi.h"
#include "data/api/TranscriptsApi.h"
#include "data/auth/AuthController.h"
#include "data/library/DraftStore.h"
#include "data/library/ProcessingWatch.h"
#include "data/library/TranscriptCache.h"
#include "features/ai/MeetingTools.h"
#include "features/editor/EditorFamily.h"
#include "features/editor/TimeText.h"
#include "platform/AudioPlayer.h"
#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"

#include <QKeySequence>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>

namespace parlonix {

namespace {

// Where back() sends the navigator.
constexpr auto kLibrary = "/transcriptions";
// Dialog shown by confirmLeave when dirty transcriptions would be lost; its answer string is
// "save", "discard" or anything else to stay.
constexpr auto kLeaveUrl = "qrc:/Parlonix/Editor/LeavePrompt.qml";
// Dialog shown by runToolAsking before a tool reads a transcription with unsaved edits; answers
// "save" and "run" go on, anything else cancels.
constexpr auto kSaveFirstUrl = "qrc:/Parlonix/Editor/SaveFirstPrompt.qml";
constexpr int kLeaveWidth = 420;
constexpr int kSaveFirstWidth = 480;

// Encodes every byte outside the unreserved characters, so '&', '=' and spaces cannot break the
// mailto query; "a&b c" becomes "a%26b%20c".
QString percentEncoded(const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

} // namespace

// The draft keeper gets a callback into this controller, so it reads a transcription's current
// unsaved JSON whenever it writes a draft.
EditorController::EditorController(QObject *parent)
    : QObject(parent), m_drafts([this](const QString &id) { return unsavedJson(id); }) {
    // Body signals drive editing: a word edit becomes an undo step, a rename rewrites speaker
    // labels, a word click seeks and plays, and speaker typing only refreshes the views.
    connect(&m_body, &TranscriptBodyModel::wordEdited, this, &EditorController::onWordEdited);
    connect(&m_body, &TranscriptBodyModel::renameRequested, this, &EditorController::renameSpeaker);
    connect(&m_body, &TranscriptBodyModel::seekRequested, this, &EditorController::seekWord);
    connect(&m_body, &TranscriptBodyModel::speakerTypingChanged, this, &EditorController::changed);
}

// For construction from C++: the record id is set before setFamily so the draft store is bound to
// this record, and the object counts as complete, but no load is started here.
EditorController::EditorController(EditorFamily *family, QString recordId, QObject *parent)
    : EditorController(parent) {
    m_recordId = std::move(recordId);
    setFamily(family);
    m_complete = true;
}

EditorController::~EditorController() {
    // Drops the navigator's leave guard only if it still points at this screen.
    guard(false);
    // Edits not saved yet stay on the device (the program may be closing); what was saved or
    // discarded has no draft any more.
    m_drafts.flush();
    // The body must not point into documents that go first; the views are going too.
    m_body.blockSignals(true);
    m_body.setDocument(nullptr);
}

// With no family there is no navigator and nothing happens; releasing checks identity so a guard
// set by another screen is left alone.
void EditorController::guard(bool on) {
    if (!m_family) return;
    Navigator &nav = m_family->navigator();
    if (on)
        nav.setLeaveGuard(this);
    else if (nav.leaveGuard() == this)
        nav.setLeaveGuard(nullptr);
}

void EditorController::componentComplete() {
    m_complete = true;
    // QML sets properties in any order, so the load starts only here, once both the family and the
    // record id are known.
    if (m_family && !m_recordId.isEmpty()) [[maybe_unused]]
        auto task = load();
}

void EditorController::setFamily(EditorFamily *family) {
    // Setting the same family again must not re-register connections or rebuild the watch.
    if (family == m_family) return;
    if (m_family) {
        guard(false);
        // Cuts every connection from the old family, so its language and playback signals no
        // longer reach this screen.
        disconnect(m_family, nullptr, this, nullptr);
    }
    m_family = family;
    guard(true);
    // The watch polls the old family's cache, so it goes before a new one is built for the new
    // family.
    m_watch.reset();
    if (family) family->restoreChoices();
    if (family) {
        m_watch = std::make_unique<ProcessingWatch>(family->transcriptCache());
        connect(m_watch.get(), &ProcessingWatch::checked, this,
                [this](const QString &id, const TranscriptDetail &detail) {
                    // The watch may report on other records; only this record's checks are
                    // applied, as Changes, so the shown document stays unless it was stale or the
                    // view changed.
                    if (id != m_recordId) return;
                    applyDetail(detail, Reload::Changes);
                    if (m_view == Loaded) [[maybe_unused]]
                        auto task = offerDrafts();
                });
    }
    // A null family unbinds the draft keeper from any store.
    m_drafts.setStore(family ? &family->draftStore() : nullptr, m_recordId);
    if (family) {
        connect(family, &EditorFamily::uiLanguageChanged, this, &EditorController::changed);
        // Speakers are named in the UI language.
        connect(family, &EditorFamily::uiLanguageChanged, &m_body, &TranscriptBodyModel::refreshAll);
        // Turning follow-playback on or off re-evaluates the highlighted word at the current
        // position at once.
        connect(family, &EditorFamily::followPlaybackChanged, this,
                [this] { updatePlayingWord(m_position); });
    }
    Q_EMIT familyChanged();
}

// Changing the id rebinds the draft store to the new record but starts no load by itself.
void EditorController::setRecordId(const QString &id) {
    if (id == m_recordId) return;
    m_recordId = id;
    m_drafts.setStore(m_family ? &m_family->draftStore() : nullptr, m_recordId);
    Q_EMIT familyChanged();
}

// ---- Loading ----

QCoro::Task<void> EditorController::load() {
    if (!m_family) co_return;
    QPointer<EditorController> self(this);
    // Each load takes a new number; a result that arrives after a newer load began is dropped, so
    // only the latest load sets the view.
    const int load = ++m_loads;
    // A reload with a detail already on screen keeps showing it instead of flashing Loading.
    if (!m_detail) {
        m_view = Loading;
        Q_EMIT changed();
    }
    // Peaks load alongside the detail and are not awaited.
    [[maybe_unused]] auto peaks = loadPeaks();
    // Copied, so the detail asked for stays the one for this record even if the id changes while
    // waiting.
    const QString id = m_recordId;
    std::optional<TranscriptDetail> detail;
    try {
        detail = co_await m_family->transcriptCache().transcriptDetail(id);
    } catch (...) {
        // An error for a screen that is gone, or for a load already replaced, must not overwrite
        // the newer state.
        if (!self || load != m_loads) co_return;
        m_error = failureText(std::current_exception());
        m_view = Failed;
        Q_EMIT changed();
        co_return;
    }
    if (!self || load != m_loads) co_return;
    applyDetail(std::move(*detail));
    // The offer waits for the user; loading is done without it.
    if (m_view == Loaded) [[maybe_unused]]
        auto task = offerDrafts();
}

// Merges a fresh detail: Whole rebuilds the shown document, Changes keeps it unless it was among
// the stale ones, the view switched, or the selected transcription's id changed.
void EditorController::applyDetail(TranscriptDetail detail, Reload reload) {
    const QString shownBefore = selectedTranscriptionId();
    const View viewBefore = m_view;
    // Transcriptions that were still being made get their documents anew from the new detail,
    // unless the user has edited them meanwhile.
    std::vector<QString> stale;
    if (m_detail)
        for (const TranscriptionItem &t : m_detail->transcriptions)
            if (t.inProgress() && !m_dirty.contains(t.recordId)) stale.push_back(t.recordId);
    // The body must let go of the shown document before its map entry is erased below, or it would
    // point into freed memory.
    const bool shownStale = std::find(stale.begin(), stale.end(), shownBefore) != stale.end();
    if (shownStale) m_body.setDocument(nullptr); // its document goes now
    // Stale documents and histories are erased; showSelection rebuilds the shown one from the new
    // detail and the others are rebuilt when selected.
    for (const QString &id : stale) {
        m_docs.erase(id);
        m_history.erase(id);
    }
    m_detail = std::move(detail);
    // The whole record still being made shows the Processing view; otherwise the documents are
    // editable.
    m_view = m_detail->inProgress() ? Processing : Loaded;
    m_error.clear();
    if (m_watch) {
        // The watch keeps polling while any transcription is unfinished and stops once none is.
        if (m_detail->anyInProgress())
            m_watch->watch(m_recordId);
        else
            m_watch->unwatch(m_recordId);
    }
    // Returns at once when the audio address is unchanged, so repeated detail updates do not
    // restart playback.
    loadAudio();
    // Example: a Changes reload where the shown translation was in progress and is now done makes
    // it stale, so the document is rebuilt; a reload that only changes word counts just emits
    // changed.
    if (reload == Reload::Whole || shownStale || m_view != viewBefore ||
        selectedTranscriptionId() != shownBefore) {
        showSelection();
        return;
    }
    // Word counts and the translations' tabs may have changed; the shown document did not.
    Q_EMIT changed();
}

void EditorController::loadAudio() {
    // No audio, or the same address already loaded, leaves the player and its position untouched.
    if (!m_detail || !m_detail->hasAudio() || m_detail->fileLocation == m_loadedUrl) return;
    m_loadedUrl = m_detail->fileLocation;
    m_audioFailed = false;
    if (!m_player) {
        // The player is made once, on the first recording with audio; makePlayer may give null,
        // and then every playback action returns early.
        m_player = m_family->makePlayer();
        if (m_player) {
            connect(m_player.get(), &AudioPlayer::positionChanged, this, &EditorController::onPosition);
            connect(m_player.get(), &AudioPlayer::durationChanged, this, &EditorController::playbackChanged);
            connect(m_player.get(), &AudioPlayer::stateChanged, this, &EditorController::playbackChanged);
            connect(m_player.get(), &AudioPlayer::loadingChanged, this, &EditorController::playbackChanged);
            // Said in words in the bar; pressing play tries again.
            connect(m_player.get(), &AudioPlayer::failed, this, [this](const QString &message) {
                qWarning("editor audio not loaded: %s", qPrintable(message));
                m_audioFailed = true;
                Q_EMIT playbackChanged();
            });
        }
    }
    // Setting the source again for each new address; a failure arrives later through the failed
    // signal.
    if (m_player) m_player->setSource(QUrl(*m_loadedUrl));
}

void EditorController::reload() {
    // Only nudges the watch to check now while processing; in any other view nothing happens.
    if (m_watch && m_view == Processing) m_watch->checkNow(m_recordId);
}

// The draft keeper's callback: a clean transcription, or one without a built document, gives
// nullopt and so no draft.
std::optional<QString> EditorController::unsavedJson(const QString &transcriptionId) const {
    if (!m_dirty.contains(transcriptionId)) return std::nullopt;
    const auto it = m_docs.find(transcriptionId);
    if (it == m_docs.end() || !it->second) return std::nullopt;
    return it->second->toJsonString();
}

QCoro::Task<void> EditorController::offerDrafts() {
    if (!m_family || !m_detail || m_offered) co_return;
    // Set before awaiting, so a check that lands while the dialog is open does not offer a second
    // time.
    m_offered = true; // once per screen: later loads find this screen's own drafts
    QStringList ids;
    for (const TranscriptionItem &t : m_detail->transcriptions)
        ids << t.recordId;
    // Only drafts for this record's current transcriptions are considered; none stored means no
    // dialog.
    const QList<TranscriptDraft> drafts = m_drafts.stored(ids);
    if (drafts.isEmpty()) co_return;
    QPointer<EditorController> self(this);
    const QList<TranscriptDraft> restore = co_await m_drafts.offer(*m_family->dialogs(), drafts);
    if (!self || restore.isEmpty()) co_return;
    // The body lets go of the shown document before restored ones replace its map entry.
    m_body.setDocument(nullptr);
    for (const TranscriptDraft &draft : restore)
        restoreDraft(draft);
    // The selected transcription now shows its restored document, or keeps its existing one if no
    // draft restored it.
    showSelection();
}

// Restores one draft as a dirty document; a draft whose JSON does not parse is skipped and its
// transcription keeps its current state.
void EditorController::restoreDraft(const TranscriptDraft &draft) {
    std::optional<EditDoc> doc = EditDoc::fromEditJson(draft.editJson);
    if (!doc) return;
    m_docs[draft.transcriptionId] = std::make_unique<EditDoc>(std::move(*doc));
    // Nothing to undo to: no step of this screen leads back to the service's copy.
    History &h = m_history[draft.transcriptionId];
    h = History{};
    // An undo depth is never -1, so no undo or redo can make a restored document count as clean;
    // only a save sets a real clean depth.
    h.clean = -1;
    m_dirty.insert(draft.transcriptionId);
}

// Missing peaks become an empty list, so the waveform shows nothing rather than stale peaks.
QCoro::Task<void> EditorController::loadPeaks() {
    QPointer<EditorController> self(this);
    const QString id = m_recordId;
    const std::optional<QList<double>> peaks = co_await m_family->transcriptCache().waveformPeaks(id);
    if (!self) co_return;
    m_peaks = peaks.value_or(QList<double>());
    Q_EMIT peaksChanged();
}

// The tab index is clamped into range: index 5 with two transcriptions selects the second, and a
// negative index selects the first.
const TranscriptionItem *EditorController::selectedItem() const {
    if (!m_detail || m_detail->transcriptions.isEmpty()) return nullptr;
    const auto n = static_cast<int>(m_detail->transcriptions.size());
    return &m_detail->transcriptions[std::clamp(m_tabIndex, 0, n - 1)];
}

QString EditorController::selectedTranscriptionId() const {
    const TranscriptionItem *item = selectedItem();
    return item ? item->recordId : QString();
}

// Null until showSelection has built a document for the selected transcription.
EditDoc *EditorController::document() const {
    const TranscriptionItem *item = selectedItem();
    if (!item) return nullptr;
    const auto it = m_docs.find(item->recordId);
    return it == m_docs.end() ? nullptr : it->second.get();
}

void EditorController::showSelection() {
    // A document is built from the detail only when none exists, so edited or restored documents
    // survive a tab switch.
    if (const TranscriptionItem *item = selectedItem()) {
        auto &slot = m_docs[item->recordId];
        if (!slot) slot = std::make_unique<EditDoc>(chooseEditDoc(*item));
    }
    // A new document starts find at its first hit.
    m_hitIndex = 0;
    m_body.setDocument(document());
    refreshHits();
    Q_EMIT changed();
    // The duration falls back on the recording's length, known only now.
    Q_EMIT playbackChanged();
}

void EditorController::selectTab(int index) {
    if (index == m_tabIndex) return;
    // A speaker name still being typed is committed into the current document before the tab
    // changes.
    commitTyping();
    m_tabIndex = index;
    showSelection();
}

// ---- Texts ----

QString EditorController::title() const { return m_detail ? m_detail->fileName : QString(); }

QString EditorController::subtitle() const {
    if (!m_detail) return {};
    // The detail's length is in seconds, the clock takes milliseconds.
    QString text = TimeText::clock(static_cast<qint64>(m_detail->audioLength) * 1000);
    if (m_detail->isLive) text += QStringLiteral(" · ") + qtTrId("liveSession");
    return text;
}

bool EditorController::hasAudio() const { return m_detail && m_detail->hasAudio(); }

bool EditorController::playing() const {
    return m_player && m_player->state() == AudioPlayer::State::Playing;
}

// The spinner shows only while play was asked for and the player is still loading, never after a
// failure.
bool EditorController::audioLoading() const { return playing() && m_player->loading() && !m_audioFailed; }

QString EditorController::audioError() const {
    return m_audioFailed ? qtTrId("couldNotPlayThisRecording") : QString();
}

// The platform's Find bindings plus Ctrl+F (and Meta+F on macOS), each listed once by its portable
// text.
QStringList EditorController::findShortcuts() {
    QStringList out;
    const auto add = [&out](const QKeySequence &k) {
        const QString text = k.toString(QKeySequence::PortableText);
        // One sequence once: a shortcut that holds it twice is ambiguous and never fires.
        if (!text.isEmpty() && !out.contains(text)) out << text;
    };
    for (const QKeySequence &k : QKeySequence::keyBindings(QKeySequence::Find))
        add(k);
    // Ctrl+F on every platform; on macOS "Ctrl" is Command, and the Control key is "Meta".
    add(QKeySequence(Qt::CTRL | Qt::Key_F));
#ifdef Q_OS_MACOS
    add(QKeySequence(Qt::META | Qt::Key_F));
#endif
    return out;
}

// The player's duration when it knows one, else the detail's length in seconds times 1000, else 0.
qint64 EditorController::durationMs() const {
    const qint64 known = m_player ? m_player->duration() : 0;
    if (known > 0) return known;
    return m_detail ? static_cast<qint64>(m_detail->audioLength) * 1000 : 0;
}

QString EditorController::positionText() const {
    return TimeText::clock(m_position) + QStringLiteral(" / ") + TimeText::clock(durationMs());
}

// Position 30000 of 120000 ms gives 0.25; a position past the end is clamped to 1.
qreal EditorController::progress() const {
    const qint64 d = durationMs();
    if (d <= 0) return 0;
    return std::clamp(static_cast<qreal>(m_position) / static_cast<qreal>(d), 0.0, 1.0);
}

QVariantList EditorController::tabs() const {
    QVariantList out;
    if (!m_detail) return out;
    const int selected =
        hasSelection() ? std::clamp(m_tabIndex, 0, int(m_detail->transcriptions.size()) - 1) : -1;
    for (int i = 0; i < m_detail->transcriptions.size(); ++i) {
        const TranscriptionItem &t = m_detail->transcriptions[i];
        // The original gets a fixed label; a translation names its target language when known,
        // else a plain "translation".
        QString label = qtTrId("original");
        if (t.isTranslation)
            label =
                t.targetLanguage && !t.targetLanguage->isEmpty()
                    ? AppLocalizations::substitute(qtTrId("translationTab"), u"{language}", *t.targetLanguage)
                    : qtTrId("translation");
        // Word counts are capped at INT_MAX because the plural message takes an int.
        out.append(QVariantMap{{u"label"_qs, label},
                               {u"words"_qs, qtTrId("words", int(qMin<qint64>(t.wordCount, INT_MAX)))},
                               {u"selected"_qs, i == selected},
                               {u"dirty"_qs, m_dirty.contains(t.recordId)}});
    }
    return out;
}

// No document counts as empty.
bool EditorController::documentEmpty() const {
    const EditDoc *doc = document();
    return !doc || doc->isEmpty();
}

QString EditorController::headerTitle() const {
    const TranscriptionItem *item = selectedItem();
    if (!item) return {};
    return item->isTranslation ? qtTrId("translation") : qtTrId("original");
}

QString EditorController::headerWords() const {
    const TranscriptionItem *item = selectedItem();
    if (!item) return {};
    // The count and its noun in one plural message, so each language picks the right form.
    return qtTrId("words", int(qMin<qint64>(item->wordCount, INT_MAX)));
}

bool EditorController::dirty() const { return m_dirty.contains(selectedTranscriptionId()); }

// Each segment becomes "Name: words", or just its words when it has no display name, joined by
// blank lines: "Ann: hi" and "ok" give "Ann: hi\n\nok".
QString EditorController::plainText(const EditDoc &doc) {
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(doc.segments.size()));
    for (const EditSegment &seg : doc.segments) {
        const QString text = joinTokenTexts(seg.tokens);
        const QString name = seg.displayName();
        parts.append(name.isEmpty() ? text : name + QStringLiteral(": ") + text);
    }
    return parts.join(QStringLiteral("\n\n"));
}

// No recipient, only subject and body; both parts are already percent-encoded, so the URL is
// parsed in strict mode.
QUrl EditorController::mailLink(const QString &subject, const QString &body) {
    return QUrl(
        QStringLiteral("mailto:?subject=%1&body=%2").arg(percentEncoded(subject), percentEncoded(body)),
        QUrl::StrictMode);
}

// ---- Modes ----

void EditorController::commitTyping() { m_body.commitSpeaker(); }

void EditorController::toggleEditMode() {
    // Done keeps a name typed into a speaker box, as Enter would.
    commitTyping();
    // The body follows the flag, so its word boxes become editable or read-only with the button.
    m_editMode = !m_editMode;
    m_body.setEditMode(m_editMode);
    Q_EMIT changed();
}

void EditorController::toggleFillers() {
    m_fillersHidden = !m_fillersHidden;
    m_body.setFillersHidden(m_fillersHidden);
    Q_EMIT changed();
}

// ---- Find and replace ----

void EditorController::openFind() {
    // Opening reveals the current hit; a second open only asks the view to focus the find field
    // again.
    if (!m_findOpen) {
        m_findOpen = true;
        refreshHits(true);
    }
    Q_EMIT findFocusRequested();
}

void EditorController::closeFind() {
    // Closing keeps the find text; refreshHits then marks only the current hit.
    if (!m_findOpen) return;
    m_findOpen = false;
    refreshHits();
}

void EditorController::toggleFind() { m_findOpen ? closeFind() : openFind(); }

void EditorController::setFindText(const QString &text) {
    if (text == m_findText) return;
    m_findText = text;
    // New find text starts again at the first hit and reveals it.
    m_hitIndex = 0;
    refreshHits(true);
}

void EditorController::setReplaceText(const QString &text) {
    if (text == m_replaceText) return;
    m_replaceText = text;
    Q_EMIT findChanged();
}

void EditorController::setMatchCase(bool on) {
    if (on == m_matchCase) return;
    m_matchCase = on;
    // A case switch re-searches and reveals the current hit.
    refreshHits(true);
}

// Rebuilds the hit list over the whole document each time; without reveal, the current hit stays
// on the same word as long as it still matches.
void EditorController::refreshHits(bool reveal) {
    const EditDoc *doc = document();
    m_hits = doc ? findHits(*doc, m_findText, m_matchCase) : std::vector<std::pair<int, int>>();
    if (!reveal && !m_currentHitId.isEmpty()) {
        // Typing moves no hit: the word that was the current hit stays it while it matches.
        for (size_t i = 0; i < m_hits.size(); ++i) {
            const auto [s, t] = m_hits[i];
            // A word id, not the index, identifies the current hit, because edits shift the
            // indices.
            if (doc->segments[size_t(s)].tokens[size_t(t)].id != m_currentHitId) continue;
            m_hitIndex = int(i);
            break;
        }
    }
    QString currentId;
    if (!m_hits.empty()) {
        // The clamp keeps a stale index valid: index 4 with three hits shows hit 3.
        const auto [s, t] = m_hits[static_cast<size_t>(std::clamp(m_hitIndex, 0, hitCount() - 1))];
        currentId = doc->segments[size_t(s)].tokens[size_t(t)].id;
    }
    m_currentHitId = currentId;
    // With the bar closed only the current hit keeps its mark, while the find text stays.
    m_body.setFind(m_findOpen ? m_findText : QString(), m_matchCase, currentId, m_findOpen);
    Q_EMIT findChanged();
    // Only a revealing refresh asks the view to scroll to the row of the current hit.
    if (reveal && currentHitRow() >= 0) Q_EMIT hitRevealRequested(currentHitRow());
}

QString EditorController::counterText() const {
    if (m_hits.empty()) return QStringLiteral("0/0");
    // Shown 1-based: index 0 of 3 hits reads "1/3".
    return QStringLiteral("%1/%2").arg(std::clamp(m_hitIndex, 0, hitCount() - 1) + 1).arg(hitCount());
}

int EditorController::currentHitRow() const {
    if (m_hits.empty()) return -1;
    // The row is the segment index of the hit.
    return m_hits[static_cast<size_t>(std::clamp(m_hitIndex, 0, hitCount() - 1))].first;
}

// Hits are (segment, token) pairs in document order; a token counts once however often it holds
// the text, and an empty find text finds nothing.
std::vector<std::pair<int, int>> EditorController::findHits(const EditDoc &doc, const QString &find,
                                                            bool matchCase) {
    std::vector<std::pair<int, int>> hits;
    if (find.isEmpty()) return hits;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (size_t s = 0; s < doc.segments.size(); ++s) {
        const auto &tokens = doc.segments[s].tokens;
        for (size_t t = 0; t < tokens.size(); ++t)
            if (tokens[t].t.contains(find, cs)) hits.emplace_back(int(s), int(t));
    }
    return hits;
}

// Replaces every occurrence inside each matching token and records before and after; a token whose
// text ends up unchanged, such as "a" replaced by "a", gives no change.
std::vector<EditorController::WordChange> EditorController::replaceAllIn(EditDoc &doc, const QString &find,
                                                                         const QString &replacement,
                                                                         bool matchCase) {
    std::vector<WordChange> changes;
    if (find.isEmpty()) return changes;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (size_t s = 0; s < doc.segments.size(); ++s) {
        auto &tokens = doc.segments[s].tokens;
        for (size_t t = 0; t < tokens.size(); ++t) {
            if (!tokens[t].t.contains(find, cs)) continue;
            QString after = tokens[t].t;
            // Literal text: QString::replace with a string never reads pattern characters.
            after.replace(find, replacement, cs);
            if (after == tokens[t].t) continue;
            changes.push_back({int(s), int(t), tokens[t].t, after});
            tokens[t].t = std::move(after);
        }
    }
    return changes;
}

void EditorController::findStep(int step) {
    const int total = hitCount();
    // Wraps both ways: with three hits, index 0 and step -1 give (-1 % 3 + 3) % 3 = 2, the last
    // hit.
    m_hitIndex = total == 0 ? 0 : ((m_hitIndex + step) % total + total) % total;
    refreshHits(true);
}

void EditorController::replaceCurrent() {
    EditDoc *doc = document();
    // The index is checked here rather than clamped, since it picks the token that gets changed.
    if (!doc || m_hits.empty() || m_hitIndex < 0 || m_hitIndex >= hitCount()) return;
    const auto [s, t] = m_hits[static_cast<size_t>(m_hitIndex)];
    EditToken &tok = doc->segments[size_t(s)].tokens[size_t(t)];
    // Only the first occurrence in the current token is replaced, found with the same case rule as
    // the search.
    const qsizetype at = tok.t.indexOf(m_findText, 0, m_matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    // The token may no longer hold the text after other edits; then nothing changes.
    if (at < 0) return;
    const QString before = tok.t;
    tok.t.replace(at, m_findText.size(), m_replaceText);
    if (tok.t != before) {
        // A single-word step that is not typing, so it never merges with a typing step.
        push({{{s, t, before, tok.t}}, {}, {}, false});
        markDirty(selectedTranscriptionId());
    }
    m_body.tokensChanged({s});
    // The index stays; it now names the next hit, which the body shows.
    m_currentHitId.clear();
    refreshHits(true);
}

void EditorController::replaceAll() {
    EditDoc *doc = document();
    if (!doc || m_findText.isEmpty()) return;
    Step step;
    step.words = replaceAllIn(*doc, m_findText, m_replaceText, m_matchCase);
    if (step.words.empty()) return;
    // Changes arrive in segment order, so equal rows are neighbours and this keeps each row once.
    std::vector<int> rows;
    for (const WordChange &w : step.words)
        if (rows.empty() || rows.back() != w.row) rows.push_back(w.row);
    // One step for the whole replacement, so a single undo reverts all of it.
    push(std::move(step));
    markDirty(selectedTranscriptionId());
    m_hitIndex = 0;
    m_body.tokensChanged(rows);
    refreshHits(true);
}

// ---- Edits, undo and redo ----

EditorController::History &EditorController::history() { return m_history[selectedTranscriptionId()]; }

// Empty ids and repeats are ignored, so changed is emitted only when a transcription first becomes
// dirty.
void EditorController::markDirty(const QString &transcriptionId) {
    if (transcriptionId.isEmpty() || m_dirty.contains(transcriptionId)) return;
    m_dirty.insert(transcriptionId);
    Q_EMIT changed();
}

void EditorController::push(Step step) {
    History &h = history();
    // Any new step makes the redo steps unreachable.
    h.redo.clear();
    // Example: saved at depth 3, undone to 2, then a new edit: 3 > 2, and the saved state can
    // never return, so clean becomes -1.
    if (h.clean > qsizetype(h.undo.size())) h.clean = -1; // the saved state was undone and left
    // Typing steps on the same single word merge, keeping the first before text and the latest
    // after text; they never merge into the saved step, so undo can still get back to the saved
    // text.
    const bool joins = step.typing && !h.undo.empty() && h.undo.back().typing &&
                       h.clean != qsizetype(h.undo.size()) && h.undo.back().words.size() == 1 &&
                       h.undo.back().words[0].row == step.words[0].row &&
                       h.undo.back().words[0].index == step.words[0].index;
    if (joins)
        h.undo.back().words[0].after = step.words[0].after;
    else
        h.undo.push_back(std::move(step));
    // The draft keeper learns of every step, so unsaved work can reach the device.
    m_drafts.changed(selectedTranscriptionId());
    Q_EMIT changed();
}

void EditorController::onWordEdited(int row, int index, const QString &before, const QString &after) {
    // Marked as typing so further keystrokes on the same word join this step.
    push({{{row, index, before, after}}, {}, {}, true});
    markDirty(selectedTranscriptionId());
    refreshHits();
}

void EditorController::renameSpeaker(const QString &oldSpeaker, const QString &newName) {
    EditDoc *doc = document();
    // A rename that matches no segment pushes no step and dirties nothing.
    if (!doc) return;
    // Copies: the caller may pass a segment's own label, which the loop below overwrites.
    const QString from = oldSpeaker;
    const QString to = newName;
    Step step;
    step.newSpeaker = to;
    for (size_t i = 0; i < doc->segments.size(); ++i) {
        EditSegment &seg = doc->segments[i];
        if (seg.speaker != from) continue;
        // Each renamed segment keeps its own old label, so undo restores mixed labels correctly.
        step.speakers.push_back({int(i), seg.speaker});
        seg.speaker = to;
    }
    if (step.speakers.empty()) return;
    push(std::move(step));
    markDirty(selectedTranscriptionId());
    m_body.refreshAll();
}

// Forward writes the after texts and the new speaker name, backward the before texts and old
// labels; a speaker change redraws everything, a word change only its rows.
void EditorController::applyStep(const Step &step, bool forward) {
    EditDoc *doc = document();
    if (!doc) return;
    std::vector<int> rows;
    for (const WordChange &w : step.words) {
        doc->segments[size_t(w.row)].tokens[size_t(w.index)].t = forward ? w.after : w.before;
        rows.push_back(w.row);
    }
    for (const SpeakerChange &s : step.speakers)
        doc->segments[size_t(s.row)].speaker = forward ? step.newSpeaker : s.before;
    if (!step.speakers.empty())
        m_body.refreshAll();
    else
        m_body.tokensChanged(rows);
}

// Dirtiness follows the undo depth: saved at depth 2, undoing to 1 makes it dirty and redoing to 2
// makes it clean again.
void EditorController::settleDirty() {
    const QString id = selectedTranscriptionId();
    const History &h = history();
    if (h.clean == qsizetype(h.undo.size()))
        m_dirty.remove(id);
    else
        m_dirty.insert(id);
    // The draft keeper is told either way, so a transcription back at its saved state can lose its
    // draft.
    m_drafts.changed(id);
    refreshHits();
    Q_EMIT changed();
}

bool EditorController::canUndo() const {
    const auto it = m_history.find(selectedTranscriptionId());
    return it != m_history.end() && !it->second.undo.empty();
}

bool EditorController::canRedo() const {
    const auto it = m_history.find(selectedTranscriptionId());
    return it != m_history.end() && !it->second.redo.empty();
}

void EditorController::undo() {
    History &h = history();
    // Nothing to undo leaves state and signals untouched.
    if (h.undo.empty()) return;
    Step step = std::move(h.undo.back());
    h.undo.pop_back();
    applyStep(step, false);
    h.redo.push_back(std::move(step));
    settleDirty();
}

void EditorController::redo() {
    History &h = history();
    if (h.redo.empty()) return;
    Step step = std::move(h.redo.back());
    h.redo.pop_back();
    applyStep(step, true);
    h.undo.push_back(std::move(step));
    settleDirty();
}

// ---- Playback ----

void EditorController::playPause() {
    if (!m_player) return;
    // After a failure, Play reloads the same address before playing, so a passing network fault
    // can recover.
    if (m_audioFailed && m_loadedUrl) {
        // After a failure, Play tries the audio again.
        m_audioFailed = false;
        m_player->setSource(QUrl(*m_loadedUrl));
        m_player->play();
        Q_EMIT playbackChanged();
        return;
    }
    // Pauses while playing, otherwise plays.
    playing() ? m_player->pause() : m_player->play();
}

void EditorController::stop() {
    if (!m_player) return;
    m_player->pause();
    // Stop means pause and rewind to the start.
    m_player->seek(0);
}

void EditorController::skip(int seconds) {
    if (!m_player) return;
    const qint64 d = durationMs();
    qint64 to = m_player->position() + qint64(seconds) * 1000;
    // Clamped to 0 and, when the duration is known, to the end: 5000 ms minus 10 s gives 0; with
    // 60000 ms duration, 55000 plus 10 s gives 60000.
    to = std::max<qint64>(0, d > 0 ? std::min(to, d) : to);
    m_player->seek(to);
}

void EditorController::seekFraction(qreal fraction) {
    if (!m_player) return;
    // A fraction outside 0..1 is clamped, so a drag past the bar's end seeks to the end.
    m_player->seek(std::llround(std::clamp(fraction, 0.0, 1.0) * double(durationMs())));
}

void EditorController::seekWord(double seconds) {
    if (!m_player) return;
    // Word times are in seconds; clicking a word seeks there and starts playing.
    m_player->seek(std::llround(seconds * 1000));
    m_player->play();
}

void EditorController::onPosition(qint64 ms) {
    m_position = ms;
    updatePlayingWord(ms);
    Q_EMIT playbackChanged();
}

void EditorController::updatePlayingWord(qint64 ms) {
    const EditDoc *doc = document();
    // Without follow-playback, or without a document, no word is marked.
    if (!doc || !m_family || !m_family->followPlayback()) {
        m_body.setPlayingToken(-1, {});
        return;
    }
    // Binary searches over segment and word starts: the tick never walks the document.
    const double t = double(ms) / 1000.0;
    const auto &segs = doc->segments;
    // Needs segments ordered by start and tokens by s: with segments starting at 0, 5 and 9 s, t =
    // 6.2 finds the one at 9, and stepping back gives the segment at 5.
    auto seg = std::upper_bound(segs.begin(), segs.end(), t,
                                [](double v, const EditSegment &s) { return v < s.start; });
    // A time before the first segment's start marks nothing.
    if (seg == segs.begin()) {
        m_body.setPlayingToken(-1, {});
        return;
    }
    --seg;
    const auto &tokens = seg->tokens;
    auto tok = std::upper_bound(tokens.begin(), tokens.end(), t,
                                [](double v, const EditToken &k) { return v < k.s; });
    // No word marked before the segment's first word or in a gap after the previous word's end.
    if (tok == tokens.begin() || t > std::prev(tok)->e) {
        m_body.setPlayingToken(-1, {});
        return;
    }
    m_body.setPlayingToken(int(seg - segs.begin()), std::prev(tok)->id);
}

// ---- Actions ----

void EditorController::startSave() { [[maybe_unused]] auto task = save(); }
// The task is not kept; the coroutine guards itself with QPointers.
void EditorController::startReset() { [[maybe_unused]] auto task = reset(); }
void EditorController::startAiTitle() { [[maybe_unused]] auto task = aiTitle(); }
void EditorController::startEmailAi() { [[maybe_unused]] auto task = emailAi(); }

QCoro::Task<void> EditorController::save() {
    // No save without a signed-in user, and never two saves at once.
    if (!m_family || m_saving || !m_family->session().authSub()) co_return;
    const TranscriptionItem *item = selectedItem();
    EditDoc *doc = document();
    if (!item || !doc) co_return;
    // Committed before the dirty check, since a committed speaker name may be the only edit.
    commitTyping();
    if (!m_dirty.contains(item->recordId)) co_return; // nothing to save (a box left unchanged)
    QPointer<EditorController> self(this);
    QPointer<EditorFamily> family(m_family);
    const QString recordId = m_recordId;
    const QString transcriptionId = item->recordId;
    // The document as it is now goes out; typing on during the save stays dirty.
    const QString json = doc->toJsonString();
    // The undo depth of what is sent becomes the clean depth once the save succeeds.
    const qsizetype depth = qsizetype(history().undo.size());
    m_saving = true;
    Q_EMIT changed();
    std::exception_ptr failure;
    try {
        co_await family->transcriptsApi().saveEdit(json, transcriptionId);
    } catch (...) {
        failure = std::current_exception();
    }
    // A save that outlives the screen still completes and still says how it went.
    if (family && !failure) {
        // The next opening shows what was saved, not the detail from before the save.
        family->transcriptCache().editSaved(recordId, transcriptionId, json);
        // A draft the closed screen left of exactly this document is saved now.
        if (!self)
            for (const TranscriptDraft &d : family->draftStore().drafts(recordId))
                if (d.transcriptionId == transcriptionId && d.editJson == json)
                    family->draftStore().remove(recordId, transcriptionId);
    }
    if (family) {
        if (failure) {
            const QString title = qtTrId("saveFailed");
            family->toasts()->failure(failure, title);
        } else {
            const QString message = qtTrId("saved");
            const QString title = qtTrId("transcript");
            family->toasts()->success(message, title);
        }
    }
    if (!self) co_return;
    m_saving = false;
    if (!failure) {
        History &h = m_history[transcriptionId];
        h.clean = depth;
        // Clears dirty only while the undo depth is still the saved one; a step pushed during the
        // save keeps the transcription dirty.
        if (qsizetype(h.undo.size()) == depth) m_dirty.remove(transcriptionId);
        // Saved: its draft goes at once (or holds what was typed during the save).
        m_drafts.changed(transcriptionId);
        m_drafts.flush();
    }
    Q_EMIT changed();
}

QCoro::Task<void> EditorController::reset() {
    // Discards every transcription's edits and drafts for this record and reloads it from scratch
    // after the user confirms.
    if (!m_family) co_return;
    QPointer<EditorController> self(this);
    const QString title = qtTrId("discardChanges");
    const QString message = qtTrId("reloadThisTranscriptFromTheServerAnd");
    const QString label = qtTrId("discard");
    const bool yes = co_await m_family->dialogs()->confirm(title, message, label);
    if (!self || !yes) co_return;
    m_drafts.discardAll();
    m_body.setDocument(nullptr);
    m_docs.clear();
    m_history.clear();
    m_dirty.clear();
    // Without a detail the reload shows Loading, and the cache entry is dropped so the service is
    // asked again.
    m_detail.reset();
    m_family->transcriptCache().invalidateTranscriptDetail(m_recordId);
    co_await load();
}

// Asks the service for a new title, then reloads the detail to show it; the toasts show even if
// the screen has closed.
QCoro::Task<void> EditorController::aiTitle() {
    if (!m_family || !m_family->session().authSub()) co_return;
    QPointer<EditorController> self(this);
    QPointer<EditorFamily> family(m_family);
    const QString renameTitle = qtTrId("fileRename");
    const QString started = qtTrId("aiFileRenameStarted");
    family->toasts()->info(started, renameTitle);
    const QString id = m_recordId;
    try {
        co_await family->transcriptsApi().aiTitle(id);
    } catch (...) {
        if (!family) co_return;
        const QString failed = qtTrId("requestFailed");
        family->toasts()->failure(std::current_exception(), failed);
        co_return;
    }
    if (!family) co_return;
    // Dropped so the reload fetches the renamed detail instead of the cached one.
    family->transcriptCache().invalidateTranscriptDetail(id);
    const QString done = qtTrId("fileRenameCompleted");
    family->toasts()->success(done, renameTitle);
    // Documents and dirty flags stay: only the recording's detail (its title) is read again.
    if (self) co_await load();
}

void EditorController::copy() {
    if (!m_family) return;
    commitTyping();
    const QString text = document() ? plainText(*document()) : QString();
    // A document of only whitespace counts as nothing to copy.
    if (text.trimmed().isEmpty()) {
        m_family->toasts()->error(qtTrId("nothingToCopy"), qtTrId("copy"));
        return;
    }
    m_family->clipboard().setText(text);
    m_family->toasts()->success(qtTrId("copiedToClipboard"));
}

void EditorController::email() {
    if (!m_family) return;
    commitTyping();
    const QString text = document() ? plainText(*document()) : QString();
    if (text.trimmed().isEmpty()) {
        m_family->toasts()->error(qtTrId("nothingToEmail"), qtTrId("email"));
        return;
    }
    // The whole plain text goes into the mail body.
    m_family->urls().openUrl(mailLink(qtTrId("transcriptMailSubject"), text));
}

QCoro::Task<void> EditorController::emailAi() {
    if (!m_family) co_return;
    commitTyping();
    const QString text = document() ? plainText(*document()) : QString();
    if (text.trimmed().isEmpty()) {
        m_family->toasts()->error(qtTrId("nothingToEmail"), qtTrId("email"));
        co_return;
    }
    const std::optional<QString> sub = m_family->session().authSub();
    // No signed-in user: the subject cannot be asked for, and nothing opens.
    if (!sub) co_return;
    QPointer<EditorController> self(this);
    QPointer<EditorFamily> family(m_family);
    const QString title = qtTrId("emailAiSubject");
    const QString generating = qtTrId("generating");
    family->toasts()->info(generating, title);
    QString subject;
    try {
        subject = co_await family->gptApi().emailSubject(*sub, text);
    } catch (...) {
        if (family && self) family->toasts()->failure(std::current_exception(), title);
        co_return;
    }
    if (!self || !family) co_return;
    // An empty subject from the service falls back to the fixed transcript subject.
    if (subject.isEmpty()) subject = qtTrId("transcriptMailSubject");
    family->urls().openUrl(mailLink(subject, text));
}

void EditorController::exportTranscript() {
    if (!m_family || !m_detail) return;
    commitTyping();
    const EditDoc *doc = document();
    std::optional<EditDoc> copy;
    // The export gets its own copy of the document as it stands now; with no document it gets
    // nullopt.
    if (doc) copy = *doc;
    [[maybe_unused]] auto task = m_family->exportFlow()->run(this, m_detail->fileName, m_recordId,
                                                             std::move(copy), selectedTranscriptionId());
}

void EditorController::openShare() {
    if (!m_family || !hasSelection()) return;
    m_family->shareLinks()->open(selectedTranscriptionId());
}

void EditorController::runTool(const QString &toolKey) {
    [[maybe_unused]] auto task = runToolAsking(toolKey);
}

// toolKey is taken by value so it stays valid in the coroutine frame across the dialog and the
// save.
QCoro::Task<void> EditorController::runToolAsking(QString toolKey) {
    if (!m_family || !hasSelection()) co_return;
    commitTyping();
    const QString id = selectedTranscriptionId();
    if (m_dirty.contains(id)) {
        // The tools read the service's copy: the corrections on screen would not be in it.
        QPointer<EditorController> self(this);
        const QString title = qtTrId("saveChangesFirst");
        const QVariant answer = co_await m_family->dialogs()->showModal(
            title, QUrl(QString::fromLatin1(kSaveFirstUrl)), kSaveFirstWidth);
        if (!self) co_return;
        const QString choice = answer.toString();
        if (choice == QLatin1String("save")) {
            co_await save();
            // A failed save said so; the tool does not run on the old copy unasked.
            if (!self || m_dirty.contains(id)) co_return;
        } else if (choice != QLatin1String("run")) {
            co_return;
        }
    }
    // Runs when the transcription was clean, was saved, or the user chose to run on the service's
    // copy.
    m_family->meetingTools()->runForTranscription(this, toolKey, id);
}

// ---- Leaving ----

void EditorController::back() { leaveTo(QString::fromLatin1(kLibrary)); }

// The router asks the guard (this screen) when edits are unsaved.
void EditorController::leaveTo(const QString &location) {
    if (m_family) m_family->navigator().go(location);
}

void EditorController::askToLeave(std::function<void()> proceed) {
    // The task is not kept; leave calls proceed only when confirmLeave allows it.
    [[maybe_unused]] auto task = leave(std::move(proceed));
}

QCoro::Task<void> EditorController::leave(std::function<void()> proceed) {
    const bool ok = co_await confirmLeave();
    // Leaving destroys this screen: nothing of it is touched after proceed().
    if (ok) proceed();
}

QCoro::Task<bool> EditorController::confirmLeave() {
    // A speaker name being typed counts as an edit before the dirty check.
    commitTyping();
    if (!m_family || m_dirty.isEmpty()) co_return true;
    // While the dialog is already open, further leave requests are refused instead of stacking
    // dialogs.
    if (m_leaving) co_return false;
    QPointer<EditorController> self(this);
    m_leaving = true;
    const QString title = qtTrId("unsavedChangesTitle");
    const QVariant answer =
        co_await m_family->dialogs()->showModal(title, QUrl(QString::fromLatin1(kLeaveUrl)), kLeaveWidth);
    // The screen closed while asking: nothing may be touched, so leaving is refused.
    if (!self) co_return false;
    m_leaving = false;
    const QString choice = answer.toString();
    // Discarding also removes the stored drafts, so they are not offered next time.
    if (choice == QLatin1String("discard")) {
        m_drafts.discardAll();
        co_return true;
    }
    if (choice != QLatin1String("save")) co_return false;
    // Save every dirty transcription; leave only when all of them were saved.
    const QSet<QString> dirty = m_dirty;
    const int before = m_tabIndex;
    for (int i = 0; m_detail && i < m_detail->transcriptions.size(); ++i) {
        if (!dirty.contains(m_detail->transcriptions[i].recordId)) continue;
        // Setting the index directly makes save() work on that transcription without rebuilding
        // the shown document.
        m_tabIndex = i;
        co_await save();
        if (!self) co_return false;
    }
    // Puts back the tab that was shown before the loop, now through selectTab so the view follows.
    if (m_tabIndex != before) selectTab(before);
    // True only when every dirty transcription was saved; any failure keeps the screen.
    co_return m_dirty.isEmpty();
}

} // namespace parlonix
