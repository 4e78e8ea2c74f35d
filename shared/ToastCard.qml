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

    readonly property color accent: type === ToastType.Success ? Theme.positive
                                  : type === ToastType.Error ? Theme.negative
                                  : type === ToastType.Warn ? Theme.warning : Theme.information
    readonly property bool hovered: hover.containsMouse
    property real progress: 1

    objectName: "toastCard"
    // As wide as the longer text needs (measured unwrapped) beside the icon and the close button,
    // between 280 and 400.
    implicitWidth: Math.min(400, Math.max(280, content.x + icon.width + closeButton.width + 2 * content.spacing
                                                   + Theme.spacingMl
                                                   + Math.ceil(Math.max(titleMetrics.advanceWidth,
                                                                        messageMetrics.advanceWidth))))
    implicitHeight: Math.max(48, Math.max(icon.height, texts.implicitHeight) + 2 * content.y)

    TextMetrics { id: titleMetrics; font.pixelSize: Theme.fontBody; font.weight: Font.DemiBold; text: card.title }
    TextMetrics { id: messageMetrics; font.pixelSize: Theme.fontLabel; text: card.message }

    // Shadow: two soft layers under the card.
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 3
        anchors.margins: -1
        radius: face.radius + 1
        color: Theme.shadowSoft
    }
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 1
        radius: face.radius
        color: Theme.shadowNear
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.menuRadius
        color: Theme.surface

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
            x: Theme.spacingXl
            y: Theme.spacingL
            width: parent.width - Theme.spacingXl - Theme.spacingMl
            spacing: Theme.spacingMl

            // The type's icon: its badge (a disc, or a triangle for a warning) in the accent
            // colour with the white mark on top.
            Item {
                id: icon
                width: 20
                height: 20
                Icon {
                    anchors.fill: parent
                    name: card.type === ToastType.Warn ? "noticeBadgeWarn" : "noticeBadgeRound"
                    color: card.accent
                }
                Icon {
                    anchors.fill: parent
                    name: card.type === ToastType.Success ? "noticeSuccess"
                        : card.type === ToastType.Error ? "noticeError"
                        : card.type === ToastType.Warn ? "noticeWarn" : "noticeInfo"
                    color: Theme.textOnAccent
                }
            }
            Column {
                id: texts
                width: content.width - icon.width - closeButton.width - 2 * content.spacing
                spacing: Theme.spacingXxs
                Label {
                    width: parent.width
                    visible: card.title.length > 0
                    text: card.title
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "toastMessage"
                    width: parent.width
                    text: card.message
                    font.pixelSize: Theme.fontLabel
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            AbstractButton {
                id: closeButton
                objectName: "toastClose"
                width: 20
                height: 20
                onClicked: card.controller.dismiss(card.toastId)
                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        width: 9
                        height: 9
                        name: "close"
                        color: closeButton.hovered ? Theme.text : Theme.iconFaint
                    }
                }
                background: Rectangle {
                    radius: Theme.radiusS
                    color: closeButton.hovered ? Theme.controlHover : Theme.transparent
                }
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
        NumberAnimation { target: card; property: "opacity"; to: 1; duration: Theme.durationEnter; easing.type: Easing.OutCubic }
        NumberAnimation { target: lift; property: "y"; to: 0; duration: Theme.durationEnter; easing.type: Easing.OutCubic }
    }
}
