#pragma once

#include "data/recordings/LocalRecording.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class AudioApi;
class AuthController;
class LocalRecordingsController;
class ToastController;
class UploadDialogController;

// Sends a local recording to the service for transcription, with the upload card meanwhile, and
// marks it uploaded in the local recordings.
class RecordingUploadFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
public:
    RecordingUploadFlow(AuthController &auth, UploadDialogController &card, AudioApi &audio,
                        LocalRecordingsController &recordings, ToastController &toasts,
                        QObject *parent = nullptr);

    // uploadLocalRecording: nothing while nobody is signed in; "The audio file is missing." when
    // the file is gone; nothing while an upload of the same recording runs (the list shows it
    // until it ends); otherwise the card, the upload under the recording's name and the outcome
    // notice. Never raises.
    QCoro::Task<void> uploadLocalRecording(LocalRecording recording);
    // The row's upload button: the listed recording of that id, without waiting; nothing for a
    // live session the service keeps.
    Q_INVOKABLE void upload(const QString &id);

Q_SIGNALS:
    // The service took the recording and started a transcription; the library reloads.
    void uploadAccepted(const QString &recordId);

private:
    AuthController &m_auth;
    UploadDialogController &m_card;
    AudioApi &m_audio;
    LocalRecordingsController &m_recordings;
    ToastController &m_toasts;
};

} // namespace parlonix
