import QtQuick
import Parlonix.Core
import Parlonix.Components

// The frame of every signed-in route: the sidebar on the left and the routed screen beside it.
// (A bare frame for now; the sidebar arrives with the shell.)
Item {
    id: shell
    objectName: "appShell"

    // The screen of the current location and the location itself; every new location builds a
    // new screen (so /transcript/a and /transcript/b are two editors).
    property Component screen
    property string location

    onLocationChanged: reload()
    Component.onCompleted: reload()

    function reload() {
        screenLoader.sourceComponent = null
        screenLoader.sourceComponent = screen
    }

    Rectangle {
        id: sidebar
        objectName: "sidebar"
        width: 288
        height: parent.height
        color: Theme.sidebar
    }

    Loader {
        id: screenLoader
        objectName: "screenLoader"
        x: sidebar.width
        width: parent.width - sidebar.width
        height: parent.height
    }
}
