#pragma once

#include "core/LocaleController.h"
#include "data/recordings/LocalRecordingsController.h"
#include "data/recordings/RecorderController.h"
#include "features/library/upload/PreviewController.h"
#include "features/recorder/RecordingUploadFlow.h"
#include "shared/DialogService.h"
#include "shared/ToastController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace parlonix {

class Navigator;

// Everything the recorder and recordings screens reach: the application's recorder (it goes on
// while the user is elsewhere), the recordings on this device, their upload, the shared player,
// the window's notices and dialogs, and the UI language. The application root implements it and
// hands it to both screens, so they never see the rest of the application.
class RecorderFamily : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root supplies the recorder family.")
    Q_PROPERTY(parlonix::RecorderController *recorder READ recorder CONSTANT)
    Q_PROPERTY(parlonix::LocalRecordingsController *recordings READ recordings CONSTANT)
    Q_PROPERTY(parlonix::RecordingUploadFlow *uploadFlow READ uploadFlow CONSTANT)
    Q_PROPERTY(parlonix::PreviewController *preview READ preview CONSTANT)
    Q_PROPERTY(parlonix::ToastController *toasts READ toasts CONSTANT)
    Q_PROPERTY(parlonix::DialogService *dialogs READ dialogs CONSTANT)
    Q_PROPERTY(parlonix::LocaleController *locale READ locale CONSTANT)
public:
    using QObject::QObject;

    virtual RecorderController *recorder() = 0;
    virtual LocalRecordingsController *recordings() = 0;
    virtual RecordingUploadFlow *uploadFlow() = 0;
    virtual PreviewController *preview() = 0;
    virtual ToastController *toasts() = 0;
    virtual DialogService *dialogs() = 0;
    virtual LocaleController *locale() = 0;
    virtual Navigator &navigator() = 0;

    // The links between the two screens.
    Q_INVOKABLE void showRecorder();
    Q_INVOKABLE void showRecordings();
    // The library, where the live sessions that the service keeps are listed.
    Q_INVOKABLE void showLibrary();
};

} // namespace parlonix
