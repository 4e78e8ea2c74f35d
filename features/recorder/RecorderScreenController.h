#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("data/recordings/LocalRecordingsController.h")
Q_MOC_INCLUDE("data/recordings/RecorderController.h")
Q_MOC_INCLUDE("features/recorder/LevelStripModel.h")
Q_MOC_INCLUDE("shared/DialogService.h")
Q_MOC_INCLUDE("shared/ToastController.h")

namespace parlonix {

class DialogService;
class LevelStripModel;
class LocalRecordingsController;
class RecorderController;
class ToastController;

// The recorder screen's texts and actions. The screen holds no state of its own: it shows the
// application's recorder (which goes on while the user is elsewhere) and the list of local
// recordings. One per opened screen; the screen hands it the objects it uses.
class RecorderScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parlonix::RecorderController *recorder READ recorder WRITE setRecorder NOTIFY textsChanged)
    Q_PROPERTY(parlonix::LocalRecordingsController *recordings READ recordings WRITE setRecordings NOTIFY
                   textsChanged)
    Q_PROPERTY(parlonix::ToastController *toasts READ toasts WRITE setToasts NOTIFY servicesChanged)
    Q_PROPERTY(parlonix::DialogService *dialogs READ dialogs WRITE setDialogs NOTIFY servicesChanged)
    // The UI language; a change makes the texts anew.
    Q_PROPERTY(QString language MEMBER m_language NOTIFY textsChanged)
    // "Ready", "REC" or "Paused".
    Q_PROPERTY(QString statusText READ statusText NOTIFY textsChanged)
    Q_PROPERTY(QString hintText READ hintText NOTIFY textsChanged)
    // The link to the saved recordings.
    Q_PROPERTY(QString linkText READ linkText NOTIFY textsChanged)
    // The waveform's bars of the current recording, from the moment the screen opened.
    Q_PROPERTY(parlonix::LevelStripModel *strip READ strip CONSTANT)
public:
    explicit RecorderScreenController(QObject *parent = nullptr);
    ~RecorderScreenController() override;

    RecorderController *recorder() const;
    void setRecorder(RecorderController *recorder);
    LocalRecordingsController *recordings() const;
    void setRecordings(LocalRecordingsController *recordings);
    ToastController *toasts() const;
    void setToasts(ToastController *toasts);
    DialogService *dialogs() const;
    void setDialogs(DialogService *dialogs);
    LevelStripModel *strip() const;

    QString statusText() const;
    QString hintText() const;
    QString linkText() const;

    // The record button: starts while idle, otherwise stops and saves. Failures end as notices.
    QCoro::Task<void> record();
    // The round button beside it: resumes while paused, otherwise pauses.
    void togglePause();
    // Asks first; on confirmation the recording is discarded.
    QCoro::Task<void> discard();

    Q_INVOKABLE void pressRecord();
    Q_INVOKABLE void pressPause() { togglePause(); }
    Q_INVOKABLE void pressDiscard();

Q_SIGNALS:
    void textsChanged();
    void servicesChanged();

private:
    void onInterrupted(const QString &message);

    QPointer<RecorderController> m_recorder;
    QPointer<LocalRecordingsController> m_recordings;
    QPointer<ToastController> m_toasts;
    QPointer<DialogService> m_dialogs;
    LevelStripModel *m_strip;
    QString m_language;
};

} // namespace parlonix
