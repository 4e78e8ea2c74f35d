#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class AudioApi;
class AuthController;
class FileDialogs;
class MediaProbe;
class ToastController;
class TransferControl;
class UploadDialogController;

// Gets media files into the library: the user picks audio or video files (or drops them on the
// window), and they upload one after another. For each, the card shows the file at once, its
// duration is measured on a worker thread, and the card follows the bytes sent, then the
// service's processing. Cancel on the card stops the current upload and drops the rest of the
// queue. When the queue ends, one notice tells what started and one names the files that failed.
class UploadFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    // Whether files dropped on the window are taken: only while someone is signed in.
    Q_PROPERTY(bool acceptsDrops READ acceptsDrops NOTIFY acceptsDropsChanged)
    // Whether a queue of uploads runs.
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    UploadFlow(AuthController &auth, FileDialogs &dialogs, MediaProbe &probe, UploadDialogController &card,
               AudioApi &audio, ToastController &toasts, QObject *parent = nullptr);
    // Waits for a duration still being measured: the probe it reads belongs to the root.
    ~UploadFlow() override;

    bool acceptsDrops() const;
    bool running() const { return m_running; }

    // Starts the flow and returns at once (the upload buttons of the sidebar, the dashboard and
    // the library).
    Q_INVOKABLE void pickAndUploadAudio();
    // The same flow, finished when its queue has ended. Never raises: every failure ends in the
    // "Upload failed" notice.
    QCoro::Task<void> run();
    // Files dropped on the window: uploaded as if picked. Only local files count.
    Q_INVOKABLE void dropFiles(const QList<QUrl> &urls);
    // Queues files already chosen and finishes when the queue has ended (joining a running
    // queue when there is one). Files that are no audio or video get the unsupported notice.
    QCoro::Task<void> uploadAll(QStringList paths);
    QCoro::Task<void> upload(QString path) { return uploadAll({std::move(path)}); }
    // Stops the current upload and drops the queue (the card's Cancel).
    Q_INVOKABLE void cancel();

    // Whole seconds of the file's media, fractions dropped, 0 when it cannot be measured;
    // measured on a worker thread, so a slow file does not stop the window.
    QCoro::Task<qint64> measureDuration(QString path);

    // Whether the file is one the upload offers: an audio or video extension, not a folder.
    static bool isSupportedMedia(const QString &path);

Q_SIGNALS:
    // The service took a file and started a transcription: the library reloads its first page
    // to show the new recording.
    void uploadAccepted(const QString &recordId);
    void acceptsDropsChanged();
    void runningChanged();
    // The queue ended (all files tried, or cancelled) and its notices are shown.
    void queueFinished();

private:
    struct Failure {
        QString fileName;
        QString reason;
    };
    QCoro::Task<void> runQueue();
    QCoro::Task<void> uploadOne(QString path);
    void report();
    void setRunning(bool running);

    AuthController &m_auth;
    FileDialogs &m_dialogs;
    MediaProbe &m_probe;
    UploadDialogController &m_card;
    AudioApi &m_audio;
    ToastController &m_toasts;

    bool m_running = false;
    bool m_cancelled = false;
    QStringList m_queue;
    int m_position = 0; // of the file being uploaded, 1-based
    int m_total = 0;    // files in this run of the queue, done and waiting
    int m_accepted = 0;
    QList<Failure> m_failures;
    QPointer<TransferControl> m_current;
    QFuture<double> m_probing;
};

} // namespace parlonix
