#pragma once

#include "core/LocaleController.h"
#include "data/live/LiveController.h"
#include "data/live/MicInputController.h"
#include "data/settings/StorageSettingsController.h"
#include "data/settings/TranscriptPrefsController.h"
#include "data/vocabulary/VocabularyController.h"
#include "shared/ToastController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

// Everything the live screens reach: the application's live session (it goes on while the user
// is elsewhere), the microphone choice, the window's notices and the UI language. The
// application root implements it, so the screens never see the rest of the application.
class LiveFamily : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root supplies the live family.")
    Q_PROPERTY(parlonix::LiveController *live READ live CONSTANT)
    Q_PROPERTY(parlonix::MicInputController *micInput READ micInput CONSTANT)
    Q_PROPERTY(parlonix::ToastController *toasts READ toasts CONSTANT)
    Q_PROPERTY(parlonix::LocaleController *locale READ locale CONSTANT)
    // What a live session is configured from: the display and detection preferences, the cloud
    // switches and the user's vocabulary.
    Q_PROPERTY(parlonix::TranscriptPrefsController *prefs READ prefs CONSTANT)
    Q_PROPERTY(parlonix::StorageSettingsController *storage READ storage CONSTANT)
    Q_PROPERTY(parlonix::VocabularyController *vocabulary READ vocabulary CONSTANT)
public:
    using QObject::QObject;

    virtual LiveController *live() = 0;
    virtual MicInputController *micInput() = 0;
    virtual ToastController *toasts() = 0;
    virtual LocaleController *locale() = 0;
    virtual TranscriptPrefsController *prefs() = 0;
    virtual StorageSettingsController *storage() = 0;
    virtual VocabularyController *vocabulary() = 0;

    // The reason a start failed, in the UI language.
    Q_INVOKABLE QString startErrorText(parlonix::LiveStartErrorNs::LiveStartError reason) const;
};

} // namespace parlonix
