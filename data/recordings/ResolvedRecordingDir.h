#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class RecordingStore;
class StorageSettingsController;

// The folder new recordings go to, for the settings screen: empty
// until the stored settings were read, then the store's recordings folder, resolved again (and
// created) whenever the storage settings change.
class ResolvedRecordingDir : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY pathChanged)
public:
    // Both must outlive this object.
    ResolvedRecordingDir(RecordingStore &store, StorageSettingsController &settings,
                         QObject *parent = nullptr);

    QString path() const { return m_path; }
    bool ready() const { return m_ready; }

Q_SIGNALS:
    void pathChanged();

private:
    void resolve();

    RecordingStore &m_store;
    StorageSettingsController &m_settings;
    QString m_path;
    bool m_ready = false;
};

} // namespace parlonix
