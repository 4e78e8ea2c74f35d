#pragma once

#include "data/live/LiveState.h"
#include "data/live/LiveSttConfig.h"
#include "features/dashboard/DashboardFamily.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

// The dashboard's transcribe pane and right column: what they show and what their controls do.
// It lives as long as the dashboard is shown: the font size and the pen mode start afresh each
// time; the session itself belongs to the live controller and goes on when the dashboard closes.
// While the pane exists it holds the microphone warm-up, so the device list is fresh.
class TranscribePane : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parlonix::DashboardFamily *family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY fontSizeChanged)
    // "{fontSize}px", the stepper's text.
    Q_PROPERTY(QString fontSizeText READ fontSizeText NOTIFY fontSizeChanged)
    Q_PROPERTY(bool singleSpeaker READ singleSpeaker WRITE setSingleSpeaker NOTIFY singleSpeakerChanged)
    Q_PROPERTY(bool running READ running NOTIFY liveChanged)
    Q_PROPERTY(PanelState panelState READ panelState NOTIFY liveChanged)
    Q_PROPERTY(bool transcriptEmpty READ transcriptEmpty NOTIFY liveChanged)
    Q_PROPERTY(bool drawSpeakers READ drawSpeakers NOTIFY prefsChanged)
    Q_PROPERTY(QVariantList hintChips READ hintChips NOTIFY prefsChanged)
    Q_PROPERTY(bool canAddHint READ canAddHint NOTIFY prefsChanged)
    Q_PROPERTY(QVariantList hintOptions READ hintOptions NOTIFY prefsChanged)
    Q_PROPERTY(QString vocabularyCardText READ vocabularyCardText NOTIFY textsChanged)
    Q_PROPERTY(QString minutesText READ minutesText NOTIFY textsChanged)
    Q_PROPERTY(double minutesFraction READ minutesFraction NOTIFY textsChanged)
    Q_PROPERTY(QString micStatusText READ micStatusText NOTIFY textsChanged)
    Q_PROPERTY(bool hearing READ hearing NOTIFY textsChanged)
    Q_PROPERTY(QVariantList micItems READ micItems NOTIFY textsChanged)
    Q_PROPERTY(int micIndex READ micIndex NOTIFY textsChanged)
    // The recorder holds the microphone: Transcribe would be refused; the panel says why.
    Q_PROPERTY(bool micBusy READ micBusy NOTIFY liveChanged)
    Q_PROPERTY(QString micBusyText READ micBusyText NOTIFY liveChanged)
    // STOP was pressed and the service's last words are awaited.
    Q_PROPERTY(bool stopping READ stopping NOTIFY liveChanged)
public:
    // What the transcript panel shows while the transcript is empty.
    enum PanelState { Idle, Connecting, Listening };
    Q_ENUM(PanelState)

    static constexpr int kMinFont = 10;
    static constexpr int kMaxFont = 40;
    static constexpr int kMaxHints = 3;
    // Below this level the microphone counts as silent.
    static constexpr double kHearingLevel = 0.05;

    explicit TranscribePane(QObject *parent = nullptr);
    ~TranscribePane() override;

    DashboardFamily *family() const { return m_family; }
    void setFamily(DashboardFamily *family);

    int fontSize() const { return m_fontSize; }
    QString fontSizeText() const { return QStringLiteral("%1px").arg(m_fontSize); }
    Q_INVOKABLE void stepFont(int delta);
    bool singleSpeaker() const { return m_singleSpeaker; }
    void setSingleSpeaker(bool single);

    bool running() const;
    bool micBusy() const;
    QString micBusyText() const;
    bool stopping() const;
    PanelState panelState() const;
    bool transcriptEmpty() const;
    // Pills are drawn when speaker detection is on and the pen mode is off.
    bool drawSpeakers() const;

    // One chip per hint, in stored order: {code, label, flag}.
    QVariantList hintChips() const;
    bool canAddHint() const;
    // The catalogue's languages that are not hints yet.
    QVariantList hintOptions() const;
    Q_INVOKABLE void addHint(const QString &code);
    Q_INVOKABLE void removeHint(const QString &code);

    // "My vocabulary (n)" while the loaded list is Ready (also while it reloads), without the
    // count before it has loaded or after a failed load.
    QString vocabularyCardText() const;
    QString minutesText() const;
    double minutesFraction() const;
    QString micStatusText() const;
    bool hearing() const;
    // The device drop-down: the default item first, then each device: {id, label}.
    QVariantList micItems() const;
    int micIndex() const;
    Q_INVOKABLE void chooseMic(int index);
    Q_INVOKABLE void refreshMics();

    // The session a start would ask for.
    LiveSttConfig startConfig() const;

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void share() { copy(); }
    Q_INVOKABLE void email();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void aiEmail();
    Q_INVOKABLE void runTool(const QString &toolKey);
    Q_INVOKABLE void upload();

    // The "mailto" address of the e-mail action for `text`.
    static QUrl mailtoFor(const QString &text);

Q_SIGNALS:
    void familyChanged();
    void fontSizeChanged();
    void singleSpeakerChanged();
    void liveChanged();
    void prefsChanged();
    void textsChanged();
    // A toggle's start or stop has ended (for tests).
    void toggled();

private:
    QCoro::Task<void> runToggle();
    // Asks before a new session replaces a transcript that is kept nowhere else; true to go on.
    QCoro::Task<bool> mayReplaceTranscript();
    void onLive();
    // The spoken words' text at this moment; blank when empty after trimming.
    QString liveText() const;
    static QString trimmedOrEmpty(const QString &text) { return text.trimmed().isEmpty() ? QString() : text; }

    QPointer<DashboardFamily> m_family;
    QPointer<MicInputController> m_warmedUp;
    int m_fontSize = 16;
    bool m_singleSpeaker = false;
    std::optional<QString> m_lastError;
    bool m_toggling = false;
    bool m_starting = false;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace parlonix
