#pragma once

#include "platform/MicrophoneCapture.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace parlonix {

// The microphones the live screens offer and the user's choice among them (in memory only; none
// means the system default).
struct MicInputState {
    QList<AudioInputDevice> devices;
    std::optional<QString> selectedId;
    bool denied = false; // permission was refused at the last refresh
    bool loaded = false; // a refresh has finished

    // The listed device of `selectedId`, or none (the system default).
    std::optional<AudioInputDevice> selectedDevice() const;
    bool operator==(const MicInputState &) const = default;
};

// Keeps the list of input devices and the chosen one. A screen that shows live input holds a
// warm-up while it is shown: the first holder refreshes the list, and once nobody holds one the
// next holder refreshes it again.
class MicInputController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    // Each device as {id, label, isDefault}.
    Q_PROPERTY(QVariantList devices READ deviceList NOTIFY changed)
    Q_PROPERTY(QString selectedId READ selectedIdText NOTIFY changed)
    Q_PROPERTY(bool denied READ denied NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
public:
    // The capture must outlive the controller.
    explicit MicInputController(MicrophoneCapture &capture, QObject *parent = nullptr);

    const MicInputState &state() const { return m_state; }
    std::optional<AudioInputDevice> selectedDevice() const { return m_state.selectedDevice(); }
    QVariantList deviceList() const;
    QString selectedIdText() const { return m_state.selectedId.value_or(QString()); }
    bool denied() const { return m_state.denied; }
    bool loaded() const { return m_state.loaded; }

    // Asks for permission and lists the devices; a selected device that is gone falls back to
    // the system default.
    QCoro::Task<void> refresh();
    // An empty id selects the system default.
    Q_INVOKABLE void select(const QString &id);

    Q_INVOKABLE void acquireWarmUp();
    Q_INVOKABLE void releaseWarmUp();
    int warmUpHolders() const { return m_holders; }

Q_SIGNALS:
    void changed();

private:
    void setState(const MicInputState &state);

    MicrophoneCapture &m_capture;
    MicInputState m_state;
    int m_holders = 0;
};

} // namespace parlonix
