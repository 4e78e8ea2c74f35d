/*
 * Holds the transcript display preferences in memory and mirrors each change to the secure store
 * under four keys. Booleans are stored as text, the marker layout as its enum position, and the
 * hints as a compact JSON array; the two static parsers read those forms back. The constructor
 * starts a restore that reads the keys in turn and merges only the fields no setter has marked
 * since. Each setter replaces the state first and then awaits the write. The update* forms and
 * cycleLayout detach that write and report a SecureStoreError through storeFailed.
 */
#include "data/settings/TranscriptPrefsController.h"

#include "data/settings/StoredEntries.h"

#include <QCoroSignal>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace parlonix {

namespace {
// The key constants are ASCII literals, so a Latin-1 conversion gives the stored key text.
QString key(const char *name) { return QString::fromLatin1(name); }
} // namespace

TranscriptPrefsController::TranscriptPrefsController(SecureStore &store, QObject *parent)
    : QObject(parent), m_store(store) {
    // The restore task is started here and not awaited; its outcome arrives through changed and
    // restoredChanged.
    restore();
}

MarkerLayout TranscriptPrefsController::parseMarkerLayout(const std::optional<QString> &text) {
    // A missing entry gives the built-in default layout.
    if (!text) return MarkerLayout::Inline;
    bool ok = false;
    // Surrounding spaces are tolerated: " 2 " gives Continuous, while "3", "-1" or "abc" fall back
    // to Inline.
    const int position = text->trimmed().toInt(&ok);
    if (!ok || position < 0 || position > 2) return MarkerLayout::Inline;
    // The cast is valid because positions 0 to 2 are exactly the enumerator values.
    return static_cast<MarkerLayout>(position);
}

QStringList TranscriptPrefsController::parseLanguageHints(const std::optional<QString> &text) {
    // A missing or empty entry means no hints.
    if (!text || text->isEmpty()) return {};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8(), &error);
    // Text that is not JSON, or JSON that is not an array such as "\"en\"", gives no hints rather
    // than an error.
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return {};
    QStringList hints;
    for (const QJsonValue &element : doc.array()) {
        // Each element in its text form: numbers and booleans as written, nested values as JSON.
        QString hint;
        if (element.isString())
            hint = element.toString();
        else if (element.isDouble())
            hint = QString::number(element.toDouble());
        else if (element.isBool())
            hint = element.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        else if (element.isNull())
            hint = QStringLiteral("null");
        else if (element.isArray())
            hint = QString::fromUtf8(QJsonDocument(element.toArray()).toJson(QJsonDocument::Compact));
        else if (element.isObject())
            hint = QString::fromUtf8(QJsonDocument(element.toObject()).toJson(QJsonDocument::Compact));
        // Parsed hints are trimmed, unlike keepLanguageHints, so ["en", " ", 3, true, "de"] gives
        // ["en", "3", "true"]: the blank is skipped and the loop stops at three.
        hint = hint.trimmed();
        if (hint.isEmpty()) continue;
        hints.append(hint);
        if (hints.size() == TranscriptPrefs::kMaxLanguageHints) break;
    }
    return hints;
}

QCoro::Task<void> TranscriptPrefsController::restore() {
    // Each await is followed by a check of this pointer, because the controller may be destroyed
    // while a read is pending.
    QPointer<TranscriptPrefsController> self(this);
    SecureStore &store = m_store;
    const auto speakers = co_await stored::readForRestore(store, key(kShowSpeakersKey));
    if (!self) co_return;
    const auto language = co_await stored::readForRestore(store, key(kShowLanguageKey));
    if (!self) co_return;
    const auto layout = co_await stored::readForRestore(store, key(kMarkerLayoutKey));
    if (!self) co_return;
    const auto hints = co_await stored::readForRestore(store, key(kLanguageHintsKey));
    if (!self) co_return;

    // With all four entries missing, every parser would return the built-in default anyway, so the
    // merge is skipped.
    if (speakers || language || layout || hints) {
        // Fields set by the user while we were reading keep the user's value.
        TranscriptPrefs::Changes restored;
        // Each field is parsed only if it is not marked in m_setBeforeRestore; for example, a mask
        // of 4 means the layout was cycled during the reads and keeps that value.
        if (!(m_setBeforeRestore & ShowSpeakers)) restored.showSpeakers = stored::readBool(speakers);
        if (!(m_setBeforeRestore & ShowLanguage)) restored.showLanguage = stored::readBool(language);
        if (!(m_setBeforeRestore & Layout)) restored.markerLayout = parseMarkerLayout(layout);
        if (!(m_setBeforeRestore & Hints)) restored.languageHints = parseLanguageHints(hints);
        const TranscriptPrefs next = m_state.copyWith(restored);
        // changed is emitted only for a real difference.
        if (next != m_state) {
            m_state = next;
            Q_EMIT changed();
        }
    }
    // Set even when nothing was stored; whenRestored waiters resume on restoredChanged, and from
    // now on setters no longer mark fields.
    m_restored = true;
    Q_EMIT restoredChanged();
}

