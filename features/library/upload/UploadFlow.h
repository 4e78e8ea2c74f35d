#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class AudioApi;
class AuthController;
class FileDialogs;
class MediaProbe;
class ToastController;
class UploadDialogController;

// Gets a media file into the library: the user picks an audio or video file, its duration is
// measured on the device, the upload card follows the upload, and a notice tells how it ended.
class UploadFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
public:
    UploadFlow(AuthController &auth, FileDialogs &dialogs, MediaProbe &probe, UploadDialogController &card,
               AudioApi &audio, ToastController &toasts, QObject *parent = nullptr);

    // Starts the flow and returns at once (the upload buttons of the sidebar, the dashboard and
    // the library).
    Q_INVOKABLE void pickAndUploadAudio();
    // The same flow, finished when its outcome notice is shown. Never raises: every failure ends
    // as the "Upload failed" notice.
    QCoro::Task<void> run();
    // Uploads a file already chosen: card, duration, upload and notice, as after the dialog.
    QCoro::Task<void> upload(QString path);

    // Whole seconds of the file's media, fractions dropped; 0 when it cannot be measured.
    qint64 measureDuration(const QString &path) const;

Q_SIGNALS:
    // The service took the file and started a transcription: the library reloads its first page
    // to show the new recording. Emitted after the success notice.
    void uploadAccepted(const QString &recordId);

private:
    AuthController &m_auth;
    FileDialogs &m_dialogs;
    MediaProbe &m_probe;
    UploadDialogController &m_card;
    AudioApi &m_audio;
    ToastController &m_toasts;
};

} // namespace parlonix
