import QtQuick
import Parlonix.Core
import Parlonix.Recorder

// A shell route: this file and its screen family load the first time the route is shown.
RecorderScreen {
    family: AppRoot.recorder
}