QCoro::Task<void> TranscriptPrefsController::whenRestored() {
    // Returns at once after the restore; otherwise it waits for restoredChanged, which only the
    // restore emits.
    if (m_restored) co_return;
    co_await qCoro(this, &TranscriptPrefsController::restoredChanged);
}

void TranscriptPrefsController::replace(const TranscriptPrefs &next, Field field) {
    // The field is marked even when its value does not change, so an explicit choice made during
    // the restore is not overwritten.
    if (!m_restored) m_setBeforeRestore |= field;
    if (next == m_state) return;
    m_state = next;
    Q_EMIT changed();
}

QCoro::Task<void> TranscriptPrefsController::setShowSpeakers(bool value) {
    replace(m_state.copyWith({.showSpeakers = value}), ShowSpeakers);
    // Written as the text readBool reads back; the write runs even when the value was already
    // current.
    co_await m_store.write(key(kShowSpeakersKey), stored::boolText(value));
}

QCoro::Task<void> TranscriptPrefsController::setShowLanguage(bool value) {
    replace(m_state.copyWith({.showLanguage = value}), ShowLanguage);
    co_await m_store.write(key(kShowLanguageKey), stored::boolText(value));
}

QCoro::Task<void> TranscriptPrefsController::cycleMarkerLayout() {
    // The step starts from the in-memory layout, so two quick calls go Inline, Block, Continuous
    // without waiting for either write.
    const MarkerLayout next = nextMarkerLayout(m_state.markerLayout);
    replace(m_state.copyWith({.markerLayout = next}), Layout);
    // Stored as the enum position, for example "1" for Block, which parseMarkerLayout reads back.
    co_await m_store.write(key(kMarkerLayoutKey), QString::number(static_cast<int>(next)));
}

QCoro::Task<void> TranscriptPrefsController::setLanguageHints(QStringList hints) {
    // Filtered before both the state and the store: ["en", "", "de"] keeps ["en", "de"].
    const QStringList kept = keepLanguageHints(hints);
    replace(m_state.copyWith({.languageHints = kept}), Hints);
    const QString json =
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(kept)).toJson(QJsonDocument::Compact));
    co_await m_store.write(key(kLanguageHintsKey), json);
}

void TranscriptPrefsController::detach(QCoro::Task<void> write) {
    // The write is handed to detachWrite and not awaited; the QPointer makes the failure callback
    // emit storeFailed only while the controller still exists.
    stored::detachWrite(std::move(write),
                        [self = QPointer<TranscriptPrefsController>(this)](const QString &message) {
                            if (self) Q_EMIT self->storeFailed(message);
                        });
}

void TranscriptPrefsController::updateShowSpeakers(bool value) { detach(setShowSpeakers(value)); }
void TranscriptPrefsController::updateShowLanguage(bool value) { detach(setShowLanguage(value)); }
void TranscriptPrefsController::updateLanguageHints(const QStringList &hints) {
    detach(setLanguageHints(hints));
}
// The same as the other screen-facing forms, but invokable from QML because markerLayout has no
// WRITE accessor.
void TranscriptPrefsController::cycleLayout() { detach(cycleMarkerLayout()); }

} // namespace parlonix
