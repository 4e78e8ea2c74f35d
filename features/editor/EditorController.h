#pragma once

#include "core/Navigator.h"
#include "data/models/EditDoc.h"
#include "data/models/TranscriptDetail.h"
#include "features/editor/EditorDrafts.h"
#include "features/editor/EditorFamily.h"
#include "features/editor/TranscriptBodyModel.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace parlonix {

class AudioPlayer;
class ProcessingWatch;

// One editor screen: the recording of the route "/transcript/:id" with its transcriptions as
// tabs, the audio and its waveform, and for the shown transcription the editable document with
// find and replace, undo and redo, save and reset, copy, mail, export, the public link and the
// meeting tools. Documents are kept per transcription while the screen lives, so switching tabs
// keeps every edit; a transcription is dirty from its first unsaved change until it is saved or
// undone back to where it was loaded or saved. Unsaved edits are kept on the device as drafts
// (EditorDrafts) and offered again when the recording opens after the program died. A recording
// still being transcribed shows as processing and is looked at again (ProcessingWatch) until its
// transcript is there.
class EditorController : public QObject, public QQmlParserStatus, public LeaveGuard {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(parlonix::EditorFamily *family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(QString recordId READ recordId WRITE setRecordId NOTIFY familyChanged)
    Q_PROPERTY(View view READ view NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // The audio bar.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool hasAudio READ hasAudio NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY playbackChanged)
    // Play was pressed and the audio is still being fetched: the transport shows it is busy.
    Q_PROPERTY(bool audioLoading READ audioLoading NOTIFY playbackChanged)
    // The audio could not be loaded, in words ("" while it could); pressing play tries again.
    Q_PROPERTY(QString audioError READ audioError NOTIFY playbackChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY playbackChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY playbackChanged)
    Q_PROPERTY(QList<qreal> peaks READ peaks NOTIFY peaksChanged)
    // Tabs: [{label, words, selected}].
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE selectTab NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(bool documentEmpty READ documentEmpty NOTIFY changed)
    // The header row and the action row.
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY changed)
    Q_PROPERTY(QString headerWords READ headerWords NOTIFY changed)
    Q_PROPERTY(bool editMode READ editMode NOTIFY changed)
    Q_PROPERTY(bool fillersHidden READ fillersHidden NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    Q_PROPERTY(bool anyDirty READ anyDirty NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY changed)
    // Find and replace.
    Q_PROPERTY(bool findOpen READ findOpen NOTIFY findChanged)
    Q_PROPERTY(QString findText READ findText WRITE setFindText NOTIFY findChanged)
    Q_PROPERTY(QString replaceText READ replaceText WRITE setReplaceText NOTIFY findChanged)
    Q_PROPERTY(bool matchCase READ matchCase WRITE setMatchCase NOTIFY findChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY findChanged)
    Q_PROPERTY(int hitCount READ hitCount NOTIFY findChanged)
    Q_PROPERTY(int currentHitRow READ currentHitRow NOTIFY findChanged)
    Q_PROPERTY(parlonix::TranscriptBodyModel *body READ body CONSTANT)
    // The key sequences that open the find bar (the platform's Find, and Ctrl+F everywhere).
    Q_PROPERTY(QStringList findShortcuts READ findShortcuts CONSTANT)
public:
    // Processing: the recording is still being transcribed on the service; it is looked at again
    // until it is ready, then the view turns Loaded by itself.
    enum View { Loading, Failed, Loaded, Processing };
    Q_ENUM(View)

    explicit EditorController(QObject *parent = nullptr);
    EditorController(EditorFamily *family, QString recordId, QObject *parent = nullptr);
    ~EditorController() override;

    void classBegin() override {}
    void componentComplete() override;

    EditorFamily *family() const { return m_family; }
    void setFamily(EditorFamily *family);
    QString recordId() const { return m_recordId; }
    void setRecordId(const QString &id);

    // Loads the recording's detail and peaks; completes when both have been asked for.
    QCoro::Task<void> load();

    View view() const { return m_view; }
    QString error() const { return m_error; }
    QString title() const;
    QString subtitle() const;
    bool hasAudio() const;
    bool playing() const;
    bool audioLoading() const;
    QString audioError() const;
    QString positionText() const;
    qreal progress() const;
    QList<qreal> peaks() const { return m_peaks; }
    QVariantList tabs() const;
    int tabIndex() const { return m_tabIndex; }
    void selectTab(int index);
    bool hasSelection() const { return selectedItem() != nullptr; }
    bool documentEmpty() const;
    QString headerTitle() const;
    QString headerWords() const;
    bool editMode() const { return m_editMode; }
    bool fillersHidden() const { return m_fillersHidden; }
    bool saving() const { return m_saving; }
    bool dirty() const;
    bool anyDirty() const { return !m_dirty.isEmpty(); }
    // A name typed into a speaker box counts: Save keeps it.
    bool canSave() const { return (dirty() || m_body.hasSpeakerTyping()) && !m_saving; }
    bool canUndo() const;
    bool canRedo() const;
    bool findOpen() const { return m_findOpen; }
    QString findText() const { return m_findText; }
    void setFindText(const QString &text);
    QString replaceText() const { return m_replaceText; }
    void setReplaceText(const QString &text);
    bool matchCase() const { return m_matchCase; }
    void setMatchCase(bool on);
    QString counterText() const;
    int hitCount() const { return static_cast<int>(m_hits.size()); }
    int currentHitRow() const;
    TranscriptBodyModel *body() { return &m_body; }
    static QStringList findShortcuts();

    // The shown transcription's document (null when there is none) and its transcription id.
    EditDoc *document() const;
    QString selectedTranscriptionId() const;
    const QSet<QString> &dirtySet() const { return m_dirty; }
    AudioPlayer *player() const { return m_player.get(); }
    EditorDrafts &drafts() { return m_drafts; }

    // "{displayName}: {text}" per segment (just the text without a name), joined by blank lines.
    static QString plainText(const EditDoc &doc);
    // "mailto:?subject=…&body=…", both percent-encoded.
    static QUrl mailLink(const QString &subject, const QString &body);

    // Every token whose text holds `find` (lower-cased on both sides unless matchCase), as
    // (segment, token), in document order; none for an empty find text.
    static std::vector<std::pair<int, int>> findHits(const EditDoc &doc, const QString &find, bool matchCase);
    // One word text changed by a replacement.
    struct WordChange {
        int row;
        int index;
        QString before;
        QString after;
    };
    // Replaces every literal occurrence of `find` in every token; returns what changed.
    static std::vector<WordChange> replaceAllIn(EditDoc &doc, const QString &find, const QString &replacement,
                                                bool matchCase);

    Q_INVOKABLE void toggleEditMode();
    Q_INVOKABLE void toggleFillers();
    Q_INVOKABLE void openFind();
    Q_INVOKABLE void closeFind();
    Q_INVOKABLE void toggleFind();
    Q_INVOKABLE void findNext() { findStep(+1); }
    Q_INVOKABLE void findPrevious() { findStep(-1); }
    Q_INVOKABLE void replaceCurrent();
    Q_INVOKABLE void replaceAll();
    Q_INVOKABLE void renameSpeaker(const QString &oldSpeaker, const QString &newName);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();

    // Playback: the transport, the waveform and a word.
    Q_INVOKABLE void playPause();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void skip(int seconds);
    Q_INVOKABLE void seekFraction(qreal fraction);
    Q_INVOKABLE void seekWord(double seconds);

    // The actions; the QML forms start the coroutines below.
    Q_INVOKABLE void startSave();
    Q_INVOKABLE void startReset();
    Q_INVOKABLE void startAiTitle();
    Q_INVOKABLE void startEmailAi();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void email();
    Q_INVOKABLE void exportTranscript();
    Q_INVOKABLE void openShare();
    // With unsaved edits of the shown transcription it asks first: save and run, run on the
    // saved version, or cancel.
    Q_INVOKABLE void runTool(const QString &toolKey);
    // The processing view's Reload: looks at the recording again at once.
    Q_INVOKABLE void reload();
    // Leaves for the library; with unsaved edits it asks first (Save / Discard / Cancel).
    Q_INVOKABLE void back();
    Q_INVOKABLE void leaveTo(const QString &location);

    QCoro::Task<void> save();
    QCoro::Task<void> reset();
    QCoro::Task<void> aiTitle();
    QCoro::Task<void> emailAi();
    QCoro::Task<void> runToolAsking(QString toolKey);
    // Offers the drafts kept for this recording (after a crash) once it has loaded.
    QCoro::Task<void> offerDrafts();
    // As the window's leave guard: unsaved edits make any navigation ask first (the back
    // button, the sidebar, a link), Save / Discard / Cancel.
    // A name typed into a speaker box and not yet committed counts too.
    bool hasUnsavedWork() const override { return !m_dirty.isEmpty() || m_body.hasSpeakerTyping(); }
    void askToLeave(std::function<void()> proceed) override;

    // True when the screen may be left: nothing unsaved, or the user chose to save (and the save
    // succeeded) or to discard.
    QCoro::Task<bool> confirmLeave();

Q_SIGNALS:
    void familyChanged();
    void changed();
    void playbackChanged();
    void peaksChanged();
    void findChanged();
    // The find field should take the keyboard focus (the bar opened).
    void findFocusRequested();
    // The user moved to a find hit (not typing): the body brings its row into view.
    void hitRevealRequested(int row);

private:
    struct SpeakerChange {
        int row;
        QString before;
    };
    // One undoable step: word texts changed (typing, replace, replace all) or a rename.
    struct Step {
        std::vector<WordChange> words;
        std::vector<SpeakerChange> speakers;
        QString newSpeaker;
        bool typing = false; // keystrokes in one field join the step before
    };
    struct History {
        std::vector<Step> undo;
        std::vector<Step> redo;
        // The undo depth that matches the service's copy; -1 when no depth does any more.
        qsizetype clean = 0;
    };

    const TranscriptionItem *selectedItem() const;
    // A detail loaded (`Reload::Whole`: the body shows its documents afresh) or looked at again
    // while something in it was still being made (`Reload::Changes`: the body is left alone
    // unless the shown transcription itself arrived, so typing elsewhere goes on undisturbed).
    enum class Reload { Whole, Changes };
    void applyDetail(TranscriptDetail detail, Reload reload = Reload::Whole);
    void loadAudio();
    void showSelection();
    // The hits again; `reveal` when the user moved to them (the body then scrolls there), else
    // (typing) the current hit stays the same word when it still matches.
    void refreshHits(bool reveal = false);
    // What was typed into a speaker box and not yet committed becomes the document's.
    void commitTyping();
    void restoreDraft(const TranscriptDraft &draft);
    std::optional<QString> unsavedJson(const QString &transcriptionId) const;
    void findStep(int step);
    void markDirty(const QString &transcriptionId);
    void push(Step step);
    void applyStep(const Step &step, bool forward);
    void settleDirty();
    void onWordEdited(int row, int index, const QString &before, const QString &after);
    void onPosition(qint64 ms);
    void updatePlayingWord(qint64 ms);
    qint64 durationMs() const;
    QCoro::Task<void> leave(std::function<void()> proceed);
    void guard(bool on);
    QCoro::Task<void> loadPeaks();
    History &history();

    QPointer<EditorFamily> m_family;
    QString m_recordId;
    bool m_complete = false;
    View m_view = Loading;
    QString m_error;
    std::optional<TranscriptDetail> m_detail;
    QList<qreal> m_peaks;
    std::unique_ptr<AudioPlayer> m_player;
    std::optional<QString> m_loadedUrl;
    bool m_audioFailed = false;
    std::unique_ptr<ProcessingWatch> m_watch;
    bool m_offered = false; // the drafts were offered (once per screen)
    qint64 m_position = 0;
    int m_tabIndex = 0;
    bool m_editMode = false;
    bool m_fillersHidden = true;
    bool m_saving = false;
    bool m_findOpen = false;
    bool m_matchCase = false;
    int m_hitIndex = 0;
    QString m_findText;
    QString m_replaceText;
    std::vector<std::pair<int, int>> m_hits; // (segment, token) of every hit, in order
    QString m_currentHitId;
    std::map<QString, std::unique_ptr<EditDoc>> m_docs;
    std::map<QString, History> m_history;
    QSet<QString> m_dirty;
    TranscriptBodyModel m_body;
    EditorDrafts m_drafts;
    int m_loads = 0;
    bool m_leaving = false;
};

} // namespace parlonix
