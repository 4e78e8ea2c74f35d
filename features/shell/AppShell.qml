import QtQuick
import QtQuick.Controls
import Parlonix.Core
import Parlonix.Components

// The frame of every signed-in route: the sidebar on the left and the routed screen beside it.
// Collapsed, the screen takes the whole window and a small button brings the sidebar back.
Item {
    id: shell
    objectName: "appShell"

    // The screen of the current location and the location itself; every new location builds a
    // new screen (so /transcript/a and /transcript/b are two editors).
    property Component screen
    property string location
    // The window's own objects, the session, and the upload that the sidebar starts.
    required property ShellGroup frame
    required property SessionGroup session
    required property UploadFlow uploadFlow
    readonly property bool collapsed: frame.sidebarCollapsed

    onLocationChanged: reload()
    Component.onCompleted: reload()

    function reload() {
        screenLoader.sourceComponent = null
        screenLoader.sourceComponent = screen
    }

    // Rebuilt from scratch on every expand, so the user menu starts closed again.
    Loader {
        id: sidebarLoader
        objectName: "sidebarLoader"
        active: !shell.collapsed
        width: active ? 288 : 0
        height: parent.height
        sourceComponent: AppSidebar {
            location: shell.location
            frame: shell.frame
            session: shell.session
            uploadFlow: shell.uploadFlow
        }
    }

    Loader {
        id: screenLoader
        objectName: "screenLoader"
        x: sidebarLoader.width
        width: parent.width - sidebarLoader.width
        height: parent.height
    }

    Button {
        id: expandButton
        objectName: "expandSidebarButton"
        visible: shell.collapsed
        x: Theme.spacingMl
        y: Theme.spacingMl
        z: 2
        width: 32
        height: 32
        padding: 0
        hoverEnabled: true
        onClicked: shell.frame.sidebarCollapsed = false
        background: Rectangle {
            radius: Theme.buttonRadius
            color: expandButton.pressed ? Theme.brandHover : Theme.accent
        }
        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                width: 16
                height: 16
                name: "chevronRight"
                color: Theme.textOnAccent
            }
        }
    }
}
