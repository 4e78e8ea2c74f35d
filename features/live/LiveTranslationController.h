#pragma once

#include "LiveTranscriptPresence.h"
#include "core/LangOption.h"
#include "data/live/LiveStartError.h"
#include "data/live/LiveSttConfig.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

Q_MOC_INCLUDE("features/live/LiveFamily.h")
Q_MOC_INCLUDE("features/live/LiveTranslationPaneModel.h")

namespace parlonix {

class LiveFamily;
class LiveTranslationPaneModel;

// The live translation screen: its mode, its target languages, the drawer, the panes of the
// grid, the dock's status and the start/stop toggle. The session is the application's (it goes
// on when the user leaves); this state is the screen's and starts afresh each time the screen is
// opened, which makes one controller per opened screen. While it has a family it holds the
// microphone warm-up, so the device list is fresh when the user presses START.
class LiveTranslationController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parlonix::LiveFamily *family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(bool multi READ multi WRITE setMulti NOTIFY multiChanged)
    Q_PROPERTY(bool drawerOpen READ drawerOpen WRITE setDrawerOpen NOTIFY drawerOpenChanged)
    Q_PROPERTY(QString singleTarget READ singleTarget WRITE setSingleTarget NOTIFY targetsChanged)
    Q_PROPERTY(QStringList multiTargets READ multiTargets NOTIFY targetsChanged)
    // The grid of multi mode.
    Q_PROPERTY(parlonix::LiveTranslationPaneModel *panes READ panes CONSTANT)
    // "{n} windows" and "≈{n}× usage", n being the number of panes.
    Q_PROPERTY(QString windowsText READ windowsText NOTIFY textsChanged)
    Q_PROPERTY(QString usageText READ usageText NOTIFY textsChanged)
    // The dock: what the pill and the record button show.
    Q_PROPERTY(DisplayStatus status READ displayStatus NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY statusChanged)
    Q_PROPERTY(double level READ level NOTIFY levelChanged)
    // The fixed words of the mode switch and of the drawer's detection section.
    Q_PROPERTY(QString singleLabel READ singleLabel CONSTANT)
    Q_PROPERTY(QString multiLabel READ multiLabel CONSTANT)
    Q_PROPERTY(QString detectionLabel READ detectionLabel CONSTANT)
    // Whether the single mode's panes have text yet.
    Q_PROPERTY(bool hasOriginal READ hasOriginal NOTIFY contentChanged)
    Q_PROPERTY(bool hasSingleTranslation READ hasSingleTranslation NOTIFY contentChanged)
    // The pickers' options (LangOption records, in the UI language) and the hint chips.
    Q_PROPERTY(QVariantList languageOptions READ languageOptions NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList addLanguageOptions READ addLanguageOptions NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList hintOptions READ hintOptions NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList hintChips READ hintChips NOTIFY optionsChanged)
    Q_PROPERTY(bool canAddHint READ canAddHint NOTIFY optionsChanged)
    Q_PROPERTY(QString singleTargetFlag READ singleTargetFlag NOTIFY optionsChanged)
public:
    // What the dock shows: connecting and streaming as such, every other session status as idle.
    enum class DisplayStatus { Idle, Connecting, Streaming };
    Q_ENUM(DisplayStatus)

    static constexpr int kMaxHints = 3;

    explicit LiveTranslationController(QObject *parent = nullptr);
    ~LiveTranslationController() override;

    LiveFamily *family() const;
    void setFamily(LiveFamily *family);

    bool multi() const { return m_multi; }
    void setMulti(bool multi);
    bool drawerOpen() const { return m_drawerOpen; }
    void setDrawerOpen(bool open);
    QString singleTarget() const { return m_singleTarget; }
    void setSingleTarget(const QString &code);
    QStringList multiTargets() const { return m_multiTargets; }
    // Adds a code at the end of the multi targets (no limit); a code already there changes nothing.
    Q_INVOKABLE void addTarget(const QString &code);
    Q_INVOKABLE void removeTarget(const QString &code);

    LiveTranslationPaneModel *panes() const { return m_panes; }
    QString windowsText() const;
    QString usageText() const;

    DisplayStatus displayStatus() const;
    QString statusText() const;
    QString buttonText() const;
    double level() const;
    static QString singleLabel();
    static QString multiLabel();
    static QString detectionLabel();

    bool hasOriginal() const { return m_presence.hasOriginal(); }
    bool hasSingleTranslation() const { return m_presence.hasTranslation(m_singleTarget); }

    QVariantList languageOptions() const;
    QVariantList addLanguageOptions() const;
    QVariantList hintOptions() const;
    QVariantList hintChips() const;
    bool canAddHint() const;
    QString singleTargetFlag() const;

    // The hints of the preferences: a code is added at the end while fewer than three are set and
    // it is not among them; both store the new list.
    Q_INVOKABLE void addHint(const QString &code);
    Q_INVOKABLE void removeHint(const QString &code);

    // The configuration START sends: the targets of the current mode, the preferences' hints and
    // detection switches, the last vocabulary loaded.
    LiveSttConfig startConfig() const;
    // The record button: stops a session that is connecting or streaming, otherwise starts one;
    // a start that fails ends as a notice while the screen is shown.
    QCoro::Task<void> toggle();
    Q_INVOKABLE void pressToggle();

Q_SIGNALS:
    void familyChanged();
    void multiChanged();
    void drawerOpenChanged();
    void targetsChanged();
    void textsChanged();
    void statusChanged();
    void levelChanged();
    void contentChanged();
    void optionsChanged();

private:
    void onLiveChanged();
    void onTranscriptChanged();
    void onLocaleChanged();
    void refreshPanes();
    QList<LangOption> catalogue() const;
    // The catalogue entry whose code is exactly `code`, or none.
    std::optional<LangOption> entryFor(const QString &code) const;
    QVariantList optionsWithout(const QStringList &codes) const;
    QStringList hints() const;

    QPointer<LiveFamily> m_family;
    LiveTranslationPaneModel *m_panes;
    LiveTranscriptPresence m_presence;
    bool m_multi = false;
    bool m_drawerOpen = false;
    QString m_singleTarget = QStringLiteral("en");
    QStringList m_multiTargets{QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("de")};
    DisplayStatus m_shownStatus = DisplayStatus::Idle;
    // The error of the last state seen, so each distinct failure is announced once.
    bool m_starting = false;
    std::optional<QString> m_lastError;
    // The catalogue in the current UI language, made again when the language changes.
    mutable std::optional<QList<LangOption>> m_catalogue;
};

} // namespace parlonix
