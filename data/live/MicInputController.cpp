/*
 * Keeps the list of input devices, the chosen one and the permission outcome in one
 * `MicInputState` value. `refresh` asks for permission and lists the devices, and `select` records
 * the choice. Both build a new state and pass it to `setState`, which emits `changed` only when
 * the value differs. A warm-up counter starts a refresh when the first holder arrives.
 */
#include "data/live/MicInputController.h"

#include <QPointer>
#include <QVariantMap>

namespace parlonix {

std::optional<AudioInputDevice> MicInputState::selectedDevice() const {
    // An empty id counts as no choice, the same as none.
    if (!selectedId || selectedId->isEmpty()) return std::nullopt;
    for (const AudioInputDevice &device : devices)
        if (device.id == *selectedId) return device;
    return std::nullopt;
}

MicInputController::MicInputController(MicrophoneCapture &capture, QObject *parent)
    : QObject(parent), m_capture(capture) {}

QVariantList MicInputController::deviceList() const {
    QVariantList list;
    for (const AudioInputDevice &device : m_state.devices)
        list.append(QVariantMap{{QStringLiteral("id"), device.id},
                                {QStringLiteral("label"), device.name},
                                {QStringLiteral("isDefault"), device.isDefault}});
    return list;
}

QCoro::Task<void> MicInputController::refresh() {
    QPointer<MicInputController> self(this);
    const bool allowed = co_await m_capture.requestPermission();
    // The controller may be destroyed while permission is awaited; the guard stops the coroutine
    // from touching freed members.
    if (!self) co_return;
    // The state is copied after the await, so a `select` made meanwhile is kept.
    MicInputState next = m_state;
    next.loaded = true;
    if (!allowed) {
        next.denied = true;
        next.devices.clear();
        setState(next);
        co_return;
    }
    next.devices = m_capture.devices();
    next.denied = false;
    // A chosen device that is no longer listed falls back to the system default.
    if (!next.selectedDevice()) next.selectedId.reset();
    setState(next);
}

void MicInputController::select(const QString &id) {
    MicInputState next = m_state;
    next.selectedId = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
    setState(next);
}

void MicInputController::acquireWarmUp() {
    // The post-increment starts a refresh only on the change from zero holders to one; the task is
    // started without being awaited.
    if (m_holders++ > 0) return;
    [[maybe_unused]] auto task = refresh();
}

void MicInputController::releaseWarmUp() {
    // Extra releases are ignored, so the count never goes below zero.
    if (m_holders > 0) --m_holders;
}

void MicInputController::setState(const MicInputState &state) {
    if (state == m_state) return;
    m_state = state;
    Q_EMIT changed();
}

} // namespace parlonix
