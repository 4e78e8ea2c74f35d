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

    // While the sign-in could not be kept in the keyring: why the next start will ask again, until
    // the user closes it.
    Rectangle {
        id: sessionNotice
        objectName: "sessionNotice"
        readonly property AuthController auth: shell.session.auth
        visible: auth.sessionNotice.length > 0
        x: sidebarLoader.width
        width: parent.width - sidebarLoader.width
        height: visible ? noticeRow.implicitHeight + 2 * Theme.spacingMl : 0
        color: Theme.warningSurface
        border.color: Theme.warningBorder

        Row {
            id: noticeRow
            x: Theme.spacingXl + (shell.collapsed ? 32 + Theme.spacingMl : 0)
            y: Theme.spacingMl
            width: parent.width - x - Theme.spacingXl
            spacing: Theme.spacingMl

            Icon {
                name: "noticeWarn"
                color: Theme.warning
                width: 18
                height: 18
            }

            Column {
                width: noticeRow.width - 18 - closeNotice.width - 2 * noticeRow.spacing
                spacing: Theme.spacingXxs

                Label {
                    width: parent.width
                    text: sessionNotice.auth.sessionNoticeTitle
                    font.pixelSize: Theme.fontLabel
                    font.bold: true
                    color: Theme.warningText
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "sessionNoticeText"
                    width: parent.width
                    text: sessionNotice.auth.sessionNotice
                    font.pixelSize: Theme.fontLabel
                    color: Theme.warningText
                    wrapMode: Text.Wrap
                }
            }

            ToolButton {
                id: closeNotice
                objectName: "dismissSessionNotice"
                width: 24
                height: 24
                padding: 0
                onClicked: sessionNotice.auth.dismissSessionNotice()
                //% "Close"
                Accessible.name: qsTrId("close")
                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        width: 11
                        height: 11
                        name: "close"
                        color: Theme.warningText
                    }
                }
                background: Rectangle {
                    radius: Theme.radiusS
                    color: closeNotice.hovered ? Theme.warningBorder : Theme.transparent
                }
            }
        }
    }

    Loader {
        id: screenLoader
        objectName: "screenLoader"
        x: sidebarLoader.width
        y: sessionNotice.height
        width: parent.width - sidebarLoader.width
        height: parent.height - y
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
