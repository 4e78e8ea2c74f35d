#pragma once

#include "data/settings/TranscriptPrefs.h"
#include "platform/SecureStore.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

// Keeps the display preferences of live transcripts and writes every change at once to the
// secure store. The state is the built-in default until the stored values have been read.
//
// A change made before the stored values arrive wins over them: the restore only fills in the
// fields nobody has set meanwhile, so a quick click right after start-up is never undone.
class TranscriptPrefsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    // Screens change the preferences by writing these properties; the write to the store runs in
    // the background and a failure is announced through storeFailed.
    Q_PROPERTY(bool showSpeakers READ showSpeakers WRITE updateShowSpeakers NOTIFY changed)
    Q_PROPERTY(bool showLanguage READ showLanguage WRITE updateShowLanguage NOTIFY changed)
    Q_PROPERTY(parlonix::MarkerLayoutNs::MarkerLayout markerLayout READ markerLayout NOTIFY changed)
    Q_PROPERTY(QStringList languageHints READ languageHints WRITE updateLanguageHints NOTIFY changed)
    Q_PROPERTY(bool restored READ isRestored NOTIFY restoredChanged)
public:
    static constexpr auto kShowSpeakersKey = "qx_show_speakers";
    static constexpr auto kShowLanguageKey = "qx_show_language";
    static constexpr auto kMarkerLayoutKey = "qx_marker_layout";
    static constexpr auto kLanguageHintsKey = "qx_language_hints";

    // Starts the restore. The store must outlive the controller.
    explicit TranscriptPrefsController(SecureStore &store, QObject *parent = nullptr);

    const TranscriptPrefs &state() const { return m_state; }
    bool showSpeakers() const { return m_state.showSpeakers; }
    bool showLanguage() const { return m_state.showLanguage; }
    MarkerLayout markerLayout() const { return m_state.markerLayout; }
    QStringList languageHints() const { return m_state.languageHints; }
    bool isRestored() const { return m_restored; }

    // Each replaces the state at once and completes when the store has the new entry; a store
    // failure (SecureStoreError) reaches the caller while the new state stays in memory.
    QCoro::Task<void> setShowSpeakers(bool value);
    QCoro::Task<void> setShowLanguage(bool value);
    QCoro::Task<void> cycleMarkerLayout();
    QCoro::Task<void> setLanguageHints(QStringList hints);

    // Completes once the stored values have been read (at once when they already have).
    QCoro::Task<void> whenRestored();

    // Screen-facing forms of the setters: they return at once and report store failures through
    // storeFailed.
    void updateShowSpeakers(bool value);
    void updateShowLanguage(bool value);
    void updateLanguageHints(const QStringList &hints);
    Q_INVOKABLE void cycleLayout();

    // The stored forms, shared with the restore.
    static MarkerLayout parseMarkerLayout(const std::optional<QString> &text);
    static QStringList parseLanguageHints(const std::optional<QString> &text);

Q_SIGNALS:
    void changed();
    void restoredChanged();
    void storeFailed(const QString &message);

private:
    enum Field { ShowSpeakers = 1, ShowLanguage = 2, Layout = 4, Hints = 8 };
    void replace(const TranscriptPrefs &next, Field field);
    void detach(QCoro::Task<void> write);
    QCoro::Task<void> restore();

    SecureStore &m_store;
    TranscriptPrefs m_state;
    bool m_restored = false;
    int m_setBeforeRestore = 0; // fields the user changed while the restore was running
};

} // namespace parlonix
