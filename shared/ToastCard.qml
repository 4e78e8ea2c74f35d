import QtQuick
import QtQuick.Controls
import Parlonix.Core

// One notice: accent border, icon, title and message, close button and a draining progress bar.
// While the pointer rests on it the bar stops and the notice's timer is paused; once the pointer
// leaves, the bar continues and the notice goes away after the controller's resume duration.
Item {
    id: card
    required property int toastId
    required property string message
    required property string title
    required property int type
    required property int duration
    property ToastController controller

    readonly property color accent: type === ToastType.Success ? "#22C55E"
                                  : type === ToastType.Error ? "#EF4444"
                                  : type === ToastType.Warn ? "#F59E0B" : "#3B82F6"
    readonly property bool hovered: hover.containsMouse
    property real progress: 1

    objectName: "toastCard"
    // As wide as the longer text needs (measured unwrapped), between 280 and 400.
    implicitWidth: Math.min(400, Math.max(280, 16 + 20 + 10 + Math.ceil(Math.max(titleMetrics.advanceWidth,
                                                                                   messageMetrics.advanceWidth))
                                                + 10 + 20 + 10))
    implicitHeight: Math.max(48, Math.max(icon.height, texts.implicitHeight) + 24)

    TextMetrics { id: titleMetrics; font.pixelSize: 14; font.weight: Font.DemiBold; text: card.title }
    TextMetrics { id: messageMetrics; font.pixelSize: 13; text: card.message }

    // Shadow: two soft layers under the card.
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 3
        anchors.margins: -1
        radius: 9
        color: "#140F172A"
    }
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 1
        radius: 8
        color: "#1A0F172A"
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 8
        color: "#FFFFFF"

        // Accent border on the left: a 4-wide slice of a rounded accent card, so it follows the
        // rounded corners (rectangular clipping is all the software renderer offers).
        Item {
            width: 4
            height: parent.height
            clip: true
            Rectangle {
                width: face.width
                height: face.height
                radius: face.radius
                color: card.accent
            }
        }

        Row {
            id: content
            x: 16
            y: 12
            width: parent.width - 16 - 10
            spacing: 10

            NoticeIcon {
                id: icon
                type: card.type
                accent: card.accent
                size: 20
            }
            Column {
                id: texts
                width: content.width - icon.width - closeButton.width - 2 * content.spacing
                spacing: 2
                Label {
                    width: parent.width
                    visible: card.title.length > 0
                    text: card.title
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: "#0F172A"
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "toastMessage"
                    width: parent.width
                    text: card.message
                    font.pixelSize: 13
                    color: "#334155"
                    wrapMode: Text.Wrap
                }
            }
            AbstractButton {
                id: closeButton
                objectName: "toastClose"
                width: 20
                height: 20
                onClicked: card.controller.dismiss(card.toastId)
                contentItem: CrossIcon { size: 9; color: closeButton.hovered ? "#0F172A" : "#94A3B8" }
                background: Rectangle { radius: 4; color: closeButton.hovered ? "#F1F5F9" : "transparent" }
            }
        }

        Item { // progress bar along the bottom edge, rounded with the card
            objectName: "toastProgress"
            anchors.bottom: parent.bottom
            height: 3
            width: parent.width * card.progress
            clip: true
            Rectangle {
                anchors.bottom: parent.bottom
                width: face.width
                height: face.height
                radius: face.radius
                color: card.accent
            }
        }
    }

    // Hover only: clicks reach the close button.
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: card.controller.pause(card.toastId)
        onExited: card.controller.resume(card.toastId)
    }

    NumberAnimation on progress {
        from: 1
        to: 0
        duration: card.duration
        running: true
        paused: card.hovered && running
    }

    // Entry: fade in while rising 8 into place.
    opacity: 0
    transform: Translate { id: lift; y: 8 }
    ParallelAnimation {
        running: true
        NumberAnimation { target: card; property: "opacity"; to: 1; duration: 150; easing.type: Easing.OutCubic }
        NumberAnimation { target: lift; property: "y"; to: 0; duration: 150; easing.type: Easing.OutCubic }
    }
}
