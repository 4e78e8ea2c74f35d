#pragma once

#include "data/recordings/LocalRecording.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

class LocalRecordingsModel;
class RecordingStore;

// The local recordings (one list per application run): loading at first, then loaded (newest
// first after the load, new entries at the front) or failed. Every change goes to the index at
// once.
//
// A change whose index write fails still shows in the list, and the failure (RecordingError)
// reaches the caller: the list stays true to the files on the disk, and the next change that is
// written carries it into the index. A new recording is therefore never dropped from view
// because the disk was full for a moment.
class LocalRecordingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    // The number of recordings once loaded, else 0.
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(parlonix::LocalRecordingsModel *items READ items CONSTANT)
    Q_MOC_INCLUDE("data/recordings/LocalRecordingsModel.h")
public:
    enum Status { Loading, Loaded, Failed };
    Q_ENUM(Status)

    // Starts the first load at once. The store must outlive the controller.
    explicit LocalRecordingsController(RecordingStore &store, QObject *parent = nullptr);
    ~LocalRecordingsController() override;

    Status status() const { return m_status; }
    QString errorText() const { return m_error; }
    int count() const;
    LocalRecordingsModel *items() const { return m_items; }
    const QList<LocalRecording> &recordings() const;
    std::optional<LocalRecording> find(const QString &id) const;

    // Completes when the first load has ended (loaded or failed).
    QCoro::Task<void> whenLoaded();

    // Puts the recording at the front and writes the index. While the list is still loading it
    // first waits for the load, so no older entry is lost; after a failed load it tries the load
    // once more, and raises RecordingError when that fails too (the index is not touched). An
    // entry already naming the same file gives way to the new one.
    QCoro::Task<void> add(LocalRecording recording);
    // Deletes the file of the first entry with that id and removes every entry with that id.
    void deleteRecording(const QString &id);
    // Every entry with that id gets the name.
    void rename(const QString &id, const QString &name);
    // Every entry with that id is marked uploaded; its record id is replaced only when one is
    // given.
    void markUploaded(const QString &id, const std::optional<QString> &recordId);

    // An upload of the recording begins: false (and nothing changes) while one of it runs, so the
    // same audio is never sent, and paid for, twice at once. Rows show it until endUpload.
    bool beginUpload(const QString &id);
    void endUpload(const QString &id);
    bool isUploading(const QString &id) const;

Q_SIGNALS:
    void changed();
    void loadEnded();

private:
    QCoro::Task<void> loadFirst();
    void loadNow();
    // Shows the list and writes it; a write failure is raised after the list is shown.
    void apply(QList<LocalRecording> next);

    RecordingStore &m_store;
    LocalRecordingsModel *m_items;
    Status m_status = Loading;
    QString m_error;
};

} // namespace parlonix
