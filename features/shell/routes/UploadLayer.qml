import QtQuick
import Parlonix.Core
import Parlonix.Library

UploadOverlay {
    objectName: "uploadOverlay"
    controller: AppRoot.library.uploadDialog
    flow: AppRoot.library.uploadFlow
}
