#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

namespace MicActivityNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(MicActivity)
// What holds the microphone.
enum class MicActivity { None, Recording, LiveSession };
Q_ENUM_NS(MicActivity)
} // namespace MicActivityNs
using MicActivity = MicActivityNs::MicActivity;

// Who holds the one microphone capture. The recorder and the live session both read the same
// capture; when one started while the other ran, the device moved to the newcomer and the first
// went on counting seconds with no audio behind them. So one activity holds the microphone at a
// time: a second one asks first and is refused while the first runs, and every screen with a start
// button can show that the microphone is taken and by what.
class MicrophoneOwner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by AppRoot")
    Q_PROPERTY(parlonix::MicActivityNs::MicActivity owner READ owner NOTIFY ownerChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY ownerChanged)
    Q_PROPERTY(bool live READ live NOTIFY ownerChanged)
public:
    using QObject::QObject;

    MicActivity owner() const { return m_owner; }
    bool recording() const { return m_owner == MicActivity::Recording; }
    bool live() const { return m_owner == MicActivity::LiveSession; }

    // Takes the microphone for `activity`; false while another activity holds it. Taking it again
    // for the activity that holds it succeeds.
    bool claim(MicActivity activity);
    // Lets go of the microphone when `activity` holds it; nothing otherwise.
    void release(MicActivity activity);

    // Why `wanted` cannot start while `running` holds the microphone, in the UI language.
    static QString busyText(MicActivity running, MicActivity wanted);

Q_SIGNALS:
    void ownerChanged();

private:
    MicActivity m_owner = MicActivity::None;
};

} // namespace parlonix
