#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("data/recordings/LocalRecordingsController.h")
Q_MOC_INCLUDE("features/library/upload/PreviewController.h")
Q_MOC_INCLUDE("features/recorder/RecordingUploadFlow.h")
Q_MOC_INCLUDE("shared/DialogService.h")
Q_MOC_INCLUDE("shared/ToastController.h")

namespace parlonix {

class DialogService;
class LocalRecordingsController;
class PreviewController;
class RecordingUploadFlow;
class ToastController;

// The recordings screen's view and actions: play through the shared player, upload, rename and
// delete, with their notices and the delete confirmation. One per opened screen; the screen hands
// it the objects it uses.
class RecordingsScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parlonix::LocalRecordingsController *recordings READ recordings WRITE setRecordings NOTIFY
                   viewChanged)
    Q_PROPERTY(parlonix::PreviewController *preview READ preview WRITE setPreview NOTIFY servicesChanged)
    Q_PROPERTY(
        parlonix::RecordingUploadFlow *uploadFlow READ uploadFlow WRITE setUploadFlow NOTIFY servicesChanged)
    Q_PROPERTY(parlonix::ToastController *toasts READ toasts WRITE setToasts NOTIFY servicesChanged)
    Q_PROPERTY(parlonix::DialogService *dialogs READ dialogs WRITE setDialogs NOTIFY servicesChanged)
    // The UI language; a change makes the texts anew.
    Q_PROPERTY(QString language MEMBER m_language NOTIFY textsChanged)
    Q_PROPERTY(View view READ view NOTIFY viewChanged)
    // The badge beside the title once the list is loaded ("" before).
    Q_PROPERTY(QString countText READ countText NOTIFY viewChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY viewChanged)
    // The status chip's texts: "Uploaded", "Kept in the cloud" (a live session the service keeps)
    // and "On device"; they follow the UI language.
    Q_PROPERTY(QString uploadedText READ uploadedText NOTIFY textsChanged)
    Q_PROPERTY(QString keptByServiceText READ keptByServiceText NOTIFY textsChanged)
    Q_PROPERTY(QString onDeviceText READ onDeviceText NOTIFY textsChanged)
public:
    enum View { Loading, Failed, Empty, List };
    Q_ENUM(View)

    explicit RecordingsScreenController(QObject *parent = nullptr);
    ~RecordingsScreenController() override;

    LocalRecordingsController *recordings() const;
    void setRecordings(LocalRecordingsController *recordings);
    PreviewController *preview() const;
    void setPreview(PreviewController *preview);
    RecordingUploadFlow *uploadFlow() const;
    void setUploadFlow(RecordingUploadFlow *flow);
    ToastController *toasts() const;
    void setToasts(ToastController *toasts);
    DialogService *dialogs() const;
    void setDialogs(DialogService *dialogs);

    View view() const;
    QString countText() const;
    QString errorText() const;
    QString uploadedText() const { return qtTrId("uploadedStatus"); }
    QString onDeviceText() const { return qtTrId("onDevice"); }
    QString keptByServiceText() const { return qtTrId("keptInTheCloud"); }

    // Plays or pauses the recording; a file the player cannot play (now or once it tried) ends as a
    // notice.
    QCoro::Task<void> play(QString id, QString filePath);
    // Asks first; on confirmation the recording and its file are deleted.
    QCoro::Task<void> deleteRecording(QString id);
    // The rename dialog's answer: blanks around it are dropped, and a blank answer changes nothing.
    void rename(const QString &id, const QString &answer);

    Q_INVOKABLE void pressPlay(const QString &id, const QString &filePath);
    Q_INVOKABLE void pressUpload(const QString &id);
    Q_INVOKABLE void pressDelete(const QString &id);
    Q_INVOKABLE void submitRename(const QString &id, const QString &answer) { rename(id, answer); }

Q_SIGNALS:
    void viewChanged();
    void textsChanged();
    void servicesChanged();

private:
    void reportPlaybackFailure();

    QPointer<LocalRecordingsController> m_recordings;
    QPointer<PreviewController> m_preview;
    QPointer<RecordingUploadFlow> m_uploadFlow;
    QPointer<ToastController> m_toasts;
    QPointer<DialogService> m_dialogs;
    QString m_language;
};

} // namespace parlonix
