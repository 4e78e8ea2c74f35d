#include "platform/macos/MicrophonePermission.h"

#import <AVFoundation/AVFoundation.h>

#include <QCoreApplication>
#include <QMetaObject>

namespace parlonix::macos {

void requestMicrophonePermission(std::function<void(bool)> done) {
    switch ([AVCaptureDevice authorizationStatusForMediaType:AVMediaTypeAudio]) {
    case AVAuthorizationStatusAuthorized:
        done(true);
        return;
    case AVAuthorizationStatusDenied:
    case AVAuthorizationStatusRestricted:
        done(false);
        return;
    case AVAuthorizationStatusNotDetermined:
        break;
    }
    // The system shows its prompt once; the answer comes on a queue of its own and is handed back
    // to the event loop.
    [AVCaptureDevice requestAccessForMediaType:AVMediaTypeAudio
                             completionHandler:^(BOOL granted) {
                               QMetaObject::invokeMethod(
                                   QCoreApplication::instance(), [done, granted] { done(granted); },
                                   Qt::QueuedConnection);
                             }];
}

} // namespace parlonix::macos
